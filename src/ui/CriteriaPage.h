#pragma once

#include "options/SearchPreparation.h"

#include "options/CheckList.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

struct Options;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QMenu;
class QToolButton;
class QuickPickDialog;
class FolderPicker;

// The page "搜索条件": the folder list with its three item states, the mask, size and date
// fields, the two check boxes, the links to more options and the getting-started panel. The
// controls sit at the pixel places the view options ask for (wide folder list, panel width).
class CriteriaPage : public QWidget
{
    Q_OBJECT

public:
    explicit CriteriaPage(QWidget* parent = nullptr);

    QListWidget* folderList() const { return m_folderList; }
    QComboBox* masks() const { return m_fmasks; }
    QTextBrowser* firstHelp() const { return m_firstHelp; }

    // While a search or a delete batch runs the criteria cannot be changed.
    void setBusy(bool busy);
    // Puts the mask text first in the field's history (fifteen entries at most) unless the
    // history has it already.
    void rememberMaskText();
    void deselectMaskText();
    // Focuses the control of a field a check refused.
    void focusField(CriteriaField field);
    // Replaces the built-in getting-started text.
    void setGettingStarted(const QString& html);
    // The two links to more options look like links.
    void polishLinks();

    CheckList folders() const;
    void setFolders(const CheckList& folders);
    // Appends a folder, or checks the entry with the same path; returns its row.
    int addFolder(const QString& path, CheckItem::State state);

    void loadFields(const Options& options);
    void storeFields(Options& options) const;
    // The similarity box's step for percent; a percent no step names gets an item of its own.
    void setSimilarity(int percent);

    // Where the page finds its dialogs, which are made when first needed.
    void setPicker(std::function<FolderPicker&()> picker) { m_picker = std::move(picker); }
    void setQuickPick(std::function<QuickPickDialog&()> quickPick) { m_quickPick = std::move(quickPick); }
    void setFilegroupsPath(const QString& path) { m_filegroupsPath = path; }
    QMenu* folderPopup() const { return m_popup; }
    int currentFolder() const;

    // The criteria page's commands.
    void addFolder();
    void editFolder();
    void removeFolder();
    void moveFolderUp();
    void moveFolderDown();
    void protectFolder();
    void checkAllFolders();
    void uncheckAllFolders();
    void clearFolderList();
    void pickFileGroup();
    // Date fields: the calendar starts at the field's date; a text that is no date is an error
    // box and no calendar.
    void pickMinDate();
    void pickMaxDate();
    // Enables the folder popup's entries for the current list and selection.
    void updateFolderPopup();
    // The criteria as after "清除搜索条件": folders unchecked, at most seven kept, fields cleared.
    void clearCriteria();

    // A date field's picker; replaceable in tests.
    std::function<std::optional<QDate>(const QDate& start)> datePicker;

    // The wide folder list (383 pixels) or the narrow one (182).
    void setWide(bool wide);
    // The least size at which every control of the page shows whole, at the current font.
    QSize neededSize() const;
    bool isWide() const { return m_wide; }
    // Panel rules: from updateUserInterface (visible above 50 pixels, width 20..420) and from
    // a resize (visible above 80, width at least 50).
    void placeFirstHelp(bool show, bool fromResize);
    void setShowStart(bool show) { m_showStart = show; }

signals:
    void showRequested();
    void moreOptionsRequested();
    void exclusionsRequested();
    void findRequested();
    void addFolderRequested();
    void gettingStartedLinkClicked(const QUrl& link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLabels();
    void buildFolderList();
    // The mask, size and date fields and the two check boxes.
    void buildFields();
    void buildFolderButtons();
    void buildFolderPopup();
    void connectFolderList();
    // The links to more options, the start button and the getting-started panel.
    void buildStartColumn();
    void layoutControls();
    // Positions and sizes that follow the font: at the program's default font they are the
    // page's classic geometry, at larger fonts they grow with the texts.
    struct Metrics
    {
        int top; // of the folder list
        int listWidth;
        int sizeWidth;  // a size field
        int dateWidth;  // a date field
        int lineHeight; // a label
        int rowHeight;  // a field
        int checkHeight;
        int bottomBlock; // below the folder list: types, sizes, dates and the check boxes
        QSize find;      // the start button
        int checkRowWidth;
    };
    Metrics metrics() const;
    void pickDate(QLineEdit* field);
    static void showState(class QListWidgetItem* item, CheckItem::State state);

    QGroupBox* m_group;
    QListWidget* m_folderList;
    QComboBox* m_fmasks;
    QLineEdit* m_fminsize;
    QLineEdit* m_fmaxsize;
    QLineEdit* m_fmindat;
    QLineEdit* m_fmaxdat;
    QCheckBox* m_subfolders;
    QCheckBox* m_zips;
    QCheckBox* m_similar;
    QComboBox* m_similarity;
    QPushButton* m_find;
    QTextBrowser* m_firstHelp;
    QLabel* m_labels[6];
    QLabel* m_exclude;
    QLabel* m_moreOpts;
    QToolButton* m_buttons[6];
    QMenu* m_popup = nullptr;
    std::function<FolderPicker&()> m_picker;
    std::function<QuickPickDialog&()> m_quickPick;
    QString m_filegroupsPath;
    bool m_wide = false;
    bool m_showStart = true;
};
