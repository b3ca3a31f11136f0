#include "results/ResultsModel.h"

#include "log/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The list's removals: rows leave by position or by id, and a set left with one row leaves
// with it when a copy must stay listed.

void ResultsModel::removeRow(int row)
{
    if (!valid(row))
        return;
    beginRemoveRows({}, row, row);
    if (at(row).mark)
        --m_marked;
    // The stored row stays where it is, unreachable: rows never move in their blocks.
    m_position[m_order[size_t(row)]] = -1;
    m_order.erase(m_order.begin() + row);
    updatePositions(size_t(row));
    endRemoveRows();
    emit marksChanged();
}

void ResultsModel::takeOff(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    std::vector<std::pair<int, int>> runs;
    for (int r : rows) {
        if (!runs.empty() && runs.back().second + 1 == r)
            runs.back().second = r;
        else
            runs.emplace_back(r, r);
    }
    // Each removal the view hears of costs it a walk over all its rows, about half what a reset
    // costs: a few runs go one by one, keeping the view's place and selection, many in one reset.
    constexpr size_t fewRuns = 16;
    if (runs.size() <= fewRuns) {
        // From the bottom up, so the runs above keep their rows' numbers.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            beginRemoveRows({}, run->first, run->second);
            for (int r = run->first; r <= run->second; ++r)
                m_marked -= at(r).mark ? 1 : 0;
            m_order.erase(m_order.begin() + run->first, m_order.begin() + run->second + 1);
            updatePositions(size_t(run->first));
            endRemoveRows();
        }
    } else {
        beginResetModel();
        size_t kept = size_t(rows.front());
        for (size_t r = kept; r < m_order.size(); ++r) {
            const uint32_t i = m_order[r];
            if (m_position[i] >= 0)
                m_order[kept++] = i;
            else
                m_marked -= stored(i).mark ? 1 : 0;
        }
        m_order.resize(kept);
        updatePositions(size_t(rows.front()));
        endResetModel();
    }
    // The status line counts rows as well as marks.
    emit marksChanged();
}

QList<int> ResultsModel::removeRowsWhere(const std::function<bool(int row)>& wanted)
{
    QList<int> sets;
    std::vector<int> rows;
    for (int r = 0; r < rowCount(); ++r) {
        if (wanted(r)) {
            rows.push_back(r);
            sets.append(at(r).set);
        }
    }
    for (int r : rows)
        m_position[m_order[size_t(r)]] = -1;
    takeOff(rows);
    return sets;
}

bool ResultsModel::removeOrphan(int set, bool keepOne)
{
    if (m_kind == ListKind::Empty)
        return false;
    uint32_t only = chainEnd;
    const int left = listedOfSet(set, 2, &only);
    if (left == 1 && keepOne) {
        logScanning(u"Keeping one"_s, fullOf(stored(only)));
        removeRow(m_position[only]);
    }
    return left <= 1;
}

ResultsModel::Removal ResultsModel::removeWithOrphans(std::vector<int> rows, std::vector<int> sets, bool keepOne)
{
    // The rows leaving are told apart by their position before the sets are counted.
    for (int r : rows)
        m_position[m_order[size_t(r)]] = -1;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Removal done;
    if (m_kind != ListKind::Empty) {
        std::sort(sets.begin(), sets.end());
        sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
        std::vector<int> orphans;
        for (int set : sets) {
            uint32_t only = chainEnd;
            const int left = listedOfSet(set, 2, &only);
            done.gap = done.gap || left <= 1;
            if (left == 1 && keepOne)
                orphans.push_back(m_position[only]);
        }
        std::sort(orphans.begin(), orphans.end());
        for (int r : orphans) {
            logScanning(u"Keeping one"_s, fullName(r));
            m_position[m_order[size_t(r)]] = -1;
        }
        const size_t middle = rows.size();
        rows.insert(rows.end(), orphans.begin(), orphans.end());
        std::inplace_merge(rows.begin(), rows.begin() + qsizetype(middle), rows.end());
    }
    done.rows = int(rows.size());
    takeOff(rows);
    return done;
}

ResultsModel::Removal ResultsModel::removeIds(const QList<RowId>& ids, bool keepOne)
{
    std::vector<int> rows;
    std::vector<int> sets;
    rows.reserve(size_t(ids.size()));
    sets.reserve(size_t(ids.size()));
    for (RowId id : ids) {
        const int r = rowOf(id);
        if (r >= 0) {
            rows.push_back(r);
            sets.push_back(at(r).set);
        }
    }
    return removeWithOrphans(std::move(rows), std::move(sets), keepOne);
}

ResultsModel::Removal ResultsModel::removeOrphans(const QList<int>& sets, bool keepOne)
{
    return removeWithOrphans({}, std::vector<int>(sets.begin(), sets.end()), keepOne);
}
