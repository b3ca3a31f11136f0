// The delete, move and link commands' work beside the window thread: a batch run from what the
// list held when it started, and the act on one file (proof, read-only bit, removal).

#include "results/FileCommandParts.h"

#include "common/FileName.h"
#include "common/ParallelWork.h"
#include "common/PathAccess.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"
#include "results/FileRemoval.h"
#include "results/ResultsModel.h"
#include "results/ZipMembers.h"

#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>

using namespace Qt::StringLiterals;
using namespace FileCommandParts;

namespace {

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

void FileCommands::runBatch(Action action, LinkKind linkKind)
{
    Batch batch;
    batch.action = action;
    batch.linkKind = linkKind;
    // The marked rows and the rest of their sets, read once: the worker never reads the list.
    QHash<int, std::vector<size_t>> bySet;
    for (int row = m_model.firstMarked(0); row >= 0; row = m_model.firstMarked(row + 1)) {
        batch.rows.push_back({m_model.idOf(row), m_model.row(row), {}});
        bySet[batch.rows.back().row.set].push_back(batch.rows.size() - 1);
    }
    batch.marked = batch.rows.size();
    if (action != Action::Move) {
        for (int row = 0; row < m_model.rowCount(); ++row) {
            const auto set = bySet.find(m_model.setOf(row));
            if (set == bySet.end() || m_model.isMarked(row))
                continue;
            batch.rows.push_back({m_model.idOf(row), m_model.row(row), {}});
            set->push_back(batch.rows.size() - 1);
        }
        // Unmarked rows first: they are the ones meant to stay.
        for (std::vector<size_t>& rows : bySet) {
            std::stable_partition(rows.begin(), rows.end(), [&batch](size_t i) { return i >= batch.marked; });
            for (size_t i : rows) {
                if (i < batch.marked) {
                    for (size_t other : rows) {
                        if (other != i)
                            batch.rows[i].others.push_back(other);
                    }
                }
            }
        }
    }
    batch.gone.assign(batch.rows.size(), 0);
    m_deleteAborted = false;
    m_moveAborted = false;
    m_host.runBatch([this, &batch] { workBatch(batch); }, [this, &batch] { return settleBatch(batch); });
    // An old Cancel must not stop a later archive update.
    m_deleteAborted = false;
}

void FileCommands::workBatch(Batch& batch)
{
    if (deletesInParallel(batch)) {
        workSetsInParallel(batch);
    } else {
        for (size_t i = 0; i < batch.marked; ++i) {
            if (m_deleteAborted || m_moveAborted)
                break;
            {
                QMutexLocker lock(&batch.mutex);
                batch.position = int(i);
                batch.name = batch.rows[i].row.fullPath;
            }
            workRow(batch, i);
        }
    }
    if (batch.action == Action::Delete)
        deletePendingMembers(batch);
    QMutexLocker lock(&batch.mutex);
    batch.position = int(batch.marked);
}

bool FileCommands::deletesInParallel(const Batch& batch) const
{
    // A permanent delete mostly waits for the disk, and sets share no file. Whatever asks
    // before acting (a read-only file), shares a store (the Trash, an archive's rewrite) or
    // works on folders goes one row at a time.
    if (batch.action != Action::Delete || m_settings.removal.useTrash || batch.marked < 2)
        return false;
    for (size_t i = 0; i < batch.marked; ++i) {
        const ResultRow& r = batch.rows[i].row;
        if (r.isArchiveMember || r.type == folderType || r.attributes.contains(u'R'))
            return false;
    }
    return true;
}

void FileCommands::workSetsInParallel(Batch& batch)
{
    // Each set's marked rows go in list order on one worker: a row's kept copies are the
    // rows of its set the worker has not taken.
    std::vector<std::vector<size_t>> sets;
    std::unordered_map<int, size_t> setIndex;
    for (size_t i = 0; i < batch.marked; ++i) {
        const auto [it, added] = setIndex.try_emplace(batch.rows[i].row.set, sets.size());
        if (added)
            sets.emplace_back();
        sets[it->second].push_back(i);
    }
    int started = 0;              // under the batch's mutex
    constexpr size_t threads = 8; // as the command line's delete: more wait as long
    forEachOnThreads(sets.size(), threads, [&](size_t s) {
        for (size_t i : sets[s]) {
            if (m_deleteAborted)
                return;
            {
                QMutexLocker lock(&batch.mutex);
                batch.position = started++;
                batch.name = batch.rows[i].row.fullPath;
            }
            workRow(batch, i);
        }
    });
}

void FileCommands::workRow(Batch& batch, size_t index)
{
    using Done = Batch::Done;
    const ResultRow& r = batch.rows[index].row;
    const Action action = batch.action;
    const auto post = [&batch, index](Done::Kind kind, Outcome outcome = {}) {
        // The folders a proof held are let go at once: thousands of rows wait to be settled.
        outcome.proof.file = HeldFile();
        outcome.proof.kept = HeldFile();
        QMutexLocker lock(&batch.mutex);
        batch.done.push_back({kind, index, std::move(outcome), QString()});
    };
    const bool isFolder = r.type == folderType;
    if (r.fullPath.isEmpty() || (action == Action::Move && r.isArchiveMember) ||
        (action == Action::Link && (r.isArchiveMember || isFolder)) || (action != Action::Move && r.isProtected)) {
        post(Done::Unmarked);
        return;
    }
    bool clearRo = false;
    if (!r.isArchiveMember && r.attributes.contains(u'R')) {
        const QString question = action == Action::Move ? Text::tr("此文件只读。你真的要移动它吗？")
                                                        : Text::tr("此文件只读。你真的要删除它吗？");
        bool abort = false;
        bool go = false;
        m_host.onWindow([&] { go = readOnlyInBatch(about(r.fullPath, question), abort); });
        if (abort) {
            m_deleteAborted = true;
            m_moveAborted = true;
        }
        if (!go) {
            post(Done::Unmarked);
            return;
        }
        clearRo = true;
    }
    const QList<ResultRow> kept = keptInBatch(batch, index);
    // Keep at least one: the last copy of its set leaves the list, its file stays.
    if (action == Action::Delete && keepsACopy() && !isFolder && kept.isEmpty())
        return;
    if (r.isArchiveMember) {
        Outcome outcome;
        outcome.proof = proveRemoval(r, kept, keepsACopy());
        if (outcome.proof.verdict == Proof::Proven) {
            batch.gone[index] = true;
            // The rewrite needs the archive held once; the other members' proofs let it go.
            std::vector<Batch::Member>& waiting = batch.members[r.archive];
            if (!waiting.empty())
                outcome.proof.file = outcome.proof.kept = HeldFile();
            waiting.push_back({index, std::move(outcome.proof)});
        } else {
            outcome.done = outcome.proof.verdict == Proof::Gone;
            post(Done::Acted, std::move(outcome));
        }
        return;
    }
    Outcome outcome = perform(r, kept, action, clearRo, batch.linkKind);
    if (outcome.done && action != Action::Link)
        batch.gone[index] = true;
    if (!outcome.done && !outcome.readOnlyFailed && outcome.proof.verdict == Proof::Proven)
        reportFailureInBatch(r, action, outcome, isFolder);
    post(Done::Acted, std::move(outcome));
}

QList<ResultRow> FileCommands::keptInBatch(const Batch& batch, size_t index) const
{
    // The copies that stay: the other rows of the set the batch has not taken.
    QList<ResultRow> kept;
    for (size_t other : batch.rows[index].others) {
        const ResultRow& candidate = batch.rows[other].row;
        if (!batch.gone[other] &&
            !(batch.action == Action::Link && (candidate.isArchiveMember || candidate.type == folderType)))
            kept.append(candidate);
    }
    return kept;
}

void FileCommands::reportFailureInBatch(const ResultRow& r, Action action, const Outcome& outcome, bool isFolder)
{
    // A failure stops for the person: a move ends there, a delete asks.
    if (action == Action::Move) {
        logDebug(Text::tr("异常"), Text::tr("无法移动文件 ") + r.fullPath + Text::tr("   原因: ") + outcome.error);
        m_host.onWindow([&] { showError(Text::tr("无法移动文件 ") + r.fullPath); });
        m_moveAborted = true;
    } else if (action == Action::Delete && !isFolder) {
        const bool recycle = m_settings.removal.useTrash;
        const QString text = (recycle ? Text::tr("无法移动文件到回收站: ") : Text::tr("无法删除文件 ")) + r.fullPath;
        logDebug(Text::tr("异常"), text + Text::tr("   原因: ") + outcome.error);
        m_host.onWindow([&] {
            // Several workers may fail at once: once the person said stop, the others are logged.
            if (m_deleteAborted)
                return;
            showError(text);
            if (!recycle && askWarning(Text::tr("你要终止删除操作吗？")))
                m_deleteAborted = true;
        });
    } else if (action == Action::Link) {
        logDebug(Text::tr("异常"), r.fullPath + Text::tr("   原因: ") + outcome.error);
    }
}

void FileCommands::deletePendingMembers(Batch& batch)
{
    for (auto& [archive, members] : batch.members) {
        if (m_deleteAborted) {
            // What was not deleted yet stays as it is, unmarked.
            QMutexLocker lock(&batch.mutex);
            for (const Batch::Member& member : members)
                batch.done.push_back({Batch::Done::Unmarked, member.item, {}, QString()});
            continue;
        }
        // One rewrite for every member proven against the same archive file.
        const std::optional<ArchiveStamp> stamp = members.front().proof.archiveStamp;
        QStringList names;
        for (const Batch::Member& member : members)
            names.append(member.proof.archiveStamp == stamp ? memberOf(batch.rows[member.item].row).member : QString());
        QStringList asked = names;
        asked.removeAll(QString());
        const HeldFile& held = members.front().proof.file;
        const Result<ArchiveRewrite> rewrite =
            deleteMembers(archiveAt(held), asked, &m_deleteAborted, m_settings.removal.removeEmptyFolders, stamp,
                          m_settings.removal.useTrash ? m_trash.get() : nullptr);
        const bool erased = rewrite && rewrite->erased;
        // The archive's folder, left empty by it, goes as an emptied file's folder does.
        const bool folderRemoved = erased && m_settings.removal.removeEmptyFolders && removeFolderIfEmpty(held);
        qsizetype next = 0;
        QMutexLocker lock(&batch.mutex);
        for (size_t i = 0; i < members.size(); ++i) {
            const ResultRow& r = batch.rows[members[i].item].row;
            QString error = Text::tr("存档文件在证明时被修改");
            bool deleted = false;
            if (!names[qsizetype(i)].isEmpty()) {
                const MemberDeletion* deletion = rewrite ? &rewrite->members[next++] : nullptr;
                deleted = deletion && deletion->outcome == MemberDeletion::Outcome::Deleted;
                error = !deletion ? rewrite.error() : deletion->reason;
            }
            if (!deleted) {
                logDebug(Text::tr("ZIP 错误"), r.fullPath + Text::tr("   原因: ") + error);
                batch.done.push_back({Batch::Done::Failed, members[i].item, {}, error});
                continue;
            }
            Outcome outcome;
            outcome.proof.verdict = Proof::Proven;
            outcome.done = true;
            // The archive's own lines go with its last member.
            outcome.archiveErased = erased && i + 1 == members.size();
            outcome.folderRemoved = folderRemoved && i + 1 == members.size();
            batch.done.push_back({Batch::Done::Acted, members[i].item, std::move(outcome), QString()});
        }
    }
}

bool FileCommands::settleBatch(Batch& batch)
{
    int position = 0;
    QString name;
    {
        QMutexLocker lock(&batch.mutex);
        // The worker's news, in the order it came, moved out in one step.
        batch.settling.insert(batch.settling.end(), std::make_move_iterator(batch.done.begin()),
                              std::make_move_iterator(batch.done.end()));
        batch.done.clear();
        position = batch.position;
        name = std::exchange(batch.name, QString());
    }
    // A moment's work at a time: the window answers between bunches.
    QElapsedTimer clock;
    clock.start();
    size_t next = batch.settled;
    for (; next < batch.settling.size() && clock.elapsed() < 20; ++next) {
        const Batch::Done& d = batch.settling[next];
        const Batch::Item& item = batch.rows[d.item];
        switch (d.kind) {
        case Batch::Done::Unmarked:
            unmark(item.id);
            break;
        case Batch::Done::Failed:
            notDone(item.row, batch.action, d.reason);
            unmark(item.id);
            break;
        case Batch::Done::Acted:
            if (!settle(item.id, item.row, batch.action, d.outcome, true, batch.linkKind))
                unmark(item.id);
            break;
        }
    }
    flushLeaving();
    batch.settled = next;
    if (batch.settled == batch.settling.size()) {
        batch.settling.clear();
        batch.settled = 0;
    }
    m_host.showProgress(position, name.isEmpty() ? QString() : shortenPath(name, 60));
    if (m_host.cancelRequested()) {
        m_deleteAborted = true;
        m_moveAborted = true;
    }
    return !batch.settling.empty();
}

FileCommands::Outcome FileCommands::perform(const ResultRow& r, const QList<ResultRow>& kept, Action action,
                                            bool clearRo, LinkKind linkKind) const
{
    const bool isFolder = r.type == folderType;
    // A link needs its target proven whatever keep-at-least-one says.
    const bool needCopy = !isFolder && ((action == Action::Delete && keepsACopy()) || action == Action::Link);
    const bool recycle = m_settings.removal.useTrash;
    Outcome outcome;
    // A similar picture is proven by the kept picture still looking alike; a link to it would
    // leave one picture where there were two.
    if (r.lookalike() && action == Action::Link) {
        outcome.proof.verdict = Proof::NoCopy;
        outcome.proof.reason = Text::tr("相似而不完全相同的图片不能替换为链接");
        return outcome;
    }
    // Every act goes through the folders its proof held; a folder of an empty-items list goes
    // only while rmdir finds it empty.
    outcome.proof = proveRemoval(r, kept, needCopy, m_model.similarity());
    const HeldFile& file = outcome.proof.file;
    if (outcome.proof.verdict == Proof::Gone) {
        outcome.done = true;
        outcome.freed = r.diskSize;
        return outcome;
    }
    if (outcome.proof.verdict != Proof::Proven)
        return outcome;
    // The Trash takes a file by a rename, which needs no write permission on it: the file keeps
    // its read-only bit there.
    if (clearRo && !(action == Action::Delete && recycle) && !clearReadOnly(file)) {
        outcome.readOnlyFailed = true;
        return outcome;
    }
    if (isFolder) {
        const Result<void> removed = removeEmptyFolder(file);
        outcome.done = removed.ok();
        outcome.error = removed.error();
        return outcome;
    }
    if (r.isArchiveMember) {
        // In the Trash mode the archive as it was goes to the Trash: nothing is lost for good.
        const Result<ArchiveRewrite> rewrite =
            deleteMembers(archiveAt(file), {memberOf(r).member}, &m_deleteAborted, m_settings.removal.removeEmptyFolders,
                          outcome.proof.archiveStamp, recycle ? m_trash.get() : nullptr);
        const MemberDeletion* deletion = rewrite ? &rewrite->members.first() : nullptr;
        outcome.done = deletion && deletion->outcome == MemberDeletion::Outcome::Deleted;
        outcome.error = !rewrite ? rewrite.error() : outcome.done ? QString() : deletion->reason;
        outcome.archiveErased = outcome.done && rewrite->erased;
        // The archive's folder, left empty by it, goes as an emptied file's folder does.
        if (outcome.archiveErased && m_settings.removal.removeEmptyFolders)
            outcome.folderRemoved = removeFolderIfEmpty(file);
        return outcome;
    }
    const nlink_t links = linksOf(file);
    if (action == Action::Link) {
        const Result<void> linked =
            outcome.proof.keptIsSameFile ? Result<void>() : replaceWithLink(file, outcome.proof.kept, linkKind);
        outcome.done = linked.ok();
        outcome.error = linked.error();
        outcome.freed = links > 1 || outcome.proof.keptIsSameFile ? 0 : r.diskSize;
        return outcome;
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
        outcome.freed = links > 1 ? 0 : r.diskSize;
    }
    if (outcome.done && m_settings.removal.removeEmptyFolders)
        outcome.folderRemoved = removeFolderIfEmpty(file);
    return outcome;
}
