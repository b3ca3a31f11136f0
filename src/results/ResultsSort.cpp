#include "results/ResultsModel.h"

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

// The list's sort: keys made once a row, positions sorted on them, ties broken by set and item.

namespace {

// Ordinal comparison, code unit by code unit; folding turns ASCII letters to lower case and,
// for paths, reads "\" as "/".
int compareText(const QString& a, const QString& b, bool fold, bool path)
{
    if (!fold && !path)
        return QString::compare(a, b, Qt::CaseSensitive);
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (fold) {
            if (x >= u'A' && x <= u'Z')
                x = char16_t(x + 32);
            if (y >= u'A' && y <= u'Z')
                y = char16_t(y + 32);
        }
        if (path) {
            if (x == u'\\')
                x = u'/';
            if (y == u'\\')
                y = u'/';
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T> int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The keys' range when it is small enough for them to be counted rather than compared.
std::optional<std::pair<int64_t, int64_t>> countableRange(const std::vector<int64_t>& keys)
{
    if (keys.empty())
        return std::nullopt;
    const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
    if (*low < 0 || uint64_t(*high - *low) > 2 * uint64_t(keys.size()) + 1024)
        return std::nullopt;
    return std::pair{*low, *high};
}

// Stable: positions with equal keys keep their order.
void countingSort(const std::vector<int64_t>& keys, int64_t low, int64_t high, std::vector<uint32_t>& order)
{
    std::vector<uint32_t> start(size_t(high - low) + 2, 0);
    for (int64_t key : keys)
        ++start[size_t(key - low) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (uint32_t i = 0; i < uint32_t(keys.size()); ++i)
        order[start[size_t(keys[i] - low)]++] = i;
}

} // namespace

// Each row's sort key for a column, by list position, and how keys compare.
struct ResultsModel::SortKeys
{
    enum class Kind
    {
        Number,
        Ordinal,     // code unit by code unit
        Folded,      // ASCII letters folded
        FoldedPath,  // and "\" read as "/"
        Insensitive, // Qt's case-insensitive comparison
    };
    Kind kind = Kind::Number;
    std::vector<int64_t> numbers;
    std::vector<QString> texts;
    bool tieBreak = false; // equal keys then go by set and item

    int compare(size_t a, size_t b) const
    {
        switch (kind) {
        case Kind::Number:
            return compareValues(numbers[a], numbers[b]);
        case Kind::Ordinal:
            return compareText(texts[a], texts[b], false, false);
        case Kind::Folded:
            return compareText(texts[a], texts[b], true, false);
        case Kind::FoldedPath:
            return compareText(texts[a], texts[b], true, true);
        case Kind::Insensitive:
            return QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
        }
        return 0;
    }
};

void ResultsModel::sortAscending(int column)
{
    // Each row's key for the column is made once, then row numbers are sorted on the keys: a
    // text made for every comparison would keep the window waiting on 100,000 rows.
    const SortKeys keys = sortKeys(column);
    const std::vector<uint32_t> order = sortedPositions(keys);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<uint32_t> sorted;
    sorted.reserve(order.size());
    for (uint32_t position : order)
        sorted.push_back(m_order[position]);
    m_order = std::move(sorted);
    updatePositions(0);
    m_sortColumn = column;
    m_sortOrder = Qt::AscendingOrder;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    updateSetColors();
}

ResultsModel::SortKeys ResultsModel::sortKeys(int column) const
{
    using Kind = SortKeys::Kind;
    const bool advanced = m_look.advancedSort;
    SortKeys keys;
    keys.tieBreak = advanced;
    switch (column) {
    case ResultColumn::Mark:
    case ResultColumn::Set:
    case ResultColumn::Size:
    case ResultColumn::DiskSize:
    case ResultColumn::Date:
    case ResultColumn::Similarity:
        keys.numbers.reserve(m_order.size());
        for (uint32_t i : m_order) {
            const StoredRow& r = stored(i);
            keys.numbers.push_back(column == ResultColumn::Mark         ? int64_t(r.mark)
                                   : column == ResultColumn::Set        ? int64_t(r.set)
                                   : column == ResultColumn::Size       ? r.size
                                   : column == ResultColumn::DiskSize   ? r.diskSize
                                   : column == ResultColumn::Similarity ? int64_t(r.similarity)
                                   : r.dateValid                        ? r.dateMs
                                                                        : std::numeric_limits<int64_t>::min());
        }
        keys.tieBreak = column == ResultColumn::Date ? false : advanced;
        break;
    case ResultColumn::Path:
        keys.numbers = pathRanks(advanced);
        break;
    case ResultColumn::File:
        // Without the advanced sort names compare case-insensitively: folded once here, they
        // then compare as plain texts, several times faster than folding at every comparison.
        keys.texts.reserve(m_order.size());
        for (uint32_t i : m_order)
            keys.texts.push_back(advanced ? fileOf(stored(i)) : fileOf(stored(i)).toCaseFolded());
        keys.kind = advanced ? Kind::Folded : Kind::Ordinal;
        break;
    case ResultColumn::FullPath:
        keys.texts.reserve(m_order.size());
        for (uint32_t i : m_order)
            keys.texts.push_back(fullOf(stored(i)));
        keys.kind = Kind::FoldedPath;
        keys.tieBreak = false;
        break;
    default:
        keys.texts.reserve(m_order.size());
        for (uint32_t i : m_order)
            keys.texts.push_back(cellText(stored(i), column));
        keys.kind = Kind::Ordinal;
        break;
    }
    return keys;
}

std::vector<int64_t> ResultsModel::pathRanks(bool advanced) const
{
    // Rows share few paths, one per folder: the distinct paths are sorted once, and each row
    // sorts by its path's rank; paths the order holds equal share one.
    std::vector<int> slotOfFolder(m_paths.folderCount() * 2, -1);
    std::vector<QString> distinct;
    std::vector<int> slotOfRow;
    slotOfRow.reserve(m_order.size());
    for (uint32_t i : m_order) {
        const StoredRow& r = stored(i);
        int* slot = r.names >= 0 ? nullptr : &slotOfFolder[size_t(r.fullPath.folder) * 2 + (r.isArchiveMember ? 1 : 0)];
        if (!slot || *slot < 0) {
            distinct.push_back(pathOf(r));
            if (slot)
                *slot = int(distinct.size() - 1);
        }
        slotOfRow.push_back(slot ? *slot : int(distinct.size() - 1));
    }
    std::vector<int> byText(distinct.size());
    std::iota(byText.begin(), byText.end(), 0);
    const auto compare = [&](int a, int b) {
        return advanced ? compareText(distinct[size_t(a)], distinct[size_t(b)], true, true)
                        : QString::compare(distinct[size_t(a)], distinct[size_t(b)], Qt::CaseInsensitive);
    };
    std::sort(byText.begin(), byText.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<int64_t> rank(distinct.size());
    for (size_t i = 0; i < byText.size(); ++i)
        rank[size_t(byText[i])] =
            i > 0 && compare(byText[i - 1], byText[i]) == 0 ? rank[size_t(byText[i - 1])] : int64_t(i);
    std::vector<int64_t> ranks;
    ranks.reserve(slotOfRow.size());
    for (int slot : slotOfRow)
        ranks.push_back(rank[size_t(slot)]);
    return ranks;
}

std::vector<uint32_t> ResultsModel::sortedPositions(const SortKeys& keys) const
{
    const size_t n = m_order.size();
    // Keys are by list position; the order found is one of positions too.
    const auto setOrder = [this](size_t a) { return int64_t(at(int(a)).set) * 10000 + at(int(a)).memberNumber; };
    const auto less = [&](uint32_t a, uint32_t b) {
        int result = keys.compare(a, b);
        if (result == 0 && keys.tieBreak)
            result = compareValues(setOrder(a), setOrder(b));
        return result < 0;
    };
    std::vector<uint32_t> order(n);
    const auto range = keys.kind == SortKeys::Kind::Number ? countableRange(keys.numbers) : std::nullopt;
    if (!range) {
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), less);
        return order;
    }
    // Set numbers, marks: few distinct values, counted into place in two passes (the end of
    // every search sorts a million rows by set).
    countingSort(keys.numbers, range->first, range->second, order);
    if (keys.tieBreak) {
        for (size_t begin = 0; begin < n;) {
            size_t end = begin + 1;
            while (end < n && keys.numbers[order[end]] == keys.numbers[order[begin]])
                ++end;
            std::stable_sort(order.begin() + qsizetype(begin), order.begin() + qsizetype(end), less);
            begin = end;
        }
    }
    return order;
}

void ResultsModel::sortByColumn(int column)
{
    if (column != m_sortColumn) {
        sortAscending(column);
        return;
    }
    // The opposite direction is the exact reverse, tie-breaks included.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::reverse(m_order.begin(), m_order.end());
    updatePositions(0);
    m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    updateSetColors();
}
