// The results page's toolbar and context menu: their commands and when each is on.
#include "ui/ResultsPage.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "options/Options.h"
#include "results/FileCommands.h"
#include "results/ListMaintenance.h"
#include "results/Marking.h"
#include "results/RowActions.h"
#include "ui/HelpWindow.h"
#include "ui/QtBridge.h"
#include "ui/Shell.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

// A pure mapping from counts and the current row's kind to allowed commands. For example, rows=5,
// selected=0, marked=2 gives toolbar, move, remove and deleteFiles, and nothing that needs exactly
// one row.
ResultsButtons resultsButtons(int rows, int selected, int marked, bool currentIsMember, bool currentIsArchive)
{
    ResultsButtons b;
    b.toolbar = rows > 0;
    const bool one = selected == 1;
    // Marks alone are enough for the batch commands, even with no row selected.
    const bool any = selected > 0 || marked > 0;
    b.explore = b.openFolder = b.view = one;
    // A member opens the archive it sits in; an archive row opens itself.
    b.openZip = one && (currentIsMember || currentIsArchive);
    // Properties and open need a file on disk, so archive members are excluded.
    b.properties = b.open = one && !currentIsMember;
    b.move = b.remove = b.deleteFiles = any;
    return b;
}

// Looks up the current row, asks resultsButtons which commands are allowed, then enables the
// toolbar and each of its commands from those flags.
void ResultsPage::updateButtons()
{
    const int current = currentRow();
    // A current row of -1 means there is none, so the row is read only for 0 or above.
    const bool member = current >= 0 && m_model->row(current).isArchiveMember;
    // For a member, currentArchive also returns its archive, so the archive flag is passed only
    // for non-members. openZip ends up on either way.
    const ResultsButtons b = resultsButtons(m_model->rowCount(), int(selectedRows().size()), m_model->markedCount(),
                                            member, !member && !currentArchive().isEmpty());
    // While a delete or link runs its Cancel is the only command.
    m_toolbar->setEnabled(b.toolbar && !m_searching && !m_state.deleting);
    const ResultsActions& a = m_actions;
    // Only these nine commands get their own state. tbAllButFirst, tbMarkRules and tbSelectMany
    // follow only the toolbar's enabled state.
    const QList<std::pair<QAction*, bool>> states = {{a.tbExploreFolder, b.explore},
                                                     {a.tbOpenFolder, b.openFolder},
                                                     {a.tbView, b.view},
                                                     {a.tbOpenZip, b.openZip},
                                                     {a.tbProperties, b.properties},
                                                     {a.tbOpen, b.open},
                                                     {a.tbMove, b.move},
                                                     {a.tbRemove, b.remove},
                                                     {a.tbDelete, b.deleteFiles}};
    for (const auto& [action, on] : states)
        action->setEnabled(on);
}

// Runs just before the context menu pops up. Each entry's visibility and enabled state follow the
// selection count s, the mark count m and the current row.
void ResultsPage::updateListPopup()
{
    const int s = int(selectedRows().size());
    const int m = m_model->markedCount();
    const int current = currentRow();
    const bool z = current >= 0 && m_model->row(current).isArchiveMember;
    const bool f = current >= 0 && m_model->row(current).type == u"[folder]"_s;
    // std::nullopt leaves that property as it was, so one call can set visibility, enabled state
    // or both.
    const auto set = [this](QAction* action, std::optional<bool> visible, std::optional<bool> enabled) {
        if (visible)
            action->setVisible(*visible);
        if (enabled)
            action->setEnabled(*enabled);
    };
    const ResultsActions& a = m_actions;
    // These entries are hidden unless exactly one row is selected.
    for (QAction* action : {a.exploreFolder, a.openFolder, a.markFolder, a.copyName, a.copyPath})
        set(action, s == 1, std::nullopt);
    set(a.openZip, s == 1 && !currentArchive().isEmpty(), std::nullopt);
    // Shown for one selected row but disabled for an archive member, which has no file on disk to
    // view, rename or open.
    for (QAction* action : {a.view, a.properties, a.rename, a.open})
        set(action, s == 1, s == 1 && !z);
    set(a.toggle, s > 0, std::nullopt);
    set(a.moveMarked, std::nullopt, (s == 1 && !z && !f) || s > 1 || m > 0);
    set(a.removeMarked, std::nullopt, s > 0 || m > 0);
    set(a.deleteMarked, std::nullopt, s > 0 || m > 0);
    set(a.linkMarked, m_model->listKind() == ListKind::Duplicates, s > 0 || m > 0);
    set(a.reflinkMarked, m_model->listKind() == ListKind::Duplicates, s > 0 || m > 0);
    set(a.markAll, std::nullopt, m_model->rowCount() > 0);
    set(a.notDuplicates, m_model->listKind() == ListKind::Duplicates, current >= 0);
}

// Each command gets its object name on both the action and its tool button, through addCommand.
void ResultsPage::buildToolbar()
{
    m_toolbar->setObjectName(u"FR_toolbar"_s);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ResultsActions& a = m_actions;
    // Created hidden but still wired in connectMarking, so triggering the action keeps working.
    a.tbAllButFirst = addCommand(m_toolbar, u"TB_allbutfirst"_s, Text::tr("选择在每组中的所有主文件"), QString());
    a.tbAllButFirst->setVisible(false);
    a.tbExploreFolder = addCommand(m_toolbar, u"TB_explorefolder"_s, Text::tr("浏览文件夹"),
                                   Text::tr("浏览文件夹|在 Windows 资源管理器中打开文件夹"));
    a.tbOpenFolder = addCommand(m_toolbar, u"TB_openfolder"_s, Text::tr("打开文件夹"),
                                Text::tr("打开文件夹|使用内建的浏览器打开文件夹"));
    a.tbOpenZip = addCommand(m_toolbar, u"TB_openzip"_s, Text::tr("打开存档文件"),
                             Text::tr("打开存档文件|使用内部的浏览器或辅助程序打开存档文件"));
    a.tbView = addCommand(m_toolbar, u"TB_view"_s, Text::tr("查看"), Text::tr("查看文件"));
    a.tbProperties = addCommand(m_toolbar, u"TB_properties"_s, Text::tr("属性"), Text::tr("属性"));
    a.tbOpen = addCommand(m_toolbar, u"TB_open"_s, Text::tr("打开"), Text::tr("打开文件|用默认的应用程序打开文件"));
    a.tbMove = addCommand(m_toolbar, u"TB_move"_s, Text::tr("移动"), Text::tr("移动文件|移动文件到存档文件夹"));
    a.tbRemove =
        addCommand(m_toolbar, u"TB_remove"_s, Text::tr("移除"), Text::tr("从列表移除|从列表移除 (以后不再需要)"));
    a.tbDelete = addCommand(m_toolbar, u"TB_delete"_s, Text::tr("删除"), Text::tr("删除文件"));
    m_toolbar->addSeparator();
    a.tbMarkRules = addCommand(m_toolbar, u"TB_markrules"_s, Text::tr("按规则标记"),
                               Text::tr("按规则标记|每组保留按规则选出的文件，标记其余的文件"));
    a.tbSelectMany =
        addCommand(m_toolbar, u"TB_selectmany"_s, Text::tr("如何选择多个文件？"), Text::tr("如何选择多个文件？"));
    m_toolbar->addSeparator();
    m_autoview = new QCheckBox(Text::tr("自动查看"), m_toolbar);
    m_autoview->setObjectName(u"TB_autoview"_s);
    QtBridge::setHint(m_autoview, Text::tr("文件的自动查看 开/关"));
    // The box is checked before the toggled handler is connected, so the stored choice does not
    // start automatic viewing here.
    m_autoview->setChecked(m_options.autoView);
    // The choice is written to the options at once. Switching on views the current row right away,
    // and switching off tells listeners through autoViewStopped.
    connect(m_autoview, &QCheckBox::toggled, this, [this](bool on) {
        m_options.autoView = on;
        if (on)
            autoView();
        else
            emit autoViewStopped();
    });
    m_toolbar->addWidget(m_autoview);
}

// Builds the context menu from a table. Each entry names a ResultsActions field by
// pointer-to-member, with an object name, caption and optional shortcut; a null field marks a
// separator. This must run before connectMarking, connectRowCommands or updateListPopup read those
// fields.
void ResultsPage::buildPopup()
{
    ResultsActions& a = m_actions;
    m_popup->setObjectName(u"RVPopup"_s);
    using Entry = std::tuple<QAction * ResultsActions::*, const char16_t*, QString, const char16_t*>;
    const QList<Entry> entries = {
        {&ResultsActions::exploreFolder, u"PM_explorefolder", Text::tr("浏览文件夹(&E)..."), nullptr},
        {&ResultsActions::openFolder, u"PM_openfolder", Text::tr("打开文件夹(&F)..."), nullptr},
        {&ResultsActions::openZip, u"PM_zipper", Text::tr("打开存档文件(&A)..."), nullptr},
        {&ResultsActions::view, u"PM_view", Text::tr("查看文件(&V)..."), nullptr},
        {&ResultsActions::properties, u"PM_properties", Text::tr("属性..."), nullptr},
        {&ResultsActions::open, u"PM_open", Text::tr("打开文件(&O)..."), nullptr},
        {&ResultsActions::rename, u"PM_rename", Text::tr("重命名文件(&N)..."), u"F2"},
        {nullptr, nullptr, QString(), nullptr},
        {&ResultsActions::deleteMarked, u"PM_delete", Text::tr("删除标记的文件(&D)..."), u"Del"},
        {&ResultsActions::moveMarked, u"PM_move", Text::tr("移动标记的文件(&M)..."), nullptr},
        {&ResultsActions::linkMarked, u"PM_link", Text::tr("用硬链接替换标记的文件..."), nullptr},
        {&ResultsActions::reflinkMarked, u"PM_reflink", Text::tr("用 reflink 副本替换标记的文件..."), nullptr},
        {&ResultsActions::removeMarked, u"PM_remove", Text::tr("从列表中移除已标记的(&R)"), nullptr},
        {&ResultsActions::notDuplicates, u"PM_notduplicates", Text::tr("不是重复文件"), nullptr},
        {nullptr, nullptr, QString(), nullptr},
        {&ResultsActions::markSelected, u"PM_markselected", Text::tr("标记选择部分(&S)"), u"Ctrl+M"},
        {&ResultsActions::markAll, u"PM_markall", Text::tr("全部标记(&A)"), u"Ctrl+A"},
        {&ResultsActions::allButFirst, u"PM_allbutfirst", Text::tr("除每组第一个之外全部标记"), nullptr},
        {&ResultsActions::markRules, u"PM_markrules", Text::tr("按规则标记(&K)..."), nullptr},
        {&ResultsActions::markFolder, u"PM_markfolder", Text::tr("在此文件夹中全部标记"), u"Ctrl+D"},
        {&ResultsActions::toggle, u"PM_toggle", Text::tr("切换选择部分(&T)"), u"Ins"},
        {&ResultsActions::clearAll, u"PM_clearall", Text::tr("清除所有标记"), u"Ctrl+X"},
        {&ResultsActions::selectMany, u"PM_selectmany", Text::tr("如何选择多个文件？"), nullptr},
        {nullptr, nullptr, QString(), nullptr},
        {&ResultsActions::copyName, u"PM_copyname", Text::tr("复制快捷方式到剪贴板(&C)"), nullptr},
        {&ResultsActions::copyPath, u"PM_copypath", Text::tr("复制文件位置到剪贴板"), nullptr},
        {&ResultsActions::print, u"PM_print", Text::tr("打印列表(&P)..."), u"Ctrl+P"}};
    for (const auto& [member, name, caption, shortcut] : entries) {
        if (!member) {
            m_popup->addSeparator();
            continue;
        }
        // Parented to the page, so the page owns every menu action.
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromUtf16(name));
        // Shortcut actions are also added to the list view with a widget-with-children context.
        // Their keys then work while the list has focus, without opening the menu.
        if (shortcut) {
            action->setShortcut(QKeySequence(QString::fromUtf16(shortcut)));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_view->addAction(action);
        }
        m_popup->addAction(action);
        // Stores the new action into the ResultsActions field the entry names.
        a.*member = action;
    }
    // The print entry exists but is never shown.
    a.print->setVisible(false);
}

void ResultsPage::connectMarking()
{
    const ResultsActions& a = m_actions;
    connect(a.markSelected, &QAction::triggered, this, &ResultsPage::markSelected);
    connect(a.toggle, &QAction::triggered, this, &ResultsPage::toggleSelected);
    // Wraps a marking command so the selection timer is restarted after every mark change.
    const auto marking = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            command();
            startSelectionTimer();
        });
    };
    // Marking all also gets the option to remove orphans.
    marking(a.markAll, [this] { Marking::markAll(*m_model, m_options.removeOrphans); });
    marking(a.clearAll, [this] { Marking::clearAll(*m_model); });
    marking(a.allButFirst, [this] { Marking::allButFirst(*m_model); });
    marking(a.tbAllButFirst, [this] { Marking::allButFirst(*m_model); });
    marking(a.markFolder, [this] { Marking::markFolder(*m_model, currentRow()); });
    // The menu entry and the toolbar button share one handler. The cancel result of markByRules is
    // dropped by the connection.
    for (QAction* rules : {a.markRules, a.tbMarkRules})
        connect(rules, &QAction::triggered, this, &ResultsPage::markByRules);
}

void ResultsPage::connectRowCommands()
{
    const ResultsActions& a = m_actions;
    // Rename is refused while another command runs.
    connect(a.rename, &QAction::triggered, this, [this] {
        if (refuseWhileCommandRuns(m_state))
            return;
        // RowActions::rename sets this when the list needs renumbering afterwards.
        bool renumber = false;
        RowActions::rename(
            *m_model, currentRow(),
            [this](const QString& preset) -> std::optional<QString> {
                QInputDialog box(this);
                box.setObjectName(u"RenameBox"_s);
                box.setWindowTitle(Text::tr("重命名文件"));
                box.setLabelText(Text::tr("为此文件输入新的名称:"));
                box.setTextValue(preset);
                // Wide enough for a long name.
                box.resize(std::max(box.sizeHint().width(), fontMetrics().averageCharWidth() * 70),
                           box.sizeHint().height());
                return box.exec() == QDialog::Accepted ? std::optional<QString>(box.textValue()) : std::nullopt;
            },
            m_options.removeOrphans, renumber);
        // ORed in, so an earlier pending renumber is never cleared here.
        m_renumberPending = m_renumberPending || renumber;
        startSelectionTimer();
    });
    for (QAction* view : {a.view, a.tbView})
        connect(view, &QAction::triggered, this, [this] { viewCurrent(); });
    for (QAction* open : {a.open, a.tbOpen})
        connect(open, &QAction::triggered, this, [this] { openCurrent(); });
    for (QAction* explore : {a.exploreFolder, a.tbExploreFolder})
        connect(explore, &QAction::triggered, this, [this] { exploreCurrentFolder(); });
    for (QAction* openZip : {a.openZip, a.tbOpenZip})
        connect(openZip, &QAction::triggered, this, [this] { openCurrentArchive(); });
    for (QAction* openFolder : {a.openFolder, a.tbOpenFolder})
        connect(openFolder, &QAction::triggered, this, [this] { openCurrentFolder(); });
    for (QAction* properties : {a.properties, a.tbProperties})
        connect(properties, &QAction::triggered, this, [this] { showCurrentProperties(); });
    // Both copy commands do nothing without a current row.
    connect(a.copyName, &QAction::triggered, this, [this] {
        if (currentRow() >= 0)
            copyToClipboard(m_model->fullName(currentRow()));
    });
    connect(a.copyPath, &QAction::triggered, this, [this] {
        if (currentRow() >= 0)
            copyToClipboard(m_model->folderText(currentRow()));
    });
}

// Connects removing from the list, the help on selecting many files and the context menu itself.
void ResultsPage::connectListCommands()
{
    const ResultsActions& a = m_actions;
    for (QAction* remove : {a.removeMarked, a.tbRemove}) {
        connect(remove, &QAction::triggered, this, [this] {
            if (refuseWhileCommandRuns(m_state))
                return;
            // totalMarked may first mark the selected rows. Only when that still leaves zero rows
            // does the error show.
            if (totalMarked() == 0) {
                showError(Text::tr("没有文件被标记/选定来处理！"));
                return;
            }
            bool renumber = false;
            // Rows leave only the list, not the disk. removeOrphans and the renumber flag work as
            // in rename.
            ListMaintenance::removeMarked(*m_model, m_options.removeOrphans, renumber);
            m_renumberPending = m_renumberPending || renumber;
            // Refreshes the status line for the new row and mark counts.
            updateStatus();
        });
    }
    for (QAction* selectMany : {a.selectMany, a.tbSelectMany}) {
        connect(selectMany, &QAction::triggered, this, [] {
            // The help topic opens only when askSelectMany returns true.
            if (Marking::askSelectMany())
                showHelpTopic(u"FileReport"_s);
        });
    }
    // The commands whose work comes later: their entries exist, disabled.
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // beginSearch detaches the menu, so right-clicks during a search show nothing.
        if (!m_popupAttached)
            return;
        // Brings every entry's state up to date before showing the menu.
        updateListPopup();
        // The click position is in viewport coordinates and is mapped to the screen for exec.
        m_popup->exec(m_view->viewport()->mapToGlobal(at));
    });
}

// Adds a toolbar action with its caption. The name is also given to the tool button widget, which
// widgetForAction may not return, hence the check.
QAction* ResultsPage::addCommand(QToolBar* bar, const QString& name, const QString& caption, const QString& hint)
{
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    // An empty hint leaves the action without one.
    if (!hint.isEmpty())
        QtBridge::setHint(a, hint);
    if (QWidget* w = bar->widgetForAction(a))
        w->setObjectName(name);
    return a;
}
