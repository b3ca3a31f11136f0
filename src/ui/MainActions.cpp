/*
 * Creates the main window's menu and toolbar actions, owned by the given object, and keeps each
 * one in a field. The fill methods place those fields into the menu bar and toolbar. A command
 * offered in both places is two actions, such as find and tbFind. enableListCommands and enableFor
 * enable or grey commands by state, and viewToggles pairs each View check item with the Options
 * flag it shows. Actions in inert are kept disabled by enableFor. The constructor fills every
 * field that the other methods read.
 */
#include "ui/MainActions.h"

#include "common/Text.h"
#include "options/Options.h"
#include "ui/QtBridge.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Shortcut and icon are set only when given. Shortcut text such as "Ctrl+Shift+O" is read as a key
// sequence.
QAction* make(QObject* owner, const QString& name, const QString& caption, const QString& shortcut = {},
              const QString& icon = {})
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    if (!icon.isEmpty())
        a->setIcon(QtBridge::icon(icon));
    return a;
}

// make for the actions of owner.
auto maker(QObject* owner)
{
    // The returned lambda binds owner and keeps make's default arguments, so each make...Actions
    // function calls add(name, caption, shortcut, icon).
    return [owner](const QString& name, const QString& caption, const QString& shortcut = {},
                   const QString& icon = {}) { return make(owner, name, caption, shortcut, icon); };
}

QAction* checkable(QAction* a)
{
    a->setCheckable(true);
    return a;
}

// A toolbar button: caption under the icon, hint "short|long" or none at all.
QAction* button(QObject* owner, const QString& name, const QString& caption, const QString& hint, const QString& icon)
{
    // Buttons get no shortcut. An empty hint clears the tooltip, which QAction would otherwise
    // derive from the caption.
    QAction* a = make(owner, name, caption, {}, icon);
    if (hint.isEmpty())
        a->setToolTip(QString());
    else
        QtBridge::setHint(a, hint);
    return a;
}

// A null entry in actions becomes a separator.
QMenu* menu(QMenuBar* bar, const QString& name, const QString& title, const QList<QAction*>& actions)
{
    QMenu* m = bar->addMenu(title);
    m->setObjectName(name);
    for (QAction* a : actions) {
        if (a)
            m->addAction(a);
        else
            m->addSeparator();
    }
    return m;
}

// The File menu.
void makeFileActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.wizard = add(u"M_wizard"_s, Text::tr("搜索向导(&W)..."), u"Ctrl+W"_s, u"wizard"_s);
    a.select = add(u"M_select"_s, Text::tr("添加文件夹(&A)..."), u"Alt+A"_s, u"folder-new"_s);
    a.find = add(u"M_find"_s, Text::tr("查找文件(&F)"), u"Ctrl+F"_s, u"search"_s);
    a.abort = add(u"M_abort"_s, Text::tr("停止搜索"), {}, u"stop"_s);
    a.abort->setShortcut(QKeySequence(Qt::Key_Escape));
    a.load = add(u"M_load"_s, Text::tr("载入搜索条件(&O)..."), u"Ctrl+O"_s, u"open"_s);
    QtBridge::setHint(a.load, Text::tr("载入存储的搜索条件"));
    a.saveAs = add(u"M_saveas"_s, Text::tr("搜索条件另存为(&S)..."), {}, u"export"_s);
    QtBridge::setHint(a.saveAs, Text::tr("保存搜索条件为以后使用"));
    a.clear = add(u"M_clear"_s, Text::tr("清除搜索条件(&C)"));
    a.openResults = add(u"M_openresults"_s, Text::tr("打开结果..."), u"Ctrl+Shift+O"_s, u"open"_s);
    QtBridge::setHint(a.openResults, Text::tr("打开保存的结果列表，并与磁盘核对"));
    a.openCatalogue = add(u"M_opencatalogue"_s, Text::tr("打开目录中的重复文件..."), {}, u"open"_s);
    QtBridge::setHint(a.openCatalogue, Text::tr("列出几台机器共用的文件目录 (PostgreSQL) 中跨机器的重复文件"));
    a.saveResults = add(u"M_saveresults"_s, Text::tr("保存结果..."), u"Ctrl+Shift+S"_s, u"export"_s);
    QtBridge::setHint(a.saveResults, Text::tr("保存结果列表，包括标记，以后再继续"));
    a.recheck = add(u"M_recheck"_s, Text::tr("重新检查"));
    QtBridge::setHint(a.recheck, Text::tr("重新读取已更改的文件：仍是副本的可以再标记"));
    a.logFile = add(u"M_logfile"_s, Text::tr("查看日志文件(&V)..."), {}, u"log"_s);
    a.preview = add(u"M_preview"_s, Text::tr("打印预览..."));
    // Preview and printer setup are made but hidden, and the constructor lists them in inert so
    // they stay disabled.
    a.preview->setVisible(false);
    a.print = add(u"M_print"_s, Text::tr("打印列表(&P)..."), u"Ctrl+P"_s, u"print"_s);
    a.printer = add(u"M_printer"_s, Text::tr("打印机设置..."));
    a.printer->setVisible(false);
    a.exportList = add(u"M_export"_s, Text::tr("导出列表到(&X)..."), {}, u"export"_s);
    a.exit = add(u"M_exit"_s, Text::tr("退出(&E)"));
}

// The View menu's check items.
void makeViewActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.showZip = checkable(add(u"M_showzip"_s, Text::tr("存档文件浏览器")));
    a.showTree = checkable(add(u"M_showtree"_s, Text::tr("文件夹浏览器(&F)")));
    a.showReport = checkable(add(u"M_showreport"_s, Text::tr("活动报告(&A)")));
    a.showViewer = checkable(add(u"M_showviewer"_s, Text::tr("文件查看器(&V)")));
    a.gridLines = checkable(add(u"M_gridlines"_s, Text::tr("网格线(&G)")));
    a.statusBar = checkable(add(u"M_statusbar"_s, Text::tr("状态栏")));
    // The status bar item is hidden but starts checked.
    a.statusBar->setVisible(false);
    a.statusBar->setChecked(true);
    a.showIcons = checkable(add(u"M_showicons"_s, Text::tr("菜单图标(&M)")));
    a.hints = checkable(add(u"M_hints"_s, Text::tr("显示提示(&H)")));
    a.showStart = checkable(add(u"M_showstart"_s, Text::tr("显示使用入门")));
    a.wideFolder = checkable(add(u"M_widefolder"_s, Text::tr("宽文件夹列表(&W)")));
    a.toolbar = checkable(add(u"M_toolbar"_s, Text::tr("工具栏(&T)")));
    a.textButtons = checkable(add(u"M_textbuttons"_s, Text::tr("按钮文字标签")));
    a.largeIcons = checkable(add(u"M_largeicons"_s, Text::tr("工具栏大图标(&L)")));
}

// The Options menu.
void makeOptionsActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.settings = add(u"M_settings"_s, Text::tr("设置(&S)..."), u"Ctrl+S"_s, u"settings"_s);
    a.listFont = add(u"M_font"_s, Text::tr("文件列表字体(&F)"), {}, u"font"_s);
    a.reportFont = add(u"M_fontar"_s, Text::tr("活动报告字体(&A)..."), {}, u"font"_s);
    a.integrate = checkable(add(u"M_integrate"_s, Text::tr("集成到文件管理器")));
    a.language = add(u"M_language"_s, Text::tr("用户界面语言..."));
    a.ignoreList = add(u"M_ignorelist"_s, Text::tr("不是重复文件的列表..."));
}

// The Tools menu.
void makeToolsActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.checksum = add(u"M_checksum"_s, Text::tr("计算/验证文件校验..."), u"Ctrl+U"_s);
    a.findEmpty = add(u"M_findempty"_s, Text::tr("查找空白文件/文件夹..."), u"Ctrl+E"_s);
    a.toolBackup = add(u"M_toolbackup"_s, Text::tr("备份管理器(&B)"));
    a.toolBurn = add(u"M_toolburn"_s, Text::tr("CD 刻录(&C)"));
    a.toolExplore = add(u"M_toolexplore"_s, Text::tr("文件资源管理器(&E)"));
    a.toolView = add(u"M_toolview"_s, Text::tr("文件查看(&V)"));
    a.toolEdit = add(u"M_tooledit"_s, Text::tr("文本编辑器(&T)"));
    a.toolZip = add(u"M_toolzip"_s, Text::tr("ZIP 管理软件(&Z)"));
    a.toolFind = add(u"M_toolfind"_s, Text::tr("文件查找(&F)"));
    a.toolFind->setVisible(false);
    a.toolsDef = add(u"M_toolsdef"_s, Text::tr("定义使用工具(&D)..."));
    a.recommended = add(u"M_recommended"_s, Text::tr("推荐工具和实用程序..."));
}

// The Help menu.
void makeHelpActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    // F1 is named, not bound: bound, it would take the key from every page, and F1 opens the
    // topic of the page or dialog that has the focus.
    a.helpContents = add(u"M_helpinfo"_s, Text::tr("目录(&C)\tF1"), {}, u"help"_s);
    a.helpTip = add(u"M_helptip"_s, Text::tr("每日提示(&D)"));
    a.readme = add(u"M_readme"_s, Text::tr("首先阅读说明(&R)..."));
    a.support = add(u"M_support"_s, Text::tr("Gemelloscan 首页..."));
    a.onlineHelp = add(u"M_onlinehelp"_s, Text::tr("在线帮助..."));
    a.feedback = add(u"M_feedback"_s, Text::tr("在线支持..."));
    a.manual = add(u"M_manual"_s, Text::tr("可打印的用户手册(&P).."));
    a.faqPage = add(u"M_faqpage"_s, Text::tr("常见问题(&F)..."));
    a.producer = add(u"M_producer"_s, Text::tr("关于 Tovrel..."));
    a.checkUpdates = add(u"M_checkupdates"_s, Text::tr("检查更新(&U)..."));
    QtBridge::setHint(a.checkUpdates, Text::tr("检查是否有新版本"));
    a.about = add(u"M_about"_s, Text::tr("&关于 ") + u"Gemelloscan"_s + u"..."_s);
}

// The main toolbar's buttons.
void makeToolbarActions(MainActions& a, QObject* owner)
{
    a.tbWizard =
        button(owner, u"TB_wizard"_s, Text::tr("向导"), Text::tr("搜索向导|使用搜索向导快速开始"), u"wizard"_s);
    a.tbSelect = button(owner, u"TB_select"_s, Text::tr("添加文件夹"), Text::tr("添加文件夹|添加要搜索的文件夹"),
                        u"folder-new"_s);
    a.tbFind =
        button(owner, u"TB_find"_s, Text::tr("查找文件"), Text::tr("查找文件|根据搜索条件查找重复文件"), u"search"_s);
    a.tbAbort = button(owner, u"TB_abort"_s, Text::tr("停止"), Text::tr("取消搜索"), u"stop"_s);
    a.tbLogFile = button(owner, u"TB_logfile"_s, Text::tr("查看日志"), Text::tr("查看日志文件"), u"log"_s);
    a.tbPreview = button(owner, u"TB_preview"_s, Text::tr("预览"), Text::tr("打印预览"), u"preview"_s);
    a.tbPreview->setVisible(false);
    a.tbPrint = button(owner, u"TB_print"_s, Text::tr("打印"), Text::tr("打印列表|打印找到的重复文件列表"), u"print"_s);
    a.tbExport = button(owner, u"TB_export"_s, Text::tr("导出"), Text::tr("导出列表|导出列表到文件文件或 bat 文件"),
                        u"export"_s);
    a.tbSettings = button(owner, u"TB_settings"_s, Text::tr("设置"), Text::tr("设置|修改程序设置"), u"settings"_s);
    // With no hint, the help button shows no tooltip.
    a.tbHelp = button(owner, u"TB_help"_s, Text::tr("帮助"), QString(), u"help"_s);
}

} // namespace

MainActions::MainActions(QObject* owner)
{
    makeFileActions(*this, owner);
    makeViewActions(*this, owner);
    makeOptionsActions(*this, owner);
    makeToolsActions(*this, owner);
    makeHelpActions(*this, owner);
    makeToolbarActions(*this, owner);
    // inert is filled only after every action exists; enableFor never turns these three on.
    inert = {preview, printer, tbPreview};
}

void MainActions::enableListCommands(bool on)
{
    // Menu and toolbar forms of each list command are switched together.
    for (QAction* a : {print, tbPrint, exportList, tbExport, saveResults, recheck})
        a->setEnabled(on);
}

QList<std::pair<QAction*, bool Options::*>> MainActions::viewToggles() const
{
    // Each pair links an action to a pointer to a bool member of Options, so one loop can copy
    // options.*member into an action's check state or back.
    return {{showZip, &Options::showArchiveBrowser},    {showTree, &Options::showFolderTree},
            {showReport, &Options::showActivityReport}, {hints, &Options::showHints},
            {toolbar, &Options::showToolbar},           {showIcons, &Options::showIcons},
            {gridLines, &Options::showGridLines},       {showStart, &Options::showStartPage},
            {wideFolder, &Options::wideFolderList},     {largeIcons, &Options::largeIcons},
            {textButtons, &Options::textButtons},       {showViewer, &Options::showViewer}};
}

void MainActions::fillMenuBar(QMenuBar* bar) const
{
    bar->setObjectName(u"MainMenu"_s);
    // Hidden actions such as preview and printer keep their places in the menu. Null entries mark
    // separators.
    menu(bar, u"M_file"_s, Text::tr("文件(&F)"),
         {wizard,  select,      find,          abort,       nullptr, load,    saveAs,  clear,
          nullptr, openResults, openCatalogue, saveResults, recheck, nullptr, logFile, nullptr,
          preview, print,       printer,       exportList,  nullptr, exit});
    menu(bar, u"M_view"_s, Text::tr("显示(&V)"),
         {showZip, showTree, showReport, showViewer, nullptr, gridLines, statusBar, showIcons, hints, showStart,
          wideFolder, nullptr, toolbar, textButtons, largeIcons});
    menu(bar, u"M_options"_s, Text::tr("选项(&O)"),
         {settings, listFont, reportFont, nullptr, integrate, language, ignoreList});
    menu(bar, u"M_tools"_s, Text::tr("工具(&T)"),
         {checksum, findEmpty, nullptr, toolBackup, toolBurn, toolExplore, toolFind, toolView, toolEdit, toolZip,
          toolsDef, nullptr, recommended});
    QMenu* help = menu(bar, u"M_help"_s, Text::tr("帮助(&H)"), {helpContents, helpTip, readme});
    // The web links sit in a submenu between readme and the update check.
    QMenu* web = help->addMenu(Text::tr("Gemelloscan 网站(&A)"));
    web->setObjectName(u"M_ontheweb"_s);
    web->addActions({support, onlineHelp, feedback, manual, faqPage, producer});
    help->addAction(checkUpdates);
    help->addSeparator();
    help->addAction(about);
}

void MainActions::fillToolBar(QToolBar* bar) const
{
    // The null entries are cast to QAction* so the braced list has one element type. Each one
    // marks a separator.
    for (QAction* a : {tbWizard, tbSelect, tbFind, tbAbort, static_cast<QAction*>(nullptr), tbLogFile, tbPreview,
                       tbPrint, tbExport, static_cast<QAction*>(nullptr), tbSettings, tbHelp}) {
        if (!a) {
            bar->addSeparator();
            continue;
        }
        bar->addAction(a);
        // The button made for an action takes that action's object name, so it can be found by
        // name like the menu item.
        if (QWidget* w = bar->widgetForAction(a))
            w->setObjectName(a->objectName());
    }
}

void MainActions::enableFor(bool searching, bool deleting)
{
    const bool idle = !searching && !deleting;
    // An action in inert stays off whatever on says.
    const auto enable = [this](QAction* a, bool on) { a->setEnabled(on && !inert.contains(a)); };
    // The toolbar stop button is on during a search or a delete, but the menu abort is on only
    // during a search. With searching false and deleting true, tbAbort is on and abort is off.
    enable(tbAbort, !idle);
    // These commands are on only when idle, with no search and no delete running. With searching
    // true, all of them turn off.
    for (QAction* a : {wizard, tbWizard, select, tbSelect, find, tbFind, preview, tbPreview, settings, tbSettings,
                       checksum, findEmpty, load, saveAs, clear, openResults, openCatalogue})
        enable(a, idle);
    enable(abort, searching);
    // printer is not in the lists above, so this loop is what keeps it off. It also keeps preview
    // and tbPreview off.
    for (QAction* a : inert)
        a->setEnabled(false);
}
