/*
 * Runs the main window: the menus, toolbar and five tab pages built in the constructor, the
 * once-only setup, option storage, closing and the duplicate search. makeAction creates every menu
 * and toolbar command, and action() finds it again by object name. View state therefore lives in
 * checkable actions, which Update_user_interface reads and saveStoredState copies into m_options.
 * firstShow runs on the first showEvent and uses the helper windows given by setWindows. A search
 * runs from M_findClick through the SearchRunner signals to searchFinished, and Enable_buttons
 * locks the controls in between.
 */
#include "TForm1.h"

#include "ActivityReport.h"
#include "CacheStore.h"
#include "CriteriaFile.h"
#include "CriteriaPage.h"
#include "Formats.h"
#include "HelpWindow.h"
#include "Log.h"
#include "ProgramState.h"
#include "Prompter.h"
#include "PropertyStore.h"
#include "QtBridge.h"
#include "ResultsPage.h"
#include "SearchRunner.h"
#include "Shell.h"
#include "SideFiles.h"
#include "StatusBarSink.h"
#include "Summary.h"
#include "TDailyTipsDialog.h"
#include "TQuickPick.h"
#include "TScanProgress.h"
#include "TSelectPathDialog.h"
#include "TSettingsDialog.h"
#include "Windows.h"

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

// Anchors without a slash are command names that FirstHelpLinkClick dispatches; when the hints
// file exists, firstShow replaces this text with its content.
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
    // Each name must match a checkable action made in buildMenus. restoreStoredState and
    // saveStoredState walk this list to copy values between those actions and m_options, so a view
    // item not listed here is neither stored nor restored.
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

TForm1::TForm1(PropertyStore& store, QWidget* parent) : QMainWindow(parent), m_store(store), m_state(Program_state())
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"Gemelloscan - 查找重复文件"_s);

    // Creation, before any stored option is read: counters and flags start afresh.
    m_state.Deleted_file_count = 0;
    m_state.Freed_byte_count = 0;
    m_state.Searching = false;
    m_state.Deleting = false;

    // The order matters: the activity report handed to Log is created in buildPages, and action()
    // below needs the menus, so the builders run first.
    buildMenus();
    buildToolbar();
    buildPages();
    m_status = new StatusBarSink(statusBar());
    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);
    Log::setStatusSink(m_status);
    Log::setActivityReport(m_report);

    // A single one-second timer serves both the elapsed-time panel during a search and the delayed
    // daily tips.
    m_scanTimer = new QTimer(this);
    m_scanTimer->setObjectName(u"ScanTimer"_s);
    m_scanTimer->setInterval(1000);
    connect(m_scanTimer, &QTimer::timeout, this, &TForm1::scanTimerTick);

    action(u"M_integrate"_s)->setChecked(Is_shell_integrated());
    m_pages->setCurrentIndex(0);
    restoreFolderList();
    action(u"M_about"_s)->setText(u"&关于 "_s + u"Gemelloscan"_s + u"..."_s);

    resize(792, 546);
    // Centres the window on the primary screen's available area; restorePlacement can move it
    // later.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMinimumWidth(570);
}

TForm1::~TForm1()
{
    formDestroy();
    Log::setStatusSink(nullptr);
    Log::setActivityReport(nullptr);
}

QAction* TForm1::makeAction(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    m_actions.insert(name, a);
    return a;
}

// Every entry is created through makeAction and so registered by name. The last step lists in
// m_laterCommands the names that Enable_buttons keeps disabled, whatever the program state.
void TForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu"_s);
    // Helpers: menu adds a named top-level menu; hidden makes an action invisible and passes it
    // on, so it can be added in one expression.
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
    // Pairs of action name and caption; a null pair stands for a separator.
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
        // Each toggle calls viewToggled with its own name, copied into the lambda.
        connect(a, &QAction::triggered, this, [this, key] { viewToggled(key); });
    }
    // The status-bar entry stays checked but hidden, and because viewToggles lacks it, it is never
    // stored.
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
    connect(action(u"M_exit"_s), &QAction::triggered, this, &TForm1::M_exitClick);
    connect(action(u"M_find"_s), &QAction::triggered, this, &TForm1::M_findClick);
    connect(action(u"M_load"_s), &QAction::triggered, this, &TForm1::M_loadClick);
    connect(action(u"M_saveas"_s), &QAction::triggered, this, &TForm1::M_saveasClick);
    connect(action(u"M_clear"_s), &QAction::triggered, this, &TForm1::M_clearClick);
    connect(action(u"M_helptip"_s), &QAction::triggered, this, &TForm1::Show_daily_tips);
    connect(action(u"M_abort"_s), &QAction::triggered, this, &TForm1::M_abortClick);
    connect(action(u"M_logfile"_s), &QAction::triggered, this, &TForm1::M_logfileClick);
    connect(action(u"M_select"_s), &QAction::triggered, this, &TForm1::M_selectClick);
    // Called through a lambda so that no page is passed: the settings dialog opens on whatever
    // page it showed last, while the tools entry selects the Tools page.
    connect(action(u"M_settings"_s), &QAction::triggered, this, [this] { M_settingsClick(); });
    connect(action(u"M_toolsdef"_s), &QAction::triggered, this, [this] { M_settingsClick(TSettingsDialog::Tools); });
    connect(action(u"M_font"_s), &QAction::triggered, this, &TForm1::M_fontClick);
    connect(action(u"M_fontar"_s), &QAction::triggered, this, &TForm1::M_fontarClick);
    connect(action(u"M_about"_s), &QAction::triggered, this, &TForm1::M_aboutClick);
    connect(action(u"M_helpinfo"_s), &QAction::triggered, this, [] { Show_help_contents(); });

    // Commands whose work is not part of the program yet: their entries exist, disabled.
    m_laterCommands = {u"M_wizard"_s,       u"M_preview"_s,   u"M_print"_s,       u"M_printer"_s,  u"M_export"_s,
                       u"M_showviewer"_s,   u"M_integrate"_s, u"M_language"_s,    u"M_checksum"_s, u"M_findempty"_s,
                       u"M_toolbackup"_s,   u"M_toolburn"_s,  u"M_toolexplore"_s, u"M_toolview"_s, u"M_tooledit"_s,
                       u"M_toolzip"_s,      u"M_toolfind"_s,  u"M_recommended"_s, u"M_readme"_s,   u"M_support"_s,
                       u"M_onlinehelp"_s,   u"M_feedback"_s,  u"M_manual"_s,      u"M_faqpage"_s,  u"M_producer"_s,
                       u"M_checkupdates"_s, u"TB_wizard"_s,   u"TB_preview"_s,    u"TB_print"_s,   u"TB_export"_s};
}

void TForm1::buildToolbar()
{
    m_toolbar = addToolBar(u"工具栏"_s);
    m_toolbar->setObjectName(u"ToolBar"_s);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Each row holds the button's name, caption, hint and icon; a null row is a separator, and a
    // null hint clears the tooltip.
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
        // The button widget takes the action's name, so it can be found by name just like the
        // action.
        if (QWidget* w = m_toolbar->widgetForAction(a))
            w->setObjectName(a->objectName());
    }
    action(u"TB_preview"_s)->setVisible(false);
    connect(action(u"TB_select"_s), &QAction::triggered, this, &TForm1::M_selectClick);
    connect(action(u"TB_find"_s), &QAction::triggered, this, &TForm1::M_findClick);
    connect(action(u"TB_abort"_s), &QAction::triggered, this, &TForm1::M_abortClick);
    connect(action(u"TB_logfile"_s), &QAction::triggered, this, &TForm1::M_logfileClick);
    connect(action(u"TB_settings"_s), &QAction::triggered, this, [this] { M_settingsClick(); });
    connect(action(u"TB_help"_s), &QAction::triggered, this, [] { Show_help_contents(); });
}

void TForm1::buildPages()
{
    // m_topline is shown by Update_user_interface only while the toolbar is hidden.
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
    m_tipsDialog = new TDailyTipsDialog(this);
    connect(m_tipsDialog, &TDailyTipsDialog::linkClicked, this, &TForm1::FirstHelpLinkClick);
    // The criteria page's links open the settings dialog on its Search and Exclude pages.
    connect(m_criteria, &CriteriaPage::moreOptionsRequested, this,
            [this] { M_settingsClick(TSettingsDialog::Search); });
    connect(m_criteria, &CriteriaPage::exclusionsRequested, this,
            [this] { M_settingsClick(TSettingsDialog::Exclude); });
    connect(m_criteria, &CriteriaPage::addFolderRequested, this, &TForm1::M_selectClick);
    connect(m_criteria, &CriteriaPage::showRequested, this, [this] { m_pages->setCurrentIndex(0); });
    // Links in the getting-started panel and in the tips dialog share FirstHelpLinkClick.
    connect(m_criteria->FirstHelp(), &QTextBrowser::anchorClicked, this, &TForm1::FirstHelpLinkClick);
    m_criteria->FirstHelp()->setHtml(gettingStarted);

    m_results = new ResultsPage(m_options);
    m_fileReport = m_results->FileReport();
    QWidget* results = m_results;
    // One runner is created here and reused for every search; its finished signal leads to
    // searchFinished, which waits for it before touching any results.
    m_runner = new SearchRunner(this);
    connect(m_runner, &SearchRunner::rowsFound, this, &TForm1::rowsFound);
    connect(m_runner, &SearchRunner::progress, this, &TForm1::searchProgress);
    // Hashing progress goes straight to the progress window when there is one.
    connect(m_runner, &SearchRunner::hashing, this, [this](qint64 done, qint64 total) {
        if (m_windows.scanProgress)
            m_windows.scanProgress->showHashing(done, total);
    });
    connect(m_runner, &SearchRunner::finished, this, &TForm1::searchFinished);
    connect(m_criteria, &CriteriaPage::findRequested, this, &TForm1::M_findClick);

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
    // Two file-system models: the tree lists folders only, from the root; the detail view lists
    // every entry of the folder selected in the tree.
    auto* folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel->setRootPath(u"/"_s);
    auto* detailModel = new QFileSystemModel(this);
    detailModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_folderTree = new QTreeView(m_splitter);
    m_folderTree->setObjectName(u"FolderTree"_s);
    m_folderTree->setModel(folderModel);
    // Only column 0, the name, stays visible in the folder tree.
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
                // setRootPath starts loading that folder and returns its index, which becomes the
                // detail view's root.
                m_folderDetail->setRootIndex(detailModel->setRootPath(path));
            });
    auto* treeLayout = new QVBoxLayout(tree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_splitter);

    m_report = new ActivityReport;
    m_report->setObjectName(u"TS_report"_s);
    connect(m_report, &ActivityReport::fontChanged, this, [this](const QFont& font) {
        // The chosen font is merged into the stored font spec, with the current spec passed as the
        // base.
        m_options.ActivityLog_Font = QtBridge::fromFont(font, m_options.ActivityLog_Font);
    });

    // The tab order fixes the indices used elsewhere: 0 criteria, 1 results, 2 archive viewer, 3
    // folder browser, 4 activity report. viewToggled, Update_user_interface, Enable_buttons,
    // resizeEvent and the F1 handler all rely on these numbers.
    m_pages->addTab(m_criteria, u"搜索条件"_s);
    m_pages->addTab(results, u"找到文件"_s);
    m_pages->addTab(zip, u"存档文件浏览器"_s);
    m_pages->addTab(tree, u"文件夹浏览器"_s);
    m_pages->addTab(m_report, u"活动报告"_s);
    // On every tab change, the results toolbar is enabled only when rows exist and no search is
    // running, as in Enable_buttons.
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this] { m_results->toolbar()->setEnabled(m_results->model()->rowCount() > 0 && !m_state.Searching); });
}

void TForm1::setWindows(const Windows& windows)
{
    // scanProgress, quickPick, settings, about and splash may be null, and each is tested before
    // use.
    m_windows = windows;
    if (m_windows.scanProgress)
        connect(m_windows.scanProgress, &TScanProgress::stopRequested, this, &TForm1::M_abortClick);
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

void TForm1::restoreFolderList()
{
    m_criteria->setFolders(CheckLists::read(m_store, Sections::folderList, true));
}

void TForm1::saveFolderList()
{
    CheckLists::write(m_store, Sections::folderList, m_criteria->folders());
}

void TForm1::restoreStoredState()
{
    // The options are loaded first; the check marks, criteria fields, columns, splitter and fonts
    // below are all set from them.
    m_options.loadMainWindowState(m_store);
    for (const auto& [name, member] : viewToggles())
        action(name)->setChecked(m_options.*member);
    m_criteria->loadFields(m_options);
    m_results->restoreColumnLayout();
    // The left pane gets the stored position and the right pane the rest, but never less than 100
    // px. With a width of 792 and a position of 250 the sizes are 250 and 542; with a position of
    // 760 they are 760 and 100.
    m_splitter->setSizes({m_options.OvcSplitter_Position, std::max(100, width() - m_options.OvcSplitter_Position)});
    m_report->text()->setFont(QtBridge::toFont(m_options.ActivityLog_Font));
    m_fileReport->setFont(QtBridge::toFont(m_options.FileReport_Font));
    restorePlacement();
}

void TForm1::saveStoredState()
{
    // The view toggles are copied into m_options before saveMainWindowState, so the store receives
    // the current check marks.
    for (const auto& [name, member] : viewToggles())
        m_options.*member = action(name)->isChecked();
    // A collapsed left pane (size 0) keeps the previous position, so the next start does not open
    // with the pane hidden.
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
    // Marks the state as written, so formDestroy does not write it a second time.
    m_stateSaved = true;
}

void TForm1::restorePlacement()
{
    WindowPlacement placement;
    PropertyCodec::readPlacement(m_store, Sections::settings, placement);
    // The logical dots per inch, rounded to an integer, or 96 when there is no screen;
    // savePlacement records the same value.
    const int ppi = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    // A placement saved at another pixel density would put the window at the wrong size.
    if (placement.PixelsPerInch != ppi || !placement.NormalPos.isValid())
        return;
    setGeometry(placement.NormalPos);
    // ShowCmd 2 or 6 restores the window minimized and 3 maximized; savePlacement writes 2, 3, or
    // 1 for a normal window.
    if (placement.ShowCmd == 2 || placement.ShowCmd == 6)
        setWindowState(Qt::WindowMinimized);
    else if (placement.ShowCmd == 3)
        setWindowState(Qt::WindowMaximized);
}

void TForm1::savePlacement()
{
    WindowPlacement placement;
    // While the window is maximized or minimized, its normal geometry is saved, so the restored
    // window gets its unmaximized size and position back.
    placement.NormalPos = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    placement.ShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    placement.PixelsPerInch = screen() ? int(std::lround(screen()->logicalDotsPerInch())) : 96;
    PropertyCodec::writePlacement(m_store, Sections::settings, placement);
}

void TForm1::applyLogGate()
{
    // Log filtering uses the debug flag, the three log options and the log path. It must be
    // reapplied after any of them changes, as firstShow and M_settingsClick do.
    Log::setGate({m_state.Cmdline_debug, m_options.CB_logfile, m_options.CB_logoper, m_options.CB_logscan,
                  m_state.Log_file_path});
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_state.First_show_pending)
        firstShow();
}

void TForm1::firstShow()
{
    // The flag is cleared before any step, so the prompts and events below cannot start this setup
    // a second time.
    if (!m_state.First_show_pending)
        return;
    m_state.First_show_pending = false;

    // 1. Labels and fonts.
    Assign_fonts();
    // Labels found by name are styled as links, underlined and in the palette's link colour; a
    // name that is not found is skipped.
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
        m_state.Log_file_path = Side_file_path(m_state, m_options.Loglabel);
    // Each non-empty label replaces its path in m_state through Side_file_path; an empty label
    // keeps the path already there.
    if (!m_options.CRClabel.isEmpty())
        m_state.Cache_file_path = Side_file_path(m_state, m_options.CRClabel);
    applyLogGate();

    // 3. Log size check.
    const QFileInfo log(m_state.Log_file_path);
    // 104857600 bytes is 100 × 1024 × 1024. Only a log larger than that brings up the question,
    // and answering yes deletes the file.
    if (!m_state.Log_file_path.isEmpty() && log.exists() && log.size() > 104857600) {
        if (Ask_warning(u"日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。\r\n当前大小为: "_s +
                        Format_size(log.size()) + u".  "_s + u"你现在要清除吗？"_s))
            QFile::remove(m_state.Log_file_path);
    }

    // 4.
    if (m_state.Cmdline_debug)
        Log_debug(u"------------"_s, u"Starting Gemelloscan "_s + QApplication::applicationVersion());

    // 5.
    Load_checksum_cache();

    // 6. About box.
    if (m_windows.about) {
        m_windows.about->L_version->setText(u"版本 "_s + QApplication::applicationVersion());
        m_windows.about->L_program->setText(u"Gemelloscan"_s + u" - "_s + u"查找重复文件"_s);
        m_windows.about->Description->setText(
            u"查找内容相同的文件，按组列出，并帮助你安全地删除或移动不需要的副本。"_s);
        m_windows.about->ProducerURL->setText(u"<a href=\"https://www.tovrel.example/\">Tovrel</a>"_s);
    }

    // 7, 8.
    Update_user_interface();
    if (m_windows.settings)
        m_windows.settings->setWindowTitle(u"Gemelloscan"_s + u" 设置"_s);

    // 9. Getting-started text: the hints file replaces the built-in one.
    if (QFileInfo::exists(m_state.Hints_file_path))
        m_criteria->FirstHelp()->setHtml(Read_text_file(m_state.Hints_file_path));

    // 10. Daily tips file.
    m_tipsDialog->setShowNextTime(m_options.DailyTipsDialog_ShowNextTime);
    // The dialog's show-next-time box follows the option even when there is no tips file; the
    // file, when present, is read as lines.
    if (QFileInfo::exists(m_state.Tips_file_path))
        m_tipsDialog->setTips(Read_text_lines(m_state.Tips_file_path));
    m_criteria->setFilegroupsPath(m_state.Filegroups_file_path);

    // 11.
    if (m_windows.splash) {
        // finish waits for this window before closing the splash; the pointer is then cleared, so
        // the splash is finished only once.
        m_windows.splash->finish(this);
        m_windows.splash->deleteLater();
        m_windows.splash = nullptr;
    }

    // 12. Criteria file named on the command line.
    const QString criteriaFile = m_state.Cmdline_criteria_file;
    // Only an existing file whose name ends in .ini, in any letter case, is loaded: criteria.INI
    // counts, criteria.txt does not.
    if (!criteriaFile.isEmpty() && criteriaFile.toLower().endsWith(u".ini"_s) && QFileInfo::exists(criteriaFile))
        Load_criteria(criteriaFile);

    // 13. Folder named with /F: the only checked folder.
    if (m_state.Cmdline_folder && QFileInfo(m_state.Cmdline_folder_path).isDir()) {
        // Every folder is unchecked, then the /F path, without its trailing separator, is checked
        // where it is listed or else put first. With /a and /b checked, /F /b/ leaves /a unchecked
        // and /b checked; /F /c gives /c checked, ahead of both unchecked.
        CheckList folders = m_criteria->folders();
        for (CheckItem& item : folders)
            item.state = CheckItem::Unchecked;
        const QString path = Strip_trailing_separator(m_state.Cmdline_folder_path);
        const qsizetype at = CheckLists::indexOf(folders, path);
        if (at < 0)
            folders.prepend({path, CheckItem::Checked});
        else
            folders[at].state = CheckItem::Checked;
        m_criteria->setFolders(folders);
    }

    // 14.
    if (auto* edit = m_criteria->Fmasks()->lineEdit())
        edit->deselect();

    // /S starts the search when the window is first activated. A display without a window
    // manager (an unattended run under Xvfb) never activates a window, so the search starts
    // anyway once the window has been shown for a moment.
    if (m_state.Cmdline_start) {
        // This timer and changeEvent each test Cmdline_start and clear it before starting the
        // search, so only one of them runs it.
        QTimer::singleShot(1000, this, [this] {
            if (m_state.Cmdline_start) {
                m_state.Cmdline_start = false;
                M_findClick();
            }
        });
    }
}

void TForm1::Load_criteria(const QString& path)
{
    // The name is kept for the next open and save dialogs. The fields go into m_options first, so
    // the page afterwards shows the current entries for anything the load leaves unchanged.
    m_criteriaFileName = path;
    m_criteria->storeFields(m_options);
    CheckList folders;
    CriteriaFile::load(path, m_options, folders);
    m_criteria->loadFields(m_options);
    m_criteria->setFolders(folders);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only a change that makes this window active counts; losing activation is ignored.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Pending tips start the one-second timer, and scanTimerTick shows them on the first tick in
    // which no search is running.
    if (m_state.Tips_pending)
        m_scanTimer->start();
    if (m_state.Cmdline_start) {
        m_state.Cmdline_start = false;
        // After the activation has been handled, so the window is on screen when the search starts.
        QTimer::singleShot(0, this, &TForm1::M_findClick);
    }
}

void TForm1::scanTimerTick()
{
    // During a search, panel 0 shows the seconds since m_searchStart, and the tips keep waiting
    // until the search is over.
    if (m_state.Searching) {
        m_status->setPanel(0, Format_seconds(Seconds_since(m_searchStart)));
        return;
    }
    if (m_state.Tips_pending) {
        // The flag is cleared and the timer stopped even when the tips are not shown, so each
        // pending request is handled at most once.
        m_state.Tips_pending = false;
        m_scanTimer->stop();
        if (m_options.DailyTipsDialog_ShowNextTime && !m_state.Cmdline_quiet)
            Show_daily_tips();
    }
}

bool TForm1::closeQuery()
{
    // No question is asked when CB_warnexit is off. FirstRun is cleared even when the user stays,
    // but the state is saved only when closing goes ahead.
    const bool allowed = !m_options.CB_warnexit || Ask_warning(u"你现在要退出 Gemelloscan 吗？"_s);
    m_options.FirstRun = false;
    if (allowed)
        saveStoredState();
    return allowed;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

void TForm1::formClose()
{
    // m_closing stops searchFinished from calling close() again under the /close flag while this
    // close is running.
    m_closing = true;
    if (m_state.Searching) {
        // The worker must have ended before the cache is saved and anything is freed.
        M_abortClick();
        // A stop is requested and the worker thread waited for, then pending events are processed,
        // so whatever the runner posted is handled before the cache is saved.
        m_runner->wait();
        QCoreApplication::processEvents();
    }
    Save_checksum_cache();
    if (m_state.Deleted_file_count != 0) {
        const QString count = Format_count(m_state.Deleted_file_count) + u" 个文件在此期间被删除。"_s;
        const QString freed = u"磁盘空间总共释放: "_s + Format_size(m_state.Freed_byte_count);
        Log_operation(u"结束"_s, count + u"  "_s + freed);
        // The session total of deleted files and freed bytes always goes to the log; the box
        // appears only when CB_showclaimed is on and neither /close nor the quiet flag applies.
        if (m_options.CB_showclaimed && !m_state.Cmdline_close && !m_state.Cmdline_quiet)
            Show_info(count + u"\r\n\n"_s + freed);
    }
}

void TForm1::formDestroy()
{
    // Runs once and is called by the destructor. The folder list is saved every time; the rest is
    // saved only when closeQuery has not already saved it.
    if (m_destroyed)
        return;
    m_destroyed = true;
    saveFolderList();
    if (!m_stateSaved)
        saveStoredState();
}

void TForm1::M_exitClick()
{
    // The search is stopped and events are processed before close(), which then goes through
    // closeEvent and may still be refused.
    M_abortClick();
    QCoreApplication::processEvents();
    close();
}

void TForm1::M_settingsClick(int page)
{
    if (!m_windows.settings)
        return;
    // A page of 0 or less leaves the dialog on its current page.
    if (page > 0)
        m_windows.settings->selectPage(page);
    // run saves or reloads the options itself, so the log path, log gate and interface are
    // refreshed afterwards whether the dialog was applied or not.
    m_windows.settings->run(m_store);
    if (!m_options.Loglabel.isEmpty())
        m_state.Log_file_path = Side_file_path(m_state, m_options.Loglabel);
    applyLogGate();
    Update_user_interface();
}

void TForm1::M_logfileClick()
{
    // With no path, or no file at that path, only an error box appears; otherwise the log is
    // handed to Shell_open.
    if (m_state.Log_file_path.isEmpty()) {
        Show_error(u"没有定义日志文件。请查看设置中的进程标签。"_s);
        return;
    }
    if (!QFileInfo::exists(m_state.Log_file_path)) {
        Show_error(u"此日志文件  "_s + m_state.Log_file_path + u" 不存在！"_s);
        return;
    }
    Shell_open(m_state.Log_file_path);
}

void TForm1::M_selectClick()
{
    m_criteria->M_selectClick();
}

void TForm1::M_loadClick()
{
    QFileDialog dialog(this, u"载入搜索条件"_s);
    dialog.setObjectName(u"LoadCriteria"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({u"设置文件 (*.ini)"_s, u"所有文件 (*.*)"_s});
    dialog.setDefaultSuffix(u"ini"_s);
    // The last loaded or saved criteria file is preselected.
    dialog.selectFile(m_criteriaFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Load_criteria(dialog.selectedFiles().first());
}

bool TForm1::Save_criteria(const QString& path)
{
    m_criteria->storeFields(m_options);
    const QString error = CriteriaFile::save(path, m_options, m_criteria->folders());
    // CriteriaFile::save returns an empty string on success and the reason otherwise; only a
    // successful save changes m_criteriaFileName.
    if (!error.isEmpty()) {
        Show_error(u"写入文件时发生错误"_s + path + u": "_s + u"\r\n"_s + u"原因: "_s + error);
        return false;
    }
    m_criteriaFileName = path;
    return true;
}

void TForm1::M_saveasClick()
{
    QFileDialog dialog(this, u"保存搜索条件"_s);
    dialog.setObjectName(u"SaveCriteria"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({u"设置文件 (*.ini)"_s, u"所有文件 (*.*)"_s});
    dialog.setDefaultSuffix(u"ini"_s);
    // The last path chosen in this dialog is preferred over the last loaded file; it is kept even
    // when writing to it failed.
    dialog.selectFile(m_lastSavedCriteria.isEmpty() ? m_criteriaFileName : m_lastSavedCriteria);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    m_lastSavedCriteria = path;
    if (Save_criteria(path))
        Show_info(u"搜索条件保存到: "_s + path);
}

void TForm1::M_clearClick()
{
    if (Ask_warning(u"你要清除搜索条件吗？"_s))
        m_criteria->clearCriteria();
}

void TForm1::M_fontClick()
{
    const std::optional<QFont> font = QtBridge::chooseListFont(this, m_fileReport->font(), u"文件列表字体"_s);
    // An empty optional means the font dialog was cancelled and nothing changes; otherwise the
    // list font is stored and copied to the other views.
    if (!font)
        return;
    m_fileReport->setFont(*font);
    m_options.FileReport_Font = QtBridge::fromFont(*font, m_options.FileReport_Font);
    Assign_fonts();
}

void TForm1::M_fontarClick()
{
    m_report->TB_reportfontClick();
}

void TForm1::M_aboutClick()
{
    if (m_windows.about)
        m_windows.about->exec();
}

void TForm1::FirstHelpLinkClick(const QUrl& link)
{
    const QString target = link.toString();
    // A target containing a slash is treated as an address or path and opened. Other targets are
    // command names, and an unknown name does nothing; for example, "Cache" opens the settings on
    // the Progress page.
    if (target.contains(u'/')) {
        Shell_open(target);
        return;
    }
    if (target == u"Help"_s)
        Show_help_contents();
    else if (target == u"Quick"_s)
        m_criteria->SB_maskClick();
    else if (target == u"Search"_s)
        M_settingsClick(TSettingsDialog::Search);
    else if (target == u"Settings"_s)
        M_settingsClick();
    else if (target == u"Exclude"_s)
        M_settingsClick(TSettingsDialog::Exclude);
    else if (target == u"Cache"_s)
        M_settingsClick(TSettingsDialog::Progress);
}

void TForm1::viewToggled(const QString& name)
{
    // The archive, folder and report toggles map to tabs 2, 3 and 4, and all others give -1. The
    // interface is updated first, so the tab is visible before it becomes current, and it is
    // selected only when the toggle is turned on.
    const int page = name == u"M_showzip"_s ? 2 : name == u"M_showtree"_s ? 3 : name == u"M_showreport"_s ? 4 : -1;
    Update_user_interface();
    if (page > 0 && action(name)->isChecked())
        m_pages->setCurrentIndex(page);
}

void TForm1::Assign_fonts()
{
    // The file list's font is the source; the folder tree, folder detail and archive table follow
    // it.
    const QFont font = m_fileReport->font();
    for (QWidget* w : {static_cast<QWidget*>(m_folderTree), static_cast<QWidget*>(m_folderDetail),
                       static_cast<QWidget*>(m_zipViewer)})
        w->setFont(font);
}

// Every value here comes from the actions' check marks rather than m_options. The cache store is
// chosen again at the end of every call, so changes to the database options made in the settings
// take effect here.
void TForm1::Update_user_interface()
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
    // The wide folder list raises the minimum width from 570 to 600 px.
    setMinimumWidth(wide ? 600 : 570);
    m_criteria->placeFirstHelp(on(u"M_showstart"_s), false);

    // 7.
    Enable_buttons();

    // 8: toolbar.
    if (on(u"M_toolbar"_s)) {
        const bool large = on(u"M_largeicons"_s);
        // Toolbar height is 32 px for icons only or 56 with captions, plus 8 for large icons;
        // large icons with captions give 64.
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
    // The minimum height is the size hints of the menu bar, visible toolbar and status bar plus
    // 390 px for the pages. With a 25 px menu bar, a 64 px toolbar and a 22 px status bar, that is
    // 501.
    setMinimumHeight(menuBar()->sizeHint().height() + toolbarHeight + statusBar()->sizeHint().height() + 390);

    // 13: the viewer window applies its options when it is built.
    // 14: checksum cache store.
    Select_cache_store();
}

void TForm1::Enable_buttons()
{
    // Idle means neither searching nor deleting. The toolbar's stop button is enabled whenever the
    // program is not idle, while the menu's stop entry follows only searching.
    const bool idle = !m_state.Searching && !m_state.Deleting;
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
    enable(u"M_abort"_s, m_state.Searching);
    // Handles pending events except user input, so the new enabled states take effect at once
    // without letting clicks through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_fileReport->setEnabled(idle);
    m_results->toolbar()->setEnabled(idle && m_results->model()->rowCount() > 0);
    for (const QString& name : {u"M_checksum"_s, u"M_findempty"_s, u"M_load"_s, u"M_saveas"_s, u"M_clear"_s})
        enable(name, idle);
    m_criteria->group()->setEnabled(idle);
    // Every tab except the results tab (1) is disabled while busy.
    for (int page : {0, 2, 3, 4})
        m_pages->setTabEnabled(page, idle);
    // The final pass forces every listed command off, whatever was set above.
    for (const QString& name : m_laterCommands)
        enable(name, false);
}

void TForm1::Update_buttons()
{
    m_results->Update_buttons();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Only while the archive tab is current, the label starts at x 100 and is 120 px narrower than
    // the viewer, never negative; a 500 px viewer gives a 380 px label.
    if (m_pages->currentIndex() == 2)
        m_zipName->setGeometry(100, m_zipName->y(), std::max(0, m_zipViewer->width() - 120), m_zipName->height());
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // Help context 2000 + the active page + 1.
        const int context = 2000 + m_pages->currentIndex() + 1;
        Show_help_topic(context == 2001 ? u"Criteria"_s : context == 2002 ? u"FileReport"_s : u"Introduction"_s);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::event(QEvent* event)
{
    // Status tips are always consumed, so the main window does not show them itself. They reach
    // the message panel only with hints on, the window active and the tip non-empty, so leaving an
    // item does not clear the panel.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (action(u"M_hints"_s)->isChecked() && isActiveWindow() && !tip.isEmpty())
            Set_status_text(tip);
        return true;
    }
    return QMainWindow::event(event);
}

// --- The search run ---------------------------------------------------------------------------

void TForm1::M_findClick()
{
    // A second start while a search is running is ignored.
    if (m_state.Searching)
        return;
    // The fields are stored first, so Prepare_search checks what is on screen.
    m_criteria->storeFields(m_options);
    m_pages->setCurrentIndex(0);
    const PreparedSearch prepared = Prepare_search(m_options, m_criteria->folders(), QDateTime::currentDateTime());
    // The checks are handled in order: an error stops the search and moves focus to the named
    // control if it is found, a declined question stops it, and a warning is only shown.
    for (const CriteriaCheck& check : prepared.checks) {
        switch (check.kind) {
        case CriteriaCheck::Error:
            Show_error(check.text);
            if (QWidget* focus = check.focus.isEmpty() ? nullptr : findChild<QWidget*>(check.focus))
                focus->setFocus();
            return;
        case CriteriaCheck::AskError:
            if (!Ask_error(check.text))
                return;
            break;
        case CriteriaCheck::AskWarning:
            if (!Ask_warning(check.text))
                return;
            break;
        case CriteriaCheck::Warning:
            Show_warning(check.text);
            break;
        }
    }
    // True when any prepared folder is flagged protected.
    m_protectedInSearch = std::any_of(prepared.folders.begin(), prepared.folders.end(),
                                      [](const SearchFolder& folder) { return folder.isProtected; });

    // The mask history: the text goes first unless the list has it already; fifteen at most.
    QComboBox* masks = m_criteria->Fmasks();
    const QString maskText = masks->currentText();
    QStringList items;
    for (int i = 0; i < masks->count(); ++i)
        items.append(masks->itemText(i));
    const QStringList history = Mask_history(items, maskText);
    // The combo box is rebuilt only when the history changed, and the edit text is put back
    // because clear() empties it.
    if (history != items) {
        masks->clear();
        masks->addItems(history);
        masks->setCurrentText(maskText);
    }

    // Reset for the new run: the abort flag is cleared, the results are set to the duplicate
    // listing and emptied, the results tab is shown and the start time is taken.
    m_state.Abort_requested = false;
    m_results->model()->setListKind(ListKind::Duplicates);
    m_results->model()->clear();
    m_results->setPopupAttached(false);
    m_pages->setCurrentIndex(1);
    m_searchStart = QDateTime::currentDateTime();
    m_state.Searching = true;
    m_results->setSearching(true);
    Enable_buttons();

    logCriteria(prepared);
    Set_status_action(u"正在搜索文件夹"_s);
    // The busy cursor pushed here is popped by restoreOverrideCursor in searchFinished.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_windows.scanProgress)
        m_windows.scanProgress->begin();
    // The one-second timer drives the elapsed-time panel only when CB_showelapsed is on.
    if (m_options.CB_showelapsed)
        m_scanTimer->start();

    SearchEngine::Settings settings;
    settings.options = m_options;
    settings.Head_crc_min_size = m_state.Head_crc_min_size;
    // hardware_concurrency may return 0, so at least one thread is used.
    settings.threads = std::max(1, int(std::thread::hardware_concurrency()));
    settings.cache = Crc_cache().forSearch(m_options.CB_cachecrc);
    // The database connection string goes to the search only when the cache is in use and is kept
    // in the database.
    if (m_options.CB_cachecrc && Crc_cache().inDatabase())
        settings.cacheDatabase = m_options.DB_connect;
    m_runner->start(prepared, settings);
}

void TForm1::logCriteria(const PreparedSearch& prepared)
{
    const QStringList lines = m_report->lines();
    // Runs are separated by one empty line, unless the report is empty or already ends with one.
    if (!lines.isEmpty() && !lines.last().isEmpty())
        m_report->appendLine(QString());
    Log_operation(u"----------------"_s, QString());
    Log_operation(u"正在搜索文件夹"_s, prepared.folderText);
    if (!m_options.Fmasks.isEmpty())
        Log_operation(u" - 文件类型"_s, m_options.Fmasks);
    if (prepared.run.Min_size > 0)
        Log_operation(u" - 最小尺寸"_s, Format_size(prepared.run.Min_size));
    // Size limits are logged only when they restrict the search: a minimum above 0, or a maximum
    // below Max_file_size.
    if (prepared.run.Max_size < Max_file_size)
        Log_operation(u" - 最大尺寸"_s, Format_size(prepared.run.Max_size));
    if (!m_options.Fmindat.isEmpty())
        Log_operation(u" - 最早日期"_s, m_options.Fmindat);
    if (!m_options.Fmaxdat.isEmpty())
        Log_operation(u" - 最晚日期"_s, m_options.Fmaxdat);
    if (m_options.CB_zips)
        Log_operation(u" - 在 ZIP 文件中？"_s, u"Yes"_s);
}

void TForm1::M_abortClick()
{
    // The flag also marks the run as cancelled in searchFinished, even when the runner reports
    // otherwise.
    m_state.Abort_requested = true;
    m_runner->requestStop();
}

void TForm1::rowsFound(const QList<ResultRow>& rows)
{
    // Each batch of found rows is appended as it arrives, so the list fills during the search.
    m_results->model()->appendRows(rows);
}

void TForm1::searchProgress(qint64 folderCount, qint64 rowCount, const QString& folderText)
{
    Q_UNUSED(folderText);
    // Folder and row counts go to the progress window when there is one.
    if (m_windows.scanProgress)
        m_windows.scanProgress->showProgress(folderCount, rowCount);
}

void TForm1::searchFinished(const Search_run& run, const SearchStats& stats, bool cancelled)
{
    // Waits for the worker to end before any results or state are touched.
    m_runner->wait();
    // The elapsed time is taken before the clean-up below, so it covers only the search.
    const int64_t elapsed = Seconds_since(m_searchStart);
    m_state.Searching = false;
    m_results->setSearching(false);
    if (m_windows.scanProgress)
        m_windows.scanProgress->end();
    Set_status_action(u"清理"_s);
    Set_status_text(QString());
    Set_status_action(QString());
    Enable_buttons();
    QApplication::restoreOverrideCursor();
    const int64_t rows = m_results->model()->rowCount();
    m_results->setPopupAttached(true);
    if (m_pages->currentIndex() == 1)
        m_fileReport->setFocus();
    m_results->setGroupCount(run.Set_count);
    Set_status_text(Totals_text(run.Set_count, rows));
    // The results are sorted by the FRC_sett column in ascending order, and the header's sort
    // indicator is set to match.
    m_results->model()->sortAscending(FRC_sett);
    m_fileReport->horizontalHeader()->setSortIndicator(FRC_sett, Qt::AscendingOrder);
    m_results->Update_buttons();
    m_scanTimer->stop();
    m_status->setPanel(0, QString());

    SummaryInput input;
    input.run = run;
    input.stats = stats;
    input.rows = rows;
    input.elapsedSeconds = elapsed;
    // A run counts as cancelled when the runner says so or when the abort flag was raised.
    input.cancelled = cancelled || m_state.Abort_requested;
    input.CB_checkcrc = m_options.CB_checkcrc;
    input.CB_showcrcinfo = m_options.CB_showcrcinfo;
    input.CB_cachecrc = m_options.CB_cachecrc;
    input.Cmdline_debug = m_state.Cmdline_debug;
    // Possible savings are computed only for a complete run with at least one set, with the
    // hourglass and a status text shown while it runs.
    if (!input.cancelled && run.Set_count > 0) {
        Show_hourglass(true);
        Set_status_text(u"正在计算如果所有额外的副本被删除后可能获得的空间 ..."_s);
        input.savings = m_results->model()->Possible_disk_space_savings();
        Set_status_text(QString());
        Show_hourglass(false);
    }
    const SearchSummary summary = Summarize_search(input);
    for (const auto& [label, data] : summary.reportLines)
        Log_operation(label, data);
    Set_status_action(summary.statusAction);
    // The box needs non-empty text, CB_showresults on and no quiet flag; after a complete run with
    // no sets and a box shown, the criteria tab comes back.
    const bool showBox = !summary.box.isEmpty() && m_options.CB_showresults && !m_state.Cmdline_quiet;
    if (showBox)
        Show_info(summary.box);
    if (!input.cancelled && run.Set_count == 0 && showBox)
        m_pages->setCurrentIndex(0);
    Set_status_text(summary.statusText);

    // More than 10000 listed rows bring up a warning when CB_warncriteria is on and the quiet flag
    // is not set.
    if (rows > 10000 && m_options.CB_warncriteria && !m_state.Cmdline_quiet)
        Show_warning(u"当上千个文件被列出时，性能可能会很慢。\r\n尝试缩小搜索条件，同一时间出来少一些文件。"_s);
    if (m_state.Cmdline_print) {
        Log_operation(u"打印列表"_s, u"被命令行选项 /P 触发"_s);
        Print_list();
        // Cleared after printing, so /P acts only on the first finished search.
        m_state.Cmdline_print = false;
    }
    // Deletion watching starts only when sets were found and the program is not set to close
    // afterwards.
    if (run.Set_count > 0 && !m_state.Cmdline_close)
        Start_deletion_watch();
    // With /close the window closes after the search, unless formClose is already running.
    if (m_state.Cmdline_close && !m_closing)
        close();
}

// --- Work of later parts -------------------------------------------------------------------

void TForm1::Load_checksum_cache()
{
    const QString path = m_state.Cache_file_path;
    // The cache file is read only when caching and keeping are both on and the file path exists.
    if (!m_options.CB_cachecrc || !m_options.CB_keepcrc || path.isEmpty() || !QFileInfo::exists(path))
        return;
    const bool detail = m_state.Cmdline_debug || m_options.CB_logscan;
    if (detail)
        Log_debug(u"CRC 缓存"_s, u"加载文件 "_s + path);
    CrcCacheDict& dict = Crc_cache().dict();
    // A damaged file still gives what could be read; the program starts either way.
    const QString error = dict.load(path);
    if (!error.isEmpty())
        Log_debug(u"CRC 缓存"_s, path + u"   "_s + u"原因: "_s + error);
    const QString count = QString::number(dict.count());
    if (detail)
        Log_debug(u"CRC 缓存"_s, u"缓存中项目 = "_s + count);
    const QDateTime modified = QFileInfo(path).lastModified();
    // The constant starts as qint64 because 30 × 86400 × 1000 = 2,592,000,000 ms exceeds an int. A
    // file older than 30 days brings up a prompt, and answering yes empties the dictionary and
    // deletes the file.
    if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > qint64(30) * 86400 * 1000) {
        if (Ask_warning(u"CRC 缓存文件相当旧了 - 请考虑现在将其清除。"_s + u"\r\n\n"_s + count +
                        u" 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s)) {
            Log_operation(u"CRC 缓存"_s, count + u" 个项目已从 CRC 缓存中清除！"_s);
            dict.clear();
            QFile::remove(path);
        }
    }
}

void TForm1::Save_checksum_cache()
{
    CacheStore& cache = Crc_cache();
    if (m_options.CB_cachecrc && m_options.CB_keepcrc) {
        Show_hourglass(true);
        Set_status_text(u"CRC 缓存"_s + u": "_s + u"正在保存到文件 "_s);
        Log_scanning(u"CRC 缓存"_s, u"正在保存到文件 "_s + m_state.Cache_file_path);
        // The file is written only when the cache is kept on disk; the hourglass and status text
        // are shown either way when keeping is on.
        if (cache.onDisk()) {
            // A file that cannot be written must not keep the program from closing.
            const QString error = cache.dict().save(m_state.Cache_file_path);
            if (!error.isEmpty())
                Log_debug(u"CRC 缓存"_s, m_state.Cache_file_path + u"   "_s + u"原因: "_s + error);
        }
        Show_hourglass(false);
        Set_status_text(QString());
    }
    // Separately, the database connection is closed whenever the database store is chosen.
    if (m_options.CB_cachecrc && m_options.CB_cachedb) {
        Set_status_text(u"CRC 缓存"_s + u": "_s + u"正在关闭 CRC 缓存数据库"_s);
        Log_scanning(u"CRC 缓存"_s, u"正在关闭 CRC 缓存数据库"_s);
        cache.closeDatabase();
    }
}

void TForm1::Select_cache_store()
{
    // The database is wanted only when caching and the database option are both on and a
    // connection is configured.
    const bool wantDatabase =
        m_options.CB_cachecrc && m_options.CB_cachedb && CacheDatabase::isConfigured(m_options.DB_connect);
    if (wantDatabase)
        Set_status_text(u"正在连接到数据库 ..."_s);
    QString error;
    // Connect_cache_database is called on every pass, also with false; the status text surrounds
    // only a database attempt.
    const bool ok = Crc_cache().Connect_cache_database(wantDatabase, m_options.DB_connect, &error);
    if (wantDatabase)
        Set_status_text(QString());
    // A failed connection leaves the in-memory store in charge.
    if (!ok)
        Show_error(u"无法连接到数据库！\r\n原因: "_s + error);
}

void TForm1::Print_list()
{
    // Printing the list arrives with export and print.
}

void TForm1::Start_deletion_watch()
{
    // Following deletions by other programs arrives with list maintenance.
}

bool TForm1::Is_shell_integrated() const
{
    return false; // the file-manager service menu arrives with the integration tools
}

// The option is pushed into the dialog before it is shown and read back afterwards; the dialog
// then moves to the next tip for its following opening.
void TForm1::Show_daily_tips()
{
    m_tipsDialog->setShowNextTime(m_options.DailyTipsDialog_ShowNextTime);
    m_tipsDialog->exec();
    m_options.DailyTipsDialog_ShowNextTime = m_tipsDialog->showNextTime();
    m_tipsDialog->showTip(m_tipsDialog->currentTip() + 1);
}

QStringList TForm1::tips() const
{
    return m_tipsDialog->tips();
}
