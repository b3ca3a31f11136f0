#include "ui/MainWindow.h"

#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "log/Log.h"
#include "options/PropertyStore.h"
#include "results/DeletionWatch.h"
#include "results/ListMaintenance.h"
#include "tools/ChecksumDialog.h"
#include "tools/EmptyFinder.h"
#include "tools/FileManagerMenu.h"
#include "tools/FindEmptyDialog.h"
#include "tools/SearchWizard.h"
#include "tools/UpdateCheck.h"
#include "tools/VersionCheckDialog.h"
#include "ui/AboutBox.h"
#include "ui/ActivityReport.h"
#include "ui/CacheKeeper.h"
#include "ui/CriteriaFileHandler.h"
#include "ui/CriteriaPage.h"
#include "ui/DailyTipsDialog.h"
#include "ui/Dialogs.h"
#include "ui/ExportCommand.h"
#include "ui/FileCommandHost.h"
#include "ui/FileIconProvider.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"
#include "ui/QtBridge.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultsPage.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SearchController.h"
#include "ui/SettingsDialog.h"
#include "ui/Shell.h"
#include "ui/StatusBarSink.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(PropertyStore& store, ProgramState& state, CacheStore& cache, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_state(state), m_cacheStore(cache),
      m_actions(std::make_unique<MainActions>(this))
{
    setObjectName(u"MainWindow"_s);
    setWindowTitle(u"Gemelloscan - 查找重复文件"_s);
    qApp->installEventFilter(this); // tooltips follow the hints switch everywhere

    // Creation, before any stored option is read: counters and flags start afresh.
    m_state.deletedFileCount = 0;
    m_state.freedByteCount = 0;
    m_state.searching = false;
    m_state.deleting = false;

    m_dialogs = new Dialogs(this, m_options, m_state, cache, m_store);
    m_cacheKeeper = std::make_unique<CacheKeeper>(m_options, m_state, cache);
    m_actions->fillMenuBar(menuBar());
    m_toolbar = addToolBar(u"工具栏"_s);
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

    m_status = new StatusBarSink(statusBar());
    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);
    Log::setStatusSink(m_status);
    Log::setActivityReport(m_report);

    m_scanTimer = new QTimer(this);
    m_scanTimer->setObjectName(u"ScanTimer"_s);
    m_scanTimer->setInterval(1000);
    connect(m_scanTimer, &QTimer::timeout, this, &MainWindow::scanTimerTick);

    m_pages->setCurrentIndex(0);
    m_criteria->setFolders(CheckLists::read(m_store, Sections::folderList, true));

    resize(792, 546);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMinimumWidth(570);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this); // the actions it asks go before the base class does
    CheckLists::write(m_store, Sections::folderList, m_criteria->folders());
    if (!m_stateSaved)
        saveStoredState();
    Log::setStatusSink(nullptr);
    Log::setActivityReport(nullptr);
}

void MainWindow::connectActions()
{
    const MainActions& a = *m_actions;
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
    onTrigger({a.helpTip}, &MainWindow::showDailyTips);
    onTrigger({a.listFont}, &MainWindow::chooseFileListFont);
    onTrigger({a.reportFont}, [this] { m_report->chooseFont(); });
    onTrigger({a.about}, &MainWindow::showAbout);
    onTrigger({a.findEmpty}, &MainWindow::findEmpty);
    // The web links; a build without site addresses says so instead of opening anything.
    const QString product = UpdateCheck::productSite();
    const QString maker = UpdateCheck::makerSite();
    const QList<std::tuple<QAction*, const QString*, QString, bool>> links = {
        {a.support, &product, QString(), true},
        {a.onlineHelp, &product, u"help/"_s, false},
        {a.feedback, &product, u"support/"_s, true},
        {a.manual, &product, u"help/Gemelloscan_manual.pdf"_s, false},
        {a.faqPage, &product, u"faq/"_s, true},
        {a.producer, &maker, u"english/"_s, false},
        {a.recommended, &product, u"utilities.php"_s, true}};
    for (const auto& [action, site, page, withId] : links) {
        connect(action, &QAction::triggered, this,
                [this, site = *site, page = page, withId = withId] { openSitePage(site, page, withId); });
    }
    onTrigger({a.readme}, [this] {
        const QString local = m_state.programFolder + u"Readme.htm"_s;
        if (QFileInfo::exists(local))
            openDocument(local);
        else
            openSitePage(UpdateCheck::productSite(), u"readme.htm"_s, false);
    });
    onTrigger({a.checkUpdates}, &MainWindow::manualUpdateCheck);
    // The folder menu entry of the file managers: present while its file is there.
    a.integrate->setChecked(FileManagerMenu::isIntegrated());
    onTrigger({a.integrate}, [this] {
        if (m_actions->integrate->isChecked()) {
            if (const Result<void> written = FileManagerMenu::integrate(QCoreApplication::applicationFilePath());
                !written)
                logDebug(u"异常"_s, written.error());
            showInfo(u"Gemelloscan 现在已集成到文件管理器的文件夹弹出菜单"_s);
        } else {
            if (const Result<void> removed = FileManagerMenu::remove(); !removed)
                logDebug(u"异常"_s, removed.error());
            showInfo(u"Gemelloscan 不再集成在文件管理器的文件夹弹出菜单中了"_s);
        }
    });
    // The external tools: each started with no arguments, never through a shell.
    for (const auto& [action, program] : toolPrograms()) {
        connect(action, &QAction::triggered, this, [this, member = program] {
            const QString command = (m_options.*member).trimmed();
            if (command.isEmpty()) {
                showError(u"没有定义程序作为此功能！请看设置中的工具项。"_s);
                return;
            }
            if (!QProcess::startDetached(command, {}))
                showError(u"无法启动程序: "_s + command);
        });
    }
    if (QMenu* tools = menuBar()->findChild<QMenu*>(u"M_tools"_s)) {
        connect(tools, &QMenu::aboutToShow, this, [this] {
            for (const auto& [action, program] : toolPrograms())
                action->setVisible(!(m_options.*program).trimmed().isEmpty());
        });
    }
    onTrigger({a.wizard, a.tbWizard}, &MainWindow::runSearchWizard);
    onTrigger({a.checksum}, [this] {
        // Made once: it keeps the file, the known value and the kind while the program runs.
        if (!m_checksum) {
            m_checksum = new ChecksumDialog(this);
            connect(m_checksum, &ChecksumDialog::helpRequested, this, [] { showHelpTopic(u"Checksum"_s); });
        }
        m_checksum->exec();
    });
    for (QAction* toggle : {a.showZip, a.showTree, a.showReport, a.showViewer, a.gridLines, a.statusBar, a.showIcons,
                            a.hints, a.showStart, a.wideFolder, a.toolbar, a.textButtons, a.largeIcons})
        connect(toggle, &QAction::triggered, this, [this, toggle] { viewToggled(toggle); });

    connect(m_criteria, &CriteriaPage::moreOptionsRequested, this, [this] { showSettings(SettingsDialog::Search); });
    connect(m_criteria, &CriteriaPage::exclusionsRequested, this, [this] { showSettings(SettingsDialog::Exclude); });
    connect(m_criteria, &CriteriaPage::addFolderRequested, this, &MainWindow::addFolder);
    connect(m_criteria, &CriteriaPage::showRequested, this, [this] { m_pages->setCurrentIndex(0); });
    connect(m_criteria, &CriteriaPage::findRequested, this, &MainWindow::startSearch);
    connect(m_criteria, &CriteriaPage::gettingStartedLinkClicked, this, &MainWindow::openGettingStartedLink);
    connect(m_dialogs, &Dialogs::linkClicked, this, &MainWindow::openGettingStartedLink);
    connect(m_dialogs, &Dialogs::stopRequested, this, &MainWindow::stopSearch);
    m_criteria->setPicker([this]() -> FolderPicker& { return m_dialogs->folderPicker(); });
    m_criteria->setQuickPick([this]() -> QuickPickDialog& { return m_dialogs->quickPick(); });
}

void MainWindow::connectSearch()
{
    connect(m_search, &SearchController::refused, m_criteria, &CriteriaPage::focusField);
    // An unattended run whose criteria are refused has nothing left to do and nobody to fix them.
    connect(m_search, &SearchController::refused, this, [this] {
        if (m_state.cmdlineQuiet && m_state.cmdlineClose && !m_closing)
            close();
    });
    connect(m_search, &SearchController::started, this, [this] {
        m_viewer->clearViewer();
        m_viewer->close();
        m_actions->showViewer->setChecked(false);
        m_deletionWatch->setPaused(true);
        m_criteria->rememberMaskText();
        m_results->beginSearch();
        m_pages->setCurrentIndex(1);
        enableButtons();
        m_report->beginSection();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_dialogs->scanProgress().begin();
        if (m_options.CB_showelapsed)
            m_scanTimer->start();
    });
    connect(m_search, &SearchController::progress, this, [this](qint64 folderCount, qint64 rowCount) {
        m_dialogs->scanProgress().showProgress(folderCount, rowCount);
    });
    connect(m_search, &SearchController::hashing, this,
            [this](qint64 done, qint64 total) { m_dialogs->scanProgress().showHashing(done, total); });
    connect(m_search, &SearchController::ended, this, [this](int setCount) {
        m_dialogs->scanProgress().end();
        enableButtons();
        QApplication::restoreOverrideCursor();
        m_results->endSearch(setCount, m_pages->currentIndex() == 1);
        m_scanTimer->stop();
        m_status->setPanel(0, QString());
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
    connect(m_search, &SearchController::nothingFound, this, [this] { m_pages->setCurrentIndex(0); });
    connect(m_search, &SearchController::closeRequested, this, [this] {
        if (!m_closing)
            close();
    });
}

void MainWindow::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(u"Central"_s);
    m_topline = new QFrame(central);
    m_topline->setObjectName(u"Topline"_s);
    m_topline->setFrameShape(QFrame::HLine);
    m_topline->setFrameShadow(QFrame::Sunken);
    m_topline->setFixedHeight(2);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(u"PageControl1"_s);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_topline);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    m_criteria = new CriteriaPage;
    m_results = new ResultsPage(m_options, m_state);
    m_results->setSettingsStore(&m_store);
    connect(m_results, &ResultsPage::folderBrowserRequested, this, &MainWindow::showInFolderBrowser);
    m_deletionWatch = new DeletionWatch(
        *m_results->model(), [this] { return m_options.CB_orphans; }, this);
    connect(m_deletionWatch, &DeletionWatch::rowsRemoved, this, [this](bool renumber) {
        if (renumber)
            m_results->setRenumberPending(true);
        m_results->startSelectionTimer();
    });
    m_commandHost = new FileCommandHost(this, *m_results, [this] {
        enableButtons();
        // The program's own batches are no outside deletions: the watch waits for their end.
        m_deletionWatch->setPaused(m_state.deleting || m_state.searching);
    });
    m_fileCommands =
        std::make_unique<FileCommands>(*m_results->model(), m_options, m_state, m_cacheStore, *m_commandHost);
    const ResultsActions& ra = m_results->actions();
    for (QAction* action : {ra.deleteMarked, ra.tbDelete})
        connect(action, &QAction::triggered, this, [this] { m_fileCommands->deleteMarked(m_results->selectedRows()); });
    for (QAction* action : {ra.moveMarked, ra.tbMove})
        connect(action, &QAction::triggered, this, [this] { m_fileCommands->moveMarked(m_results->selectedRows()); });
    connect(ra.linkMarked, &QAction::triggered, this,
            [this] { m_fileCommands->linkMarked(LinkKind::Hard, m_results->selectedRows()); });
    connect(ra.reflinkMarked, &QAction::triggered, this,
            [this] { m_fileCommands->linkMarked(LinkKind::Reflink, m_results->selectedRows()); });
    m_viewer = new FileViewer(m_options, this);
    connect(m_results, &ResultsPage::viewRequested, this, [this](const QString& path, const QString& key, qint64 size) {
        if (!m_viewer->isVisible()) {
            // Shown beside the list, which keeps the keyboard: the viewer follows its row.
            m_viewer->setAttribute(Qt::WA_ShowWithoutActivating, true);
            m_viewer->show();
            m_viewer->setAttribute(Qt::WA_ShowWithoutActivating, false);
            m_actions->showViewer->setChecked(true);
        }
        m_viewer->viewFile(path, key, size);
        activateWindow();
        m_results->focusList();
    });
    connect(m_results, &ResultsPage::archiveRequested, this,
            [this](const QString& archive) { m_archiveBrowser->openArchive(archive, true); });
    connect(m_results, &ResultsPage::autoViewStopped, this, [this] {
        m_viewer->clearViewer();
        m_viewer->close();
        m_actions->showViewer->setChecked(false);
    });
    connect(m_commandHost, &FileCommandHost::removed, this, [this](const QString& path) {
        if (m_viewer->viewedFile() == path)
            m_viewer->clearViewer();
        // The archive on show lost a member, or went itself.
        const QString shown = QFileInfo(m_archiveBrowser->archive()).absoluteFilePath();
        if (!m_archiveBrowser->archive().isEmpty() && path == shown)
            m_archiveBrowser->closeArchive();
        else if (!m_archiveBrowser->archive().isEmpty() && path.startsWith(shown + u'/'))
            m_archiveBrowser->openArchive(m_archiveBrowser->archive());
    });
    connect(m_viewer, &FileViewer::settingsRequested, this, [this] { showSettings(SettingsDialog::Viewer); });
    connect(m_viewer, &FileViewer::propertiesRequested, this, &ResultsPage::showFileProperties);
    connect(m_viewer, &FileViewer::helpRequested, this, [] { showHelpTopic(u"Viewer"_s); });
    connect(m_viewer, &FileViewer::closed, this, [this] { m_actions->showViewer->setChecked(false); });
    m_export = std::make_unique<ExportCommand>(*m_results, m_options, m_state, m_store, this);
    for (QAction* action : {m_actions->exportList, m_actions->tbExport})
        connect(action, &QAction::triggered, this, [this] { m_export->exportList(); });
    for (QAction* action : {m_actions->print, m_actions->tbPrint, ra.print})
        connect(action, &QAction::triggered, this, [this] { m_export->print(); });
    // Export and print have nothing to write while the list is empty.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_results->model(), signal, this, [this] { m_actions->enableListCommands(listIdle()); });
    connect(m_results->model(), &QAbstractItemModel::modelReset, this,
            [this] { m_actions->enableListCommands(listIdle()); });
    m_report = new ActivityReport;
    m_report->setObjectName(u"TS_report"_s);
    connect(m_report, &ActivityReport::fontChanged, this, [this](const QFont& font) {
        m_options.ActivityLog_Font = QtBridge::fromFont(font, m_options.ActivityLog_Font);
    });

    m_pages->addTab(m_criteria, u"搜索条件"_s);
    m_pages->addTab(m_results, u"找到文件"_s);
    m_pages->addTab(buildZipPage(), u"存档文件浏览器"_s);
    m_pages->addTab(buildTreePage(), u"文件夹浏览器"_s);
    m_pages->addTab(m_report, u"活动报告"_s);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        m_results->allowToolbar(!m_state.searching);
        // On the results page Ctrl+F filters the list; a new search there would empty it.
        m_actions->find->setShortcut(page == 1 ? QKeySequence() : QKeySequence(u"Ctrl+F"_s));
    });
}

QWidget* MainWindow::buildZipPage()
{
    m_archiveBrowser = new ArchiveBrowser(m_options);
    m_zipViewer = m_archiveBrowser->view();
    m_zipName = m_archiveBrowser->findChild<QLabel*>(u"L_zipname"_s);
    // Opening an archive shows its page.
    connect(m_archiveBrowser, &ArchiveBrowser::shown, this, [this] {
        m_actions->showZip->setChecked(true);
        updateUserInterface();
        m_pages->setCurrentIndex(2);
    });
    connect(m_archiveBrowser, &ArchiveBrowser::propertiesRequested, this, &ResultsPage::showFileProperties);
    connect(m_archiveBrowser, &ArchiveBrowser::memberDeleted, this, [this](const QString& full) {
        bool renumber = false;
        if (ListMaintenance::removeListed(*m_results->model(), full, m_options.CB_orphans, renumber)) {
            if (renumber)
                m_results->setRenumberPending(true);
            // The status line is the browser's while its page shows.
            if (m_pages->currentIndex() == 1)
                m_results->startSelectionTimer();
        }
    });
    m_archiveBrowser->setRefusal([this](const QString& full) {
        return ListMaintenance::refusalToRemove(*m_results->model(), full, m_options.CB_orphans);
    });
    return m_archiveBrowser;
}

QWidget* MainWindow::buildTreePage()
{
    auto* tree = new QWidget;
    tree->setObjectName(u"TS_tree"_s);
    m_splitter = new QSplitter(Qt::Horizontal, tree);
    m_splitter->setObjectName(u"OvcSplitter"_s);
    auto* folderModel = new QFileSystemModel(this);
    folderModel->setIconProvider(FileIconProvider::shared());
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel->setRootPath(u"/"_s);
    auto* detailModel = new QFileSystemModel(this);
    detailModel->setIconProvider(FileIconProvider::shared());
    detailModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_folderTree = new QTreeView(m_splitter);
    m_folderTree->setObjectName(u"FolderTree"_s);
    m_folderTree->setModel(folderModel);
    for (int column = 1; column < folderModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->header()->hide();
    // Only the name column shows: it is as wide as the names, and the pane scrolls sideways
    // rather than cut them short at a default column width.
    m_folderTree->header()->setStretchLastSection(false);
    m_folderTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_folderDetail = new QTreeView(m_splitter);
    m_folderDetail->setObjectName(u"FolderDetail"_s);
    m_folderDetail->setModel(detailModel);
    m_folderDetail->setRootIsDecorated(false);
    m_folderDetail->setAlternatingRowColors(true);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [folderModel, detailModel, this](const QModelIndex& current) {
                const QString path = folderModel->filePath(current);
                m_folderDetail->setRootIndex(detailModel->setRootPath(path));
            });
    auto* layout = new QVBoxLayout(tree);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    return tree;
}

void MainWindow::restoreStoredState()
{
    m_options.loadMainWindowState(m_store);
    for (const auto& [toggle, member] : m_actions->viewToggles())
        toggle->setChecked(m_options.*member);
    m_criteria->loadFields(m_options);
    m_results->restoreColumnLayout();
    m_archiveBrowser->restoreColumnLayout();
    restoreViewerPlacement();
    m_results->showAutoViewChoice();
    m_splitter->setSizes({m_options.OvcSplitter_Position, std::max(100, width() - m_options.OvcSplitter_Position)});
    m_report->setTextFont(QtBridge::toFont(m_options.ActivityLog_Font));
    m_results->setListFont(QtBridge::toFont(m_options.FileReport_Font));
    restorePlacement();
}

void MainWindow::saveStoredState()
{
    for (const auto& [toggle, member] : m_actions->viewToggles())
        m_options.*member = toggle->isChecked();
    if (!m_splitter->sizes().isEmpty() && m_splitter->sizes().first() > 0)
        m_options.OvcSplitter_Position = m_splitter->sizes().first();
    m_criteria->storeFields(m_options);
    m_results->storeColumnLayout();
    m_archiveBrowser->storeColumnLayout();
    saveViewerPlacement();
    m_options.saveMainWindowState(m_store);
    savePlacement();
    m_dialogs->savePlacements();
    m_stateSaved = true;
}

void MainWindow::restorePlacement()
{
    WindowPlacement placement;
    PropertyCodec::readPlacement(m_store, Sections::settings, placement);
    const int ppi = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    // A placement saved at another pixel density would put the window at the wrong size.
    if (placement.PixelsPerInch != ppi || !placement.NormalPos.isValid())
        return;
    setGeometry(placement.NormalPos);
    if (placement.ShowCmd == 2 || placement.ShowCmd == 6)
        setWindowState(Qt::WindowMinimized);
    else if (placement.ShowCmd == 3)
        setWindowState(Qt::WindowMaximized);
}

void MainWindow::saveViewerPlacement()
{
    const QRect placed = m_viewer->placement();
    if (!placed.isValid())
        return;
    WindowPlacement placement;
    placement.NormalPos = placed;
    placement.PixelsPerInch = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    PropertyCodec::writePlacement(m_store, Sections::fileViewer, placement);
}

void MainWindow::restoreViewerPlacement()
{
    WindowPlacement placement;
    PropertyCodec::readPlacement(m_store, Sections::fileViewer, placement);
    const int ppi = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    if (placement.PixelsPerInch == ppi && placement.NormalPos.isValid())
        m_viewer->place(placement.NormalPos);
}

void MainWindow::savePlacement()
{
    WindowPlacement placement;
    placement.NormalPos = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    placement.ShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    placement.PixelsPerInch = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    PropertyCodec::writePlacement(m_store, Sections::settings, placement);
}

void MainWindow::applyLogGate()
{
    Log::setGate(
        {m_state.cmdlineDebug, m_options.CB_logfile, m_options.CB_logoper, m_options.CB_logscan, m_state.logFilePath});
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_state.firstShowPending)
        firstShow();
}

void MainWindow::firstShow()
{
    if (!m_state.firstShowPending)
        return;
    m_state.firstShowPending = false;

    assignFonts();
    m_criteria->polishLinks();
    QFont bold = m_zipName->font();
    bold.setBold(true);
    m_zipName->setFont(bold);

    // The side files the options name, then the logger that writes to one of them.
    if (!m_options.Loglabel.isEmpty())
        m_state.logFilePath = sideFilePath(m_state, m_options.Loglabel);
    if (!m_options.CRClabel.isEmpty())
        m_state.cacheFilePath = sideFilePath(m_state, m_options.CRClabel);
    applyLogGate();

    const QFileInfo log(m_state.logFilePath);
    if (!m_state.logFilePath.isEmpty() && log.exists() && log.size() > 104857600) {
        if (askWarning(u"日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。\r\n当前大小为: "_s +
                       formatSize(log.size()) + u".  "_s + u"你现在要清除吗？"_s))
            QFile::remove(m_state.logFilePath);
    }
    if (m_state.cmdlineDebug)
        logDebug(u"------------"_s, u"Starting Gemelloscan "_s + QApplication::applicationVersion());

    m_cacheKeeper->load();
    updateUserInterface();
    // The automatic update check, once, a little after start.
    QTimer::singleShot(8000, this, &MainWindow::automaticUpdateCheck);
    // The hints file replaces the built-in getting-started text.
    if (QFileInfo::exists(m_state.hintsFilePath))
        m_criteria->setGettingStarted(readTextFile(m_state.hintsFilePath));
    m_criteria->setFilegroupsPath(m_state.filegroupsFilePath);

    const QString criteriaFile = m_state.cmdlineCriteriaFile;
    // A criteria file named but missing is said, not passed over: the search would run on
    // other criteria than the caller meant.
    if (!criteriaFile.isEmpty() && criteriaFile.toLower().endsWith(u".ini"_s))
        m_criteriaFiles->load(criteriaFile);

    // A folder named with /F becomes the only checked folder.
    if (m_state.cmdlineFolder && QFileInfo(m_state.cmdlineFolderPath).isDir()) {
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
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (m_state.tipsPending)
        m_scanTimer->start();
    if (m_state.cmdlineStart) {
        m_state.cmdlineStart = false;
        // After the activation has been handled, so the window is on screen when the search starts.
        QTimer::singleShot(0, this, &MainWindow::startSearch);
    }
}

void MainWindow::scanTimerTick()
{
    if (m_state.searching) {
        m_status->setPanel(0, formatSeconds(m_search->elapsedSeconds()));
        return;
    }
    if (m_state.tipsPending) {
        m_state.tipsPending = false;
        m_scanTimer->stop();
        if (m_options.DailyTipsDialog_ShowNextTime && !m_state.cmdlineQuiet)
            showDailyTips();
    }
}

bool MainWindow::mayClose()
{
    // /Q with /C closes without asking: nobody is there to answer.
    const bool unattended = m_state.cmdlineQuiet && m_state.cmdlineClose;
    const bool allowed = unattended || !m_options.CB_warnexit || askWarning(u"你现在要退出 Gemelloscan 吗？"_s);
    m_options.FirstRun = false;
    if (allowed)
        saveStoredState();
    return allowed;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A file command is between two files: it stops after the current one, then the window
    // may close.
    if (m_state.deleting) {
        m_commandHost->requestCancel();
        event->ignore();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    closeDown();
    event->accept();
}

void MainWindow::closeDown()
{
    m_closing = true;
    // The worker must have ended before the cache is saved and anything is freed.
    if (m_state.searching)
        m_search->stopAndWait();
    m_cacheKeeper->save();
    if (m_state.deletedFileCount != 0) {
        const QString count = formatCount(m_state.deletedFileCount) + u" 个文件在此期间被删除。"_s;
        const QString freed = u"磁盘空间总共释放: "_s + formatSize(m_state.freedByteCount);
        logOperation(u"结束"_s, count + u"  "_s + freed);
        if (m_options.CB_showclaimed && !m_state.cmdlineClose && !m_state.cmdlineQuiet)
            showInfo(count + u"\r\n\n"_s + freed);
    }
}

void MainWindow::exitProgram()
{
    stopSearch();
    close();
}

void MainWindow::showSettings(int page)
{
    SettingsDialog& settings = m_dialogs->settings();
    if (page > 0)
        settings.selectPage(page);
    settings.run(m_store);
    if (!m_options.Loglabel.isEmpty())
        m_state.logFilePath = sideFilePath(m_state, m_options.Loglabel);
    applyLogGate();
    updateUserInterface();
}

void MainWindow::showLogFile()
{
    if (m_state.logFilePath.isEmpty()) {
        showError(u"没有定义日志文件。请查看设置中的进程标签。"_s);
        return;
    }
    if (!QFileInfo::exists(m_state.logFilePath)) {
        showError(u"此日志文件  "_s + m_state.logFilePath + u" 不存在！"_s);
        return;
    }
    if (!openDocument(m_state.logFilePath))
        showError(u"无法打开日志文件: "_s + m_state.logFilePath);
}

void MainWindow::addFolder()
{
    m_criteria->addFolder();
}

void MainWindow::chooseFileListFont()
{
    const std::optional<QFont> font = QtBridge::chooseListFont(this, m_results->listFont(), u"文件列表字体"_s);
    if (!font)
        return;
    m_results->setListFont(*font);
    m_options.FileReport_Font = QtBridge::fromFont(*font, m_options.FileReport_Font);
    assignFonts();
}

void MainWindow::showAbout()
{
    m_dialogs->about().exec();
}

void MainWindow::openGettingStartedLink(const QUrl& link)
{
    const QString target = link.toString();
    if (target.contains(u'/')) {
        if (!openDocument(target))
            showError(u"无法打开: "_s + target);
        return;
    }
    if (target == u"Wizard"_s)
        runSearchWizard();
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
    auto* model = static_cast<QFileSystemModel*>(m_folderTree->model());
    const QModelIndex index = model->index(folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder);
    if (!index.isValid()) {
        showError(u"路径不存在: "_s + folder);
    } else {
        m_folderTree->setCurrentIndex(index);
        m_folderTree->scrollTo(index);
    }
    m_actions->showTree->setChecked(true);
    updateUserInterface();
    m_pages->setCurrentIndex(3);
}

void MainWindow::viewToggled(QAction* toggle)
{
    const MainActions& a = *m_actions;
    if (toggle == a.showViewer) {
        if (toggle->isChecked()) {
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
    const int page = toggle == a.showZip ? 2 : toggle == a.showTree ? 3 : toggle == a.showReport ? 4 : -1;
    updateUserInterface();
    if (page > 0 && toggle->isChecked())
        m_pages->setCurrentIndex(page);
}

void MainWindow::assignFonts()
{
    const QFont font = m_results->listFont();
    for (QWidget* w : {static_cast<QWidget*>(m_folderTree), static_cast<QWidget*>(m_folderDetail),
                       static_cast<QWidget*>(m_zipViewer)})
        w->setFont(font);
    // The splitter never squeezes the folder tree below room for a name beside its indentation
    // and icon, whatever the font size.
    m_folderTree->setMinimumWidth(24 * QFontMetrics(font).averageCharWidth());
}

void MainWindow::updateUserInterface()
{
    const MainActions& a = *m_actions;
    m_viewer->setTextFont(QtBridge::toFont(m_options.TextView_Font));
    m_viewer->updateUserInterface();
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, !a.showIcons->isChecked());
    m_results->setShowGrid(a.gridLines->isChecked());
    m_zipViewer->setShowGrid(a.gridLines->isChecked());

    m_pages->setTabVisible(2, a.showZip->isChecked());
    m_pages->setTabVisible(3, a.showTree->isChecked());
    m_pages->setTabVisible(4, a.showReport->isChecked());

    const bool wide = a.wideFolder->isChecked();
    m_criteria->setWide(wide);
    // The criteria page at the current font sets the least size when it needs more.
    const QSize criteria = m_criteria->neededSize();
    setMinimumWidth(std::max(wide ? 600 : 570, criteria.width() + 4 + 8));
    m_criteria->placeFirstHelp(a.showStart->isChecked(), false);

    enableButtons();

    if (a.toolbar->isChecked()) {
        const bool large = a.largeIcons->isChecked();
        const int extra = large ? 8 : 0;
        m_toolbar->setVisible(true);
        m_toolbar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        const bool captions = a.textButtons->isChecked();
        m_toolbar->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        m_toolbar->setFixedHeight(extra + (captions ? 56 : 32));
        m_topline->setVisible(false);
    } else {
        m_toolbar->setVisible(false);
        m_topline->setVisible(true);
    }

    // The sort kinds follow CB_advancedsort inside the model; the viewer applies its options
    // when it is built.
    m_results->applyColumnOptions();
    const int toolbarHeight = m_toolbar->isVisible() ? m_toolbar->height() : 0;
    const int pages = std::max(390, m_pages->tabBar()->sizeHint().height() + criteria.height() + 4 + 6);
    setMinimumHeight(menuBar()->sizeHint().height() + toolbarHeight + statusBar()->sizeHint().height() + pages);
    m_cacheKeeper->selectStore();
}

bool MainWindow::listIdle() const
{
    return !m_state.searching && !m_state.deleting && m_results->model()->rowCount() > 0;
}

void MainWindow::enableButtons()
{
    m_actions->enableFor(m_state.searching, m_state.deleting);
    m_actions->enableListCommands(listIdle());
    const bool busy = m_state.searching || m_state.deleting;
    m_criteria->setBusy(busy);
    m_results->setBusy(busy);
    for (int page : {0, 2, 3, 4})
        m_pages->setTabEnabled(page, !busy);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // Help context 2000 + the active page + 1.
        const int context = 2000 + m_pages->currentIndex() + 1;
        showHelpTopic(context == 2001   ? u"Criteria"_s
                      : context == 2002 ? u"FileReport"_s
                      : context == 2003 ? u"ZipView"_s
                                        : u"Introduction"_s);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Hints off: no tooltip anywhere in the program (a duration of 0 would still show them).
    if (event->type() == QEvent::ToolTip && !m_actions->hints->isChecked())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event)
{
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
    if (m_search->isSearching())
        return;
    m_criteria->storeFields(m_options);
    m_pages->setCurrentIndex(0);
    m_search->start(m_criteria->folders());
}

void MainWindow::stopSearch()
{
    m_search->stop();
    m_emptyAbort.store(true);
}

QString MainWindow::webId() const
{
    return UpdateCheck::webId(m_options.Installed, QApplication::applicationVersion());
}

void MainWindow::openSitePage(const QString& site, const QString& page, bool withId)
{
    if (site.isEmpty()) {
        showError(u"这个版本没有设置网站地址。"_s);
        return;
    }
    openDocument(site + page + (withId ? webId() : QString()));
}

VersionCheckDialog& MainWindow::versionCheck()
{
    if (!m_versionCheck)
        m_versionCheck = new VersionCheckDialog(m_store, this);
    return *m_versionCheck;
}

void MainWindow::offerDownload()
{
    if (askInfo(u"有新版本的 Gemelloscan。你现在要下载新版本吗？"_s))
        openSitePage(UpdateCheck::productSite(), u"download/"_s, true);
}

void MainWindow::automaticUpdateCheck()
{
    const QString site = UpdateCheck::productSite();
    VersionCheckDialog& settings = versionCheck();
    const QDateTime now = QDateTime::currentDateTime();
    if (site.isEmpty() || !UpdateCheck::isDue(settings.interval(), settings.lastCheck(), now, m_state.cmdlineQuiet))
        return;
    if (m_state.cmdlineDebug)
        logDebug(u"Update check"_s,
                 u"Regular: cdat="_s + settings.lastCheck() + u" xdat="_s + QString::number(int(settings.interval())));
    // Stored before asking: a failed request waits for the next interval too.
    settings.setLastCheck(now.toString(Qt::ISODate));
    QString error;
    const std::optional<bool> newer =
        UpdateCheck::ask(site + u"versioncheck.php"_s + webId(), UpdateCheck::parseProxy(settings.proxy()), error);
    if (!newer) {
        logDebug(u"Update check"_s, u"HTTP read error: "_s + error);
        return;
    }
    if (m_state.cmdlineDebug)
        logDebug(u"Update check"_s, u"Regular: new_version="_s + (*newer ? u"Y"_s : u"N"_s));
    if (*newer)
        offerDownload();
}

void MainWindow::manualUpdateCheck()
{
    VersionCheckDialog& dialog = versionCheck();
    if (!dialog.run())
        return;
    const QString site = UpdateCheck::productSite();
    if (site.isEmpty()) {
        showError(u"这个版本没有设置网站地址，无法检查更新。"_s);
        return;
    }
    showHourglass(true);
    QString error;
    const std::optional<bool> newer =
        UpdateCheck::ask(site + u"versioncheck.php"_s + webId(), UpdateCheck::parseProxy(dialog.proxy()), error);
    showHourglass(false);
    if (!newer) {
        logDebug(u"Update check"_s, u"HTTP read error: "_s + error);
        openSitePage(site, u"version.php"_s, true);
        showWarning(u"版本检查失败。请查看现在应该已经打开的网页，或访问:"_s + u"\r\n\n"_s + site + u"version.php"_s);
        return;
    }
    if (*newer)
        offerDownload();
    else
        showInfo(u"你正在运行最新版本的 Gemelloscan ！"_s);
}

QList<std::pair<QAction*, QString Options::*>> MainWindow::toolPrograms() const
{
    const MainActions& a = *m_actions;
    return {{a.toolBackup, &Options::Fbackup}, {a.toolBurn, &Options::Fburn}, {a.toolExplore, &Options::Fexplore},
            {a.toolView, &Options::Fview},     {a.toolEdit, &Options::Fedit}, {a.toolZip, &Options::Fzip}};
}

void MainWindow::runSearchWizard()
{
    if (!m_wizard) {
        m_wizard = new SearchWizard(this);
        m_wizard->pickFolder = [this](const QString& preset) {
            FolderPicker& picker = m_dialogs->folderPicker();
            picker.setFolder(preset);
            return picker.pick(u"选择要搜索的文件夹"_s, true, false) ? stripTrailingSeparator(picker.folder())
                                                                     : QString();
        };
        m_wizard->pickFileGroup = [this]() -> QString {
            QuickPickDialog& quick = m_dialogs->quickPick();
            if (quick.exec() != QDialog::Accepted)
                return QString();
            return quick.selectedGroup().value_or(QString());
        };
        connect(m_wizard, &SearchWizard::settingsRequested, this, [this](bool moreOptions) {
            showSettings(moreOptions ? SettingsDialog::Search : SettingsDialog::Exclude);
        });
        connect(m_wizard, &SearchWizard::helpRequested, this, [] { showHelpTopic(u"SearchWizard"_s); });
    }
    m_criteria->storeFields(m_options);
    m_wizard->begin(m_criteria->folders(), m_options);
    if (m_wizard->exec() != QDialog::Accepted)
        return;
    CheckList folders = m_criteria->folders();
    m_wizard->answers().apply(folders, m_options, QDateTime::currentDateTime());
    m_criteria->setFolders(folders);
    m_criteria->loadFields(m_options);
    startSearch();
}

void MainWindow::findEmpty()
{
    if (!m_findEmpty) {
        m_findEmpty = new FindEmptyDialog(this);
        m_findEmpty->setPicker([this](const QString& preset) {
            FolderPicker& picker = m_dialogs->folderPicker();
            picker.setFolder(preset);
            return picker.pick(u"选择要搜索的文件夹"_s, true, false) ? stripTrailingSeparator(picker.folder())
                                                                     : QString();
        });
        connect(m_findEmpty, &FindEmptyDialog::exclusionsRequested, this,
                [this] { showSettings(SettingsDialog::Exclude); });
        connect(m_findEmpty, &FindEmptyDialog::helpRequested, this, [] { showHelpTopic(u"FindEmptyFiles"_s); });
    }
    const CheckList folders = m_criteria->folders();
    if (m_findEmpty->folder().isEmpty() && !folders.isEmpty())
        m_findEmpty->setFolder(folders.first().text);
    if (m_findEmpty->exec() != QDialog::Accepted || m_state.searching || m_state.deleting)
        return;

    EmptySearch search;
    search.start = m_findEmpty->folder();
    search.files = m_findEmpty->emptyFiles();
    search.folders = m_findEmpty->emptyFolders();
    search.hiddenFiles = m_options.CB_hidden;
    search.hiddenFolders = m_options.CB_hidfolders;
    search.systemFolders = m_options.CB_sysfolders;
    if (m_findEmpty->skipExcluded()) {
        for (const CheckItem& item : m_options.Skipfolders) {
            if (item.state == CheckItem::Checked)
                search.skipFolders.append(stripTrailingSeparator(item.text));
        }
    }
    m_emptyAbort.store(false);
    m_viewer->clearViewer();
    m_viewer->close();
    ResultsModel* model = m_results->model();
    m_results->beginSearch();
    model->clear();
    model->setListKind(ListKind::Empty);
    m_pages->setCurrentIndex(1);
    const QDateTime started = QDateTime::currentDateTime();
    m_state.searching = true;
    enableButtons();
    m_report->beginSection();
    logOperation(u"正在搜索文件夹"_s, search.start);
    setStatusAction(u"正在搜索文件夹"_s);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    ScanProgressDialog& progress = m_dialogs->scanProgress();
    progress.begin();
    progress.setFoundLabel(u"找到空白文件/文件夹: "_s);

    // The walk runs off the window thread; rows and counts come back through a queue the
    // window empties on a timer, so it keeps answering.
    struct Shared
    {
        QMutex lock;
        QList<ResultRow> rows;
        QString folder;
        EmptyCounts counts;
    };
    auto shared = std::make_shared<Shared>();
    const bool showFolders = m_options.CB_showfolders;
    const auto deliver = [this, shared, model, &progress, showFolders] {
        QList<ResultRow> rows;
        QString folder;
        EmptyCounts counts;
        {
            QMutexLocker locked(&shared->lock);
            rows.swap(shared->rows);
            folder = shared->folder;
            counts = shared->counts;
        }
        model->appendRows(rows);
        progress.showProgress(counts.folders, model->rowCount());
        setStatusText(showFolders ? folder : QString::number(counts.folders) + u' ');
    };
    QTimer pump;
    pump.setInterval(100);
    connect(&pump, &QTimer::timeout, this, deliver);
    pump.start();
    QEventLoop loop;
    QFutureWatcher<EmptyCounts> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([search, shared, this] {
        EmptyFinder finder(search, m_emptyAbort);
        return finder.run(
            [&](const ResultRow& row) {
                QMutexLocker locked(&shared->lock);
                shared->rows.append(row);
            },
            [&](const QString& folder, const EmptyCounts& counts) {
                QMutexLocker locked(&shared->lock);
                shared->folder = folder;
                shared->counts = counts;
            });
    }));
    loop.exec();
    pump.stop();
    deliver();
    const EmptyCounts counts = watcher.result();

    m_state.searching = false;
    progress.end();
    setStatusAction(u"清理"_s);
    setStatusText(QString());
    setStatusAction(QString());
    enableButtons();
    QApplication::restoreOverrideCursor();
    const int n = model->rowCount();
    m_results->endSearch(n, m_pages->currentIndex() == 1);
    setStatusText(u"总计: "_s + QString::number(n) + u" 项目"_s);
    m_status->setPanel(0, QString());
    const QString elapsed = formatSeconds(secondsSince(started));
    const QString searched = u"已搜索 "_s + QString::number(counts.folders) + u" 个文件夹和 "_s +
                             QString::number(counts.found) + u" 个文件。"_s;
    if (m_emptyAbort.load()) {
        logOperation(u"搜索被取消"_s, QString());
        setStatusAction(u"搜索被取消"_s);
        return;
    }
    setStatusAction(u"搜索完成"_s);
    logOperation(u"已搜索 "_s, searched.mid(3));
    if (n > 0) {
        logOperation(u"搜索完成"_s, u"找到空项目: "_s + QString::number(n) + u"  "_s + u"总计搜索时间: "_s + elapsed);
        if (m_options.CB_showresults && !m_state.cmdlineQuiet)
            showInfo(u"总计找到 "_s + QString::number(n) + u" 空 "_s + u"项目"_s + u" 被找到"_s + u"\r\n\n"_s +
                     searched + u"\r\n"_s + u"总计搜索时间: "_s + u"  "_s + elapsed);
    } else {
        logOperation(u"搜索完成"_s, u"没有找到空白文件/文件夹！"_s + u"\r\n"_s);
        if (m_options.CB_showresults && !m_state.cmdlineQuiet) {
            showInfo(u"没有找到空白文件/文件夹！"_s + u"\r\n\n"_s + searched + u"\r\n"_s + u"总计搜索时间: "_s +
                     u"  "_s + elapsed);
            m_pages->setCurrentIndex(0);
        }
    }
}

void MainWindow::showDailyTips()
{
    DailyTipsDialog& tips = m_dialogs->tips();
    tips.setShowNextTime(m_options.DailyTipsDialog_ShowNextTime);
    tips.exec();
    m_options.DailyTipsDialog_ShowNextTime = tips.showNextTime();
    tips.showTip(tips.currentTip() + 1);
}

QStringList MainWindow::tips() const
{
    return m_dialogs->tips().tips();
}
