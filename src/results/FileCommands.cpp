/*
 * Runs the results list's delete, move and link commands from the first question to the summary.
 * Each public entry refuses while another command runs, then holds a Running guard that raises a
 * program-state flag and puts the host in batch mode; startCommand takes the settings and counts
 * the marked rows. One marked row goes through its own chain of questions and then act, which
 * performs the work through the host and settles the Outcome. Several rows are confirmed as a
 * whole and handed to runBatch. settle turns each Outcome into log lines, counters and a queued
 * removal, while notDone feeds the Tally that summarize shows once the command ends.
 */
#include "results/FileCommands.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/CacheStore.h"
#include "engine/Checksums.h"
#include "log/Log.h"
#include "results/FileCommandParts.h"
#include "results/FileRemoval.h"
#include "results/ResultsModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace FileCommandParts;

// What a batch did and did not do, for its summary.
struct FileCommands::Tally
{
    // done counts rows that settle found gone, refused counts every notDone call, and notDone
    // keeps reasons to at most three entries.
    int done = 0;
    int refused = 0;
    QStringList reasons; // the first few, with their files
};

// One command from its first question to its end: the window's commands wait, the list keeps
// its numbers and order, and the status line is brought up to date at the end.
class FileCommands::Running
{
public:
    // The constructor raises the given flag (deleting or moving) and turns on the host's batch
    // mode; the destructor undoes both and refreshes the status line, so every early return of a
    // command still restores them.
    Running(FileCommands& commands, bool& flag) : m_commands(commands), m_flag(flag)
    {
        m_flag = true;
        m_commands.m_host.setBatch(true);
    }
    ~Running()
    {
        m_flag = false;
        m_commands.m_host.setBatch(false);
        m_commands.m_host.updateStatus();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    FileCommands& m_commands;
    bool& m_flag;
};

// Either flag means a command is running; the status line says so and the caller must return
// without acting.
bool refuseWhileCommandRuns(const ProgramState& state)
{
    if (!state.deleting && !state.moving)
        return false;
    setStatusAction(Text::tr("请等待当前命令结束"));
    return true;
}

FileCommands::FileCommands(ResultsModel& model, std::function<CommandSettings()> settings, ProgramState& state,
                           CacheStore& cache, CommandHost& host)
    : m_model(model), m_settingsNow(std::move(settings)), m_state(state), m_cache(cache), m_host(host),
      m_tally(std::make_unique<Tally>())
{}

FileCommands::~FileCommands() = default;

bool FileCommands::refuseWhileRunning() const
{
    return refuseWhileCommandRuns(m_state);
}

// Both abort flags are set whichever command runs; they are atomic because batch work reads them
// off the window thread.
void FileCommands::cancel()
{
    m_deleteAborted = true;
    m_moveAborted = true;
}

// Keep-at-least-one applies only in a duplicates list, and only with removeOrphans set.
bool FileCommands::keepsACopy() const
{
    return m_settings.removal.removeOrphans && m_model.listKind() == ListKind::Duplicates;
}

QList<ResultRow> FileCommands::keptCandidates(RowId id, const ResultRow& r, Action action) const
{
    // Unmarked rows first: they are the ones meant to stay.
    QList<ResultRow> unmarked;
    QList<ResultRow> marked;
    // Every other row of the set is a candidate except the row acted on; example: acting on A in
    // set {A marked, B marked, C unmarked} gives [C, B].
    for (int other : m_model.rowsOfSet(r.set)) {
        // A link needs a file of its own to point at.
        if (m_model.idOf(other) == id ||
            (action == Action::Link && (m_model.isMember(other) || m_model.row(other).type == folderType)))
            continue;
        (m_model.isMarked(other) ? marked : unmarked).append(m_model.row(other));
    }
    return unmarked + marked;
}

bool FileCommands::isProgramOrSystem(const ResultRow& r) const
{
    // The program masks are tried first; if matching them throws, the system-entry test alone
    // decides.
    try {
        return isProgramFile(r.fullPath, m_settings.warnings.programFileMasks) || isSystemEntry(r.fullPath, r.attributes);
    } catch (...) {
        return isSystemEntry(r.fullPath, r.attributes); // a malformed mask matches nothing
    }
}

int FileCommands::startCommand(const QList<int>& selectedRows)
{
    // The to-all answers of the read-only question hold for one command, as do the Trash
    // and move folders it found.
    m_readOnlyYesToAll = m_readOnlyNoToAll = false;
    m_settings = m_settingsNow();
    m_trash = std::make_unique<TrashFolders>();
    m_target.reset();
    *m_tally = Tally();
    // totalMarked falls back to the selected rows when none is marked; when it reports the
    // selection as cleared, the host's selection is cleared to match.
    const ResultsModel::Total total = m_model.totalMarked(selectedRows);
    if (total.selectionCleared)
        m_host.clearSelection();
    // With nothing to process the box is shown and 0 is returned, so the callers do nothing
    // further.
    if (total.marked == 0)
        showError(Text::tr("没有文件被标记/选定来处理！"));
    return total.marked;
}

// Builds the parenthesised line under a question; example: files 2, members 0, folders 1 with
// Trash on gives two parts joined by a comma inside one pair of parentheses, and all zeros give an
// empty string.
QString FileCommands::destinationLine(int files, int members, int folders) const
{
    QStringList parts;
    const bool recycle = m_settings.removal.useTrash;
    // One file: no count to give.
    if (files + members + folders == 1) {
        return folders   ? Text::tr("\n(空文件夹将被移除)")
               : members ? (recycle ? Text::tr("\n(压缩包成员将被删除，原压缩包移到回收站)")
                                    : Text::tr("\n(压缩包成员将被永久删除)"))
                         : (recycle ? Text::tr("\n(移到回收站)") : Text::tr("\n(将被永久删除)"));
    }
    if (files > 0)
        parts.append(recycle ? Text::tr("%n 个移到回收站", nullptr, files)
                             : Text::tr("%n 个将被永久删除", nullptr, files));
    if (members > 0)
        parts.append(recycle ? Text::tr("%n 个压缩包成员将被删除，原压缩包移到回收站", nullptr, members)
                             : Text::tr("%n 个压缩包成员将被永久删除", nullptr, members));
    if (folders > 0)
        parts.append(Text::tr("%n 个空文件夹将被移除", nullptr, folders));
    return parts.isEmpty() ? QString() : u"\n("_s + parts.join(Text::tr("，")) + u")"_s;
}

void FileCommands::deleteMarked(const QList<int>& selectedRows)
{
    if (refuseWhileRunning())
        return;
    // The deleting flag stays raised across the questions and the work alike.
    Running running(*this, m_state.deleting);
    const int count = startCommand(selectedRows);
    if (count == 1)
        deleteOne();
    else if (count > 1)
        deleteSeveral(count);
}

void FileCommands::deleteOne()
{
    const int row = m_model.firstMarked(0);
    const RowId id = m_model.idOf(row);
    const ResultRow r = m_model.row(row);
    const QString& name = r.fullPath;
    // An empty path leaves go false, so no question is asked and nothing is done.
    bool go = !name.isEmpty();
    bool asked = false;
    if (go && r.isProtected) {
        showError(Text::tr("此文件不能被删除，因为此搜索路径是被保护的！"));
        return;
    }
    // Archive members skip the program and read-only questions; their own question follows below.
    if (go && !r.isArchiveMember && isProgramOrSystem(r) && m_settings.warnings.programFiles) {
        asked = true;
        go = askWarning(about(name, Text::tr("此文件是程序或系统文件。你真的要删除它吗？")));
    }
    // clearRo is true only for a read-only file the person accepted or that was accepted with the
    // warning off; act passes it on so the bit is cleared before removal.
    bool clearRo = false;
    if (go && !asked && !r.isArchiveMember && r.attributes.contains(u'R')) {
        // asked becomes true only when the read-only box was really shown, so the every-file
        // question is skipped only then.
        asked = m_settings.warnings.readOnly;
        go = !m_settings.warnings.readOnly || askWarning(about(name, Text::tr("此文件只读。你真的要删除它吗？")));
        clearRo = go;
    }
    const bool isFolder = r.type == folderType;
    const QString where =
        destinationLine(r.isArchiveMember || isFolder ? 0 : 1, r.isArchiveMember ? 1 : 0, isFolder ? 1 : 0);
    // An archive member is asked about whenever the every-file or archive warning is on, even
    // after an earlier question.
    if (go && r.isArchiveMember) {
        go = !(m_settings.warnings.everyFile || m_settings.warnings.archive) ||
             askWarning(about(name, Text::tr("此文件存储在一个存档文件中。你仍然要删除它吗？") + where));
    } else if (go && isFolder) {
        go = !m_settings.warnings.everyFile || asked ||
             askWarning(about(name, Text::tr("你真的要移除此文件夹？") + where));
    } else if (go) {
        go = !m_settings.warnings.everyFile || asked ||
             askWarning(about(name, Text::tr("你真的要删除此文件？") + where));
    }
    if (go)
        act(id, Action::Delete, clearRo);
}

void FileCommands::deleteSeveral(int count)
{
    int files = 0;
    int members = 0;
    int folders = 0;
    int similar = 0; // pictures alike, not the same bytes
    for (int row = m_model.firstMarked(0); row >= 0; row = m_model.firstMarked(row + 1)) {
        // The bool adds 0 or 1; lookalikes among protected rows in a protected search are not
        // counted, as those rows are not deleted.
        similar += m_model.isLookalike(row) && !(m_model.isProtected(row) && m_state.protectedInSearch);
        // Protected rows are taken out of count; every other row is counted as exactly one of
        // member, folder or file.
        if (m_model.isProtected(row) && m_state.protectedInSearch)
            --count;
        else if (m_model.isMember(row))
            ++members;
        else if (m_model.row(row).type == folderType)
            ++folders;
        else
            ++files;
    }
    // Keep at least one: a set where nothing else stays (no row unmarked, none protected) keeps
    // its last copy.
    int staying = 0;
    // operator[] starts each set at false; a set stays false only when every row is marked and
    // none protected. Example: set 1 {marked, marked} and set 2 {marked, unmarked} give staying 1.
    if (keepsACopy()) {
        QHash<int, bool> keepsOne;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            bool& keeps = keepsOne[m_model.setOf(row)];
            keeps = keeps || !m_model.isMarked(row) || m_model.isProtected(row);
        }
        staying = int(std::count(keepsOne.begin(), keepsOne.end(), false));
    }
    // Kept copies come out of files first, then members, never folders; example: files 1, members
    // 3, staying 2 gives files 0 and members 2.
    const int stayingFiles = std::min(files, staying);
    files -= stayingFiles;
    members -= std::min(members, staying - stayingFiles);
    if (m_settings.warnings.wholeSet) {
        QString where = destinationLine(files, members, folders);
        const QString kept = Text::tr("%n 个作为组中最后的副本保留", nullptr, staying);
        if (staying > 0)
            where = where.isEmpty() ? u"\n("_s + kept + u")"_s : where.chopped(1) + Text::tr("，") + kept + u")"_s;
        const QString question = keepsACopy() ? Text::tr("总共 %n 个文件将被删除。你确定吗？", nullptr, count)
                                              : Text::tr("%n 个文件将被删除。你确定吗？", nullptr, count);
        // Pictures that only look alike are no copies: the person is told how many there are.
        if (similar > 0)
            where +=
                u"\n"_s + Text::tr("其中 %n 个是相似而不完全相同的图片 (保留的图片仍须与之相似)。", nullptr, similar);
        if (!askWarning(question + where))
            return;
    }
    // The archive question is asked even when the whole-set question is turned off.
    if (members > 0 && m_settings.warnings.archive &&
        !askWarning(Text::tr("至少有一个选定的文件存储在一个存档文件中。你要继续吗？")))
        return;
    // The progress maximum is count, which already leaves out protected rows.
    m_host.beginProgress(count);
    runBatch(Action::Delete);
    m_host.endProgress();
    summarize(Action::Delete);
}

bool FileCommands::readOnlyInBatch(const QString& text, bool& abort)
{
    // Going ahead without a box happens when the warning is off and no no-to-all was given, or
    // after a yes-to-all; a no-to-all answers no without asking.
    bool go = (!m_settings.warnings.readOnly && !m_readOnlyNoToAll) || m_readOnlyYesToAll;
    if (!go && !m_readOnlyNoToAll) {
        const QStringList buttons = {Text::tr("是(&Y)"), Text::tr("否(&N)"), Text::tr("取消"), Text::tr("全部否(&O)"),
                                     Text::tr("全部是(&A)")};
        // The chosen index is cast to ReadOnlyAnswer, so the buttons must stay in the enum's
        // order.
        switch (ReadOnlyAnswer(Prompter::current().choose(Prompter::Kind::Warning, text, buttons,
                                                          int(ReadOnlyAnswer::Cancel)))) {
        case ReadOnlyAnswer::Yes:
            go = true;
            break;
        case ReadOnlyAnswer::No:
            break;
        case ReadOnlyAnswer::Cancel:
            abort = true;
            break;
        case ReadOnlyAnswer::NoToAll:
            m_readOnlyNoToAll = true;
            break;
        case ReadOnlyAnswer::YesToAll:
            go = true;
            m_readOnlyYesToAll = true;
            break;
        }
    }
    return go;
}

bool FileCommands::openTarget(const QString& folder)
{
    // The open target is reused while the path is the same; startCommand clears it for each
    // command.
    if (m_target && m_target->path() == folder)
        return true;
    // A folder typed that does not exist yet is made, as the shell's move would.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        showError(Text::tr("无法创建文件夹！") + folder);
        return false;
    }
    // TargetFolder reports a failed open through isOpen and error rather than by throwing.
    m_target = std::make_unique<TargetFolder>(folder);
    if (!m_target->isOpen()) {
        showError(Text::tr("无法移动文件到 ") + m_target->error());
        return false;
    }
    return true;
}

void FileCommands::moveMarked(const QList<int>& selectedRows)
{
    if (refuseWhileRunning())
        return;
    // The lambda scopes the first guard, so its flag drops and the status refreshes before the
    // move itself takes a new guard.
    const int count = [&] {
        // Only the questions before the folder is chosen hold the window; a batch of moves
        // leaves it free.
        Running running(*this, m_state.deleting);
        return startCommand(selectedRows);
    }();
    if (count == 1) {
        Running running(*this, m_state.deleting);
        moveOne();
    } else if (count > 1) {
        // A batch of moves raises moving instead of deleting, so the window stays free while it
        // runs.
        Running running(*this, m_state.moving);
        moveSeveral();
    }
}

void FileCommands::moveOne()
{
    const int row = m_model.firstMarked(0);
    const RowId id = m_model.idOf(row);
    const ResultRow r = m_model.row(row);
    const QString& name = r.fullPath;
    bool go = !name.isEmpty();
    bool asked = false;
    // Archive members are refused with a box before any other question.
    if (r.isArchiveMember) {
        showError(about(name, Text::tr("不支持从存档文件中移动！")));
        go = false;
    }
    if (go && isProgramOrSystem(r) && m_settings.warnings.programFiles) {
        asked = true;
        go = askWarning(about(name, Text::tr("此文件是程序或系统文件。你真的要移动它吗？")));
    }
    bool clearRo = false;
    if (go && !asked && r.attributes.contains(u'R')) {
        asked = m_settings.warnings.readOnly;
        go = !m_settings.warnings.readOnly || askWarning(about(name, Text::tr("此文件只读。你真的要移动它吗？")));
        clearRo = go;
    }
    // The every-file question is asked only when no earlier box was shown.
    if (go && m_settings.warnings.everyFile && !asked)
        go = askWarning(about(name, Text::tr("你真的要移动此文件？")));
    if (go) {
        // An empty folder means the choice was cancelled; true lets the chooser offer to create
        // one.
        const QString folder = m_host.chooseMoveFolder(true);
        if (!folder.isEmpty() && openTarget(folder))
            act(id, Action::Move, clearRo);
    }
}

void FileCommands::moveSeveral()
{
    if (m_settings.warnings.wholeSet &&
        !askWarning(Text::tr("%n 个文件将被移动。你确定吗？", nullptr, m_model.markedCount())))
        return;
    bool members = false;
    // The scan stops at the first archive member; one is enough for the question.
    for (int row = m_model.firstMarked(0); row >= 0 && !members; row = m_model.firstMarked(row + 1))
        members = m_model.isMember(row);
    if (members && !askWarning(Text::tr("不支持从存档文件中移动。你要移动其它文件吗？")))
        return;
    const QString folder = m_host.chooseMoveFolder(false);
    if (folder.isEmpty() || !openTarget(folder))
        return;
    runBatch(Action::Move);
    summarize(Action::Move);
}

int FileCommands::refuseLinksWithoutSource()
{
    int refused = 0;
    // markedIds is taken as a list of ids first, so unmarking rows inside the loop does not
    // disturb the walk.
    for (const RowId id : m_model.markedIds()) {
        const int row = m_model.rowOf(id);
        const ResultRow r = m_model.row(row);
        // Protected rows, members and folders are not refused here; linkMarked counts them out
        // itself.
        if (r.isProtected || r.isArchiveMember || r.type == folderType)
            continue;
        if (!keptCandidates(id, r, Action::Link).isEmpty())
            continue;
        m_model.unmarkItem(row);
        notDone(r, Action::Link, Text::tr("此组没有另一个磁盘上的文件可以链接 (其它副本都在存档文件中)"));
        ++refused;
    }
    return refused;
}

void FileCommands::linkMarked(LinkKind kind, const QList<int>& selectedRows)
{
    if (refuseWhileRunning())
        return;
    Running running(*this, m_state.deleting);
    int count = startCommand(selectedRows);
    if (count == 0)
        return;
    // Example: 5 marked, 1 refused here, then 1 protected and 1 member skipped in the loop gives
    // count 2 and members true.
    count -= refuseLinksWithoutSource();
    bool members = false;
    for (int row = m_model.firstMarked(0); row >= 0; row = m_model.firstMarked(row + 1)) {
        const bool skipped = m_model.isProtected(row) || m_model.isMember(row);
        members = members || (m_model.isMember(row) && !m_model.isProtected(row));
        count -= skipped ? 1 : 0;
    }
    // With nothing left to link and no member to warn about, the summary still reports any rows
    // refused above.
    if (count <= 0 && !members) {
        summarize(Action::Link);
        return;
    }
    const QString question = kind == LinkKind::Hard
                                 ? Text::tr("总共 %n 个文件将被替换为硬链接。你确定吗？", nullptr, count)
                                 : Text::tr("总共 %n 个文件将被替换为reflink 副本。你确定吗？", nullptr, count);
    if (m_settings.warnings.wholeSet && !askWarning(question))
        return;
    if (members && !askWarning(Text::tr("存档文件中的文件不能被替换为链接。你要替换其它文件吗？")))
        return;
    m_host.beginProgress(count);
    runBatch(Action::Link, kind);
    m_host.endProgress();
    summarize(Action::Link);
}

bool FileCommands::act(RowId id, Action action, bool clearRo, LinkKind linkKind)
{
    // The row is found again by id, because the list may have changed during the questions.
    const int row = m_model.rowOf(id);
    if (row < 0)
        return false; // the row left the list meanwhile: nothing to act on
    const ResultRow r = m_model.row(row);
    // The kept candidates are read on the window thread, before the work leaves it.
    const QList<ResultRow> kept = keptCandidates(id, r, action);
    Outcome outcome;
    m_host.runWork([&] { outcome = perform(r, kept, action, clearRo, linkKind); });
    const bool done = settle(id, r, action, outcome, false, linkKind);
    // A single act flushes at once, so its row leaves the list right away rather than in a later
    // bunch.
    flushLeaving();
    return done;
}

bool FileCommands::settle(RowId id, const ResultRow& r, Action action, const Outcome& outcome, bool inBatch,
                          LinkKind linkKind)
{
    const bool isFolder = r.type == folderType;
    // Anything but Proven or Gone is refused before the read-only and done checks are looked at.
    if (outcome.proof.verdict != Proof::Proven && outcome.proof.verdict != Proof::Gone)
        return refuse(r, action, outcome.proof, inBatch);
    if (outcome.readOnlyFailed) {
        const QString text = Text::tr("无法修改此文件的只读属性。它不会被删除！");
        notDone(r, action, text);
        if (!inBatch)
            showError(about(r.fullPath, text));
        return false;
    }
    if (!outcome.done) {
        // A batch said what it had to while it ran.
        notDone(r, action, outcome.error);
        if (inBatch)
            return false;
        const bool recycle = m_settings.removal.useTrash;
        if (r.isArchiveMember) {
            logDebug(Text::tr("ZIP 错误"), r.fullPath + Text::tr("   原因: ") + outcome.error);
            showError(Text::tr("无法从存档文件中删除文件！"));
        } else if (action == Action::Link) {
            logDebug(Text::tr("异常"), r.fullPath + Text::tr("   原因: ") + outcome.error);
            showError(about(r.fullPath, Text::tr("无法用链接替换此文件: ") + outcome.error));
        } else if (action == Action::Move) {
            logDebug(Text::tr("异常"), Text::tr("无法移动文件 ") + r.fullPath + Text::tr("   原因: ") + outcome.error);
            showError(Text::tr("无法移动文件 ") + r.fullPath);
        } else if (!isFolder) {
            const QString text =
                (recycle ? Text::tr("无法移动文件到回收站: ") : Text::tr("无法删除文件 ")) + r.fullPath;
            logDebug(Text::tr("异常"), text + Text::tr("   原因: ") + outcome.error);
            showError(text);
        }
        return false;
    }
    // The log says what was done, once it was.
    if (outcome.proof.verdict == Proof::Gone)
        logOperation(Text::tr("文件已被另外程序删除"), r.fullPath);
    else if (action == Action::Move)
        logOperation(Text::tr("移动"),
                     r.fullPath + u" --> "_s + (outcome.movedTo.isEmpty() ? m_target->path() : outcome.movedTo));
    else if (action == Action::Link)
        logOperation(linkKind == LinkKind::Hard ? Text::tr("硬链接") : u"reflink"_s, r.fullPath);
    else
        logOperation(isFolder ? Text::tr("移动文件夹") : Text::tr("删除"), r.fullPath);
    if (outcome.archiveErased) {
        logOperation(Text::tr("移动文件夹"), r.archive);
        m_host.fileRemoved(r.archive);
    }
    if (outcome.folderRemoved)
        logOperation(Text::tr("移动文件夹"), folderOf(r.isArchiveMember ? r.archive : r.fullPath));
    // A link leaves a file at the same path, so the host is not told the path was removed.
    if (action != Action::Link)
        m_host.fileRemoved(r.fullPath);
    ++m_tally->done;
    // A single move keeps the checksum cache as it is, as the counters do. A replaced file
    // leaves the list as a deleted one does.
    const bool counted = action != Action::Move;
    leaveList(id, r, counted, counted || inBatch, outcome.freed);
    return true;
}

void FileCommands::notDone(const ResultRow& r, Action action, const QString& reason)
{
    const QString label = action == Action::Delete ? Text::tr("未删除")
                          : action == Action::Move ? Text::tr("未移动")
                                                   : Text::tr("未替换");
    // Newlines become spaces so each log entry and each summary reason stays on one line.
    QString flat = reason;
    flat.replace(u'\n', u' ');
    logOperation(label, r.fullPath + Text::tr("   原因: ") + flat);
    ++m_tally->refused;
    if (m_tally->reasons.size() < 3)
        m_tally->reasons.append(r.fullPath + u"\n    "_s + flat);
}

bool FileCommands::refuse(const ResultRow& r, Action action, const Proof& proof, bool inBatch)
{
    QString text;
    // A folder that could not be held, or an archive that could not be read, is no change of the
    // file: the reason says what it is.
    const bool folderOnly = proof.verdict == Proof::Changed && !proof.reason.isEmpty();
    const bool moving = action == Action::Move;
    if (folderOnly)
        text = proof.reason + (moving ? Text::tr("\n此文件不会被移动！") : Text::tr("\n此文件不会被删除！"));
    else if (proof.verdict == Proof::Changed)
        text = moving ? Text::tr("此文件在搜索后已被修改，不会被移动！")
                      : Text::tr("此文件在搜索后已被修改，不会被删除！");
    else
        text = Text::tr("无法证明保留的副本与此文件完全相同。它不会被删除！");
    QString logged = text;
    // Otherwise the reason goes only into the log, after the shown text.
    if (!folderOnly && !proof.reason.isEmpty())
        logged += u" "_s + proof.reason;
    notDone(r, action, logged);
    if (!inBatch)
        showError(about(r.fullPath, text));
    return false;
}

void FileCommands::summarize(Action action)
{
    const Tally& t = *m_tally;
    // With nothing refused, no summary box is shown at all.
    if (t.refused == 0)
        return;
    const QString counts = action == Action::Delete ? Text::tr("已删除 %1 个文件，%2 个文件未被删除:\n\n")
                           : action == Action::Move ? Text::tr("已移动 %1 个文件，%2 个文件未被移动:\n\n")
                                                    : Text::tr("已替换 %1 个文件，%2 个文件未被替换:\n\n");
    QString text = counts.arg(t.done).arg(t.refused) + t.reasons.join(u"\n\n"_s);
    // The ellipsis marks refused rows beyond the three reasons kept.
    if (t.refused > t.reasons.size())
        text += Text::tr("\n\n……");
    // Button index 1 is the log button; 0 is both the first button and the value passed last.
    if (Prompter::current().choose(Prompter::Kind::Warning, text, {Text::tr("确定"), Text::tr("查看日志")}, 0) == 1)
        m_host.showLog();
}

void FileCommands::unmark(RowId id)
{
    // A row that has left the list gives a negative index and is ignored.
    const int row = m_model.rowOf(id);
    if (row >= 0)
        m_model.unmarkItem(row);
}

void FileCommands::leaveList(RowId id, const ResultRow& r, bool deleted, bool forgetCache, int64_t freed)
{
    if (deleted) {
        ++m_state.deletedFileCount;
        m_state.freedByteCount += freed;
    }
    // Archive members have no checksum of their own to forget.
    if (forgetCache && !r.isArchiveMember)
        forgetCachedChecksum(r);
    // The id is only queued; the row leaves the list when flushLeaving runs.
    m_leaving.append(id);
}

void FileCommands::flushLeaving()
{
    if (m_leaving.isEmpty())
        return;
    // In one step, keep-at-least-one applied once to every set that lost a row.
    if (m_model.removeIds(std::exchange(m_leaving, {}), m_settings.removal.removeOrphans).gap)
        m_host.setRenumberPending();
}

void FileCommands::forgetCachedChecksum(const ResultRow& r)
{
    // Without an on-disk cache there is nothing to forget.
    if (!m_cache.onDisk())
        return;
    // The key is built from the row's recorded path, size, times and inode, so it matches only the
    // entry cached for that exact state of the file.
    m_cache.dict().remove(cacheKey(r.fullPath, r.size, r.mtimeNs, r.inode, r.ctimeNs));
}
