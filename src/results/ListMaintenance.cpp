/*
 * Takes rows off the results model without touching a file. Each removal command gathers row ids
 * (the marked rows, a path with its archive members, or everything under a folder) and hands them
 * to one helper, which calls removeIds and folds its gap flag into the caller's renumber.
 * refusalToRemove weighs a row against the rest of its set. applyIgnoreList protects and drops
 * rows by the ignore list's fates, then numbers the sets again.
 */
#include "results/ListMaintenance.h"

#include "common/FileFacts.h"
#include "common/Text.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ListMaintenance {

namespace {

// renumber is only ever set here, never cleared, so a caller can run several removals and renumber
// once at the end.
bool remove(ResultsModel& model, const QList<ResultsModel::RowId>& ids, bool keepOne, bool& renumber)
{
    const ResultsModel::Removal done = model.removeIds(ids, keepOne);
    renumber = renumber || done.gap;
    return done.rows > 0;
}

// The rows whose place begins with prefix: a member lies where its archive does.
QList<ResultsModel::RowId> idsUnder(const ResultsModel& model, const QString& prefix)
{
    // This is a plain prefix test. Callers end the prefix with '/', so folder /x/a takes /x/a/f
    // but not /x/ab/f.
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
    // The other rows of the set are the copies that may be kept. A row alone in its set asks for
    // no copy, even with keepOne.
    for (int other : model.rowsOfSet(row.set)) {
        if (other != r)
            kept.append(model.row(other));
    }
    const Proof proof = proveRemoval(row, kept, keepOne && !kept.isEmpty(), model.similarity());
    if (proof.verdict == Proof::Proven || proof.verdict == Proof::Gone)
        return std::nullopt;
    // Any verdict besides Proven, Gone and Changed, such as NoCopy, gives the cannot-prove text.
    return proof.verdict == Proof::Changed ? Text::tr("此文件在搜索后已被修改")
                                           : Text::tr("无法证明保留的副本与此文件完全相同");
}

IgnoreList::Applied applyIgnoreList(ResultsModel& model, const IgnoreList& list)
{
    IgnoreList::Applied applied;
    if (list.isEmpty())
        return applied;
    // Most rows are no recorded path: their full path is the only thing made of them.
    std::vector<std::pair<int, bool>> setAndRecorded;
    setAndRecorded.reserve(size_t(model.rowCount()));
    bool any = false;
    for (int r = 0; r < model.rowCount(); ++r) {
        // holds is tested first, so model.row is built only for the paths the list names.
        const bool recorded = list.holds(model.fullName(r)) && list.isRecorded(model.row(r));
        setAndRecorded.emplace_back(model.setOf(r), recorded);
        any = any || recorded;
    }
    if (!any)
        return applied;
    // fates lines up index by index with the rows as they stand before any removal.
    const std::vector<IgnoreList::Fate> fates = IgnoreList::fates(setAndRecorded);
    QList<int> kept;
    for (size_t r = 0; r < fates.size(); ++r) {
        if (fates[r] == IgnoreList::Fate::Protected)
            kept.append(int(r));
    }
    model.setProtected(kept);
    applied.rowsProtected = int(kept.size());
    // Rows leave in one step; the fates are by the positions before it.
    const QList<int> left =
        model.removeRowsWhere([&fates](int r) { return fates[size_t(r)] == IgnoreList::Fate::Left; });
    // setsLeft counts the distinct values that removeRowsWhere returns.
    applied.setsLeft = int(QSet<int>(left.begin(), left.end()).size());
    // renumberSets is given the row count from before the removal.
    model.renumberSets(int(setAndRecorded.size()));
    return applied;
}

} // namespace ListMaintenance
