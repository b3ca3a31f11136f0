#include "results/FileCommands.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "engine/CacheStore.h"
#include "engine/Checksums.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/FileRemoval.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"
#include "results/ZipMembers.h"

#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString folderType = u"[folder]"_s;

QString about(const QString& name, const QString& text)
{
    return name + u"\r\n\n"_s + text;
}

// Gives the owner write permission, as clearing the read-only attribute does; through the
// held folder, to the listed file only.
bool clearReadOnly(const HeldFile& file)
{
    switch (file.state()) {
    case FileState::Gone:
        return true;
    case FileState::Changed:
        return false;
    case FileState::Unchanged:
        break;
    }
    QString error;
    const UniqueFd fd = file.openForReading(&error);
    struct stat st
    {
    };
    if (fd)
        return ::fstat(fd.get(), &st) == 0 && ::fchmod(fd.get(), st.st_mode | S_IWUSR) == 0;
    // Not even readable by its owner: changed by name, the name checked just before.
    return ::fstatat(file.folder(), file.name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           ::fchmodat(file.folder(), file.name().constData(), st.st_mode | S_IWUSR, 0) == 0;
}

// The link count now: a name removed frees the data only when it was the last.
nlink_t linksOf(const HeldFile& file)
{
    struct stat st
    {
    };
    return file.isOpen() && ::fstatat(file.folder(), file.name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
               ? st.st_nlink
               : 0;
}

} // namespace

// What the work off the window thread found and did for one row.
struct FileCommands::Outcome
{
    Proof proof;
    bool readOnlyFailed = false;
    bool done = false;          // the file is gone from where it was
    QString error;              // the removal failed with this
    QString movedTo;            // a move's new path
    int64_t freed = 0;          // bytes really freed
    int remainingMembers = -1;  // an archive's members after one was deleted
    bool folderRemoved = false; // the file's folder was left empty and removed
};

// Archive members of a batch, proven and waiting: each archive is rewritten once for all of
// its members when the batch is done.
struct FileCommands::PendingMembers
{
    struct Member
    {
        ResultRow row;
        Proof proof;
    };
    std::map<QString, std::vector<Member>> byArchive;
    QSet<QString> paths; // no longer a copy that stays
};

FileCommands::FileCommands(ResultsModel& model, const Options& options, ProgramState& state, CacheStore& cache,
                           CommandHost& host)
    : m_model(model), m_options(options), m_state(state), m_cache(cache), m_host(host),
      m_pending(std::make_unique<PendingMembers>())
{}

FileCommands::~FileCommands() = default;

bool FileCommands::keepsACopy() const
{
    return m_options.CB_orphans && m_model.listKind() == ListKind::Duplicates;
}

QList<ResultRow> FileCommands::keptCandidates(int row, const ResultRow& r) const
{
    // Unmarked rows first: they are the ones meant to stay.
    QList<ResultRow> unmarked;
    QList<ResultRow> marked;
    for (int other : m_model.rowsOfSet(r.set)) {
        if (other == row)
            continue;
        ResultRow candidate = m_model.row(other);
        // A member waiting for its archive's rewrite is as good as gone.
        if (!m_pending->paths.contains(candidate.full))
            (m_model.isMarked(other) ? marked : unmarked).append(std::move(candidate));
    }
    return unmarked + marked;
}

bool FileCommands::isProgramOrSystem(const ResultRow& r) const
{
    try {
        return isProgramFile(r.full, m_options.ProgramFiles) || isSystemEntry(r.full, r.attr);
    } catch (...) {
        return isSystemEntry(r.full, r.attr); // a malformed mask matches nothing
    }
}

int FileCommands::startCommand(const QList<int>& selectedRows)
{
    // The to-all answers of the read-only question hold for one command, as do the Trash
    // and move folders it found.
    m_readOnlyYesToAll = m_readOnlyNoToAll = false;
    m_trash = std::make_unique<TrashFolders>();
    m_target.reset();
    const ResultsModel::Total total = m_model.totalMarked(selectedRows);
    if (total.selectionCleared)
        m_host.clearSelection();
    if (total.marked == 0)
        showError(u"没有文件被标记/选定来处理！"_s);
    return total.marked;
}

void FileCommands::deleteMarked(const QList<int>& selectedRows)
{
    const int count = startCommand(selectedRows);
    if (count == 0)
        return;
    if (count > 1) {
        deleteSeveral(count);
        return;
    }
    const int row = m_model.firstMarked(0);
    const ResultRow r = m_model.row(row);
    const QString& name = r.full;
    bool go = !name.isEmpty();
    bool asked = false;
    if (go && r.prot) {
        showError(u"此文件不能被删除，因为此搜索路径是被保护的！"_s);
        return;
    }
    if (go && !r.izip && isProgramOrSystem(r) && m_options.CB_warnprogram) {
        asked = true;
        go = askWarning(about(name, u"此文件是程序或系统文件。你真的要删除它吗？"_s));
    }
    bool clearRo = false;
    if (go && !asked && !r.izip && r.attr.contains(u'R')) {
        asked = m_options.CB_warnreadonly;
        go = !m_options.CB_warnreadonly || askWarning(about(name, u"此文件只读。你真的要删除它吗？"_s));
        clearRo = go;
    }
    if (go && r.izip) {
        go = !(m_options.CB_warndelete || m_options.CB_warnzip) ||
             askWarning(about(name, u"此文件存储在一个存档文件中。你仍然要删除它吗？"_s));
    } else if (go && r.type == folderType) {
        go = !m_options.CB_warndelete || asked || askWarning(about(name, u"你真的要移除此文件夹？"_s));
    } else if (go) {
        go = !m_options.CB_warndelete || asked || askWarning(about(name, u"你真的要删除此文件？"_s));
    }
    if (go) {
        if (r.type != folderType)
            logOperation(u"删除"_s, name);
        const bool ok = act(row, r, Action::Delete, clearRo, false);
        if (!ok && r.izip)
            showError(u"无法从存档文件中删除文件！"_s);
    }
    m_host.updateStatus();
}

void FileCommands::deleteSeveral(int count)
{
    if (m_state.protectedInSearch) {
        for (int row = m_model.firstMarked(0); row >= 0; row = m_model.firstMarked(row + 1))
            count -= m_model.isProtected(row) ? 1 : 0;
    }
    if (m_options.CB_warnmulti) {
        const QString prefix = keepsACopy() ? u"总共 "_s : QString();
        if (!askWarning(prefix + QString::number(count) + u" 个文件将被删除。你确定吗？"_s)) {
            m_host.updateStatus();
            return;
        }
    }
    bool members = false;
    for (int row = m_model.firstMarked(0); row >= 0 && !members; row = m_model.firstMarked(row + 1))
        members = m_model.row(row).izip && !m_model.isProtected(row);
    if (members && m_options.CB_warnzip && !askWarning(u"至少有一个选定的文件存储在一个存档文件中。你要继续吗？"_s))
        return;
    int progress = 0;
    m_deleteAborted = false;
    m_host.beginProgress(count);
    m_state.deleting = true;
    m_host.setBatch(true);
    for (int row = m_model.firstMarked(0); row >= 0 && !m_deleteAborted; row = m_model.firstMarked(row - 1))
        deleteRowInBatch(row, progress);
    deletePendingMembers();
    m_state.deleting = false;
    m_host.setBatch(false);
    m_host.endProgress();
    // An old Cancel must not stop a later archive update.
    m_deleteAborted = false;
    m_host.updateStatus();
}

bool FileCommands::readOnlyInBatch(const QString& text, bool& abort)
{
    bool go = (!m_options.CB_warnreadonly && !m_readOnlyNoToAll) || m_readOnlyYesToAll;
    if (!go && !m_readOnlyNoToAll) {
        switch (m_host.askReadOnly(text)) {
        case CommandHost::ReadOnlyAnswer::Yes:
            go = true;
            break;
        case CommandHost::ReadOnlyAnswer::No:
            break;
        case CommandHost::ReadOnlyAnswer::Cancel:
            abort = true;
            break;
        case CommandHost::ReadOnlyAnswer::NoToAll:
            m_readOnlyNoToAll = true;
            break;
        case CommandHost::ReadOnlyAnswer::YesToAll:
            go = true;
            m_readOnlyYesToAll = true;
            break;
        }
    }
    return go;
}

void FileCommands::deleteRowInBatch(int row, int& progress)
{
    if (m_deleteAborted)
        return;
    const ResultRow r = m_model.row(row);
    const QString& name = r.full;
    bool go = !name.isEmpty();
    bool clearRo = false;
    if (r.prot) {
        m_model.unmarkItem(row);
        go = false;
    } else if (!r.izip && r.attr.contains(u'R')) {
        bool abort = false;
        go = readOnlyInBatch(about(name, u"此文件只读。你真的要删除它吗？"_s), abort);
        if (abort)
            m_deleteAborted = true;
        clearRo = go;
        if (!go)
            m_model.unmarkItem(row);
    }
    if (go) {
        m_host.showProgress(progress, shortenPath(name, 60));
        logOperation(u"删除"_s, name);
        if (!(r.izip ? proveMemberInBatch(row, r) : act(row, r, Action::Delete, clearRo, true)))
            m_model.unmarkItem(row);
    }
    ++progress;
    m_host.showProgress(progress, QString());
    m_host.pause(10);
    if (m_host.cancelRequested())
        m_deleteAborted = true;
}

void FileCommands::moveMarked(const QList<int>& selectedRows)
{
    const int count = startCommand(selectedRows);
    if (count == 0)
        return;
    if (count > 1) {
        moveSeveral();
        return;
    }
    const int row = m_model.firstMarked(0);
    const ResultRow r = m_model.row(row);
    const QString& name = r.full;
    bool go = !name.isEmpty();
    bool asked = false;
    if (r.izip) {
        showError(about(name, u"不支持从存档文件中移动！"_s));
        go = false;
    }
    if (go && isProgramOrSystem(r) && m_options.CB_warnprogram) {
        asked = true;
        go = askWarning(about(name, u"此文件是程序或系统文件。你真的要移动它吗？"_s));
    }
    bool clearRo = false;
    if (go && !asked && r.attr.contains(u'R')) {
        asked = m_options.CB_warnreadonly;
        go = !m_options.CB_warnreadonly || askWarning(about(name, u"此文件只读。你真的要移动它吗？"_s));
        clearRo = go;
    }
    if (go && m_options.CB_warndelete && !asked)
        go = askWarning(about(name, u"你真的要移动此文件？"_s));
    if (go) {
        const QString folder = m_host.chooseMoveFolder(true);
        if (!folder.isEmpty()) {
            logOperation(u"移动"_s, name + u" --> "_s + folder);
            act(row, r, Action::Move, clearRo, false, folder);
        }
    }
    m_host.updateStatus();
}

void FileCommands::moveSeveral()
{
    if (m_options.CB_warnmulti &&
        !askWarning(QString::number(m_model.markedCount()) + u" 个文件将被移动。你确定吗？"_s)) {
        m_host.updateStatus();
        return;
    }
    bool members = false;
    for (int row = m_model.firstMarked(0); row >= 0 && !members; row = m_model.firstMarked(row + 1))
        members = m_model.row(row).izip;
    if (members && !askWarning(u"不支持从存档文件中移动。你要移动其它文件吗？"_s))
        return;
    const QString folder = m_host.chooseMoveFolder(false);
    if (!folder.isEmpty()) {
        m_moveAborted = false;
        // Moving off the window thread: no search or delete may start in the middle of it.
        m_state.deleting = true;
        m_host.setBatch(true);
        for (int row = m_model.firstMarked(0); row >= 0 && !m_moveAborted; row = m_model.firstMarked(row - 1))
            moveRowInBatch(row, folder);
        m_state.deleting = false;
        m_host.setBatch(false);
    }
    m_host.updateStatus();
}

void FileCommands::moveRowInBatch(int row, const QString& folder)
{
    const ResultRow r = m_model.row(row);
    const QString& name = r.full;
    bool go = !name.isEmpty() && !r.izip;
    bool clearRo = false;
    if (go && r.attr.contains(u'R')) {
        go = readOnlyInBatch(about(name, u"此文件只读。你真的要移动它吗？"_s), m_moveAborted);
        clearRo = go;
    }
    if (go) {
        logOperation(u"移动"_s, name + u" --> "_s + folder);
        go = act(row, r, Action::Move, clearRo, true, folder);
    }
    if (!go)
        m_model.unmarkItem(row);
}

void FileCommands::linkMarked(LinkKind kind, const QList<int>& selectedRows)
{
    int count = startCommand(selectedRows);
    if (count == 0)
        return;
    bool members = false;
    for (int row = m_model.firstMarked(0); row >= 0; row = m_model.firstMarked(row + 1)) {
        const bool skipped = m_model.isProtected(row) || m_model.row(row).izip;
        members = members || (m_model.row(row).izip && !m_model.isProtected(row));
        count -= skipped ? 1 : 0;
    }
    const QString what = kind == LinkKind::Hard ? u"硬链接"_s : u"reflink 副本"_s;
    if (m_options.CB_warnmulti &&
        !askWarning(u"总共 "_s + QString::number(count) + u" 个文件将被替换为"_s + what + u"。你确定吗？"_s)) {
        m_host.updateStatus();
        return;
    }
    if (members && !askWarning(u"存档文件中的文件不能被替换为链接。你要替换其它文件吗？"_s))
        return;
    int progress = 0;
    m_deleteAborted = false;
    m_host.beginProgress(count);
    m_state.deleting = true;
    m_host.setBatch(true);
    for (int row = m_model.firstMarked(0); row >= 0 && !m_deleteAborted; row = m_model.firstMarked(row - 1)) {
        linkRowInBatch(row, kind);
        m_host.showProgress(++progress, QString());
        m_host.pause(10);
        if (m_host.cancelRequested())
            m_deleteAborted = true;
    }
    m_state.deleting = false;
    m_host.setBatch(false);
    m_host.endProgress();
    m_deleteAborted = false;
    m_host.updateStatus();
}

void FileCommands::linkRowInBatch(int row, LinkKind kind)
{
    const ResultRow r = m_model.row(row);
    bool go = !r.full.isEmpty() && !r.prot && !r.izip && r.type != folderType;
    bool clearRo = false;
    if (go && r.attr.contains(u'R')) {
        bool abort = false;
        go = readOnlyInBatch(about(r.full, u"此文件只读。你真的要删除它吗？"_s), abort);
        clearRo = go;
        if (abort)
            m_deleteAborted = true;
    }
    if (go) {
        m_host.showProgress(0, shortenPath(r.full, 60));
        logOperation(kind == LinkKind::Hard ? u"硬链接"_s : u"reflink"_s, r.full);
        go = act(row, r, Action::Link, clearRo, true, QString(), kind);
    }
    if (!go)
        m_model.unmarkItem(row);
}

bool FileCommands::act(int row, const ResultRow& r, Action action, bool clearRo, bool inBatch, const QString& folder,
                       LinkKind linkKind)
{
    const bool isFolder = r.type == folderType;
    const QList<ResultRow> kept = keptCandidates(row, r);
    // A link needs its target proven whatever keep-at-least-one says.
    const bool needCopy = !isFolder && ((action == Action::Delete && keepsACopy()) || action == Action::Link);
    const bool recycle = m_options.CB_recycle;
    Outcome outcome;
    // Nothing else may start while the file is read or moved off the window thread.
    const bool alone = !m_state.deleting;
    if (alone) {
        m_state.deleting = true;
        m_host.setBatch(true);
    }
    if (action == Action::Move && (!m_target || m_target->path() != folder))
        m_target = std::make_unique<TargetFolder>(folder);
    m_host.runWork([&] {
        // Every act goes through the folders its proof held; a folder of an empty-items list
        // goes only while rmdir finds it empty.
        outcome.proof = proveRemoval(r, kept, needCopy);
        const HeldFile& file = outcome.proof.file;
        if (outcome.proof.verdict == Proof::Gone) {
            outcome.done = true;
            outcome.freed = r.dsiz;
            return;
        }
        if (outcome.proof.verdict != Proof::Proven)
            return;
        if (clearRo && !clearReadOnly(file)) {
            outcome.readOnlyFailed = true;
            return;
        }
        if (isFolder) {
            const Result<void> removed = removeEmptyFolder(file);
            outcome.done = removed.ok();
            outcome.error = removed.error();
            return;
        }
        if (r.izip) {
            const Result<ArchiveRewrite> rewrite =
                deleteMembers(archiveAt(file), {memberOf(r).member}, &m_deleteAborted, m_options.CB_emptyfolders,
                              outcome.proof.archiveStamp);
            const MemberDeletion* deletion = rewrite ? &rewrite->members.first() : nullptr;
            outcome.done = deletion && deletion->outcome == MemberDeletion::Outcome::Deleted;
            outcome.error = !rewrite ? rewrite.error() : outcome.done ? QString() : deletion->reason;
            outcome.remainingMembers = outcome.done ? rewrite->left : -1;
            return;
        }
        const nlink_t links = linksOf(file);
        if (action == Action::Link) {
            const Result<void> linked =
                outcome.proof.keptIsSameFile ? Result<void>() : replaceWithLink(file, outcome.proof.kept, linkKind);
            outcome.done = linked.ok();
            outcome.error = linked.error();
            outcome.freed = links > 1 || outcome.proof.keptIsSameFile ? 0 : r.dsiz;
            return;
        }
        if (action == Action::Move) {
            const Result<QString> moved = moveFileInto(file, *m_target);
            outcome.done = moved.ok();
            outcome.error = moved.error();
            outcome.movedTo = moved.ok() ? *moved : QString();
        } else {
            const Result<void> removed = recycle ? m_trash->trash(file) : removeFile(file);
            outcome.done = removed.ok();
            outcome.error = removed.error();
            outcome.freed = links > 1 ? 0 : r.dsiz;
        }
        if (outcome.done && m_options.CB_emptyfolders)
            outcome.folderRemoved = removeFolderIfEmpty(file);
    });
    if (alone) {
        m_state.deleting = false;
        m_host.setBatch(false);
    }

    if (outcome.proof.verdict != Proof::Proven && outcome.proof.verdict != Proof::Gone)
        return refuse(r, action, outcome.proof, inBatch);
    if (outcome.readOnlyFailed) {
        showError(about(r.full, u"无法修改此文件的只读属性。它不会被删除！"_s));
        return false;
    }
    if (!outcome.done) {
        if (r.izip) {
            logDebug(u"ZIP 错误"_s, r.full + u"   原因: "_s + outcome.error);
        } else if (action == Action::Link) {
            logDebug(u"异常"_s, r.full + u"   原因: "_s + outcome.error);
            showError(about(r.full, u"无法用链接替换此文件: "_s + outcome.error));
        } else if (action == Action::Move) {
            logDebug(u"异常"_s, u"无法移动文件 "_s + r.full);
            showError(u"无法移动文件 "_s + r.full);
            m_moveAborted = true; // a failed move ends the whole command
        } else if (!isFolder) {
            const QString text = (recycle ? u"无法移动文件到回收站: "_s : u"无法删除文件 "_s) + r.full;
            logDebug(u"异常"_s, text);
            showError(text);
            if (m_state.deleting && !recycle && askWarning(u"你要终止删除操作吗？"_s))
                m_deleteAborted = true;
        }
        return false;
    }
    if (action == Action::Delete) {
        m_lastDeleted = r.full;
        if (r.izip) {
            if (outcome.remainingMembers == 0 && m_options.CB_emptyfolders) {
                logOperation(u"移动文件夹"_s, r.archive);
                m_host.fileRemoved(r.archive);
            }
            m_host.pause(20);
        }
    }
    if (outcome.folderRemoved)
        logOperation(u"移动文件夹"_s, folderOf(r.full));
    if (action != Action::Link)
        m_host.fileRemoved(r.full);
    // A single move keeps the checksum cache as it is, as the counters do. A replaced file
    // leaves the list as a deleted one does.
    const bool counted = action != Action::Move;
    leaveList(row, r, counted, counted || inBatch, outcome.freed);
    return true;
}

bool FileCommands::refuse(const ResultRow& r, Action action, const Proof& proof, bool inBatch)
{
    QString text;
    // A folder that could not be held, or an archive that could not be read, is no change of the
    // file: the reason says what it is.
    const bool folderOnly = proof.verdict == Proof::Changed && !proof.reason.isEmpty();
    if (folderOnly)
        text = proof.reason + (action == Action::Delete ? u"\n此文件不会被删除！"_s : u"\n此文件不会被移动！"_s);
    else if (proof.verdict == Proof::Changed)
        text = action == Action::Delete ? u"此文件在搜索后已被修改，不会被删除！"_s
                                        : u"此文件在搜索后已被修改，不会被移动！"_s;
    else
        text = u"无法证明保留的副本与此文件完全相同。它不会被删除！"_s;
    QString logged = text;
    logged.replace(u'\n', u' ');
    if (!folderOnly && !proof.reason.isEmpty())
        logged += u" "_s + proof.reason;
    logDebug(u"未删除"_s, r.full + u"   原因: "_s + logged);
    if (!inBatch)
        showError(about(r.full, text));
    return false;
}

bool FileCommands::proveMemberInBatch(int row, const ResultRow& r)
{
    const QList<ResultRow> kept = keptCandidates(row, r);
    const bool needCopy = keepsACopy();
    Proof proof;
    m_host.runWork([&] { proof = proveRemoval(r, kept, needCopy); });
    switch (proof.verdict) {
    case Proof::Gone:
        m_lastDeleted = r.full;
        m_host.fileRemoved(r.full);
        leaveList(row, r, true, true, 0);
        return true;
    case Proof::Proven:
        // Unmarked while it waits, so the batch goes on to the next marked row.
        m_model.unmarkItem(row);
        m_pending->paths.insert(r.full);
        m_pending->byArchive[r.archive].push_back({r, std::move(proof)});
        return true;
    default:
        return refuse(r, Action::Delete, proof, true);
    }
}

int FileCommands::currentRowOf(const ResultRow& r) const
{
    for (int row : m_model.rowsOfSet(r.set)) {
        if (m_model.fullName(row) == r.full)
            return row;
    }
    // The sets were renumbered meanwhile: the row is looked for by its name.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.fullName(row) == r.full)
            return row;
    }
    return -1;
}

void FileCommands::deletePendingMembers()
{
    std::map<QString, std::vector<PendingMembers::Member>> byArchive;
    std::swap(byArchive, m_pending->byArchive);
    m_pending->paths.clear();
    for (auto& [archive, members] : byArchive) {
        if (m_deleteAborted)
            break; // what was not deleted yet stays as it is, still marked
        // One rewrite for every member proven against the same archive file.
        const std::optional<ArchiveStamp> stamp = members.front().proof.archiveStamp;
        QStringList names;
        for (const PendingMembers::Member& member : members)
            names.append(member.proof.archiveStamp == stamp ? memberOf(member.row).member : QString());
        QStringList asked = names;
        asked.removeAll(QString());
        std::optional<Result<ArchiveRewrite>> rewrite;
        m_host.runWork([&] {
            rewrite = deleteMembers(archiveAt(members.front().proof.file), asked, &m_deleteAborted,
                                    m_options.CB_emptyfolders, stamp);
        });
        qsizetype next = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            const ResultRow& r = members[i].row;
            QString error = u"存档文件在证明时被修改"_s;
            bool deleted = false;
            if (!names[qsizetype(i)].isEmpty()) {
                const MemberDeletion* deletion = *rewrite ? &(*rewrite)->members[next++] : nullptr;
                deleted = deletion && deletion->outcome == MemberDeletion::Outcome::Deleted;
                error = !deletion ? rewrite->error() : deletion->reason;
            }
            const int row = currentRowOf(r);
            if (!deleted) {
                logDebug(u"ZIP 错误"_s, r.full + u"   原因: "_s + error);
                if (row >= 0)
                    m_model.unmarkItem(row);
                continue;
            }
            m_lastDeleted = r.full;
            m_host.fileRemoved(r.full);
            if (row >= 0)
                leaveList(row, r, true, true, 0);
        }
        if (*rewrite && (*rewrite)->erased) {
            logOperation(u"移动文件夹"_s, archive);
            m_host.fileRemoved(archive);
        }
        m_host.pause(20);
    }
}

void FileCommands::leaveList(int row, const ResultRow& r, bool deleted, bool forgetCache, int64_t freed)
{
    if (deleted) {
        ++m_state.deletedFileCount;
        m_state.freedByteCount += freed;
    }
    if (forgetCache && !r.izip)
        forgetCachedChecksum(r);
    m_model.removeRow(row);
    const bool gap = m_model.removeOrphan(r.set, m_options.CB_orphans, [this](const QString& kept) {
        if (m_options.CB_logscan)
            logDebug(u"Keeping one"_s, kept);
    });
    if (gap)
        m_host.setRenumberPending();
}

void FileCommands::forgetCachedChecksum(const ResultRow& r)
{
    if (!m_cache.onDisk())
        return;
    m_cache.dict().remove(cacheKey(r.full, r.size, r.mtimeNs, r.inode, r.ctimeNs));
}
