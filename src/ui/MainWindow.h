#pragma once

#include "options/Options.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>

class ActivityReport;
class CacheStore;
class CriteriaPage;
class PropertyStore;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QTreeView;
class ResultsPage;
class SearchRunner;
class StatusBarSink;
class ScanProgressDialog;
struct SearchRun;
struct SearchStats;
struct ResultRow;
class AboutBox;
class DailyTipsDialog;
class QuickPickDialog;
class FolderPicker;
class SettingsDialog;
class SplashScreen;
struct ProgramState;

// The main window: menus, toolbar, five pages and the status bar. It owns the options and the
// folder list, and carries out first show, close and destruction.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(PropertyStore& store, ProgramState& state, CacheStore& cache, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows created after this one, which the main window opens.
    struct Windows
    {
        SplashScreen* splash = nullptr;
        FolderPicker* picker = nullptr;
        SettingsDialog* settings = nullptr;
        AboutBox* about = nullptr;
        ScanProgressDialog* scanProgress = nullptr;
        QuickPickDialog* quickPick = nullptr;
    };
    void setWindows(const Windows& windows);

    Options& options() { return m_options; }
    ProgramState& state() { return m_state; }
    CriteriaPage* criteria() const { return m_criteria; }
    ActivityReport* report() const { return m_report; }
    ResultsPage* results() const { return m_results; }
    SearchRunner* runner() const { return m_runner; }
    StatusBarSink* status() const { return m_status; }
    QTabWidget* pages() const { return m_pages; }
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QStringList tips() const;
    DailyTipsDialog* tipsDialog() const { return m_tipsDialog; }

    // The stored state of the window (options it keeps, placement); restored right after
    // creation, saved when a close is allowed and at destruction if not saved by then.
    void restoreStoredState();
    void saveStoredState();

    void updateUserInterface();
    void enableButtons();
    void updateButtons();
    void assignFonts();
    // Applies the logging options and logFilePath to the logger.
    void applyLogGate();

    // Loads a criteria file into the criteria page, the matching options and the folder list.
    void loadCriteriaFile(const QString& path);

    // Writes the folder list to its section of the store.
    void saveFolderList();
    void restoreFolderList();

    // The one-time steps of the first show (also run by tests without showing the window).
    void firstShow();

public slots:
    void startSearch();
    void stopSearch();
    void showSettings(int page = 0);
    void exitProgram();
    void showLogFile();
    void addFolder();
    void openCriteria();
    void saveCriteriaAs();
    void clearCriteria();
    // Writes the criteria file: the criteria page, the matching options and the folder list.
    bool saveCriteriaFile(const QString& path);
    void chooseFileListFont();
    void chooseReportFont();
    void showAbout();
    void openGettingStartedLink(const QUrl& link);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildPages();
    QAction* makeAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void viewToggled(const QString& name);
    bool closeQuery();
    void formClose();
    void formDestroy();
    void restorePlacement();
    void savePlacement();
    void scanTimerTick();
    void logCriteria(const struct PreparedSearch& prepared);
    void rowsFound(const QList<ResultRow>& rows);
    void searchProgress(qint64 folderCount, qint64 rowCount, const QString& folderText);
    void searchFinished(const SearchRun& run, const SearchStats& stats, bool cancelled);

    // Work of later parts of the program, called at their places; they do nothing until then.
    void loadChecksumCache();
    void saveChecksumCache();
    void selectCacheStore();
    bool isShellIntegrated() const;
    void printList();
    void startDeletionWatch();
    void showDailyTips();

    PropertyStore& m_store;
    ProgramState& m_state;
    CacheStore& m_cache;
    Options m_options;
    Windows m_windows;
    QHash<QString, QAction*> m_actions;
    QStringList m_laterCommands;
    CriteriaPage* m_criteria = nullptr;
    QTabWidget* m_pages = nullptr;
    QToolBar* m_toolbar = nullptr;
    QFrame* m_topline = nullptr;
    ActivityReport* m_report = nullptr;
    StatusBarSink* m_status = nullptr;
    ResultsPage* m_results = nullptr;
    QTableView* m_fileReport = nullptr;
    SearchRunner* m_runner = nullptr;
    QDateTime m_searchStart;
    bool m_protectedInSearch = false;
    bool m_closing = false;
    QTableView* m_zipViewer = nullptr;
    QLabel* m_zipName = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeView* m_folderTree = nullptr;
    QTreeView* m_folderDetail = nullptr;
    QTimer* m_scanTimer = nullptr;
    QStringList m_tips;
    DailyTipsDialog* m_tipsDialog = nullptr;
    QString m_criteriaFileName;  // the criteria store's file name
    QString m_lastSavedCriteria; // where the save dialog starts next time
    bool m_stateSaved = false;
    bool m_destroyed = false;
};
