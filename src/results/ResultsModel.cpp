#include "results/ResultsModel.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Prompter.h"
#include "engine/Filters.h"
#include "options/Options.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QColor fromStored(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int64_t setOrderKey(const ResultRow& row)
{
    return int64_t(row.set) * 10000 + row.inum;
}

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

QString cellText(const ResultRow& row, int column)
{
    switch (column) {
    case FRC_mark:
        return row.mark ? u"True"_s : u"False"_s;
    case FRC_sett:
        return QString::number(row.set);
    case FRC_path:
        return displayName(row.path);
    case FRC_file:
        return displayName(row.file);
    case FRC_type:
        return row.type;
    case FRC_size:
        return QString::number(row.size);
    case FRC_dsiz:
        return QString::number(row.dsiz);
    case FRC_date:
        return dateText(row.date);
    case FRC_csum:
        return row.csum;
    case FRC_attr:
        return row.attr;
    case FRC_full:
        return displayName(row.full);
    case FRC_izip:
        return row.izip ? u"True"_s : u"False"_s;
    case FRC_prot:
        return row.prot ? u"True"_s : u"False"_s;
    case FRC_inum:
        return QString::number(row.inum);
    }
    return QString();
}

} // namespace

ResultsModel::ResultsModel(const Options& options, QObject* parent) : QAbstractTableModel(parent), m_options(options) {}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FRC_count;
}

QString ResultsModel::headerText(int column)
{
    static const QStringList texts = {
        QString(),       u"组"_s,    u"路径"_s, u"文件名称"_s, u"类型"_s, u"大小(字节)"_s, u"占用空间(字节)"_s,
        u"  修改时间"_s, u"  CRC"_s, u"属性"_s, u"完整路径"_s, u"izip"_s, u"prot"_s,       u"inum"_s};
    return column >= 0 && column < texts.size() ? texts[column] : QString();
}

QString ResultsModel::columnName(int column)
{
    static const QStringList names = {u"FRC_mark"_s, u"FRC_sett"_s, u"FRC_path"_s, u"FRC_file"_s, u"FRC_type"_s,
                                      u"FRC_size"_s, u"FRC_dsiz"_s, u"FRC_date"_s, u"FRC_csum"_s, u"FRC_attr"_s,
                                      u"FRC_full"_s, u"FRC_izip"_s, u"FRC_prot"_s, u"FRC_inum"_s};
    return column >= 0 && column < names.size() ? names[column] : QString();
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return headerText(section);
    return QVariant();
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == FRC_mark)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return QVariant();
    const ResultRow& r = m_rows[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case FRC_mark:
            return QVariant();
        case FRC_size:
            return formatMask(r.size, u"###,###,###,##0"_s);
        case FRC_dsiz:
            return formatMask(r.dsiz, u"###,###,###,##0"_s);
        default:
            return cellText(r, column);
        }
    case Qt::CheckStateRole:
        if (column == FRC_mark)
            return r.mark ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == FRC_sett)
            return int(Qt::AlignCenter);
        if (column == FRC_size || column == FRC_dsiz)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole: {
        const QColor color = backgroundOf(index.row());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor color = textColorOf(index.row());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return QVariant();
    }
}

bool ResultsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != FRC_mark || role != Qt::CheckStateRole)
        return false;
    setMark(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QColor ResultsModel::backgroundOf(int row) const
{
    const ResultRow& r = m_rows[size_t(row)];
    if (r.mark)
        return QColor(0xC0, 0xC0, 0xC0);
    if (m_setColorsOn) {
        switch (r.set % 4) {
        case 1:
            return fromStored(m_options.Psetcolor1);
        case 2:
            return fromStored(m_options.Psetcolor2);
        case 3:
            return fromStored(m_options.Psetcolor3);
        default:
            return fromStored(m_options.Psetcolor4);
        }
    }
    if (m_options.CB_altcolors)
        return fromStored(row % 2 == 0 ? m_options.Psetcolor3 : m_options.Psetcolor2);
    return QColor();
}

QColor ResultsModel::textColorOf(int row) const
{
    if (m_searching)
        return QColor();
    const ResultRow& r = m_rows[size_t(row)];
    QColor color;
    if (m_options.CB_colorcompr) {
        if (r.izip)
            color = QColor(0x80, 0x00, 0x00);
        else if (r.attr.contains(u'C'))
            color = QColor(0x00, 0x00, 0x80);
    }
    if (r.prot)
        color = QColor(0x80, 0x80, 0x80);
    return color;
}

void ResultsModel::appendRows(const QList<ResultRow>& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + size_t(rows.size()) - 1));
    for (const ResultRow& row : rows) {
        m_rows.push_back(row);
        if (row.mark)
            ++m_marked;
    }
    endInsertRows();
}

void ResultsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_marked = 0;
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    endResetModel();
}

int ResultsModel::compareRows(const ResultRow& a, const ResultRow& b, int column) const
{
    const bool advanced = m_options.CB_advancedsort;
    int result = 0;
    bool tieBreak = true;
    switch (column) {
    case FRC_mark:
        result = advanced ? compareText(cellText(a, column), cellText(b, column), false, false)
                          : compareValues(a.mark, b.mark);
        tieBreak = advanced;
        break;
    case FRC_sett:
        result = compareValues(a.set, b.set);
        tieBreak = advanced;
        break;
    case FRC_size:
        result = compareValues(a.size, b.size);
        tieBreak = advanced;
        break;
    case FRC_dsiz:
        result = compareValues(a.dsiz, b.dsiz);
        tieBreak = advanced;
        break;
    case FRC_path:
        result =
            advanced ? compareText(a.path, b.path, true, true) : QString::compare(a.path, b.path, Qt::CaseInsensitive);
        tieBreak = advanced;
        break;
    case FRC_file:
        result =
            advanced ? compareText(a.file, b.file, true, false) : QString::compare(a.file, b.file, Qt::CaseInsensitive);
        tieBreak = advanced;
        break;
    case FRC_date:
        result = compareValues(a.date, b.date);
        tieBreak = false;
        break;
    case FRC_full:
        result = compareText(a.full, b.full, true, true);
        tieBreak = false;
        break;
    default:
        result = compareText(cellText(a, column), cellText(b, column), false, false);
        tieBreak = advanced;
        break;
    }
    if (result == 0 && tieBreak)
        result = compareValues(setOrderKey(a), setOrderKey(b));
    return result;
}

void ResultsModel::sortAscending(int column)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this, column](const ResultRow& a, const ResultRow& b) { return compareRows(a, b, column) < 0; });
    m_sortColumn = column;
    m_sortOrder = Qt::AscendingOrder;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    updateSetColors();
}

void ResultsModel::sortByColumn(int column)
{
    if (column != m_sortColumn) {
        sortAscending(column);
        return;
    }
    // The opposite direction is the exact reverse, tie-breaks included.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::reverse(m_rows.begin(), m_rows.end());
    m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    updateSetColors();
}

void ResultsModel::updateSetColors()
{
    m_setColorsOn =
        m_kind == ListKind::Duplicates && m_options.CB_colorsets && (m_options.CB_colorall || m_sortColumn == FRC_sett);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, FRC_count - 1), {Qt::BackgroundRole});
}

int ResultsModel::firstMarked(int start) const
{
    for (int r = std::max(start, 0); r < int(m_rows.size()); ++r) {
        if (m_rows[size_t(r)].mark)
            return r;
    }
    return -1;
}

void ResultsModel::setMark(int row, bool on)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].mark == on)
        return;
    m_rows[size_t(row)].mark = on;
    m_marked += on ? 1 : -1;
    emit dataChanged(index(row, 0), index(row, FRC_count - 1));
    emit marksChanged();
}

void ResultsModel::unmarkItem(int row)
{
    setMark(row, false);
}

QString ResultsModel::fullName(int row) const
{
    return row < 0 || row >= int(m_rows.size()) ? QString() : m_rows[size_t(row)].full;
}

int64_t ResultsModel::markedDiskSize() const
{
    int64_t sum = 0;
    for (const ResultRow& row : m_rows) {
        if (row.mark)
            sum += row.dsiz;
    }
    return sum;
}

int ResultsModel::setCount() const
{
    std::vector<int> sets;
    sets.reserve(m_rows.size());
    for (const ResultRow& row : m_rows)
        sets.push_back(row.set);
    std::sort(sets.begin(), sets.end());
    return int(std::unique(sets.begin(), sets.end()) - sets.begin());
}

void ResultsModel::markRows(const QList<int>& rows)
{
    for (int r : rows)
        setMark(r, true);
}

void ResultsModel::toggleRows(const QList<int>& rows)
{
    for (int r : rows) {
        if (r >= 0 && r < int(m_rows.size()))
            setMark(r, !m_rows[size_t(r)].mark);
    }
}

void renumberSets(std::vector<ResultRow>& rows, int groupCount)
{
    // Every set number moves to its rank among the numbers in use, so the numbers run from 1
    // without holes and the sets keep their relative order: {1, 3, 4, 7} become {1, 2, 3, 4}.
    std::vector<int> used;
    used.reserve(size_t(std::max<int>(groupCount, int(rows.size()))));
    for (const ResultRow& row : rows)
        used.push_back(row.set);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    if (used.empty() || used.back() == int(used.size()))
        return;
    for (ResultRow& row : rows)
        row.set = int(std::lower_bound(used.begin(), used.end(), row.set) - used.begin()) + 1;
}

void ResultsModel::renumberSets(int groupCount)
{
    ::renumberSets(m_rows, groupCount);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, FRC_count - 1));
}

int64_t ResultsModel::possibleDiskSpaceSavings() const
{
    int64_t total = 0;
    int64_t firsts = 0;
    int previous = 0;
    // Hard links share their data: removing one name frees nothing while another remains.
    std::set<std::tuple<int, uint64_t, uint64_t>> files;
    for (const ResultRow& row : m_rows) {
        if (!row.izip && row.links > 1 && !files.insert({row.set, row.device, row.inode}).second)
            continue;
        total += row.dsiz;
        if (row.set != previous) {
            previous = row.set;
            firsts += row.dsiz;
        }
    }
    return total - firsts;
}

ResultsModel::Total ResultsModel::totalMarked(const QList<int>& selectedRows)
{
    Total total;
    const int s = int(selectedRows.size());
    if (markedCount() == 0 && s > 0) {
        markRows(selectedRows);
        total.selectionCleared = true;
    } else if (markedCount() > 0 && s > 1) {
        const bool unmarkedSelected = std::any_of(selectedRows.begin(), selectedRows.end(), [this](int r) {
            return r >= 0 && r < int(m_rows.size()) && !m_rows[size_t(r)].mark;
        });
        if (unmarkedSelected && askWarning(u"你还要标记选定的文件吗？"_s)) {
            markRows(selectedRows);
            total.selectionCleared = true;
        }
    }
    total.marked = markedCount();
    return total;
}
