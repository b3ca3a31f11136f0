#pragma once

#include "options/Options.h"

#include <QMainWindow>
#include <atomic>
#include <memory>

class ActivityReport;
class ArchiveBrowser;
class ChecksumDialog;
class FindEmptyDialog;
class SearchWizard;
class VersionCheckDialog;
class CacheKeeper;
class CacheStore;
class CriteriaFileHandler;
class CriteriaPage;
class DeletionWatch;
class ExportCommand;
class FileViewer;
class Dialogs;
class FileCommandHost;
class FileCommands;
class PropertyStore;
class QFrame;
class QLabel;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QTreeView;
class QUrl;
class ResultsPage;
class SearchController;
class StatusBarSink;
struct MainActions;
struct ProgramState;

// The main window: menus, toolbar, five pages and the status bar. It owns the options and the
// folder list, builds the frame and hands the search, the checksum cache and criteria files to
// their own classes; delete, move, export and the viewers come as commands of their own.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(PropertyStore& store, ProgramState& state, CacheStore& cache, QWidget* parent = nullptr);
    ~MainWindow() override;

    Options& options() { return m_options; }
    const MainActions& actions() const { return *m_actions; }
    Dialogs& dialogs() const { return *m_dialogs; }
    CriteriaPage* criteria() const { return m_criteria; }
    ActivityReport* report() const { return m_report; }
    ResultsPage* results() const { return m_results; }
    FileViewer* viewer() const { return m_viewer; }
    ArchiveBrowser* archiveBrowser() const { return m_archiveBrowser; }
    StatusBarSink* status() const { return m_status; }
    QTabWidget* pages() const { return m_pages; }
    SearchController& search() const { return *m_search; }
    CriteriaFileHandler& criteriaFiles() const { return *m_criteriaFiles; }
    QStringList tips() const;

    // The stored state of the window (options it keeps, placement); restored right after
    // creation, saved when a close is allowed and at destruction if not saved by then.
    void restoreStoredState();
    void saveStoredState();

    void updateUserInterface();
    void enableButtons();
    // Whether the list commands (export, print) have rows to work on and nothing else runs.
    bool listIdle() const;
    // Selects folder in the folder-browser page and shows that page.
    void showInFolderBrowser(const QString& folder);
    void assignFonts();
    // Applies the logging options and logFilePath to the logger.
    void applyLogGate();

    // The one-time steps of the first show (also run by tests without showing the window).
    void firstShow();

public slots:
    void startSearch();
    void stopSearch();
    // Lists the empty files and folders of a folder tree, asked in a dialog.
    void findEmpty();
    // The search wizard; its answers become the criteria and the search starts.
    void runSearchWizard();
    // The six external tools of the Tools menu and the options naming their programs.
    QList<std::pair<QAction*, QString Options::*>> toolPrograms() const;
    // The product site's query for this installation and version.
    QString webId() const;
    void openSitePage(const QString& site, const QString& page, bool withId);
    VersionCheckDialog& versionCheck();
    void automaticUpdateCheck();
    void manualUpdateCheck();
    void offerDownload();
    void showSettings(int page = 0);
    void exitProgram();
    void showLogFile();
    void addFolder();
    void chooseFileListFont();
    void showAbout();
    void openGettingStartedLink(const QUrl& link);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectActions();
    void buildPages();
    QWidget* buildZipPage();
    QWidget* buildTreePage();
    void connectSearch();
    void viewToggled(QAction* toggle);
    bool mayClose();
    void closeDown();
    void restorePlacement();
    void savePlacement();
    void restoreViewerPlacement();
    void saveViewerPlacement();
    void scanTimerTick();
    void showDailyTips();

    PropertyStore& m_store;
    ProgramState& m_state;
    CacheStore& m_cacheStore;
    Options m_options;
    std::unique_ptr<MainActions> m_actions;
    Dialogs* m_dialogs = nullptr;
    CriteriaPage* m_criteria = nullptr;
    QTabWidget* m_pages = nullptr;
    QToolBar* m_toolbar = nullptr;
    QFrame* m_topline = nullptr;
    ActivityReport* m_report = nullptr;
    StatusBarSink* m_status = nullptr;
    ResultsPage* m_results = nullptr;
    SearchController* m_search = nullptr;
    std::unique_ptr<CacheKeeper> m_cacheKeeper;
    FileCommandHost* m_commandHost = nullptr;
    DeletionWatch* m_deletionWatch = nullptr;
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<ExportCommand> m_export;
    FileViewer* m_viewer = nullptr;
    ArchiveBrowser* m_archiveBrowser = nullptr;
    ChecksumDialog* m_checksum = nullptr;
    FindEmptyDialog* m_findEmpty = nullptr;
    SearchWizard* m_wizard = nullptr;
    VersionCheckDialog* m_versionCheck = nullptr;
    std::atomic<bool> m_emptyAbort{false};
    std::unique_ptr<CriteriaFileHandler> m_criteriaFiles;
    bool m_closing = false;
    QTableView* m_zipViewer = nullptr;
    QLabel* m_zipName = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeView* m_folderTree = nullptr;
    QTreeView* m_folderDetail = nullptr;
    QTimer* m_scanTimer = nullptr;
    bool m_stateSaved = false;
};
