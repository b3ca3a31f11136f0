#include "ui/MainWindow.h"

#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "engine/CacheStore.h"
#include "engine/Summary.h"
#include "log/Log.h"
#include "options/CriteriaFile.h"
#include "options/PropertyStore.h"
#include "ui/AboutBox.h"
#include "ui/ActivityReport.h"
#include "ui/CriteriaPage.h"
#include "ui/DailyTipsDialog.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/QtBridge.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultsPage.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SearchRunner.h"
#include "ui/SettingsDialog.h"
#include "ui/Shell.h"
#include "ui/SplashScreen.h"
#include "ui/StatusBarSink.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString gettingStarted = uR"(<h3>Getting started:</h3>
<ol>
<li>Select the top-level folders to search: press <a href="Wizard">the wizard</a> or the add-folder button beside the folder list.</li>
<li>Enter the file masks to look for, separated by semicolons (for example *.jpg;*.png), or pick a <a href="Quick">file group</a>.</li>
<li>Set the minimum and maximum size in kilobytes; leave the maximum empty for no limit.</li>
<li>Set a range of modification dates, or leave both fields empty.</li>
<li>Check the <a href="Search">search options</a>, the <a href="Exclude">exclusions</a> and the <a href="Cache">checksum cache</a>.</li>
<li>Press <b>开始搜索重复文件</b> to start.</li>
<li>Review the list of duplicate sets, mark the files you do not need and delete or move them. <a href="Help">Help</a> explains every step.</li>
</ol>)"_s;

// The View menu's check items and the options that store them.
const QList<std::pair<QString, bool Options::*>>& viewToggles()
{
    static const QList<std::pair<QString, bool Options::*>> toggles = {
        {u"M_showzip"_s, &Options::M_showzip},         {u"M_showtree"_s, &Options::M_showtree},
        {u"M_showreport"_s, &Options::M_showreport},   {u"M_hints"_s, &Options::M_hints},
        {u"M_toolbar"_s, &Options::M_toolbar},         {u"M_showicons"_s, &Options::M_showicons},
        {u"M_gridlines"_s, &Options::M_gridlines},     {u"M_showstart"_s, &Options::M_showstart},
        {u"M_widefolder"_s, &Options::M_widefolder},   {u"M_largeicons"_s, &Options::M_largeicons},
        {u"M_textbuttons"_s, &Options::M_textbuttons}, {u"M_showviewer"_s, &Options::M_showviewer}};
    return toggles;
}

} // namespace

MainWindow::MainWindow(PropertyStore& store, ProgramState& state, CacheStore& cache, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_state(state), m_cache(cache)
{
    setObjectName(u"MainWindow"_s);
    setWindowTitle(u"Gemelloscan - 查找重复文件"_s);

    // Creation, before any stored option is read: counters and flags start afresh.
    m_state.deletedFileCount = 0;
    m_state.freedByteCount = 0;
    m_state.searching = false;
    m_state.deleting = false;

    buildMenus();
    buildToolbar();
    buildPages();
    m_status = new StatusBarSink(statusBar());
    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);
    Log::setStatusSink(m_status);
    Log::setActivityReport(m_report);

    m_scanTimer = new QTimer(this);
    m_scanTimer->setObjectName(u"ScanTimer"_s);
    m_scanTimer->setInterval(1000);
    connect(m_scanTimer, &QTimer::timeout, this, &MainWindow::scanTimerTick);

    action(u"M_integrate"_s)->setChecked(isShellIntegrated());
    m_pages->setCurrentIndex(0);
    restoreFolderList();
    action(u"M_about"_s)->setText(u"&关于 "_s + u"Gemelloscan"_s + u"..."_s);

    resize(792, 546);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMinimumWidth(570);
}

MainWindow::~MainWindow()
{
    formDestroy();
    Log::setStatusSink(nullptr);
    Log::setActivityReport(nullptr);
}

QAction* MainWindow::makeAction(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    m_actions.insert(name, a);
    return a;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu"_s);
    const auto menu = [bar](const QString& name, const QString& title) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(name);
        return m;
    };
    const auto hidden = [](QAction* a) {
        a->setVisible(false);
        return a;
    };

    QMenu* file = menu(u"M_file"_s, u"文件(&F)"_s);
    file->addAction(makeAction(u"M_wizard"_s, u"搜索向导(&W)..."_s, QKeySequence(u"Ctrl+W"_s)));
    file->addAction(makeAction(u"M_select"_s, u"添加文件夹(&A)..."_s, QKeySequence(u"Alt+A"_s)));
    file->addAction(makeAction(u"M_find"_s, u"查找文件(&F)"_s, QKeySequence(u"Ctrl+F"_s)));
    file->addAction(makeAction(u"M_abort"_s, u"停止搜索"_s, QKeySequence(Qt::Key_Escape)));
    file->addSeparator();
    file->addAction(makeAction(u"M_load"_s, u"载入搜索条件(&O)..."_s, QKeySequence(u"Ctrl+O"_s)));
    QtBridge::setHint(action(u"M_load"_s), u"载入存储的搜索条件"_s);
    file->addAction(makeAction(u"M_saveas"_s, u"搜索条件另存为(&S)..."_s));
    QtBridge::setHint(action(u"M_saveas"_s), u"保存搜索条件为以后使用"_s);
    file->addAction(makeAction(u"M_clear"_s, u"清除搜索条件(&C)"_s));
    file->addSeparator();
    file->addAction(makeAction(u"M_logfile"_s, u"查看日志文件(&V)..."_s));
    file->addSeparator();
    file->addAction(hidden(makeAction(u"M_preview"_s, u"打印预览..."_s)));
    file->addAction(makeAction(u"M_print"_s, u"打印列表(&P)..."_s, QKeySequence(u"Ctrl+P"_s)));
    file->addAction(hidden(makeAction(u"M_printer"_s, u"打印机设置..."_s)));
    file->addAction(makeAction(u"M_export"_s, u"导出列表到(&X)..."_s));
    file->addSeparator();
    file->addAction(makeAction(u"M_exit"_s, u"退出(&E)"_s));

    QMenu* view = menu(u"M_view"_s, u"显示(&V)"_s);
    const QList<std::pair<const char16_t*, const char16_t*>> toggles = {{u"M_showzip", u"存档文件浏览器"},
                                                                        {u"M_showtree", u"文件夹浏览器(&F)"},
                                                                        {u"M_showreport", u"活动报告(&A)"},
                                                                        {u"M_showviewer", u"文件查看器(&V)"},
                                                                        {nullptr, nullptr},
                                                                        {u"M_gridlines", u"网格线(&G)"},
                                                                        {u"M_statusbar", u"状态栏"},
                                                                        {u"M_showicons", u"菜单图标(&M)"},
                                                                        {u"M_hints", u"显示提示(&H)"},
                                                                        {u"M_showstart", u"显示使用入门"},
                                                                        {u"M_widefolder", u"宽文件夹列表(&W)"},
                                                                        {nullptr, nullptr},
                                                                        {u"M_toolbar", u"工具栏(&T)"},
                                                                        {u"M_textbuttons", u"按钮文字标签"},
                                                                        {u"M_largeicons", u"工具栏大图标(&L)"}};
    for (const auto& [name, caption] : toggles) {
        if (!name) {
            view->addSeparator();
            continue;
        }
        QAction* a = makeAction(QString::fromUtf16(name), QString::fromUtf16(caption));
        a->setCheckable(true);
        view->addAction(a);
        const QString key = a->objectName();
        connect(a, &QAction::triggered, this, [this, key] { viewToggled(key); });
    }
    action(u"M_statusbar"_s)->setVisible(false);
    action(u"M_statusbar"_s)->setChecked(true);

    QMenu* options = menu(u"M_options"_s, u"选项(&O)"_s);
    options->addAction(makeAction(u"M_settings"_s, u"设置(&S)..."_s, QKeySequence(u"Ctrl+S"_s)));
    options->addAction(makeAction(u"M_font"_s, u"文件列表字体(&F)"_s));
    options->addAction(makeAction(u"M_fontar"_s, u"活动报告字体(&A)..."_s));
    options->addSeparator();
    QAction* integrate = makeAction(u"M_integrate"_s, u"集成到 Windows 资源管理器"_s);
    integrate->setCheckable(true);
    options->addAction(integrate);
    options->addAction(hidden(makeAction(u"M_language"_s, u"用户界面语言..."_s)));

    QMenu* tools = menu(u"M_tools"_s, u"工具(&T)"_s);
    tools->addAction(makeAction(u"M_checksum"_s, u"计算/验证文件校验..."_s, QKeySequence(u"Ctrl+U"_s)));
    tools->addAction(makeAction(u"M_findempty"_s, u"查找空白文件/文件夹..."_s, QKeySequence(u"Ctrl+E"_s)));
    tools->addSeparator();
    tools->addAction(makeAction(u"M_toolbackup"_s, u"备份管理器(&B)"_s));
    tools->addAction(makeAction(u"M_toolburn"_s, u"CD 刻录(&C)"_s));
    tools->addAction(makeAction(u"M_toolexplore"_s, u"文件资源管理器(&E)"_s));
    tools->addAction(makeAction(u"M_toolview"_s, u"文件查看(&V)"_s));
    tools->addAction(makeAction(u"M_tooledit"_s, u"文本编辑器(&T)"_s));
    tools->addAction(makeAction(u"M_toolzip"_s, u"ZIP 管理软件(&Z)"_s));
    tools->addAction(hidden(makeAction(u"M_toolfind"_s, u"文件查找(&F)"_s)));
    tools->addSeparator();
    tools->addAction(makeAction(u"M_toolsdef"_s, u"定义使用工具(&D)..."_s));
    tools->addAction(makeAction(u"M_recommended"_s, u"推荐工具和实用程序..."_s));

    QMenu* help = menu(u"M_help"_s, u"帮助(&H)"_s);
    help->addAction(makeAction(u"M_helpinfo"_s, u"目录(&C)"_s, QKeySequence(Qt::Key_F1)));
    help->addAction(makeAction(u"M_helptip"_s, u"每日提示(&D)"_s));
    help->addAction(makeAction(u"M_readme"_s, u"首先阅读说明(&R)..."_s));
    QMenu* web = help->addMenu(u"Gemelloscan 网站(&A)"_s);
    web->setObjectName(u"M_ontheweb"_s);
    web->addAction(makeAction(u"M_support"_s, u"Gemelloscan 首页..."_s));
    web->addAction(makeAction(u"M_onlinehelp"_s, u"在线帮助..."_s));
    web->addAction(makeAction(u"M_feedback"_s, u"在线支持..."_s));
    web->addAction(makeAction(u"M_manual"_s, u"可打印的用户手册(&P).."_s));
    web->addAction(makeAction(u"M_faqpage"_s, u"常见问题(&F)..."_s));
    web->addAction(makeAction(u"M_producer"_s, u"关于 Tovrel..."_s));
    help->addAction(makeAction(u"M_checkupdates"_s, u"检查更新(&U)..."_s));
    QtBridge::setHint(action(u"M_checkupdates"_s), u"检查是否有新版本"_s);
    help->addSeparator();
    help->addAction(makeAction(u"M_about"_s, u"关于(&A)..."_s));

    for (const auto& [name, icon] : QList<std::pair<const char16_t*, const char16_t*>>{{u"M_wizard", u"wizard"},
                                                                                       {u"M_select", u"folder-new"},
                                                                                       {u"M_find", u"search"},
                                                                                       {u"M_abort", u"stop"},
                                                                                       {u"M_load", u"open"},
                                                                                       {u"M_saveas", u"export"},
                                                                                       {u"M_logfile", u"log"},
                                                                                       {u"M_print", u"print"},
                                                                                       {u"M_export", u"export"},
                                                                                       {u"M_settings", u"settings"},
                                                                                       {u"M_font", u"font"},
                                                                                       {u"M_fontar", u"font"},
                                                                                       {u"M_helpinfo", u"help"}})
        action(QString::fromUtf16(name))->setIcon(QtBridge::icon(QString::fromUtf16(icon)));
    connect(action(u"M_exit"_s), &QAction::triggered, this, &MainWindow::exitProgram);
    connect(action(u"M_find"_s), &QAction::triggered, this, &MainWindow::startSearch);
    connect(action(u"M_load"_s), &QAction::triggered, this, &MainWindow::openCriteria);
    connect(action(u"M_saveas"_s), &QAction::triggered, this, &MainWindow::saveCriteriaAs);
    connect(action(u"M_clear"_s), &QAction::triggered, this, &MainWindow::clearCriteria);
    connect(action(u"M_helptip"_s), &QAction::triggered, this, &MainWindow::showDailyTips);
    connect(action(u"M_abort"_s), &QAction::triggered, this, &MainWindow::stopSearch);
    connect(action(u"M_logfile"_s), &QAction::triggered, this, &MainWindow::showLogFile);
    connect(action(u"M_select"_s), &QAction::triggered, this, &MainWindow::addFolder);
    connect(action(u"M_settings"_s), &QAction::triggered, this, [this] { showSettings(); });
    connect(action(u"M_toolsdef"_s), &QAction::triggered, this, [this] { showSettings(SettingsDialog::Tools); });
    connect(action(u"M_font"_s), &QAction::triggered, this, &MainWindow::chooseFileListFont);
    connect(action(u"M_fontar"_s), &QAction::triggered, this, &MainWindow::chooseReportFont);
    connect(action(u"M_about"_s), &QAction::triggered, this, &MainWindow::showAbout);
    connect(action(u"M_helpinfo"_s), &QAction::triggered, this, [] { showHelpContents(); });

    // Commands whose work is not part of the program yet: their entries exist, disabled.
    m_laterCommands = {u"M_wizard"_s,       u"M_preview"_s,   u"M_print"_s,       u"M_printer"_s,  u"M_export"_s,
                       u"M_showviewer"_s,   u"M_integrate"_s, u"M_language"_s,    u"M_checksum"_s, u"M_findempty"_s,
                       u"M_toolbackup"_s,   u"M_toolburn"_s,  u"M_toolexplore"_s, u"M_toolview"_s, u"M_tooledit"_s,
                       u"M_toolzip"_s,      u"M_toolfind"_s,  u"M_recommended"_s, u"M_readme"_s,   u"M_support"_s,
                       u"M_onlinehelp"_s,   u"M_feedback"_s,  u"M_manual"_s,      u"M_faqpage"_s,  u"M_producer"_s,
                       u"M_checkupdates"_s, u"TB_wizard"_s,   u"TB_preview"_s,    u"TB_print"_s,   u"TB_export"_s};
}

void MainWindow::buildToolbar()
{
    m_toolbar = addToolBar(u"工具栏"_s);
    m_toolbar->setObjectName(u"ToolBar"_s);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    const QList<std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*>> buttons = {
        {u"TB_wizard", u"向导", u"搜索向导|使用搜索向导快速开始", u"wizard"},
        {u"TB_select", u"添加文件夹", u"添加文件夹|添加要搜索的文件夹", u"folder-new"},
        {u"TB_find", u"查找文件", u"查找文件|根据搜索条件查找重复文件", u"search"},
        {u"TB_abort", u"停止", u"取消搜索", u"stop"},
        {nullptr, nullptr, nullptr, nullptr},
        {u"TB_logfile", u"查看日志", u"查看日志文件", u"log"},
        {u"TB_preview", u"预览", u"打印预览", u"preview"},
        {u"TB_print", u"打印", u"打印列表|打印找到的重复文件列表", u"print"},
        {u"TB_export", u"导出", u"导出列表|导出列表到文件文件或 bat 文件", u"export"},
        {nullptr, nullptr, nullptr, nullptr},
        {u"TB_settings", u"设置", u"设置|修改程序设置", u"settings"},
        {u"TB_help", u"帮助", nullptr, u"help"}};
    for (const auto& [name, caption, hint, icon] : buttons) {
        if (!name) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* a = makeAction(QString::fromUtf16(name), QString::fromUtf16(caption));
        a->setIcon(QtBridge::icon(QString::fromUtf16(icon)));
        if (hint)
            QtBridge::setHint(a, QString::fromUtf16(hint));
        else
            a->setToolTip(QString());
        m_toolbar->addAction(a);
        if (QWidget* w = m_toolbar->widgetForAction(a))
            w->setObjectName(a->objectName());
    }
    action(u"TB_preview"_s)->setVisible(false);
    connect(action(u"TB_select"_s), &QAction::triggered, this, &MainWindow::addFolder);
    connect(action(u"TB_find"_s), &QAction::triggered, this, &MainWindow::startSearch);
    connect(action(u"TB_abort"_s), &QAction::triggered, this, &MainWindow::stopSearch);
    connect(action(u"TB_logfile"_s), &QAction::triggered, this, &MainWindow::showLogFile);
    connect(action(u"TB_settings"_s), &QAction::triggered, this, [this] { showSettings(); });
    connect(action(u"TB_help"_s), &QAction::triggered, this, [] { showHelpContents(); });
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
    m_tipsDialog = new DailyTipsDialog(this);
    connect(m_tipsDialog, &DailyTipsDialog::linkClicked, this, &MainWindow::openGettingStartedLink);
    connect(m_criteria, &CriteriaPage::moreOptionsRequested, this, [this] { showSettings(SettingsDialog::Search); });
    connect(m_criteria, &CriteriaPage::exclusionsRequested, this, [this] { showSettings(SettingsDialog::Exclude); });
    connect(m_criteria, &CriteriaPage::addFolderRequested, this, &MainWindow::addFolder);
    connect(m_criteria, &CriteriaPage::showRequested, this, [this] { m_pages->setCurrentIndex(0); });
    connect(m_criteria->firstHelp(), &QTextBrowser::anchorClicked, this, &MainWindow::openGettingStartedLink);
    m_criteria->firstHelp()->setHtml(gettingStarted);

    m_results = new ResultsPage(m_options, m_state);
    m_fileReport = m_results->fileReport();
    QWidget* results = m_results;
    m_runner = new SearchRunner(this);
    connect(m_runner, &SearchRunner::rowsFound, this, &MainWindow::rowsFound);
    connect(m_runner, &SearchRunner::progress, this, &MainWindow::searchProgress);
    connect(m_runner, &SearchRunner::hashing, this, [this](qint64 done, qint64 total) {
        if (m_windows.scanProgress)
            m_windows.scanProgress->showHashing(done, total);
    });
    connect(m_runner, &SearchRunner::finished, this, &MainWindow::searchFinished);
    connect(m_criteria, &CriteriaPage::findRequested, this, &MainWindow::startSearch);

    auto* zip = new QWidget;
    zip->setObjectName(u"TS_zipview"_s);
    m_zipName = new QLabel(zip);
    m_zipName->setObjectName(u"L_zipname"_s);
    m_zipViewer = new QTableView(zip);
    m_zipViewer->setObjectName(u"ZipViewer"_s);
    auto* zipLayout = new QVBoxLayout(zip);
    zipLayout->addWidget(m_zipName);
    zipLayout->addWidget(m_zipViewer, 1);

    auto* tree = new QWidget;
    tree->setObjectName(u"TS_tree"_s);
    m_splitter = new QSplitter(Qt::Horizontal, tree);
    m_splitter->setObjectName(u"OvcSplitter"_s);
    auto* folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel->setRootPath(u"/"_s);
    auto* detailModel = new QFileSystemModel(this);
    detailModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_folderTree = new QTreeView(m_splitter);
    m_folderTree->setObjectName(u"FolderTree"_s);
    m_folderTree->setModel(folderModel);
    for (int column = 1; column < folderModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->header()->hide();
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
    auto* treeLayout = new QVBoxLayout(tree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_splitter);

    m_report = new ActivityReport;
    m_report->setObjectName(u"TS_report"_s);
    connect(m_report, &ActivityReport::fontChanged, this, [this](const QFont& font) {
        m_options.ActivityLog_Font = QtBridge::fromFont(font, m_options.ActivityLog_Font);
    });

    m_pages->addTab(m_criteria, u"搜索条件"_s);
    m_pages->addTab(results, u"找到文件"_s);
    m_pages->addTab(zip, u"存档文件浏览器"_s);
    m_pages->addTab(tree, u"文件夹浏览器"_s);
    m_pages->addTab(m_report, u"活动报告"_s);
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this] { m_results->toolbar()->setEnabled(m_results->model()->rowCount() > 0 && !m_state.searching); });
}

void MainWindow::setWindows(const Windows& windows)
{
    m_windows = windows;
    if (m_windows.scanProgress)
        connect(m_windows.scanProgress, &ScanProgressDialog::stopRequested, this, &MainWindow::stopSearch);
    m_criteria->setPicker(m_windows.picker);
    m_criteria->setQuickPick(m_windows.quickPick);
    if (m_windows.quickPick) {
        WindowPlacement placement;
        PropertyCodec::readPlacement(m_store, u"QuickPick"_s, placement);
        // Placed anew at every opening: only the size carries over.
        if (placement.NormalPos.isValid())
            m_windows.quickPick->resize(placement.NormalPos.size());
    }
}

void MainWindow::restoreFolderList()
{
    m_criteria->setFolders(CheckLists::read(m_store, Sections::folderList, true));
}

void MainWindow::saveFolderList()
{
    CheckLists::write(m_store, Sections::folderList, m_criteria->folders());
}

void MainWindow::restoreStoredState()
{
    m_options.loadMainWindowState(m_store);
    for (const auto& [name, member] : viewToggles())
        action(name)->setChecked(m_options.*member);
    m_criteria->loadFields(m_options);
    m_results->restoreColumnLayout();
    m_splitter->setSizes({m_options.OvcSplitter_Position, std::max(100, width() - m_options.OvcSplitter_Position)});
    m_report->text()->setFont(QtBridge::toFont(m_options.ActivityLog_Font));
    m_fileReport->setFont(QtBridge::toFont(m_options.FileReport_Font));
    restorePlacement();
}

void MainWindow::saveStoredState()
{
    for (const auto& [name, member] : viewToggles())
        m_options.*member = action(name)->isChecked();
    if (!m_splitter->sizes().isEmpty() && m_splitter->sizes().first() > 0)
        m_options.OvcSplitter_Position = m_splitter->sizes().first();
    m_criteria->storeFields(m_options);
    m_results->storeColumnLayout();
    m_options.saveMainWindowState(m_store);
    savePlacement();
    if (m_windows.quickPick) {
        WindowPlacement placement;
        placement.NormalPos = m_windows.quickPick->geometry();
        PropertyCodec::writePlacement(m_store, u"QuickPick"_s, placement);
    }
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

    // 1. Labels and fonts.
    assignFonts();
    for (const QString& name : {u"L_exclude"_s, u"L_moreopts"_s}) {
        if (auto* link = findChild<QLabel*>(name)) {
            QFont font = link->font();
            font.setUnderline(true);
            link->setFont(font);
            QPalette palette = link->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
            link->setPalette(palette);
        }
    }
    QFont bold = m_zipName->font();
    bold.setBold(true);
    m_zipName->setFont(bold);

    // 2. Option-dependent side-file paths.
    if (!m_options.Loglabel.isEmpty())
        m_state.logFilePath = sideFilePath(m_state, m_options.Loglabel);
    if (!m_options.CRClabel.isEmpty())
        m_state.cacheFilePath = sideFilePath(m_state, m_options.CRClabel);
    applyLogGate();

    // 3. Log size check.
    const QFileInfo log(m_state.logFilePath);
    if (!m_state.logFilePath.isEmpty() && log.exists() && log.size() > 104857600) {
        if (askWarning(u"日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。\r\n当前大小为: "_s +
                       formatSize(log.size()) + u".  "_s + u"你现在要清除吗？"_s))
            QFile::remove(m_state.logFilePath);
    }

    // 4.
    if (m_state.cmdlineDebug)
        logDebug(u"------------"_s, u"Starting Gemelloscan "_s + QApplication::applicationVersion());

    // 5.
    loadChecksumCache();

    // 7, 8.
    updateUserInterface();
    if (m_windows.settings)
        m_windows.settings->setWindowTitle(u"Gemelloscan"_s + u" 设置"_s);

    // 9. Getting-started text: the hints file replaces the built-in one.
    if (QFileInfo::exists(m_state.hintsFilePath))
        m_criteria->firstHelp()->setHtml(readTextFile(m_state.hintsFilePath));

    // 10. Daily tips file.
    m_tipsDialog->setShowNextTime(m_options.DailyTipsDialog_ShowNextTime);
    if (QFileInfo::exists(m_state.tipsFilePath))
        m_tipsDialog->setTips(readTextLines(m_state.tipsFilePath));
    m_criteria->setFilegroupsPath(m_state.filegroupsFilePath);

    // 11.
    if (m_windows.splash) {
        m_windows.splash->finish(this);
        m_windows.splash->deleteLater();
        m_windows.splash = nullptr;
    }

    // 12. Criteria file named on the command line.
    const QString criteriaFile = m_state.cmdlineCriteriaFile;
    if (!criteriaFile.isEmpty() && criteriaFile.toLower().endsWith(u".ini"_s) && QFileInfo::exists(criteriaFile))
        loadCriteriaFile(criteriaFile);

    // 13. Folder named with /F: the only checked folder.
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

    // 14.
    if (auto* edit = m_criteria->masks()->lineEdit())
        edit->deselect();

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

void MainWindow::loadCriteriaFile(const QString& path)
{
    m_criteriaFileName = path;
    m_criteria->storeFields(m_options);
    CheckList folders;
    CriteriaFile::load(path, m_options, folders);
    m_criteria->loadFields(m_options);
    m_criteria->setFolders(folders);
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
        m_status->setPanel(0, formatSeconds(secondsSince(m_searchStart)));
        return;
    }
    if (m_state.tipsPending) {
        m_state.tipsPending = false;
        m_scanTimer->stop();
        if (m_options.DailyTipsDialog_ShowNextTime && !m_state.cmdlineQuiet)
            showDailyTips();
    }
}

bool MainWindow::closeQuery()
{
    const bool allowed = !m_options.CB_warnexit || askWarning(u"你现在要退出 Gemelloscan 吗？"_s);
    m_options.FirstRun = false;
    if (allowed)
        saveStoredState();
    return allowed;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

void MainWindow::formClose()
{
    m_closing = true;
    if (m_state.searching) {
        // The worker must have ended before the cache is saved and anything is freed.
        stopSearch();
        m_runner->wait();
        QCoreApplication::processEvents();
    }
    saveChecksumCache();
    if (m_state.deletedFileCount != 0) {
        const QString count = formatCount(m_state.deletedFileCount) + u" 个文件在此期间被删除。"_s;
        const QString freed = u"磁盘空间总共释放: "_s + formatSize(m_state.freedByteCount);
        logOperation(u"结束"_s, count + u"  "_s + freed);
        if (m_options.CB_showclaimed && !m_state.cmdlineClose && !m_state.cmdlineQuiet)
            showInfo(count + u"\r\n\n"_s + freed);
    }
}

void MainWindow::formDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    saveFolderList();
    if (!m_stateSaved)
        saveStoredState();
}

void MainWindow::exitProgram()
{
    stopSearch();
    QCoreApplication::processEvents();
    close();
}

void MainWindow::showSettings(int page)
{
    if (!m_windows.settings)
        return;
    if (page > 0)
        m_windows.settings->selectPage(page);
    m_windows.settings->run(m_store);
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
    shellOpen(m_state.logFilePath);
}

void MainWindow::addFolder()
{
    m_criteria->addFolder();
}

void MainWindow::openCriteria()
{
    QFileDialog dialog(this, u"载入搜索条件"_s);
    dialog.setObjectName(u"LoadCriteria"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({u"设置文件 (*.ini)"_s, u"所有文件 (*.*)"_s});
    dialog.setDefaultSuffix(u"ini"_s);
    dialog.selectFile(m_criteriaFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadCriteriaFile(dialog.selectedFiles().first());
}

bool MainWindow::saveCriteriaFile(const QString& path)
{
    m_criteria->storeFields(m_options);
    const QString error = CriteriaFile::save(path, m_options, m_criteria->folders());
    if (!error.isEmpty()) {
        showError(u"写入文件时发生错误"_s + path + u": "_s + u"\r\n"_s + u"原因: "_s + error);
        return false;
    }
    m_criteriaFileName = path;
    return true;
}

void MainWindow::saveCriteriaAs()
{
    QFileDialog dialog(this, u"保存搜索条件"_s);
    dialog.setObjectName(u"SaveCriteria"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({u"设置文件 (*.ini)"_s, u"所有文件 (*.*)"_s});
    dialog.setDefaultSuffix(u"ini"_s);
    dialog.selectFile(m_lastSavedCriteria.isEmpty() ? m_criteriaFileName : m_lastSavedCriteria);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    m_lastSavedCriteria = path;
    if (saveCriteriaFile(path))
        showInfo(u"搜索条件保存到: "_s + path);
}

void MainWindow::clearCriteria()
{
    if (askWarning(u"你要清除搜索条件吗？"_s))
        m_criteria->clearCriteria();
}

void MainWindow::chooseFileListFont()
{
    const std::optional<QFont> font = QtBridge::chooseListFont(this, m_fileReport->font(), u"文件列表字体"_s);
    if (!font)
        return;
    m_fileReport->setFont(*font);
    m_options.FileReport_Font = QtBridge::fromFont(*font, m_options.FileReport_Font);
    assignFonts();
}

void MainWindow::chooseReportFont()
{
    m_report->chooseFont();
}

void MainWindow::showAbout()
{
    if (m_windows.about)
        m_windows.about->exec();
}

void MainWindow::openGettingStartedLink(const QUrl& link)
{
    const QString target = link.toString();
    if (target.contains(u'/')) {
        shellOpen(target);
        return;
    }
    if (target == u"Help"_s)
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

void MainWindow::viewToggled(const QString& name)
{
    const int page = name == u"M_showzip"_s ? 2 : name == u"M_showtree"_s ? 3 : name == u"M_showreport"_s ? 4 : -1;
    updateUserInterface();
    if (page > 0 && action(name)->isChecked())
        m_pages->setCurrentIndex(page);
}

void MainWindow::assignFonts()
{
    const QFont font = m_fileReport->font();
    for (QWidget* w : {static_cast<QWidget*>(m_folderTree), static_cast<QWidget*>(m_folderDetail),
                       static_cast<QWidget*>(m_zipViewer)})
        w->setFont(font);
}

void MainWindow::updateUserInterface()
{
    const auto on = [this](const QString& name) { return action(name)->isChecked(); };

    // 1, 2, 3: hints, menu icons, grid lines.
    setToolTipDuration(on(u"M_hints"_s) ? -1 : 0);
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, !on(u"M_showicons"_s));
    for (QTableView* view : {m_fileReport, m_zipViewer})
        view->setShowGrid(on(u"M_gridlines"_s));

    // 4: pages 2, 3 and 4.
    m_pages->setTabVisible(2, on(u"M_showzip"_s));
    m_pages->setTabVisible(3, on(u"M_showtree"_s));
    m_pages->setTabVisible(4, on(u"M_showreport"_s));

    // 5, 6: folder list width and getting-started panel.
    const bool wide = on(u"M_widefolder"_s);
    m_criteria->setWide(wide);
    setMinimumWidth(wide ? 600 : 570);
    m_criteria->placeFirstHelp(on(u"M_showstart"_s), false);

    // 7.
    enableButtons();

    // 8: toolbar.
    if (on(u"M_toolbar"_s)) {
        const bool large = on(u"M_largeicons"_s);
        const int extra = large ? 8 : 0;
        m_toolbar->setVisible(true);
        m_toolbar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        const bool captions = on(u"M_textbuttons"_s);
        m_toolbar->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        m_toolbar->setFixedHeight(extra + (captions ? 56 : 32));
        m_topline->setVisible(false);
    } else {
        m_toolbar->setVisible(false);
        m_topline->setVisible(true);
    }

    // 9, 10: result columns; the sort kinds follow CB_advancedsort inside the model.
    m_results->applyColumnOptions();
    // 11: the viewer page's section headers.
    // 12: minimum height.
    const int toolbarHeight = m_toolbar->isVisible() ? m_toolbar->height() : 0;
    setMinimumHeight(menuBar()->sizeHint().height() + toolbarHeight + statusBar()->sizeHint().height() + 390);

    // 13: the viewer window applies its options when it is built.
    // 14: checksum cache store.
    selectCacheStore();
}

void MainWindow::enableButtons()
{
    const bool idle = !m_state.searching && !m_state.deleting;
    const auto enable = [this](const QString& name, bool on) {
        if (QAction* a = action(name))
            a->setEnabled(on && !m_laterCommands.contains(name));
    };
    enable(u"TB_abort"_s, !idle);
    enable(u"TB_find"_s, idle);
    for (const QString& name :
         {u"M_wizard"_s, u"TB_wizard"_s, u"M_select"_s, u"TB_select"_s, u"M_find"_s, u"M_preview"_s, u"TB_preview"_s,
          u"M_print"_s, u"TB_print"_s, u"M_export"_s, u"TB_export"_s, u"M_settings"_s, u"TB_settings"_s})
        enable(name, idle);
    m_criteria->B_find()->setEnabled(idle);
    enable(u"M_abort"_s, m_state.searching);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_fileReport->setEnabled(idle);
    m_results->toolbar()->setEnabled(idle && m_results->model()->rowCount() > 0);
    for (const QString& name : {u"M_checksum"_s, u"M_findempty"_s, u"M_load"_s, u"M_saveas"_s, u"M_clear"_s})
        enable(name, idle);
    m_criteria->group()->setEnabled(idle);
    for (int page : {0, 2, 3, 4})
        m_pages->setTabEnabled(page, idle);
    for (const QString& name : m_laterCommands)
        enable(name, false);
}

void MainWindow::updateButtons()
{
    m_results->updateButtons();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_pages->currentIndex() == 2)
        m_zipName->setGeometry(100, m_zipName->y(), std::max(0, m_zipViewer->width() - 120), m_zipName->height());
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // Help context 2000 + the active page + 1.
        const int context = 2000 + m_pages->currentIndex() + 1;
        showHelpTopic(context == 2001 ? u"Criteria"_s : context == 2002 ? u"FileReport"_s : u"Introduction"_s);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (action(u"M_hints"_s)->isChecked() && isActiveWindow() && !tip.isEmpty())
            setStatusText(tip);
        return true;
    }
    return QMainWindow::event(event);
}

// --- The search run ---------------------------------------------------------------------------

void MainWindow::startSearch()
{
    if (m_state.searching)
        return;
    m_criteria->storeFields(m_options);
    m_pages->setCurrentIndex(0);
    const PreparedSearch prepared = prepareSearch(m_options, m_criteria->folders(), QDateTime::currentDateTime());
    for (const CriteriaCheck& check : prepared.checks) {
        switch (check.kind) {
        case CriteriaCheck::Error:
            showError(check.text);
            if (QWidget* focus = check.focus.isEmpty() ? nullptr : findChild<QWidget*>(check.focus))
                focus->setFocus();
            return;
        case CriteriaCheck::AskError:
            if (!askError(check.text))
                return;
            break;
        case CriteriaCheck::AskWarning:
            if (!askWarning(check.text))
                return;
            break;
        case CriteriaCheck::Warning:
            showWarning(check.text);
            break;
        }
    }
    m_protectedInSearch = std::any_of(prepared.folders.begin(), prepared.folders.end(),
                                      [](const SearchFolder& folder) { return folder.isProtected; });

    // The mask history: the text goes first unless the list has it already; fifteen at most.
    QComboBox* masks = m_criteria->masks();
    const QString maskText = masks->currentText();
    QStringList items;
    for (int i = 0; i < masks->count(); ++i)
        items.append(masks->itemText(i));
    const QStringList history = maskHistory(items, maskText);
    if (history != items) {
        masks->clear();
        masks->addItems(history);
        masks->setCurrentText(maskText);
    }

    m_results->model()->setListKind(ListKind::Duplicates);
    m_results->model()->clear();
    m_results->setPopupAttached(false);
    m_pages->setCurrentIndex(1);
    m_searchStart = QDateTime::currentDateTime();
    m_state.searching = true;
    m_results->setSearching(true);
    enableButtons();

    logCriteria(prepared);
    setStatusAction(u"正在搜索文件夹"_s);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_windows.scanProgress)
        m_windows.scanProgress->begin();
    if (m_options.CB_showelapsed)
        m_scanTimer->start();

    SearchEngine::Settings settings;
    settings.options = m_options;
    settings.headCrcMinSize = m_state.headCrcMinSize;
    settings.threads = std::max(1, int(std::thread::hardware_concurrency()));
    settings.cache = m_cache.forSearch(m_options.CB_cachecrc);
    if (m_options.CB_cachecrc && m_cache.inDatabase())
        settings.cacheDatabase = m_options.DB_connect;
    m_runner->start(prepared, settings);
}

void MainWindow::logCriteria(const PreparedSearch& prepared)
{
    const QStringList lines = m_report->lines();
    if (!lines.isEmpty() && !lines.last().isEmpty())
        m_report->appendLine(QString());
    logOperation(u"----------------"_s, QString());
    logOperation(u"正在搜索文件夹"_s, prepared.folderText);
    if (!m_options.Fmasks.isEmpty())
        logOperation(u" - 文件类型"_s, m_options.Fmasks);
    if (prepared.run.minSize > 0)
        logOperation(u" - 最小尺寸"_s, formatSize(prepared.run.minSize));
    if (prepared.run.maxSize < maxFileSize)
        logOperation(u" - 最大尺寸"_s, formatSize(prepared.run.maxSize));
    if (!m_options.Fmindat.isEmpty())
        logOperation(u" - 最早日期"_s, m_options.Fmindat);
    if (!m_options.Fmaxdat.isEmpty())
        logOperation(u" - 最晚日期"_s, m_options.Fmaxdat);
    if (m_options.CB_zips)
        logOperation(u" - 在 ZIP 文件中？"_s, u"Yes"_s);
}

void MainWindow::stopSearch()
{
    m_runner->requestStop();
}

void MainWindow::rowsFound(const QList<ResultRow>& rows)
{
    m_results->model()->appendRows(rows);
}

void MainWindow::searchProgress(qint64 folderCount, qint64 rowCount, const QString& folderText)
{
    Q_UNUSED(folderText);
    if (m_windows.scanProgress)
        m_windows.scanProgress->showProgress(folderCount, rowCount);
}

void MainWindow::searchFinished(const SearchRun& run, const SearchStats& stats, bool cancelled)
{
    m_runner->wait();
    const int64_t elapsed = secondsSince(m_searchStart);
    m_state.searching = false;
    m_results->setSearching(false);
    if (m_windows.scanProgress)
        m_windows.scanProgress->end();
    setStatusAction(u"清理"_s);
    setStatusText(QString());
    setStatusAction(QString());
    enableButtons();
    QApplication::restoreOverrideCursor();
    const int64_t rows = m_results->model()->rowCount();
    m_results->setPopupAttached(true);
    if (m_pages->currentIndex() == 1)
        m_fileReport->setFocus();
    m_results->setGroupCount(run.setCount);
    setStatusText(totalsText(run.setCount, rows));
    m_results->model()->sortAscending(FRC_sett);
    m_fileReport->horizontalHeader()->setSortIndicator(FRC_sett, Qt::AscendingOrder);
    m_results->updateButtons();
    m_scanTimer->stop();
    m_status->setPanel(0, QString());

    SummaryInput input;
    input.run = run;
    input.stats = stats;
    input.rows = rows;
    input.elapsedSeconds = elapsed;
    input.cancelled = cancelled || m_runner->abortFlag().load();
    input.CB_checkcrc = m_options.CB_checkcrc;
    input.CB_showcrcinfo = m_options.CB_showcrcinfo;
    input.CB_cachecrc = m_options.CB_cachecrc;
    input.cmdlineDebug = m_state.cmdlineDebug;
    if (!input.cancelled && run.setCount > 0) {
        showHourglass(true);
        setStatusText(u"正在计算如果所有额外的副本被删除后可能获得的空间 ..."_s);
        input.savings = m_results->model()->possibleDiskSpaceSavings();
        setStatusText(QString());
        showHourglass(false);
    }
    const SearchSummary summary = summarizeSearch(input);
    for (const auto& [label, data] : summary.reportLines)
        logOperation(label, data);
    setStatusAction(summary.statusAction);
    const bool showBox = !summary.box.isEmpty() && m_options.CB_showresults && !m_state.cmdlineQuiet;
    if (showBox)
        showInfo(summary.box);
    if (!input.cancelled && run.setCount == 0 && showBox)
        m_pages->setCurrentIndex(0);
    setStatusText(summary.statusText);

    if (rows > 10000 && m_options.CB_warncriteria && !m_state.cmdlineQuiet)
        showWarning(u"当上千个文件被列出时，性能可能会很慢。\r\n尝试缩小搜索条件，同一时间出来少一些文件。"_s);
    if (m_state.cmdlinePrint) {
        logOperation(u"打印列表"_s, u"被命令行选项 /P 触发"_s);
        printList();
        m_state.cmdlinePrint = false;
    }
    if (run.setCount > 0 && !m_state.cmdlineClose)
        startDeletionWatch();
    if (m_state.cmdlineClose && !m_closing)
        close();
}

// --- Work of later parts -------------------------------------------------------------------

void MainWindow::loadChecksumCache()
{
    const QString path = m_state.cacheFilePath;
    if (!m_options.CB_cachecrc || !m_options.CB_keepcrc || path.isEmpty() || !QFileInfo::exists(path))
        return;
    const bool detail = m_state.cmdlineDebug || m_options.CB_logscan;
    if (detail)
        logDebug(u"CRC 缓存"_s, u"加载文件 "_s + path);
    CrcCacheDict& dict = m_cache.dict();
    // A damaged file still gives what could be read; the program starts either way.
    const QString error = dict.load(path);
    if (!error.isEmpty())
        logDebug(u"CRC 缓存"_s, path + u"   "_s + u"原因: "_s + error);
    const QString count = QString::number(dict.count());
    if (detail)
        logDebug(u"CRC 缓存"_s, u"缓存中项目 = "_s + count);
    const QDateTime modified = QFileInfo(path).lastModified();
    if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > qint64(30) * 86400 * 1000) {
        if (askWarning(u"CRC 缓存文件相当旧了 - 请考虑现在将其清除。"_s + u"\r\n\n"_s + count +
                       u" 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s)) {
            logOperation(u"CRC 缓存"_s, count + u" 个项目已从 CRC 缓存中清除！"_s);
            dict.clear();
            QFile::remove(path);
        }
    }
}

void MainWindow::saveChecksumCache()
{
    CacheStore& cache = m_cache;
    if (m_options.CB_cachecrc && m_options.CB_keepcrc) {
        showHourglass(true);
        setStatusText(u"CRC 缓存"_s + u": "_s + u"正在保存到文件 "_s);
        logScanning(u"CRC 缓存"_s, u"正在保存到文件 "_s + m_state.cacheFilePath);
        if (cache.onDisk()) {
            // A file that cannot be written must not keep the program from closing.
            const QString error = cache.dict().save(m_state.cacheFilePath);
            if (!error.isEmpty())
                logDebug(u"CRC 缓存"_s, m_state.cacheFilePath + u"   "_s + u"原因: "_s + error);
        }
        showHourglass(false);
        setStatusText(QString());
    }
    if (m_options.CB_cachecrc && m_options.CB_cachedb) {
        setStatusText(u"CRC 缓存"_s + u": "_s + u"正在关闭 CRC 缓存数据库"_s);
        logScanning(u"CRC 缓存"_s, u"正在关闭 CRC 缓存数据库"_s);
        cache.closeDatabase();
    }
}

void MainWindow::selectCacheStore()
{
    const bool wantDatabase =
        m_options.CB_cachecrc && m_options.CB_cachedb && CacheDatabase::isConfigured(m_options.DB_connect);
    if (wantDatabase)
        setStatusText(u"正在连接到数据库 ..."_s);
    QString error;
    const bool ok = m_cache.connectCacheDatabase(wantDatabase, m_options.DB_connect, &error);
    if (wantDatabase)
        setStatusText(QString());
    // A failed connection leaves the in-memory store in charge.
    if (!ok)
        showError(u"无法连接到数据库！\r\n原因: "_s + error);
}

void MainWindow::printList()
{
    // Printing the list arrives with export and print.
}

void MainWindow::startDeletionWatch()
{
    // Following deletions by other programs arrives with list maintenance.
}

bool MainWindow::isShellIntegrated() const
{
    return false; // the file-manager service menu arrives with the integration tools
}

void MainWindow::showDailyTips()
{
    m_tipsDialog->setShowNextTime(m_options.DailyTipsDialog_ShowNextTime);
    m_tipsDialog->exec();
    m_options.DailyTipsDialog_ShowNextTime = m_tipsDialog->showNextTime();
    m_tipsDialog->showTip(m_tipsDialog->currentTip() + 1);
}

QStringList MainWindow::tips() const
{
    return m_tipsDialog->tips();
}
