#include "results/ListMaintenance.h"

#include "common/FileFacts.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ListMaintenance {

namespace {

bool removeWhere(ResultsModel& model, const std::function<bool(int)>& wanted, bool keepOne, bool& renumber)
{
    const QList<int> sets = model.removeRowsWhere(wanted);
    for (int set : QSet<int>(sets.begin(), sets.end())) {
        if (model.removeOrphan(set, keepOne))
            renumber = true;
    }
    return !sets.isEmpty();
}

} // namespace

bool removeMarked(ResultsModel& model, bool keepOne, bool& renumber)
{
    return removeWhere(
        model, [&model](int r) { return model.isMarked(r); }, keepOne, renumber);
}

bool removeListed(ResultsModel& model, const QString& path, bool keepOne, bool& renumber)
{
    int first = -1;
    for (int r = 0; r < model.rowCount() && first < 0; ++r) {
        if (model.fullName(r) == path)
            first = r;
    }
    bool removed = first >= 0 && removeWhere(
                                     model, [first](int r) { return r == first; }, keepOne, renumber);
    if (isZipOrExe(path))
        removed = removeListedInFolder(model, path, keepOne, renumber) || removed;
    return removed;
}

bool removeListedInFolder(ResultsModel& model, const QString& folder, bool keepOne, bool& renumber)
{
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return removeWhere(
        model,
        // A member lies where its archive does; the archive itself may be what went.
        [&](int r) { return model.placeOf(r).startsWith(prefix); }, keepOne, renumber);
}

std::optional<QString> refusalToRemove(const ResultsModel& model, const QString& path, bool keepOne)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.fullName(r) != path)
            continue;
        const ResultRow row = model.row(r);
        QList<ResultRow> kept;
        for (int other : model.rowsOfSet(row.set)) {
            if (other != r)
                kept.append(model.row(other));
        }
        const Proof proof = proveRemoval(row, kept, keepOne && !kept.isEmpty());
        if (proof.verdict == Proof::Proven || proof.verdict == Proof::Gone)
            return std::nullopt;
        return proof.verdict == Proof::Changed ? u"此文件在搜索后已被修改"_s : u"无法证明保留的副本与此文件完全相同"_s;
    }
    return std::nullopt;
}

} // namespace ListMaintenance
