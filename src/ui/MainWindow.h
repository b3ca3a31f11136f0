#pragma once

#include "options/Options.h"
#include "ui/Page.h"

#include <QDateTime>
#include <QMainWindow>
#include <memory>

class ActivityReport;
class ArchiveBrowser;
class CacheKeeper;
class CacheStore;
class CriteriaFileHandler;
class ResultListCommands;
class CriteriaPage;
class DeletionWatch;
class ExportCommand;
class FileViewer;
class Dialogs;
class FileCommandHost;
class FolderBrowserPage;
class FileCommands;
class PropertyStore;
class QAction;
class QFrame;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QUrl;
class ResultsPage;
class SiteCommands;
class ToolCommands;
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
    ToolCommands& tools() const { return *m_tools; }
    StatusBarSink* status() const { return m_status; }
    QTabWidget* pages() const { return m_pages; }
    SearchController& search() const { return *m_search; }
    CriteriaFileHandler& criteriaFiles() const { return *m_criteriaFiles; }
    ResultListCommands& resultLists() const { return *m_lists; }
    QStringList tips() const;

    // The stored state of the window (options it keeps, placement); restored right after
    // creation, saved when a close is allowed and at destruction if not saved by then.
    void restoreStoredState();
    void saveStoredState();

    void updateUserInterface();
    void enableButtons();
    // Whether the list commands (export, print) have rows to work on and nothing else runs.
    bool listIdle() const;
    void showPage(Page page);
    Page currentPage() const;
    // Selects folder in the folder-browser page and shows that page.
    void showInFolderBrowser(const QString& folder);
    void assignFonts();
    // Applies the logging options and logFilePath to the logger.
    void applyLogGate();

    // The one-time steps of the first show (also run by tests without showing the window).
    void firstShow();

    // Status panel 0 counts the seconds since since while a search or a find-empty walk runs,
    // when the options ask for it; stopping clears it.
    void startElapsedTime(const QDateTime& since);
    void stopElapsedTime();

public slots:
    void startSearch();
    void stopSearch();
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
    void connectTools();
    void connectResultLists();
    // In MainWindowPages.cpp: the pages and the commands that work on them.
    void buildPages();
    void buildFrame();
    void buildResultsPage();
    void buildFileCommands();
    void buildViewer();
    void buildExport();
    QWidget* buildZipPage();
    void connectSearch();
    // The View menu's items that show the pages after the first two.
    QList<std::pair<Page, QAction*>> pageToggles() const;
    void viewToggled(QAction* toggle);
    bool mayClose();
    void closeDown();
    void restorePlacement();
    void savePlacement();
    // The screen's density, which a stored placement must match.
    int pixelsPerInch() const;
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
    std::unique_ptr<ToolCommands> m_tools;
    std::unique_ptr<SiteCommands> m_site;
    std::unique_ptr<CriteriaFileHandler> m_criteriaFiles;
    ResultListCommands* m_lists = nullptr;
    bool m_closing = false;
    QTableView* m_zipViewer = nullptr;
    QLabel* m_zipName = nullptr;
    FolderBrowserPage* m_folderBrowser = nullptr;
    QTimer* m_scanTimer = nullptr;
    QDateTime m_elapsedSince;
    bool m_stateSaved = false;
};
