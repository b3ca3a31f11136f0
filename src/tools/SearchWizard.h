#pragma once

#include "options/CheckList.h"
#include "tools/WizardAnswers.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
struct Options;

// "搜索向导": a search set up in five plain questions (the folder, file types, a size class, an
// age class, ready). Nothing changes in the main window unless the last step is confirmed.
class SearchWizard : public QDialog
{
    Q_OBJECT

public:
    explicit SearchWizard(QWidget* parent = nullptr);

    // Each opening: the folder (the first checked entry), the two boxes and the file types
    // from the main window; the first page.
    void begin(const CheckList& folders, const Options& options);
    WizardAnswers answers() const;
    int page() const;
    void next();
    void back();

    std::function<QString(const QString& preset)> pickFolder;
    std::function<QString()> pickFileGroup;

signals:
    // The settings dialog: its search page (moreOptions) or its exclusions page.
    void settingsRequested(bool moreOptions);
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The steps that build the window: the header, each page in its order of showing, the buttons, the frame.
    QWidget* buildHeader();
    void buildFolderPage();
    void buildMaskPage();
    void buildSizeAndAgePages();
    void buildReadyPage();
    QHBoxLayout* buildButtonRow();
    void layOutWindow(QWidget* header, QHBoxLayout* buttons);
    void showPage(int page);

    QStackedWidget* m_pages;
    QLabel* m_question;
    QLineEdit* m_folder;
    QCheckBox* m_subfolders;
    QCheckBox* m_zips;
    QLineEdit* m_masks;
    QCheckBox* m_similar; // offered while the file types name pictures
    QButtonGroup* m_size;
    QButtonGroup* m_age;
    QPushButton* m_back;
    QPushButton* m_next;
};
