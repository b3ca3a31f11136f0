#include "results/ListMaintenance.h"

#include "common/FileFacts.h"
#include "common/Text.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ListMaintenance {

namespace {

bool remove(ResultsModel& model, const QList<ResultsModel::RowId>& ids, bool keepOne, bool& renumber)
{
    const ResultsModel::Removal done = model.removeIds(ids, keepOne);
    renumber = renumber || done.gap;
    return done.rows > 0;
}

// The rows whose place begins with prefix: a member lies where its archive does.
QList<ResultsModel::RowId> idsUnder(const ResultsModel& model, const QString& prefix)
{
    QList<ResultsModel::RowId> ids;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.placeOf(r).startsWith(prefix))
            ids.append(model.idOf(r));
    }
    return ids;
}

} // namespace

bool removeMarked(ResultsModel& model, bool keepOne, bool& renumber)
{
    return remove(model, model.markedIds(), keepOne, renumber);
}

bool removeListed(ResultsModel& model, const QString& path, bool keepOne, bool& renumber)
{
    QList<ResultsModel::RowId> ids;
    if (const int row = model.rowOfPath(path); row >= 0)
        ids.append(model.idOf(row));
    // The archive itself may be what went.
    if (isZipOrExe(path))
        ids += idsUnder(model, path.endsWith(u'/') ? path : path + u'/');
    return remove(model, ids, keepOne, renumber);
}

bool removeListedInFolder(ResultsModel& model, const QString& folder, bool keepOne, bool& renumber)
{
    return remove(model, idsUnder(model, folder.endsWith(u'/') ? folder : folder + u'/'), keepOne, renumber);
}

std::optional<QString> refusalToRemove(const ResultsModel& model, const QString& path, bool keepOne)
{
    const int r = model.rowOfPath(path);
    if (r < 0)
        return std::nullopt;
    const ResultRow row = model.row(r);
    QList<ResultRow> kept;
    for (int other : model.rowsOfSet(row.set)) {
        if (other != r)
            kept.append(model.row(other));
    }
    const Proof proof = proveRemoval(row, kept, keepOne && !kept.isEmpty());
    if (proof.verdict == Proof::Proven || proof.verdict == Proof::Gone)
        return std::nullopt;
    return proof.verdict == Proof::Changed ? Text::tr("此文件在搜索后已被修改")
                                           : Text::tr("无法证明保留的副本与此文件完全相同");
}

IgnoreList::Applied applyIgnoreList(ResultsModel& model, const IgnoreList& list)
{
    IgnoreList::Applied applied;
    if (list.isEmpty())
        return applied;
    // Most rows are no recorded path: their full path is the only thing made of them.
    QList<int> recorded;
    QHash<int, std::pair<int, int>> counts; // set: rows, recorded rows
    for (int r = 0; r < model.rowCount(); ++r) {
        auto& [all, known] = counts[model.setOf(r)];
        ++all;
        if (list.holds(model.fullName(r)) && list.isRecorded(model.row(r))) {
            recorded.append(r);
            ++known;
        }
    }
    if (recorded.isEmpty())
        return applied;
    QList<int> kept;
    for (int r : std::as_const(recorded)) {
        const auto [all, known] = counts.value(model.setOf(r));
        if (all != known)
            kept.append(r);
    }
    model.setProtected(kept);
    applied.rowsProtected = int(kept.size());
    const QList<int> left = model.removeRowsWhere([&model, &counts](int r) {
        const auto [all, known] = counts.value(model.setOf(r));
        return all == known;
    });
    applied.setsLeft = int(QSet<int>(left.begin(), left.end()).size());
    model.renumberSets(int(counts.size()));
    return applied;
}

} // namespace ListMaintenance
