#include "results/SetActions.h"

#include "common/FileName.h"
#include "results/RemovalProof.h"
#include "results/ZipMembers.h"

#include <QMap>
#include <QStringList>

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
        return u"删除"_s;
    case SetActionPlan::Kind::Trash:
        return u"移到回收站"_s;
    case SetActionPlan::Kind::Move:
        return u"移动"_s;
    case SetActionPlan::Kind::Link:
        return plan.link == LinkKind::Hard ? u"替换为硬链接"_s : u"替换为 reflink 副本"_s;
    }
    return QString();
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
    struct ProvenMember
    {
        ResultRow row;
        Proof proof;
        QString what;
    };
    std::map<QString, std::vector<ProvenMember>> members;
    if (moving && !plan.dryRun)
        target.emplace(plan.folder);
    for (const QList<ResultRow>& set : std::as_const(sets)) {
        const bool anyProtected = std::any_of(set.begin(), set.end(), [](const ResultRow& r) { return r.isProtected; });
        int ranked = -1;
        if (plan.keep) {
            QList<KeepFacts> facts;
            for (const ResultRow& row : set)
                facts.append(KeepFacts::of(row));
            ranked = plan.keep->keptIn(facts);
        }
        QList<ResultRow> kept;
        QList<ResultRow> acted;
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
        for (const ResultRow& row : std::as_const(acted)) {
            // A member is deleted from its archive; with the Trash, the archive as it was goes there.
            const QString what = (row.isArchiveMember ? u"删除"_s : verb(plan)) + u": "_s + row.fullPath;
            if (row.isArchiveMember && plan.kind != SetActionPlan::Kind::Delete &&
                plan.kind != SetActionPlan::Kind::Trash) {
                report(what + u"  (跳过: 存档文件中的文件只能删除)"_s);
                ++summary.refused;
                continue;
            }
            if (plan.dryRun) {
                report(what +
                       (moving ? u"  (需要: 文件未改变)"_s
                               : u"  (需要: 文件未改变，并与保留的 "_s + kept.first().fullPath + u" 内容完全相同)"_s));
                ++summary.done;
                continue;
            }
            // A move keeps the data: only the file itself must be as listed.
            const Proof proof = proveRemoval(row, kept, !moving);
            if (proof.verdict == Proof::Gone) {
                report(what + u"  (已不存在)"_s);
                ++summary.done;
                continue;
            }
            if (proof.verdict != Proof::Proven) {
                // A folder that could not be held, or an archive that could not be read, says so
                // itself; the file may be as it was.
                const bool folderOnly = proof.verdict == Proof::Changed && !proof.reason.isEmpty();
                report(what + u"  拒绝: "_s +
                       (folderOnly                        ? proof.reason
                        : proof.verdict == Proof::Changed ? u"此文件在搜索后已被修改"_s
                                                          : u"无法证明保留的副本与此文件完全相同"_s) +
                       (proof.reason.isEmpty() || folderOnly ? QString() : u" ("_s + proof.reason + u')'));
                ++summary.refused;
                continue;
            }
            const HeldFile& file = proof.file;
            struct stat st
            {
            };
            const bool lastLink = row.isArchiveMember ||
                                  ::fstatat(file.folder(), file.name().constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                                  st.st_nlink <= 1;
            if (row.isArchiveMember) {
                // Deleted with the other members of its archive, in one rewrite at the end.
                members[row.archive].push_back({row, proof, what});
                continue;
            }
            Result<void> outcome;
            QString movedTo;
            switch (plan.kind) {
            case SetActionPlan::Kind::Delete:
                outcome = removeFile(file);
                break;
            case SetActionPlan::Kind::Trash:
                outcome = trash.trash(file);
                break;
            case SetActionPlan::Kind::Move: {
                const Result<QString> moved = moveFileInto(file, *target);
                outcome = moved ? Result<void>() : Result<void>::failure(moved.error());
                movedTo = moved ? *moved : QString();
                break;
            }
            case SetActionPlan::Kind::Link:
                outcome = proof.keptIsSameFile ? Result<void>() : replaceWithLink(file, proof.kept, plan.link);
                break;
            }
            if (!outcome) {
                report(what + u"  失败: "_s + outcome.error());
                ++summary.failed;
                continue;
            }
            report(movedTo.isEmpty() ? what : what + u" --> "_s + movedTo);
            ++summary.done;
            if (!moving && lastLink && !proof.keptIsSameFile)
                summary.freed += row.diskSize;
        }
    }
    for (const auto& [archive, proven] : members) {
        // Only members proven against the archive file as it is now go in its one rewrite.
        const std::optional<ArchiveStamp> stamp = proven.front().proof.archiveStamp;
        QStringList names;
        for (const ProvenMember& member : proven) {
            if (member.proof.archiveStamp == stamp)
                names.append(memberOf(member.row).member);
        }
        const Result<ArchiveRewrite> rewrite =
            deleteMembers(archiveAt(proven.front().proof.file), names, nullptr, true, stamp,
                          plan.kind == SetActionPlan::Kind::Trash ? &trash : nullptr);
        qsizetype next = 0;
        for (const ProvenMember& member : proven) {
            QString error = u"存档文件在证明时被修改"_s;
            if (member.proof.archiveStamp == stamp) {
                const MemberDeletion* deletion = rewrite ? &rewrite->members[next++] : nullptr;
                if (deletion && deletion->outcome == MemberDeletion::Outcome::Deleted) {
                    report(member.what + (rewrite->trashed ? u"  (原来的存档文件已移到回收站)"_s : QString()));
                    ++summary.done;
                    continue;
                }
                error = deletion ? deletion->reason : rewrite.error();
            }
            report(member.what + u"  失败: "_s + error);
            ++summary.failed;
        }
    }
    return summary;
}
