#include "results/SetActions.h"

#include "common/FileName.h"
#include "common/ParallelWork.h"
#include "common/Text.h"
#include "results/RemovalProof.h"
#include "results/ZipMembers.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString verb(const SetActionPlan& plan)
{
    switch (plan.kind) {
    case SetActionPlan::Kind::Delete:
        return Text::tr("删除");
    case SetActionPlan::Kind::Trash:
        return Text::tr("移到回收站");
    case SetActionPlan::Kind::Move:
        return Text::tr("移动");
    case SetActionPlan::Kind::Link:
        return plan.link == LinkKind::Hard ? Text::tr("替换为硬链接") : Text::tr("替换为 reflink 副本");
    }
    return QString();
}

// A member proven for deletion, waiting for its archive's one rewrite.
struct ProvenMember
{
    ResultRow row;
    Proof proof;
    QString what;
};
using ProvenMembers = std::map<QString, std::vector<ProvenMember>>;

// What one command holds while it runs, owned by runSetActions.
struct SetActionRun
{
    const SetActionPlan& plan;
    const std::function<void(const QString&)>& report;
    SetActionSummary& summary;
    const bool moving;
    TrashFolders& trash;
    std::optional<TargetFolder>& target;
    ProvenMembers& members;
};

// The index in set of the copy the keep rules choose; -1 without rules.
int rankedCopy(const QList<ResultRow>& set, const SetActionPlan& plan)
{
    int ranked = -1;
    if (plan.keep) {
        QList<KeepFacts> facts;
        for (const ResultRow& row : set)
            facts.append(KeepFacts::of(row));
        ranked = plan.keep->keptIn(facts);
    }
    return ranked;
}

void splitSet(const QList<ResultRow>& set, int ranked, bool anyProtected, QList<ResultRow>& kept,
              QList<ResultRow>& acted)
{
    // The copy the rules chose comes first: the others are proven against it first.
    if (ranked >= 0)
        kept.append(set[ranked]);
    for (qsizetype i = 0; i < set.size(); ++i) {
        if (i == ranked)
            continue;
        const ResultRow& row = set[i];
        const bool keep = row.isProtected || (ranked < 0 && !anyProtected && kept.isEmpty());
        (keep ? kept : acted).append(row);
    }
}

// True when the file is reported without a proof: a member the plan cannot act on, a similar
// picture not asked for or never to be linked, or a dry run.
bool reportedUnproven(SetActionRun& run, const ResultRow& row, const QList<ResultRow>& kept, const QString& what)
{
    if (row.lookalike() && run.plan.kind == SetActionPlan::Kind::Link) {
        // A link would leave one picture where there were two different ones.
        run.report(what + Text::tr("  拒绝: ") + Text::tr("相似而不完全相同的图片不能替换为链接"));
        ++run.summary.refused;
        return true;
    }
    if (row.lookalike() && !run.plan.includeSimilar) {
        ++run.summary.similarLeft;
        return true;
    }
    // A saved list's row whose file changed since: refused before any proof, dry run or not.
    if (row.changed) {
        run.report(what + Text::tr("  拒绝: ") + Text::tr("此文件在结果列表保存后已被修改"));
        ++run.summary.refused;
        return true;
    }
    if (row.isArchiveMember && run.plan.kind != SetActionPlan::Kind::Delete &&
        run.plan.kind != SetActionPlan::Kind::Trash) {
        run.report(what + Text::tr("  (跳过: 存档文件中的文件只能删除)"));
        ++run.summary.refused;
        return true;
    }
    if (run.plan.dryRun) {
        run.report(what +
                   (run.moving ? Text::tr("  (需要: 文件未改变)")
                    : row.lookalike()
                        ? Text::tr("  (需要: 两个文件都未改变，保留的 %1 仍与此图片相似)").arg(kept.first().fullPath)
                        : Text::tr("  (需要: 文件未改变，并与保留的 %1 内容完全相同)").arg(kept.first().fullPath)));
        ++run.summary.done;
        run.summary.similarDone += row.lookalike() ? 1 : 0;
        return true;
    }
    return false;
}

// True when the proof settles the file without an act: it is gone, or it was refused.
bool settledByProof(SetActionRun& run, const Proof& proof, const QString& what)
{
    if (proof.verdict == Proof::Gone) {
        run.report(what + Text::tr("  (已不存在)"));
        ++run.summary.done;
        return true;
    }
    if (proof.verdict != Proof::Proven) {
        // A folder that could not be held, or an archive that could not be read, says so
        // itself; the file may be as it was.
        const bool folderOnly = proof.verdict == Proof::Changed && !proof.reason.isEmpty();
        run.report(what + Text::tr("  拒绝: ") +
                   (folderOnly                        ? proof.reason
                    : proof.verdict == Proof::Changed ? Text::tr("此文件在搜索后已被修改")
                                                      : Text::tr("无法证明保留的副本与此文件完全相同")) +
                   (proof.reason.isEmpty() || folderOnly ? QString() : u" ("_s + proof.reason + u')'));
        ++run.summary.refused;
        return true;
    }
    return false;
}

// Deletes, trashes, moves or links the proven file; movedTo gets where a move put it.
Result<void> applyPlan(SetActionRun& run, const HeldFile& file, const Proof& proof, QString& movedTo)
{
    Result<void> outcome;
    switch (run.plan.kind) {
    case SetActionPlan::Kind::Delete:
        outcome = removeFile(file);
        break;
    case SetActionPlan::Kind::Trash:
        outcome = run.trash.trash(file);
        break;
    case SetActionPlan::Kind::Move: {
        const Result<QString> moved = moveFileInto(file, *run.target);
        outcome = moved ? Result<void>() : Result<void>::failure(moved.error());
        movedTo = moved ? *moved : QString();
        break;
    }
    case SetActionPlan::Kind::Link:
        outcome = proof.keptIsSameFile ? Result<void>() : replaceWithLink(file, proof.kept, run.plan.link);
        break;
    }
    return outcome;
}

// Acts on one file of a set against the copies kept; a member waits for its archive's rewrite.
void actOnFile(SetActionRun& run, const ResultRow& row, const QList<ResultRow>& kept)
{
    // A member is deleted from its archive; with the Trash, the archive as it was goes there.
    const QString what = (row.isArchiveMember ? Text::tr("删除") : verb(run.plan)) + u": "_s + row.fullPath;
    if (reportedUnproven(run, row, kept, what))
        return;
    // A move keeps the data: only the file itself must be as listed.
    const Proof proof = proveRemoval(row, kept, !run.moving, run.plan.similarity);
    if (settledByProof(run, proof, what))
        return;
    const HeldFile& file = proof.file;
    struct stat st
    {
    };
    const bool lastLink = row.isArchiveMember ||
                          ::fstatat(file.folder(), file.name().constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                          st.st_nlink <= 1;
    if (row.isArchiveMember) {
        // Deleted with the other members of its archive, in one rewrite at the end.
        run.members[row.archive].push_back({row, proof, what});
        return;
    }
    QString movedTo;
    const Result<void> outcome = applyPlan(run, file, proof, movedTo);
    if (!outcome) {
        run.report(what + Text::tr("  失败: ") + outcome.error());
        ++run.summary.failed;
        return;
    }
    run.report(movedTo.isEmpty() ? what : what + u" --> "_s + movedTo);
    ++run.summary.done;
    run.summary.similarDone += row.lookalike() ? 1 : 0;
    if (!run.moving && lastLink && !proof.keptIsSameFile)
        run.summary.freed += row.diskSize;
}

// Rewrites each archive once without its proven members.
void deleteProvenMembers(SetActionRun& run)
{
    for (const auto& [archive, proven] : run.members) {
        // Only members proven against the archive file as it is now go in its one rewrite.
        const std::optional<ArchiveStamp> stamp = proven.front().proof.archiveStamp;
        QStringList names;
        for (const ProvenMember& member : proven) {
            if (member.proof.archiveStamp == stamp)
                names.append(memberOf(member.row).member);
        }
        const Result<ArchiveRewrite> rewrite =
            deleteMembers(archiveAt(proven.front().proof.file), names, nullptr, true, stamp,
                          run.plan.kind == SetActionPlan::Kind::Trash ? &run.trash : nullptr);
        qsizetype next = 0;
        for (const ProvenMember& member : proven) {
            QString error = Text::tr("存档文件在证明时被修改");
            if (member.proof.archiveStamp == stamp) {
                const MemberDeletion* deletion = rewrite ? &rewrite->members[next++] : nullptr;
                if (deletion && deletion->outcome == MemberDeletion::Outcome::Deleted) {
                    run.report(member.what +
                               (rewrite->trashed ? Text::tr("  (原来的存档文件已移到回收站)") : QString()));
                    ++run.summary.done;
                    continue;
                }
                error = deletion ? deletion->reason : rewrite.error();
            }
            run.report(member.what + Text::tr("  失败: ") + error);
            ++run.summary.failed;
        }
    }
}

// Acts on the files of one set that the plan does not keep.
void actOnSet(SetActionRun& run, const QList<ResultRow>& set)
{
    const bool anyProtected = std::any_of(set.begin(), set.end(), [](const ResultRow& r) { return r.isProtected; });
    const int ranked = rankedCopy(set, run.plan);
    QList<ResultRow> kept;
    QList<ResultRow> acted;
    splitSet(set, ranked, anyProtected, kept, acted);
    for (const ResultRow& row : std::as_const(acted))
        actOnFile(run, row, kept);
}

// Deletes set by set on several threads: a removal mostly waits for the disk (with discard on,
// for the device to free the blocks), and the sets share no file. Each set is proven and acted
// on by one thread as it would be alone; the lines come out in set order, a batch at a time.
void deleteInParallel(SetActionRun& run, const QList<QList<ResultRow>>& sets)
{
    constexpr size_t threads = 8; // measured: more wait as long, whatever the cores
    constexpr qsizetype batch = 512;
    struct Outcome
    {
        QStringList lines;
        SetActionSummary summary;
        ProvenMembers members;
    };
    for (qsizetype start = 0; start < sets.size(); start += batch) {
        const qsizetype count = std::min(batch, sets.size() - start);
        std::vector<Outcome> outcomes(static_cast<size_t>(count));
        forEachOnThreads(size_t(count), threads, [&](size_t i) {
            Outcome& outcome = outcomes[i];
            const std::function<void(const QString&)> collect = [&outcome](const QString& line) {
                outcome.lines.append(line);
            };
            SetActionRun own{run.plan, collect, outcome.summary, run.moving, run.trash, run.target, outcome.members};
            actOnSet(own, sets[start + qsizetype(i)]);
        });
        for (Outcome& outcome : outcomes) {
            for (const QString& line : std::as_const(outcome.lines))
                run.report(line);
            run.summary.done += outcome.summary.done;
            run.summary.refused += outcome.summary.refused;
            run.summary.failed += outcome.summary.failed;
            run.summary.freed += outcome.summary.freed;
            run.summary.similarDone += outcome.summary.similarDone;
            run.summary.similarLeft += outcome.summary.similarLeft;
            for (auto& [archive, proven] : outcome.members) {
                std::vector<ProvenMember>& all = run.members[archive];
                all.insert(all.end(), std::make_move_iterator(proven.begin()), std::make_move_iterator(proven.end()));
            }
        }
    }
}

} // namespace

SetActionSummary runSetActions(const QList<ResultRow>& rows, const SetActionPlan& plan,
                               const std::function<void(const QString&)>& report)
{
    SetActionSummary summary;
    QMap<int, QList<ResultRow>> sets;
    for (const ResultRow& row : rows)
        sets[row.set].append(row);
    const bool moving = plan.kind == SetActionPlan::Kind::Move;
    // The Trash and the move folder are found once and held for the whole command.
    TrashFolders trash;
    std::optional<TargetFolder> target;
    ProvenMembers members;
    if (moving && !plan.dryRun)
        target.emplace(plan.folder);
    SetActionRun run{plan, report, summary, moving, trash, target, members};
    // Only deleting goes set by set in parallel: the Trash, a move's folder and a link's
    // temporary names are shared by every set, and a dry run only reads.
    if (plan.kind == SetActionPlan::Kind::Delete && !plan.dryRun) {
        deleteInParallel(run, sets.values());
    } else {
        for (const QList<ResultRow>& set : std::as_const(sets))
            actOnSet(run, set);
    }
    deleteProvenMembers(run);
    return summary;
}
