/*
 * Builds and runs the main window. It wires the shared MainActions, the page widgets, the dialogs
 * and the SearchController together, and turns their signals into page switches, enabled states
 * and status text. The ProgramState flags searching, deleting and moving decide through
 * enableButtons which commands and tabs are live, and each start or end of a search, a list load
 * or an empty-folder search calls it again. Stored options pass through m_options:
 * restoreStoredState copies them into the View toggles and pages, and saveStoredState copies them
 * back. Closing runs mayClose and then closeDown, which stops the worker before the cache is
 * saved. Command-line flags are acted on at the first show and on activation.
 */
#include "ui/MainWindow.h"

#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "log/Log.h"
#include "options/PropertyStore.h"
#include "results/DeletionWatch.h"
#include "ui/AboutBox.h"
#include "ui/ActivityReport.h"
#include "ui/CacheKeeper.h"
#include "ui/CriteriaFileHandler.h"
#include "ui/CriteriaPage.h"
#include "ui/DailyTipsDialog.h"
#include "ui/Dialogs.h"
#include "ui/ExportCommand.h"
#include "ui/FileCommandHost.h"
#include "ui/FolderBrowserPage.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"
#include "ui/QtBridge.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultListCommands.h"
#include "ui/ResultsPage.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SearchController.h"
#include "ui/SettingsDialog.h"
#include "ui/Shell.h"
#include "ui/SiteCommands.h"
#include "ui/StatusBarSink.h"
#include "ui/ToolCommands.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <cmath>

using namespace Qt::StringLiterals;

// Creation order matters here. The pages must exist before CriteriaFileHandler and
// SearchController take references to the criteria page and the results model. m_search must exist
// before connectActions, because its connectResultLists hands the search the ignore list.
MainWindow::MainWindow(PropertyStore& store, ProgramState& state, CacheStore& cache, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_state(state), m_cacheStore(cache),
      m_actions(std::make_unique<MainActions>(this))
{
    setObjectName(u"MainWindow"_s);
    setWindowTitle(Text::tr("Gemelloscan - 查找重复文件"));
    qApp->installEventFilter(this); // tooltips follow the hints switch everywhere

    // Creation, before any stored option is read: counters and flags start afresh.
    m_state.deletedFileCount = 0;
    m_state.freedByteCount = 0;
    m_state.searching = false;
    m_state.deleting = false;

    // Dialogs is parented to the window and gets the same options, state, cache and store objects
    // the window works with.
    m_dialogs = new Dialogs(this, m_options, m_state, cache, m_store);
    m_cacheKeeper = std::make_unique<CacheKeeper>(m_options, m_state, cache);
    m_actions->fillMenuBar(menuBar());
    m_toolbar = addToolBar(Text::tr("工具栏"));
    m_toolbar->setObjectName(u"ToolBar"_s);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_actions->fillToolBar(m_toolbar);
    buildPages();
    m_criteriaFiles = std::make_unique<CriteriaFileHandler>(*m_criteria, m_options, this);
    m_search = new SearchController(m_options, m_state, cache, *m_results->model(), this);
    connectActions();
    connectSearch();

    // The status sink wraps the window's status bar and is handed to Log together with the
    // activity report.
    m_status = new StatusBarSink(statusBar());
    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);
    Log::setStatusSink(m_status);
    Log::setActivityReport(m_report);

    m_scanTimer = new QTimer(this);
    m_scanTimer->setObjectName(u"ScanTimer"_s);
    // One timer does two jobs. Each second it either shows the elapsed search time or, once the
    // window is active and no search runs, opens the daily tips; see scanTimerTick.
    m_scanTimer->setInterval(1000);
    connect(m_scanTimer, &QTimer::timeout, this, &MainWindow::scanTimerTick);

    showPage(Page::Criteria);
    // The folder list is read from its own store section here and written back in the destructor,
    // apart from the options that saveStoredState handles.
    m_criteria->setFolders(CheckLists::read(m_store, Sections::folderList, true));

    // A default size centred on the primary screen; restorePlacement replaces it only when a
    // placement saved at the same pixel density exists.
    resize(792, 546);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMinimumWidth(570);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this); // the actions it asks go before the base class does
    // The folder list is written on every destruction. The rest is written only if mayClose has
    // not already done so, and m_stateSaved keeps it from being written twice.
    CheckLists::write(m_store, Sections::folderList, m_criteria->folders());
    if (!m_stateSaved)
        saveStoredState();
    // Log is left with no sink or report that points into this window once the window goes away.
    Log::setStatusSink(nullptr);
    Log::setActivityReport(nullptr);
}

void MainWindow::connectActions()
{
    const MainActions& a = *m_actions;
    // A generic helper that connects one slot, either a member function or a lambda, to the
    // triggered signal of each listed action, so a menu entry and its toolbar twin act the same.
    const auto onTrigger = [this](std::initializer_list<QAction*> actions, auto slot) {
        for (QAction* action : actions)
            connect(action, &QAction::triggered, this, slot);
    };
    onTrigger({a.exit}, &MainWindow::exitProgram);
    onTrigger({a.find, a.tbFind}, &MainWindow::startSearch);
    onTrigger({a.abort, a.tbAbort}, &MainWindow::stopSearch);
    onTrigger({a.select, a.tbSelect}, &MainWindow::addFolder);
    onTrigger({a.logFile, a.tbLogFile}, &MainWindow::showLogFile);
    onTrigger({a.settings, a.tbSettings}, [this] { showSettings(); });
    onTrigger({a.helpContents, a.tbHelp}, [] { showHelpContents(); });
    onTrigger({a.toolsDef}, [this] { showSettings(SettingsDialog::Tools); });
    onTrigger({a.load}, [this] { m_criteriaFiles->open(); });
    onTrigger({a.saveAs}, [this] { m_criteriaFiles->saveAs(); });
    onTrigger({a.clear}, [this] { m_criteriaFiles->clear(); });
    // Result-list commands and tools are connected here because these calls create m_lists and
    // m_tools, which later handlers and openGettingStartedLink use.
    connectResultLists();
    onTrigger({a.helpTip}, &MainWindow::showDailyTips);
    onTrigger({a.listFont}, &MainWindow::chooseFileListFont);
    onTrigger({a.reportFont}, [this] { m_report->chooseFont(); });
    onTrigger({a.about}, &MainWindow::showAbout);
    connectTools();
    // SiteCommands is created after the tools and connects its own share of the actions itself.
    m_site = std::make_unique<SiteCommands>(m_options, m_state, m_store, this);
    m_site->connectActions(a);
    // All thirteen View check items go through viewToggled, which tells them apart by the pointer
    // captured in each lambda.
    for (QAction* toggle : {a.showZip, a.showTree, a.showReport, a.showViewer, a.gridLines, a.statusBar, a.showIcons,
                            a.hints, a.showStart, a.wideFolder, a.toolbar, a.textButtons, a.largeIcons})
        connect(toggle, &QAction::triggered, this, [this, toggle] { viewToggled(toggle); });

    connect(m_criteria, &CriteriaPage::moreOptionsRequested, this, [this] { showSettings(SettingsDialog::Search); });
    connect(m_criteria, &CriteriaPage::exclusionsRequested, this, [this] { showSettings(SettingsDialog::Exclude); });
    connect(m_criteria, &CriteriaPage::addFolderRequested, this, &MainWindow::addFolder);
    connect(m_criteria, &CriteriaPage::showRequested, this, [this] { showPage(Page::Criteria); });
    connect(m_criteria, &CriteriaPage::findRequested, this, &MainWindow::startSearch);
    connect(m_criteria, &CriteriaPage::gettingStartedLinkClicked, this, &MainWindow::openGettingStartedLink);
    connect(m_dialogs, &Dialogs::linkClicked, this, &MainWindow::openGettingStartedLink);
    connect(m_dialogs, &Dialogs::stopRequested, this, &MainWindow::stopSearch);
    // The page gets getters rather than the dialogs themselves: each call asks m_dialogs for the
    // picker or the quick-pick dialog at the moment it is needed.
    m_criteria->setPicker([this]() -> FolderPicker& { return m_dialogs->folderPicker(); });
    m_criteria->setQuickPick([this]() -> QuickPickDialog& { return m_dialogs->quickPick(); });
}

void MainWindow::connectResultLists()
{
    // The ignore list is loaded once here and passed to the search by pointer, not copied, so
    // m_search must already exist.
    m_lists = new ResultListCommands(*m_results->model(), m_state, this);
    m_lists->loadIgnoreList();
    m_search->setIgnoreList(&m_lists->ignoreList());
    const MainActions& a = *m_actions;
    connect(a.saveResults, &QAction::triggered, m_lists, &ResultListCommands::saveResults);
    connect(a.openResults, &QAction::triggered, m_lists, &ResultListCommands::openResults);
    connect(a.openCatalogue, &QAction::triggered, m_lists, &ResultListCommands::openCatalogue);
    // The connection string is returned trimmed only when it starts with postgres in any case. For
    // example, " PostgreSQL host=db " gives "PostgreSQL host=db", while anything else gives an
    // empty string.
    m_lists->catalogueOffered = [this] {
        const QString cache = m_options.databaseConnection.trimmed();
        return cache.startsWith(u"postgres"_s, Qt::CaseInsensitive) ? cache : QString();
    };
    connect(a.recheck, &QAction::triggered, m_lists, &ResultListCommands::recheck);
    connect(a.ignoreList, &QAction::triggered, m_lists, &ResultListCommands::editIgnoreList);
    connect(m_results->actions().notDuplicates, &QAction::triggered, this,
            [this] { m_lists->notDuplicates(m_results->currentRow()); });
    // A loaded list goes through the same begin and end steps as a finished search, with true for
    // the results page being current. Then the Results page is shown, the buttons are refreshed
    // and the deletion watch follows the new list.
    connect(m_lists, &ResultListCommands::listOpened, this, [this](int setCount) {
        m_viewer->closeWindow();
        m_results->beginSearch();
        m_results->endSearch(setCount, true);
        showPage(Page::Results);
        enableButtons();
        m_results->updateStatus();
        m_deletionWatch->watchList();
    });
    connect(m_lists, &ResultListCommands::busyChanged, this, &MainWindow::enableButtons);
    // An edit marks the row numbers as pending renumbering rather than renumbering at once, then
    // refreshes the status and the button states.
    connect(m_lists, &ResultListCommands::listChanged, this, [this] {
        m_results->setRenumberPending(true);
        m_results->updateStatus();
        enableButtons();
    });
}

void MainWindow::connectTools()
{
    // ToolCommands is handed the actions, dialogs, criteria page and results model by reference,
    // so it must be created after all of them.
    m_tools = std::make_unique<ToolCommands>(*m_actions, *m_dialogs, *m_criteria, *m_results->model(), m_options,
                                             m_state, this);
    ToolCommands* tools = m_tools.get();
    connect(tools, &ToolCommands::pageRequested, this, &MainWindow::showPage);
    connect(tools, &ToolCommands::settingsRequested, this, &MainWindow::showSettings);
    connect(tools, &ToolCommands::searchRequested, this, &MainWindow::startSearch);
    // The empty-folder search reuses the search lifecycle. Starting clears the results. Started
    // begins timing from the time it reports and opens a report section. Ended passes the row
    // count and whether Results is the page on show.
    connect(tools, &ToolCommands::emptySearchStarting, this, [this] {
        m_viewer->closeWindow();
        m_results->beginSearch();
    });
    connect(tools, &ToolCommands::emptySearchStarted, this, [this](const QDateTime& since) {
        enableButtons();
        startElapsedTime(since);
        m_report->beginSection();
    });
    connect(tools, &ToolCommands::emptySearchEnded, this, [this](int rowCount) {
        enableButtons();
        m_results->endSearch(rowCount, currentPage() == Page::Results);
        stopElapsedTime();
    });
    // Tool entries are refreshed each time the Tools menu opens; if no menu has the object name
    // M_tools, no refresh is connected.
    if (QMenu* menu = menuBar()->findChild<QMenu*>(u"M_tools"_s))
        connect(menu, &QMenu::aboutToShow, tools, &ToolCommands::showToolEntries);
}

void MainWindow::connectSearch()
{
    // Both connections to refused run, in the order they were made: first the criteria page
    // focuses its field, then the unattended check runs.
    connect(m_search, &SearchController::refused, m_criteria, &CriteriaPage::focusField);
    // An unattended run whose criteria are refused has nothing left to do and nobody to fix them.
    connect(m_search, &SearchController::refused, this, [this] {
        if (m_state.cmdlineQuiet && m_state.cmdlineClose && !m_closing)
            close();
    });
    // On start, the viewer and its View check go off and the deletion watch pauses. The mask text
    // is remembered and the results are cleared and shown. The busy cursor and progress dialog
    // come up before timing begins.
    connect(m_search, &SearchController::started, this, [this] {
        m_viewer->closeWindow();
        m_actions->showViewer->setChecked(false);
        m_deletionWatch->setPaused(true);
        m_criteria->rememberMaskText();
        m_results->beginSearch();
        showPage(Page::Results);
        enableButtons();
        m_report->beginSection();
        // Override cursors stack. The ended handler's restoreOverrideCursor is the matching call,
        // so each started must be followed by exactly one ended.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_dialogs->scanProgress().begin();
        startElapsedTime(QDateTime::currentDateTime());
    });
    connect(m_search, &SearchController::progress, this, [this](qint64 folderCount, qint64 rowCount) {
        m_dialogs->scanProgress().showProgress(folderCount, rowCount);
    });
    connect(m_search, &SearchController::hashing, this,
            [this](qint64 done, qint64 total) { m_dialogs->scanProgress().showHashing(done, total); });
    // The list commands receive the criteria this search actually ran with, not the fields as they
    // stand now.
    connect(m_search, &SearchController::ended, this, [this](int setCount) {
        m_lists->setCriteria(m_search->lastCriteria());
        m_dialogs->scanProgress().end();
        enableButtons();
        QApplication::restoreOverrideCursor();
        m_results->endSearch(setCount, currentPage() == Page::Results);
        stopElapsedTime();
        // The deletion watch resumes only here, pairing with the pause in the started handler.
        m_deletionWatch->setPaused(false);
    });
    // An unattended run has nobody to answer the wizard: the stored print settings apply.
    connect(m_search, &SearchController::printRequested, this, [this] {
        if (m_state.cmdlineQuiet && m_state.cmdlineClose)
            m_export->printUnattended();
        else
            m_export->print();
    });
    connect(m_search, &SearchController::deletionWatchRequested, m_deletionWatch, &DeletionWatch::watchList);
    connect(m_search, &SearchController::nothingFound, this, [this] { showPage(Page::Criteria); });
    // m_closing keeps a close already under way in closeDown from being asked for again.
    connect(m_search, &SearchController::closeRequested, this, [this] {
        if (!m_closing)
            close();
    });
}

// The stored options are loaded first because every later step reads m_options. Then come the View
// checks, criteria fields, column layouts, viewer placement, splitter and fonts, and the window
// placement last.
void MainWindow::restoreStoredState()
{
    m_options.loadMainWindowState(m_store);
    // viewToggles pairs each check item with a pointer to a bool member of Options, so one loop
    // covers all of them in either direction.
    for (const auto& [toggle, member] : m_actions->viewToggles())
        toggle->setChecked(m_options.*member);
    m_criteria->loadFields(m_options);
    m_results->restoreColumnLayout();
    m_archiveBrowser->restoreColumnLayout();
    m_viewer->restorePlacement(m_store, pixelsPerInch());
    m_results->showAutoViewChoice();
    m_folderBrowser->setSplit(m_options.splitterPosition, width());
    m_report->setTextFont(QtBridge::toFont(m_options.activityLogFont));
    m_results->setListFont(QtBridge::toFont(m_options.fileReportFont));
    restorePlacement();
}

void MainWindow::saveStoredState()
{
    // This is the reverse of restoreStoredState: the View checks are copied into m_options before
    // saveMainWindowState writes it.
    for (const auto& [toggle, member] : m_actions->viewToggles())
        m_options.*member = toggle->isChecked();
    // A split of 0 or less is not stored, so the value already in m_options is kept.
    if (m_folderBrowser->split() > 0)
        m_options.splitterPosition = m_folderBrowser->split();
    m_criteria->storeFields(m_options);
    m_results->storeColumnLayout();
    m_archiveBrowser->storeColumnLayout();
    m_viewer->savePlacement(m_store, pixelsPerInch());
    m_options.saveMainWindowState(m_store);
    savePlacement();
    m_dialogs->savePlacements();
    // Marks the state as saved, so the destructor does not write it again.
    m_stateSaved = true;
}

void MainWindow::restorePlacement()
{
    WindowPlacement placement;
    // Nothing is applied when the stored rect is invalid or the density differs. For example, a
    // placement saved at 96 and shown at 144 leaves the centred default size.
    PropertyCodec::readPlacement(m_store, Sections::settings, placement);
    // A placement saved at another pixel density would put the window at the wrong size.
    if (placement.pixelsPerInch != pixelsPerInch() || !placement.normalRect.isValid())
        return;
    setGeometry(placement.normalRect);
    // The show command is stored as a number: 2 or 6 restore minimized, 3 restores maximized, and
    // any other value leaves the normal state.
    if (placement.showCommand == 2 || placement.showCommand == 6)
        setWindowState(Qt::WindowMinimized);
    else if (placement.showCommand == 3)
        setWindowState(Qt::WindowMaximized);
}

void MainWindow::savePlacement()
{
    WindowPlacement placement;
    // While the window is maximized or minimized, its normal geometry is stored. For example, a
    // maximized window whose normal rect is 792x546 stores that rect with show command 3.
    placement.normalRect = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    // savePlacement writes only 1, 2 or 3.
    placement.showCommand = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    placement.pixelsPerInch = pixelsPerInch();
    PropertyCodec::writePlacement(m_store, Sections::settings, placement);
}

int MainWindow::pixelsPerInch() const
{
    // The logical DPI is rounded to the nearest integer, so 120.4 gives 120; with no screen, 96 is
    // used.
    return screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
}

// Both the log folder and the gate are taken from the current state and options; firstShow and
// showSettings call this again after the log path may have changed.
void MainWindow::applyLogGate()
{
    Log::setOwnFolder(m_state.folders.log);
    Log::setGate(
        {m_state.cmdlineDebug, m_options.logToFile, m_options.logOperations, m_options.logSearch, m_state.logFilePath});
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // firstShow clears the flag itself, so later shows skip it.
    if (m_state.firstShowPending)
        firstShow();
}

// Guarded by firstShowPending, so the body runs only once even if showEvent fires again.
void MainWindow::firstShow()
{
    if (!m_state.firstShowPending)
        return;
    m_state.firstShowPending = false;

    assignFonts();
    m_criteria->polishLinks();
    // Bold is set on a copy of m_zipName's own font, so its family and size are kept.
    QFont bold = m_zipName->font();
    bold.setBold(true);
    m_zipName->setFont(bold);

    // The side files the options name, then the logger that writes to one of them.
    if (!m_options.logFileName.isEmpty())
        m_state.logFilePath = sideFilePath(m_state.folders.log, m_options.logFileName);
    // An empty name keeps whatever path m_state already holds, and the gate is applied only after
    // both paths are set.
    if (!m_options.cacheFileOverride.isEmpty())
        m_state.cacheFilePath = sideFilePath(m_state.folders.cache, m_options.cacheFileOverride);
    applyLogGate();

    const QFileInfo log(m_state.logFilePath);
    // A log over 104857600 bytes brings up one question per start. Declining leaves the file as it
    // is, and a failed remove is not reported.
    if (!m_state.logFilePath.isEmpty() && log.exists() && log.size() > 104857600) {
        if (askWarning(Text::tr("日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。\r\n当前大小为: ") +
                       formatSize(log.size()) + u".  "_s + Text::tr("你现在要清除吗？")))
            QFile::remove(m_state.logFilePath);
    }
    if (m_state.cmdlineDebug)
        logDebug(u"------------"_s, u"Starting Gemelloscan "_s + QApplication::applicationVersion());

    // The cache is loaded before updateUserInterface, whose last step asks the keeper to select
    // its store.
    m_cacheKeeper->load();
    updateUserInterface();
    m_site->scheduleAutomaticCheck();
    // The hints file replaces the built-in getting-started text.
    if (QFileInfo::exists(m_state.hintsFilePath))
        m_criteria->setGettingStarted(readTextFile(m_state.hintsFilePath));
    m_criteria->setFilegroupsPath(m_state.filegroupsFilePath);

    // A criteria file is loaded only when its name ends in .ini in any case, such as CRIT.INI;
    // other names are skipped without a message.
    const QString criteriaFile = m_state.cmdlineCriteriaFile;
    // A criteria file named but missing is said, not passed over: the search would run on
    // other criteria than the caller meant.
    if (!criteriaFile.isEmpty() && criteriaFile.toLower().endsWith(u".ini"_s))
        m_criteriaFiles->load(criteriaFile);

    // A folder named with /F becomes the only checked folder.
    if (m_state.cmdlineFolder && QFileInfo(m_state.cmdlineFolderPath).isDir()) {
        // Example: folders C and D are both checked, and /F names D with a trailing separator.
        // Both are unchecked, the separator is stripped, D is found and checked again. A folder
        // not in the list is put first, checked.
        CheckList folders = m_criteria->folders();
        for (CheckItem& item : folders)
            item.state = CheckItem::Unchecked;
        const QString path = stripTrailingSeparator(m_state.cmdlineFolderPath);
        const qsizetype at = CheckLists::indexOf(folders, path);
        if (at < 0)
            folders.prepend({path, CheckItem::Checked});
        else
            folders[at].state = CheckItem::Checked;
        m_criteria->setFolders(folders);
    }
    m_criteria->deselectMaskText();

    // /S starts the search when the window is first activated. A display without a window
    // manager (an unattended run under Xvfb) never activates a window, so the search starts
    // anyway once the window has been shown for a moment.
    if (m_state.cmdlineStart) {
        // Whichever comes first, this timer or the activation in changeEvent, clears cmdlineStart,
        // so the search is started only once.
        QTimer::singleShot(1000, this, [this] {
            if (m_state.cmdlineStart) {
                m_state.cmdlineStart = false;
                startSearch();
            }
        });
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only this window becoming active counts; losing activation, and every other change, returns
    // here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Pending tips wait for an activation; scanTimerTick opens them on a tick when no search runs.
    if (m_state.tipsPending)
        m_scanTimer->start();
    if (m_state.cmdlineStart) {
        m_state.cmdlineStart = false;
        // After the activation has been handled, so the window is on screen when the search starts.
        QTimer::singleShot(0, this, &MainWindow::startSearch);
    }
}

void MainWindow::startElapsedTime(const QDateTime& since)
{
    // The start time is kept even when the elapsed display is off, and the timer is not started in
    // that case.
    m_elapsedSince = since;
    if (m_options.showElapsedTime)
        m_scanTimer->start();
}

void MainWindow::stopElapsedTime()
{
    m_scanTimer->stop();
    m_status->setPanel(0, QString());
}

void MainWindow::scanTimerTick()
{
    // While a search runs, ticks only refresh the elapsed time, so tips never open during a
    // search. For example, 75 seconds since the start is passed to formatSeconds as 75.
    if (m_state.searching) {
        if (m_options.showElapsedTime)
            m_status->setPanel(0, formatSeconds(secondsSince(m_elapsedSince)));
        return;
    }
    if (m_state.tipsPending) {
        m_state.tipsPending = false;
        m_scanTimer->stop();
        // The flag is cleared even when the option or /Q suppresses the dialog, so tips are tried
        // only once.
        if (m_options.showDailyTips && !m_state.cmdlineQuiet)
            showDailyTips();
    }
}

bool MainWindow::mayClose()
{
    // /Q with /C closes without asking: nobody is there to answer.
    const bool unattended = m_state.cmdlineQuiet && m_state.cmdlineClose;
    // The question is skipped for unattended runs and when warnExit is off. firstRun is cleared
    // whether or not the exit is allowed.
    const bool allowed = unattended || !m_options.warnExit || askWarning(Text::tr("你现在要退出 Gemelloscan 吗？"));
    m_options.firstRun = false;
    if (allowed)
        saveStoredState();
    return allowed;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A file command is between two files: it stops after the current one, then the window
    // may close.
    if (m_state.deleting || m_state.moving) {
        // Both the file commands and the command host are asked to cancel, and the close is
        // refused this time.
        m_fileCommands->cancel();
        m_commandHost->requestCancel();
        event->ignore();
        return;
    }
    // When mayClose allows the exit it has already saved the window state, before closeDown stops
    // the search and saves the cache.
    if (!mayClose()) {
        event->ignore();
        return;
    }
    closeDown();
    event->accept();
}

void MainWindow::closeDown()
{
    // Set first, so the refused and closeRequested handlers do not call close while this runs.
    m_closing = true;
    // The worker must have ended before the cache is saved and anything is freed.
    if (m_state.searching)
        m_search->stopAndWait();
    m_cacheKeeper->save();
    // The summary is logged in every mode, but the message box appears only in an interactive run
    // with showFreedSpace on.
    if (m_state.deletedFileCount != 0) {
        const QString count = Text::tr("%1 个文件在此期间被删除。").arg(formatCount(m_state.deletedFileCount));
        const QString freed = Text::tr("磁盘空间总共释放: ") + formatSize(m_state.freedByteCount);
        logOperation(Text::tr("结束"), count + u"  "_s + freed);
        if (m_options.showFreedSpace && !m_state.cmdlineClose && !m_state.cmdlineQuiet)
            showInfo(count + u"\r\n\n"_s + freed);
    }
}

void MainWindow::exitProgram()
{
    // A running search and any file batch are asked to stop first; closeEvent then decides whether
    // the window really closes.
    stopSearch();
    close();
}

void MainWindow::showSettings(int page)
{
    SettingsDialog& settings = m_dialogs->settings();
    // A page of 0 or less selects no page before the dialog runs.
    if (page > 0)
        settings.selectPage(page);
    settings.run(m_store);
    // After the dialog, the log path is rebuilt only for a non-empty name, the gate is reapplied
    // and the whole interface is refreshed.
    if (!m_options.logFileName.isEmpty())
        m_state.logFilePath = sideFilePath(m_state.folders.log, m_options.logFileName);
    applyLogGate();
    updateUserInterface();
}

void MainWindow::showLogFile()
{
    // The checks run in order: no path, a path whose file does not exist, then a failed open; each
    // gives its own error.
    if (m_state.logFilePath.isEmpty()) {
        showError(Text::tr("没有定义日志文件。请查看设置中的进程标签。"));
        return;
    }
    if (!QFileInfo::exists(m_state.logFilePath)) {
        showError(Text::tr("此日志文件  %1 不存在！").arg(m_state.logFilePath));
        return;
    }
    if (!openDocument(m_state.logFilePath))
        showError(Text::tr("无法打开日志文件: ") + m_state.logFilePath);
}

void MainWindow::addFolder()
{
    m_criteria->addFolder();
}

void MainWindow::chooseFileListFont()
{
    // A cancelled dialog returns no value and nothing changes. Otherwise the font goes to the
    // results list, is stored with the old option value as its base, and reaches the other lists
    // through assignFonts.
    const std::optional<QFont> font = QtBridge::chooseListFont(this, m_results->listFont(), Text::tr("文件列表字体"));
    if (!font)
        return;
    m_results->setListFont(*font);
    m_options.fileReportFont = QtBridge::fromFont(*font, m_options.fileReportFont);
    assignFonts();
}

void MainWindow::showAbout()
{
    m_dialogs->about().exec();
}

void MainWindow::openGettingStartedLink(const QUrl& link)
{
    const QString target = link.toString();
    // A target with a slash is opened as a document. Any other text is matched against a fixed set
    // of keywords, and an unknown keyword does nothing.
    if (target.contains(u'/')) {
        if (!openDocument(target))
            showError(Text::tr("无法打开: ") + target);
        return;
    }
    if (target == u"Wizard"_s)
        m_tools->runSearchWizard();
    else if (target == u"Help"_s)
        showHelpContents();
    else if (target == u"Quick"_s)
        m_criteria->pickFileGroup();
    else if (target == u"Search"_s)
        showSettings(SettingsDialog::Search);
    else if (target == u"Settings"_s)
        showSettings();
    else if (target == u"Exclude"_s)
        showSettings(SettingsDialog::Exclude);
    else if (target == u"Cache"_s)
        showSettings(SettingsDialog::Progress);
}

void MainWindow::showInFolderBrowser(const QString& folder)
{
    // The tree toggle is checked and the interface updated before the page is shown, so its tab is
    // visible; this happens even when the folder is not found.
    if (!m_folderBrowser->showFolder(folder))
        showError(Text::tr("路径不存在: ") + folder);
    m_actions->showTree->setChecked(true);
    updateUserInterface();
    showPage(Page::FolderBrowser);
}

void MainWindow::showPage(Page page)
{
    // The Page value is used directly as the tab index, so the tabs must be in Page order.
    m_pages->setCurrentIndex(int(page));
}

Page MainWindow::currentPage() const
{
    return Page(m_pages->currentIndex());
}

QList<std::pair<Page, QAction*>> MainWindow::pageToggles() const
{
    // Only these three pages have a View toggle; the Criteria and Results tabs are not hidden
    // anywhere here.
    return {{Page::ArchiveBrowser, m_actions->showZip},
            {Page::FolderBrowser, m_actions->showTree},
            {Page::ActivityReport, m_actions->showReport}};
}

void MainWindow::viewToggled(QAction* toggle)
{
    const MainActions& a = *m_actions;
    // The viewer is its own window, not a tab, so its toggle opens or closes that window and skips
    // updateUserInterface.
    if (toggle == a.showViewer) {
        if (toggle->isChecked()) {
            // With no file in the viewer, it is cleared before being shown.
            if (m_viewer->viewedFile().isEmpty())
                m_viewer->clearViewer();
            m_viewer->show();
            if (m_viewer->isMinimized())
                m_viewer->showNormal();
            m_viewer->raise();
        } else {
            m_viewer->close();
        }
        return;
    }
    updateUserInterface();
    // Turning a page toggle on also switches to that page; turning it off only hides the tab.
    if (!toggle->isChecked())
        return;
    for (const auto& [page, pageToggle] : pageToggles()) {
        if (pageToggle == toggle)
            showPage(page);
    }
}

void MainWindow::assignFonts()
{
    // The results list font is the one source: the zip viewer and the folder browser take the same
    // font.
    const QFont font = m_results->listFont();
    m_zipViewer->setFont(font);
    m_folderBrowser->setListFont(font);
}

void MainWindow::updateUserInterface()
{
    const MainActions& a = *m_actions;
    m_viewer->setTextFont(QtBridge::toFont(m_options.viewerFont));
    m_viewer->updateUserInterface();
    // This attribute is application-wide, so the icon switch affects every menu.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, !a.showIcons->isChecked());
    m_results->setShowGrid(a.gridLines->isChecked());
    m_zipViewer->setShowGrid(a.gridLines->isChecked());

    for (const auto& [page, toggle] : pageToggles())
        m_pages->setTabVisible(int(page), toggle->isChecked());

    const bool wide = a.wideFolder->isChecked();
    m_criteria->setWide(wide);
    // The criteria page at the current font sets the least size when it needs more.
    const QSize criteria = m_criteria->neededSize();
    // Example: when the criteria page needs 620 pixels, the minimum becomes max(570, 620 + 12) =
    // 632. A page needing 500 leaves 570, or 600 when wide.
    setMinimumWidth(std::max(wide ? 600 : 570, criteria.width() + 4 + 8));
    m_criteria->placeFirstHelp(a.showStart->isChecked(), false);

    enableButtons();

    if (a.toolbar->isChecked()) {
        const bool large = a.largeIcons->isChecked();
        // Toolbar heights are 32 without captions and 56 with them, plus 8 for large icons, so
        // large icons with captions give 64.
        const int extra = large ? 8 : 0;
        m_toolbar->setVisible(true);
        m_toolbar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        const bool captions = a.textButtons->isChecked();
        m_toolbar->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        m_toolbar->setFixedHeight(extra + (captions ? 56 : 32));
        // The top line shows in place of the toolbar, so exactly one of the two is visible.
        m_topline->setVisible(false);
    } else {
        m_toolbar->setVisible(false);
        m_topline->setVisible(true);
    }

    // The sort kinds follow advancedSort inside the model; the viewer applies its options
    // when it is built.
    m_results->applyColumnOptions();
    const int toolbarHeight = m_toolbar->isVisible() ? m_toolbar->height() : 0;
    // The minimum height adds the menu bar, the toolbar when visible, the status bar and the pages
    // at no less than 390. For example, a tab bar of 24 and a criteria page of 380 give 24 + 380 +
    // 10 = 414.
    const int pages = std::max(390, m_pages->tabBar()->sizeHint().height() + criteria.height() + 4 + 6);
    setMinimumHeight(menuBar()->sizeHint().height() + toolbarHeight + statusBar()->sizeHint().height() + pages);
    m_cacheKeeper->selectStore();
}

bool MainWindow::listIdle() const
{
    // True only when the model has rows and no search, delete or move runs; an empty list keeps
    // export and print off.
    return !m_state.searching && !m_state.deleting && !m_state.moving && m_results->model()->rowCount() > 0;
}

void MainWindow::enableButtons()
{
    // A batch of moves leaves the results list free, as nothing else that changes the list.
    const bool busy = m_state.searching || m_state.deleting || m_state.moving;
    // For the action states, deleting and moving count as one kind of batch.
    m_actions->enableFor(m_state.searching, m_state.deleting || m_state.moving);
    m_actions->enableListCommands(listIdle());
    m_criteria->setBusy(busy);
    m_results->setBusy(m_state.searching || m_state.deleting);
    // The archive browser's own rewrite leaves its page on show, with its Cancel.
    const bool browserBusy = m_archiveBrowser && m_archiveBrowser->isBusy();
    // The Results tab is not in this list, so it is never disabled here. The other tabs are
    // disabled while busy; the one exception is the archive browser's tab during its own work.
    for (const Page page : {Page::Criteria, Page::ArchiveBrowser, Page::FolderBrowser, Page::ActivityReport})
        m_pages->setTabEnabled(int(page), !busy || (page == Page::ArchiveBrowser && browserBusy));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 opens a help topic for the page on show; other pages fall back to the introduction.
    if (event->key() == Qt::Key_F1) {
        // The first three pages have a topic of their own.
        const Page page = currentPage();
        showHelpTopic(page == Page::Criteria         ? u"Criteria"_s
                      : page == Page::Results        ? u"FileReport"_s
                      : page == Page::ArchiveBrowser ? u"ZipView"_s
                                                     : u"Introduction"_s);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The filter is installed on the application, so it sees ToolTip events of every widget; returning
// true swallows the event.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Hints off: no tooltip anywhere in the program (a duration of 0 would still show them).
    if (event->type() == QEvent::ToolTip && !m_actions->hints->isChecked())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event)
{
    // Status tips are always consumed here, so the base class never handles them. Empty tips are
    // dropped, which leaves the last hint on show, and nothing is shown while the window is
    // inactive.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (m_actions->hints->isChecked() && isActiveWindow() && !tip.isEmpty())
            setStatusText(tip);
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::startSearch()
{
    // A second start while one runs is ignored.
    if (m_search->isSearching())
        return;
    // The fields are stored first so the search reads current options. The criteria page is shown
    // so a refused start can focus its field, and the started handler then switches to Results.
    m_criteria->storeFields(m_options);
    showPage(Page::Criteria);
    m_search->start(m_criteria->folders());
}

void MainWindow::stopSearch()
{
    // Both the search and the tools are told to stop, since either may be running the current job.
    m_search->stop();
    m_tools->stop();
    // Stop is on while a file command runs: it ends after the file in hand, as Cancel does.
    if (m_state.deleting || m_state.moving) {
        m_fileCommands->cancel();
        m_commandHost->requestCancel();
    }
}

void MainWindow::showDailyTips()
{
    DailyTipsDialog& tips = m_dialogs->tips();
    // The checkbox is seeded from the option and read back after the dialog closes; the dialog
    // then moves on, so the next opening shows the following tip.
    tips.setShowNextTime(m_options.showDailyTips);
    tips.exec();
    m_options.showDailyTips = tips.showNextTime();
    tips.showTip(tips.currentTip() + 1);
}

QStringList MainWindow::tips() const
{
    // The tip texts come from the dialog that m_dialogs holds.
    return m_dialogs->tips().tips();
}
