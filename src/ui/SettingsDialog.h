#pragma once

#include "options/Options.h"

#include <QDialog>
#include <QList>

class PropertyStore;
class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class CacheStore;
class FolderPicker;
struct ProgramState;

// The settings dialog: eight pages of options. It edits the program's Options: "应用(&A)"
// stores them, any other close reloads them from the store, undoing every change since the
// last save.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(Options& options, FolderPicker& picker, CacheStore& cache, const ProgramState& state,
                   QWidget* parent = nullptr);

    enum Page
    {
        Search = 1,
        Exclude,
        Progress,
        FileList,
        Operations,
        Warnings,
        Viewer,
        Tools
    };
    void selectPage(int page);
    int currentPage() const;

    // Shows the dialog modally on its current page, then saves or reloads; true when applied.
    bool run(PropertyStore& store);

    // Options -> controls, and back.
    void loadControls();
    void storeControls();

    // Returns the chosen program, or current when the choice is cancelled.
    QString selectProgram(const QString& current);

    static QString helpKeyword(int context);

public slots:
    void clearCache();
    void editConnection();
    void testConnection();
    void cacheOptionToggled();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildSearchPage();
    QWidget* buildExcludePage();
    QWidget* buildProgressPage();
    QWidget* buildFileListPage();
    QWidget* buildOperationsPage();
    QWidget* buildWarningsPage();
    QWidget* buildViewerPage();
    QWidget* buildToolsPage();

    QAbstractButton* check(QVBoxLayout* layout, const QString& name, const QString& caption, bool Options::*member);
    QAbstractButton* radio(QVBoxLayout* layout, const QString& name, const QString& caption, bool Options::*member);
    QLineEdit* field(const QString& name, QString Options::*member);
    QPushButton* button(const QString& name, const QString& caption);
    QWidget* exclusionGroup(const QString& title, QListWidget*& list, const QString& addCaption, const QString& prefix);
    void updateEnabling();
    void showColor(int index);
    void requestHelp(int context);

    static CheckList listOf(const QListWidget* list);
    static void fillList(QListWidget* list, const CheckList& entries);

    Options& m_options;
    FolderPicker& m_picker;
    CacheStore& m_cache;
    const ProgramState& m_state;
    QTabWidget* m_pages;
    QList<std::pair<QAbstractButton*, bool Options::*>> m_checks;
    QList<std::pair<QLineEdit*, QString Options::*>> m_fields;
    QListWidget* m_skipFolders = nullptr;
    QListWidget* m_skipMasks = nullptr;
    QPlainTextEdit* m_programFiles = nullptr;
    QPushButton* m_colorButtons[4] = {};
    int m_colors[4] = {};
    FontSpec m_viewerFont;
};
