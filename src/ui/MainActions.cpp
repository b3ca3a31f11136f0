#include "ui/MainActions.h"

#include "options/Options.h"
#include "ui/QtBridge.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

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
    QAction* a = make(owner, name, caption, {}, icon);
    if (hint.isEmpty())
        a->setToolTip(QString());
    else
        QtBridge::setHint(a, hint);
    return a;
}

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
    a.wizard = add(u"M_wizard"_s, u"搜索向导(&W)..."_s, u"Ctrl+W"_s, u"wizard"_s);
    a.select = add(u"M_select"_s, u"添加文件夹(&A)..."_s, u"Alt+A"_s, u"folder-new"_s);
    a.find = add(u"M_find"_s, u"查找文件(&F)"_s, u"Ctrl+F"_s, u"search"_s);
    a.abort = add(u"M_abort"_s, u"停止搜索"_s, {}, u"stop"_s);
    a.abort->setShortcut(QKeySequence(Qt::Key_Escape));
    a.load = add(u"M_load"_s, u"载入搜索条件(&O)..."_s, u"Ctrl+O"_s, u"open"_s);
    QtBridge::setHint(a.load, u"载入存储的搜索条件"_s);
    a.saveAs = add(u"M_saveas"_s, u"搜索条件另存为(&S)..."_s, {}, u"export"_s);
    QtBridge::setHint(a.saveAs, u"保存搜索条件为以后使用"_s);
    a.clear = add(u"M_clear"_s, u"清除搜索条件(&C)"_s);
    a.logFile = add(u"M_logfile"_s, u"查看日志文件(&V)..."_s, {}, u"log"_s);
    a.preview = add(u"M_preview"_s, u"打印预览..."_s);
    a.preview->setVisible(false);
    a.print = add(u"M_print"_s, u"打印列表(&P)..."_s, u"Ctrl+P"_s, u"print"_s);
    a.printer = add(u"M_printer"_s, u"打印机设置..."_s);
    a.printer->setVisible(false);
    a.exportList = add(u"M_export"_s, u"导出列表到(&X)..."_s, {}, u"export"_s);
    a.exit = add(u"M_exit"_s, u"退出(&E)"_s);
}

// The View menu's check items.
void makeViewActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.showZip = checkable(add(u"M_showzip"_s, u"存档文件浏览器"_s));
    a.showTree = checkable(add(u"M_showtree"_s, u"文件夹浏览器(&F)"_s));
    a.showReport = checkable(add(u"M_showreport"_s, u"活动报告(&A)"_s));
    a.showViewer = checkable(add(u"M_showviewer"_s, u"文件查看器(&V)"_s));
    a.gridLines = checkable(add(u"M_gridlines"_s, u"网格线(&G)"_s));
    a.statusBar = checkable(add(u"M_statusbar"_s, u"状态栏"_s));
    a.statusBar->setVisible(false);
    a.statusBar->setChecked(true);
    a.showIcons = checkable(add(u"M_showicons"_s, u"菜单图标(&M)"_s));
    a.hints = checkable(add(u"M_hints"_s, u"显示提示(&H)"_s));
    a.showStart = checkable(add(u"M_showstart"_s, u"显示使用入门"_s));
    a.wideFolder = checkable(add(u"M_widefolder"_s, u"宽文件夹列表(&W)"_s));
    a.toolbar = checkable(add(u"M_toolbar"_s, u"工具栏(&T)"_s));
    a.textButtons = checkable(add(u"M_textbuttons"_s, u"按钮文字标签"_s));
    a.largeIcons = checkable(add(u"M_largeicons"_s, u"工具栏大图标(&L)"_s));
}

// The Options menu.
void makeOptionsActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.settings = add(u"M_settings"_s, u"设置(&S)..."_s, u"Ctrl+S"_s, u"settings"_s);
    a.listFont = add(u"M_font"_s, u"文件列表字体(&F)"_s, {}, u"font"_s);
    a.reportFont = add(u"M_fontar"_s, u"活动报告字体(&A)..."_s, {}, u"font"_s);
    a.integrate = checkable(add(u"M_integrate"_s, u"集成到文件管理器"_s));
    a.language = add(u"M_language"_s, u"用户界面语言..."_s);
}

// The Tools menu.
void makeToolsActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    a.checksum = add(u"M_checksum"_s, u"计算/验证文件校验..."_s, u"Ctrl+U"_s);
    a.findEmpty = add(u"M_findempty"_s, u"查找空白文件/文件夹..."_s, u"Ctrl+E"_s);
    a.toolBackup = add(u"M_toolbackup"_s, u"备份管理器(&B)"_s);
    a.toolBurn = add(u"M_toolburn"_s, u"CD 刻录(&C)"_s);
    a.toolExplore = add(u"M_toolexplore"_s, u"文件资源管理器(&E)"_s);
    a.toolView = add(u"M_toolview"_s, u"文件查看(&V)"_s);
    a.toolEdit = add(u"M_tooledit"_s, u"文本编辑器(&T)"_s);
    a.toolZip = add(u"M_toolzip"_s, u"ZIP 管理软件(&Z)"_s);
    a.toolFind = add(u"M_toolfind"_s, u"文件查找(&F)"_s);
    a.toolFind->setVisible(false);
    a.toolsDef = add(u"M_toolsdef"_s, u"定义使用工具(&D)..."_s);
    a.recommended = add(u"M_recommended"_s, u"推荐工具和实用程序..."_s);
}

// The Help menu.
void makeHelpActions(MainActions& a, QObject* owner)
{
    const auto add = maker(owner);
    // F1 is named, not bound: bound, it would take the key from every page, and F1 opens the
    // topic of the page or dialog that has the focus.
    a.helpContents = add(u"M_helpinfo"_s, u"目录(&C)\tF1"_s, {}, u"help"_s);
    a.helpTip = add(u"M_helptip"_s, u"每日提示(&D)"_s);
    a.readme = add(u"M_readme"_s, u"首先阅读说明(&R)..."_s);
    a.support = add(u"M_support"_s, u"Gemelloscan 首页..."_s);
    a.onlineHelp = add(u"M_onlinehelp"_s, u"在线帮助..."_s);
    a.feedback = add(u"M_feedback"_s, u"在线支持..."_s);
    a.manual = add(u"M_manual"_s, u"可打印的用户手册(&P).."_s);
    a.faqPage = add(u"M_faqpage"_s, u"常见问题(&F)..."_s);
    a.producer = add(u"M_producer"_s, u"关于 Tovrel..."_s);
    a.checkUpdates = add(u"M_checkupdates"_s, u"检查更新(&U)..."_s);
    QtBridge::setHint(a.checkUpdates, u"检查是否有新版本"_s);
    a.about = add(u"M_about"_s, u"&关于 "_s + u"Gemelloscan"_s + u"..."_s);
}

// The main toolbar's buttons.
void makeToolbarActions(MainActions& a, QObject* owner)
{
    a.tbWizard = button(owner, u"TB_wizard"_s, u"向导"_s, u"搜索向导|使用搜索向导快速开始"_s, u"wizard"_s);
    a.tbSelect = button(owner, u"TB_select"_s, u"添加文件夹"_s, u"添加文件夹|添加要搜索的文件夹"_s, u"folder-new"_s);
    a.tbFind = button(owner, u"TB_find"_s, u"查找文件"_s, u"查找文件|根据搜索条件查找重复文件"_s, u"search"_s);
    a.tbAbort = button(owner, u"TB_abort"_s, u"停止"_s, u"取消搜索"_s, u"stop"_s);
    a.tbLogFile = button(owner, u"TB_logfile"_s, u"查看日志"_s, u"查看日志文件"_s, u"log"_s);
    a.tbPreview = button(owner, u"TB_preview"_s, u"预览"_s, u"打印预览"_s, u"preview"_s);
    a.tbPreview->setVisible(false);
    a.tbPrint = button(owner, u"TB_print"_s, u"打印"_s, u"打印列表|打印找到的重复文件列表"_s, u"print"_s);
    a.tbExport = button(owner, u"TB_export"_s, u"导出"_s, u"导出列表|导出列表到文件文件或 bat 文件"_s, u"export"_s);
    a.tbSettings = button(owner, u"TB_settings"_s, u"设置"_s, u"设置|修改程序设置"_s, u"settings"_s);
    a.tbHelp = button(owner, u"TB_help"_s, u"帮助"_s, QString(), u"help"_s);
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
    inert = {preview, printer, tbPreview};
}

void MainActions::enableListCommands(bool on)
{
    for (QAction* a : {print, tbPrint, exportList, tbExport})
        a->setEnabled(on);
}

QList<std::pair<QAction*, bool Options::*>> MainActions::viewToggles() const
{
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
    menu(bar, u"M_file"_s, u"文件(&F)"_s,
         {wizard, select, find, abort, nullptr, load, saveAs, clear, nullptr, logFile, nullptr, preview, print, printer,
          exportList, nullptr, exit});
    menu(bar, u"M_view"_s, u"显示(&V)"_s,
         {showZip, showTree, showReport, showViewer, nullptr, gridLines, statusBar, showIcons, hints, showStart,
          wideFolder, nullptr, toolbar, textButtons, largeIcons});
    menu(bar, u"M_options"_s, u"选项(&O)"_s, {settings, listFont, reportFont, nullptr, integrate, language});
    menu(bar, u"M_tools"_s, u"工具(&T)"_s,
         {checksum, findEmpty, nullptr, toolBackup, toolBurn, toolExplore, toolFind, toolView, toolEdit, toolZip,
          toolsDef, nullptr, recommended});
    QMenu* help = menu(bar, u"M_help"_s, u"帮助(&H)"_s, {helpContents, helpTip, readme});
    QMenu* web = help->addMenu(u"Gemelloscan 网站(&A)"_s);
    web->setObjectName(u"M_ontheweb"_s);
    web->addActions({support, onlineHelp, feedback, manual, faqPage, producer});
    help->addAction(checkUpdates);
    help->addSeparator();
    help->addAction(about);
}

void MainActions::fillToolBar(QToolBar* bar) const
{
    for (QAction* a : {tbWizard, tbSelect, tbFind, tbAbort, static_cast<QAction*>(nullptr), tbLogFile, tbPreview,
                       tbPrint, tbExport, static_cast<QAction*>(nullptr), tbSettings, tbHelp}) {
        if (!a) {
            bar->addSeparator();
            continue;
        }
        bar->addAction(a);
        if (QWidget* w = bar->widgetForAction(a))
            w->setObjectName(a->objectName());
    }
}

void MainActions::enableFor(bool searching, bool deleting)
{
    const bool idle = !searching && !deleting;
    const auto enable = [this](QAction* a, bool on) { a->setEnabled(on && !inert.contains(a)); };
    enable(tbAbort, !idle);
    for (QAction* a : {wizard, tbWizard, select, tbSelect, find, tbFind, preview, tbPreview, settings, tbSettings,
                       checksum, findEmpty, load, saveAs, clear})
        enable(a, idle);
    enable(abort, searching);
    for (QAction* a : inert)
        a->setEnabled(false);
}
