/*
 * Holds the search's result rows for a Qt table view in a compact form and answers the list's
 * questions about marks, sets, sizes and colors. Each row arrives as a ResultRow. store packs it
 * into a StoredRow whose paths, checksums and short texts live in pools shared by all rows, and
 * row unpacks it again when a full ResultRow is needed. A stored row is named by its index in
 * m_stored: m_order lists those ids in display order, m_hidden holds the ones the filter sets
 * aside, and m_position maps each id back to its display row or to -1. The ids of each set are
 * also linked in a chain through m_nextInSet, headed in m_sets, so a set's rows are found without
 * a scan; rechainSets rebuilds the chains when set numbers change.
 */
#include "results/ResultsModel.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "common/ZipPath.h"
#include "engine/Checksums.h"
#include "engine/Filters.h"
#include "log/Log.h"

#include <QCoreApplication>
#include <QFont>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

// The checksum cell as a person reads it: the markers for no checksum and a failed MD5 are data
// (exports and the removal's proof compare them), shown in the chosen language.
QString shownChecksum(const QString& checksum)
{
    if (checksum == u"(无)"_s)
        return Text::tr("(无)");
    if (checksum == md5Failed)
        return Text::tr("(MD5 错误)");
    return checksum;
}

} // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsModel::setLook(const ListLook& look)
{
    m_look = look;
    // Whether sets are colored depends on the look, so that switch is worked out again and every
    // row's background is announced anew.
    updateSetColors();
}

// Packs row into its compact form: texts go to pools shared by all rows and the StoredRow keeps
// only indexes into them, so equal folders, roots, types and attributes are held once.
ResultsModel::StoredRow ResultsModel::store(const ResultRow& row)
{
    StoredRow r;
    r.fullPath = m_paths.add(row.fullPath);
    // A folder's device, inode and root are recorded once on the folder in the path store, not on
    // each row; a row with none of them leaves its folder's place as it was.
    if (row.folderInode != 0 || !row.root.isEmpty()) {
        int32_t root = -1;
        if (!row.root.isEmpty()) {
            auto it = m_rootIds.constFind(row.root);
            if (it == m_rootIds.cend()) {
                // Each distinct root text gets the next index into m_roots; -1 stands for no root.
                it = m_rootIds.insert(row.root, int32_t(m_roots.size()));
                m_roots.append(row.root);
            }
            root = *it;
        }
        m_paths.setPlace(r.fullPath.folder, {row.folderDevice, row.folderInode, root});
    }
    setFacts(r, row);
    r.set = row.set;
    // Similarity is held in one signed byte with -1 meaning none, so values are clamped to
    // -1..100: 120 becomes 100.
    r.similarity = int8_t(std::clamp(row.similarity, -1, 100));
    r.pixelWidth = row.pixelWidth;
    r.pixelHeight = row.pixelHeight;
    // Once any row carries a similarity this stays true until clear.
    m_similarRows = m_similarRows || row.similarity >= 0;
    r.memberNumber = row.memberNumber;
    // The checksum column is eight upper-case hex digits of a CRC almost always: kept as the
    // number. Read here without a text made per row: a million rows arrive at once.
    bool isCrc = row.checksum.size() == 8;
    uint32_t crc = 0;
    for (qsizetype i = 0; isCrc && i < 8; ++i) {
        const char16_t c = row.checksum[i].unicode();
        // Only digits and upper-case A to F count; a lower-case letter or any other character
        // gives -1 and the text is kept as it stands. For example "00A1B2C3" is held as
        // 0x00A1B2C3.
        const int digit = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
        isCrc = digit >= 0;
        crc = (crc << 4) | uint32_t(std::max(digit, 0));
    }
    if (isCrc && crc != 0) { // 0 is shown as "(无)": "00000000" is a text of its own
        r.crc = crc;
    } else {
        // Any other checksum, such as a marker text, is kept whole and the row holds its index.
        r.checksumText = int32_t(m_checksumTexts.size());
        m_checksumTexts.append(row.checksum);
    }
    // Attributes and type repeat across many rows, so each distinct text is pooled once through
    // shortText.
    r.attributes = shortText(row.attributes);
    r.type = shortText(row.type);
    // A member's archive path is a prefix of its full path, so only its length is kept; row() cuts
    // it back out.
    r.archiveLength = uint32_t(row.isArchiveMember ? row.archive.size() : 0);
    // A changed row never holds a mark, here as in setMark and setMarks.
    r.mark = row.mark && !row.changed;
    r.kept = row.kept;
    r.changed = row.changed;
    r.isArchiveMember = row.isArchiveMember;
    r.isProtected = row.isProtected;
    r.remote = row.remote;
    // Rows of other lists (an empty folder, say) may show a path and name of their own. A disk
    // file's row is its folder and name exactly: told without making either text again.
    const bool given = row.isArchiveMember ? pathOf(r) == row.path && fileOf(r) == row.file
                                           : row.fullPath.size() == row.path.size() + row.file.size() &&
                                                 row.fullPath.startsWith(row.path) && row.fullPath.endsWith(row.file) &&
                                                 m_paths.folderText(r.fullPath).size() == row.path.size();
    // Only when the shown path or name differs from what the stored full path gives are both texts
    // kept apart; pathOf and fileOf then return them.
    if (!given) {
        r.names = int32_t(m_names.size());
        m_names.emplace_back(row.path, row.file);
    }
    return r;
}

// Copies the facts that describe the file on disk; refreshRow reuses it to bring a row up to date
// without touching its texts.
void ResultsModel::setFacts(StoredRow& r, const ResultRow& row)
{
    r.size = row.size;
    r.diskSize = row.diskSize;
    r.dateValid = row.date.isValid();
    // An invalid date is held as 0 with dateValid false, so a real date at the epoch stays
    // distinct from none.
    r.dateMs = r.dateValid ? row.date.toMSecsSinceEpoch() : 0;
    r.device = row.device;
    r.inode = row.inode;
    r.links = row.links;
    r.mtimeNs = row.mtimeNs;
    r.ctimeNs = row.ctimeNs;
    r.hash = row.hash;
    r.hashKnown = row.hashKnown;
}

uint32_t ResultsModel::shortText(const QString& text)
{
    // Interns text: the first time it is seen it gets the next index, and every later equal text
    // gets that same index.
    auto it = m_shortTextIds.constFind(text);
    if (it == m_shortTextIds.cend()) {
        it = m_shortTextIds.insert(text, uint32_t(m_shortTexts.size()));
        m_shortTexts.append(text);
    }
    return *it;
}

ResultRow ResultsModel::row(int index) const
{
    // Rebuilds a full ResultRow from the stored one and the pools, the reverse of store.
    const StoredRow& r = at(index);
    ResultRow row;
    row.mark = r.mark;
    row.set = r.set;
    row.fullPath = fullOf(r);
    row.path = pathOf(r);
    row.file = fileOf(r);
    row.type = typeOf(r);
    row.size = r.size;
    row.diskSize = r.diskSize;
    if (r.dateValid)
        row.date = QDateTime::fromMSecsSinceEpoch(r.dateMs, Qt::LocalTime);
    row.checksum = csumOf(r);
    row.attributes = attrOf(r);
    row.isArchiveMember = r.isArchiveMember;
    row.isProtected = r.isProtected;
    row.remote = r.remote;
    if (r.remote)
        row.host = row.fullPath.section(u':', 0, 0); // shown as "host:/path"
    row.memberNumber = r.memberNumber;
    if (r.isArchiveMember)
        row.archive = row.fullPath.left(r.archiveLength);
    row.device = r.device;
    row.inode = r.inode;
    row.links = r.links;
    row.mtimeNs = r.mtimeNs;
    row.ctimeNs = r.ctimeNs;
    row.hash = r.hash;
    row.hashKnown = r.hashKnown;
    row.kept = r.kept;
    row.changed = r.changed;
    row.similarity = r.similarity;
    row.pixelWidth = r.pixelWidth;
    row.pixelHeight = r.pixelHeight;
    // Folder device, inode and root come from the folder's place in the path store, shared by
    // every row in that folder.
    const PathStore::Place& place = m_paths.place(r.fullPath.folder);
    row.folderDevice = place.device;
    row.folderInode = place.inode;
    if (place.root >= 0)
        row.root = m_roots[place.root];
    return row;
}

QString ResultsModel::pathOf(const StoredRow& r) const
{
    // Names kept apart win; otherwise the folder text is used, shown through zipDisplayName for an
    // archive member.
    if (r.names >= 0)
        return m_names[size_t(r.names)].first;
    const QString& folder = m_paths.folderText(r.fullPath);
    return r.isArchiveMember ? zipDisplayName(folder) : folder;
}

QString ResultsModel::csumOf(const StoredRow& r) const
{
    // A parsed CRC is printed back through formatCrc; a checksum kept as text is returned
    // unchanged.
    return r.checksumText >= 0 ? m_checksumTexts[r.checksumText] : formatCrc(r.crc);
}

// Plain text of one cell: sizes as bare numbers and flags as True or False, unlike the grouped
// sizes and translated checksum markers that data() shows.
QString ResultsModel::cellText(const StoredRow& r, int column) const
{
    switch (column) {
    case ResultColumn::Mark:
        return r.mark ? u"True"_s : u"False"_s;
    case ResultColumn::Set:
        return QString::number(r.set);
    case ResultColumn::Path:
        return displayName(pathOf(r));
    case ResultColumn::File:
        return displayName(fileOf(r));
    case ResultColumn::Type:
        return typeOf(r);
    case ResultColumn::Size:
        return QString::number(r.size);
    case ResultColumn::DiskSize:
        return QString::number(r.diskSize);
    case ResultColumn::Date:
        return r.dateValid ? dateText(QDateTime::fromMSecsSinceEpoch(r.dateMs, Qt::LocalTime)) : QString();
    case ResultColumn::Crc:
        return csumOf(r);
    case ResultColumn::Attributes:
        return attrOf(r);
    case ResultColumn::FullPath:
        return displayName(fullOf(r));
    case ResultColumn::ArchiveMember:
        return r.isArchiveMember ? u"True"_s : u"False"_s;
    case ResultColumn::Protected:
        return r.isProtected ? u"True"_s : u"False"_s;
    case ResultColumn::MemberNumber:
        return QString::number(r.memberNumber);
    case ResultColumn::Similarity:
        // No similarity (-1) gives an empty cell; 85 gives "85%".
        return r.similarity >= 0 ? u"%1%"_s.arg(r.similarity) : QString();
    }
    return QString();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has children, one per listed row, and rows the
    // filter set aside are not counted.
    return parent.isValid() ? 0 : int(m_order.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultColumn::Count;
}

QString ResultsModel::headerText(int column)
{
    // Captions in ResultColumn order; the Mark column has none because its cells show a check box.
    static const QStringList texts = {QString(),
                                      Text::tr("组"),
                                      Text::tr("路径"),
                                      Text::tr("文件名称"),
                                      Text::tr("类型"),
                                      Text::tr("大小(字节)"),
                                      Text::tr("占用空间(字节)"),
                                      Text::tr("  修改时间"),
                                      u"  CRC"_s,
                                      Text::tr("属性"),
                                      Text::tr("完整路径"),
                                      u"izip"_s,
                                      u"prot"_s,
                                      u"inum"_s,
                                      Text::tr("相似度")};
    // A column out of range gives an empty text.
    return column >= 0 && column < texts.size() ? texts[column] : QString();
}

QString ResultsModel::columnName(int column)
{
    // A fixed name per column, in the same order as the captions.
    static const QStringList names = {u"FRC_mark"_s, u"FRC_sett"_s, u"FRC_path"_s, u"FRC_file"_s, u"FRC_type"_s,
                                      u"FRC_size"_s, u"FRC_dsiz"_s, u"FRC_date"_s, u"FRC_csum"_s, u"FRC_attr"_s,
                                      u"FRC_full"_s, u"FRC_izip"_s, u"FRC_prot"_s, u"FRC_inum"_s, u"FRC_simi"_s};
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
    // Only the Mark column can be checked; no cell is editable as text.
    if (index.column() == ResultColumn::Mark)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row()))
        return QVariant();
    const StoredRow& r = at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ResultColumn::Mark:
            // The mark shows as the check state, so the cell carries no text.
            return QVariant();
        case ResultColumn::Size:
            return formatMask(r.size, u"###,###,###,##0"_s);
        case ResultColumn::DiskSize:
            return formatMask(r.diskSize, u"###,###,###,##0"_s);
        case ResultColumn::Crc:
            // The checksum markers are translated only here, for display; csumOf keeps them as
            // data.
            return shownChecksum(csumOf(r));
        default:
            return cellText(r, column);
        }
    case Qt::CheckStateRole:
        if (column == ResultColumn::Mark)
            return r.mark ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::FontRole:
        // setKept sets the flag; marking the row takes the bold away again.
        if (r.kept && !r.mark) {
            // Only the weight is set: the view's own font gives the rest.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == ResultColumn::Set)
            return int(Qt::AlignCenter);
        if (column == ResultColumn::Size || column == ResultColumn::DiskSize || column == ResultColumn::Similarity)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole: {
        const QColor color = backgroundOf(index.row());
        // An invalid color leaves the view's own color in place.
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
    // Only the Mark column's check box can be set; anything else is refused with false.
    if (!index.isValid() || index.column() != ResultColumn::Mark || role != Qt::CheckStateRole)
        return false;
    // setMark may still ignore the request, for a changed row say, yet true is returned.
    setMark(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QColor ResultsModel::backgroundOf(int row) const
{
    // Marked rows are grey. With set colors on, the four configured colors cycle by set number:
    // set 1 takes the first, 2 the second, 3 the third, 4 the fourth, and 5 starts again with the
    // first.
    const StoredRow& r = at(row);
    if (r.mark)
        return QColor(0xC0, 0xC0, 0xC0);
    if (m_setColorsOn) {
        switch (r.set % 4) {
        case 1:
            return m_look.setColors[0];
        case 2:
            return m_look.setColors[1];
        case 3:
            return m_look.setColors[2];
        default:
            return m_look.setColors[3];
        }
    }
    if (m_look.alternateColors)
        return row % 2 == 0 ? m_look.setColors[2] : m_look.setColors[1];
    return QColor();
}

QColor ResultsModel::textColorOf(int row) const
{
    // No text colors while a search runs. Later checks override earlier ones: changed beats
    // protected, which beats the archive-member and compressed colors.
    if (m_searching)
        return QColor();
    const StoredRow& r = at(row);
    QColor color;
    if (m_look.colorCompressed) {
        if (r.isArchiveMember)
            color = QColor(0x80, 0x00, 0x00);
        else if (attrOf(r).contains(u'C'))
            color = QColor(0x00, 0x00, 0x80);
    }
    if (r.isProtected)
        color = QColor(0x80, 0x80, 0x80);
    if (r.changed)
        color = QColor(0xC0, 0x50, 0x00);
    return color;
}

// Adds rows at the end of the list, each under a new id equal to its index in m_stored, listed
// last in m_order and appended to its set's chain.
void ResultsModel::appendRows(const QList<ResultRow>& rows)
{
    if (rows.isEmpty())
        return;
    const size_t first = m_order.size();
    // The rows are announced as one block, so the view updates once per batch.
    beginInsertRows({}, int(first), int(first + size_t(rows.size()) - 1));
    m_order.reserve(first + size_t(rows.size()));
    for (const ResultRow& row : rows) {
        const auto i = uint32_t(m_stored.size());
        m_stored.push_back(store(row));
        m_position.push_back(int32_t(m_order.size()));
        m_order.push_back(i);
        m_nextInSet.push_back(chainEnd);
        chain(i);
        // m_marked counts only marked rows that are listed; a new row is listed, so its mark
        // counts.
        if (stored(i).mark)
            ++m_marked;
    }
    endInsertRows();
}

void ResultsModel::clear()
{
    beginResetModel();
    m_stored.clear();
    m_similarRows = false;
    // The vectors are replaced by fresh ones so their storage is released, not just emptied, after
    // a large list.
    m_order = std::vector<uint32_t>();
    m_hidden = std::vector<uint32_t>();
    m_position = std::vector<int32_t>();
    m_nextInSet = std::vector<uint32_t>();
    m_sets.clear();
    m_filter.clear();
    m_paths.clear();
    m_roots.clear();
    m_rootIds.clear();
    m_checksumTexts.clear();
    m_names = {};
    m_shortTexts.clear();
    m_shortTextIds.clear();
    m_marked = 0;
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    endResetModel();
}

void ResultsModel::updateSetColors()
{
    // Sets are colored only in a duplicates list, and, unless the look allows any order, only
    // while the list is sorted by set, where a set's rows lie together.
    m_setColorsOn = m_kind == ListKind::Duplicates && m_look.colorSets &&
                    (m_look.colorSetsInAnyOrder || m_sortColumn == ResultColumn::Set);
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ResultColumn::Count - 1), {Qt::BackgroundRole});
}

// Finds the listed row whose full path is full, or -1; a linear scan over listed rows only, so a
// row the filter set aside is never found.
int ResultsModel::rowOfPath(const QString& full) const
{
    // Folders are held once: a row's folder text is compared as it stands, and only a row in
    // the same folder has its name compared, as the bytes the path store keeps.
    const qsizetype slash = full.lastIndexOf(u'/') + 1;
    const QStringView folder = QStringView(full).left(slash);
    const QByteArray name = bytesOfName(QStringView(full).mid(slash));
    for (size_t r = 0; r < m_order.size(); ++r) {
        const PathStore::Ref& ref = stored(m_order[r]).fullPath;
        // The cheap length test comes first, then the folder text, and only then the name's bytes.
        if (ref.length == uint32_t(name.size()) && m_paths.folderText(ref) == folder &&
            std::memcmp(ref.name, name.constData(), ref.length) == 0)
            return int(r);
    }
    return -1;
}

void ResultsModel::updatePositions(size_t from)
{
    // Writes each listed id's display row from from onward; needed after m_order is reordered or
    // grows.
    for (size_t r = from; r < m_order.size(); ++r)
        m_position[m_order[r]] = int32_t(r);
}

void ResultsModel::chain(uint32_t id)
{
    // Appends id at the end of its set's chain, so a chain follows the order in which ids were
    // chained; m_nextInSet[id] must already be chainEnd.
    const int set = stored(id).set;
    const auto it = m_sets.find(set);
    if (it == m_sets.end()) {
        m_sets.insert(set, {id, id});
    } else {
        m_nextInSet[it->last] = id;
        it->last = id;
    }
}

void ResultsModel::rechainSets()
{
    // Rebuilds every chain from scratch, listed rows first, then hidden ones; needed when set
    // numbers change, since a chain is found by its set's number.
    m_sets.clear();
    std::fill(m_nextInSet.begin(), m_nextInSet.end(), chainEnd);
    for (uint32_t i : m_order)
        chain(i);
    for (uint32_t i : m_hidden)
        chain(i);
}

template <typename F> void ResultsModel::forEachInSet(int set, F f) const
{
    // Visits every id of set in chain order, hidden rows included; a set with no chain visits
    // none.
    const auto it = m_sets.constFind(set);
    for (uint32_t i = it == m_sets.cend() ? chainEnd : it->first; i != chainEnd; i = m_nextInSet[i])
        f(i);
}

int ResultsModel::listedOfSet(int set, int limit, uint32_t* first) const
{
    // Counts the set's listed rows up to limit, skipping hidden ones (position -1), and stores the
    // first one counted in first when given: a chain of A listed, B hidden, C listed with limit 2
    // gives 2 and first = A.
    int count = 0;
    forEachInSet(set, [&](uint32_t i) {
        if (count >= limit || m_position[i] < 0)
            return;
        if (count++ == 0 && first)
            *first = i;
    });
    return count;
}

QList<ResultsModel::RowId> ResultsModel::markedIds() const
{
    // Ids of the marked listed rows in display order; ids name stored rows, not display positions.
    QList<RowId> ids;
    ids.reserve(m_marked);
    for (uint32_t i : m_order) {
        if (stored(i).mark)
            ids.append(i);
    }
    return ids;
}

int ResultsModel::firstMarked(int start) const
{
    // Scans listed rows from start, a negative start taken as 0, and gives -1 when no marked row
    // follows.
    for (int r = std::max(start, 0); valid(r); ++r) {
        if (at(r).mark)
            return r;
    }
    return -1;
}

void ResultsModel::setMark(int row, bool on)
{
    // Ignores a row out of range, a mark already as asked and any attempt to mark a changed row;
    // otherwise the count, the view and listeners are updated.
    if (!valid(row) || at(row).mark == on || (on && at(row).changed))
        return;
    at(row).mark = on;
    m_marked += on ? 1 : -1;
    emit dataChanged(index(row, 0), index(row, ResultColumn::Count - 1));
    emit marksChanged();
}

void ResultsModel::unmarkItem(int row)
{
    setMark(row, false);
}

QString ResultsModel::fullName(int row) const
{
    return valid(row) ? fullOf(at(row)) : QString();
}

int64_t ResultsModel::markedDiskSize() const
{
    // Disk space of the marked listed rows, each row counted with its own disk size.
    int64_t sum = 0;
    for (uint32_t i : m_order) {
        if (stored(i).mark)
            sum += stored(i).diskSize;
    }
    return sum;
}

int ResultsModel::setCount() const
{
    // Distinct set numbers among listed rows, found by sorting a copy and counting unique values:
    // sets 2, 1, 2 give 2.
    std::vector<int> sets;
    sets.reserve(m_order.size());
    for (uint32_t i : m_order)
        sets.push_back(stored(i).set);
    std::sort(sets.begin(), sets.end());
    return int(std::unique(sets.begin(), sets.end()) - sets.begin());
}

void ResultsModel::setMarks(const std::vector<bool>& marks)
{
    bool changed = false;
    // marks is indexed by display row; rows past its end keep their mark and extra entries are
    // ignored, and a changed row ends unmarked even when asked to mark it.
    for (size_t r = 0; r < m_order.size() && r < marks.size(); ++r) {
        StoredRow& row = stored(m_order[r]);
        const bool mark = marks[r] && !row.changed;
        if (row.mark != mark) {
            row.mark = mark;
            m_marked += row.mark ? 1 : -1;
            changed = true;
        }
    }
    if (!changed)
        return;
    // One change covering the whole table, sent only if some mark moved.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ResultColumn::Count - 1));
    emit marksChanged();
}

int ResultsModel::changedCount() const
{
    return int(std::count_if(m_order.begin(), m_order.end(), [this](uint32_t i) { return stored(i).changed; }));
}

void ResultsModel::setProtected(const QList<int>& rows)
{
    // Protecting a row also clears its mark and lowers the count; marksChanged is sent once, at
    // the end, if any mark went.
    bool marks = false;
    for (int row : rows) {
        if (!valid(row))
            continue;
        StoredRow& r = at(row);
        r.isProtected = true;
        if (r.mark) {
            r.mark = false;
            --m_marked;
            marks = true;
        }
        emit dataChanged(index(row, 0), index(row, ResultColumn::Count - 1));
    }
    if (marks)
        emit marksChanged();
}

void ResultsModel::refreshRow(int row, const ResultRow& facts)
{
    // Takes the new disk facts and clears changed; texts and the mark stay as they were.
    if (!valid(row))
        return;
    setFacts(at(row), facts);
    at(row).changed = false;
    emit dataChanged(index(row, 0), index(row, ResultColumn::Count - 1));
}

void ResultsModel::setKept(const std::vector<bool>& kept)
{
    // kept is indexed by display row and rows past its end become not kept; only the font depends
    // on this flag, so only FontRole is announced.
    for (size_t r = 0; r < m_order.size(); ++r)
        stored(m_order[r]).kept = r < kept.size() && kept[r];
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ResultColumn::Count - 1), {Qt::FontRole});
}

int ResultsModel::setsAllMarked() const
{
    // Counts sets whose listed rows are all marked: a set's first row seeds its flag and each
    // later row can only clear it.
    std::unordered_map<int, bool> allMarked;
    for (uint32_t i : m_order) {
        const StoredRow& r = stored(i);
        const auto [it, added] = allMarked.try_emplace(r.set, r.mark);
        if (!added)
            it->second = it->second && r.mark;
    }
    return int(std::count_if(allMarked.begin(), allMarked.end(), [](const auto& set) { return set.second; }));
}

void ResultsModel::setFilter(const QString& text)
{
    if (text == m_filter)
        return;
    // Every row set aside comes back first; then, for a non-empty text, whole sets are kept in
    // which any row's full path holds text, case ignored, and the other sets' rows move to
    // m_hidden. Filtering by "foo" keeps a set of /foo/a and /bar/a whole.
    beginResetModel();
    const bool merged = !m_hidden.empty();
    m_order.insert(m_order.end(), m_hidden.begin(), m_hidden.end());
    m_hidden.clear();
    m_filter = text;
    if (!text.isEmpty()) {
        std::unordered_set<int> shownSets;
        for (uint32_t i : m_order) {
            const StoredRow& r = stored(i);
            if (!shownSets.count(r.set) && fullOf(r).contains(text, Qt::CaseInsensitive))
                shownSets.insert(r.set);
        }
        std::vector<uint32_t> shown;
        for (uint32_t i : m_order)
            (shownSets.count(stored(i).set) ? shown : m_hidden).push_back(i);
        m_order = std::move(shown);
    }
    // Hidden rows get position -1, which the set walks use to skip them.
    for (uint32_t i : m_hidden)
        m_position[i] = -1;
    updatePositions(0);
    // The count is taken again over listed rows only; hidden rows keep their marks but are not
    // counted.
    m_marked = int(std::count_if(m_order.begin(), m_order.end(), [this](uint32_t i) { return stored(i).mark; }));
    endResetModel();
    // The rows back from aside take their places in the list's order.
    if (merged && m_sortColumn >= 0) {
        const Qt::SortOrder order = m_sortOrder;
        // Sorted ascending first; for a descending list, sortByColumn on the same column then
        // brings the descending order back.
        sortAscending(m_sortColumn);
        if (order == Qt::DescendingOrder)
            sortByColumn(m_sortColumn);
    }
    emit marksChanged();
}

void ResultsModel::renameRow(int row, const QString& newName)
{
    // The row is rebuilt through row() and store(), so the new name goes through the pools like a
    // new row, with the type taken from the new name in lower case; mark, set and facts carry
    // over.
    if (!valid(row))
        return;
    ResultRow r = this->row(row);
    r.fullPath = r.fullPath.left(r.fullPath.lastIndexOf(u'/') + 1) + newName;
    r.file = newName;
    r.type = justExtension(newName).toLower();
    stored(m_order[size_t(row)]) = store(r);
    emit dataChanged(index(row, 0), index(row, ResultColumn::Count - 1));
}

QList<int> ResultsModel::rowsOfSet(int set, int limit) const
{
    // Display rows of the set's listed rows in ascending order, cut to limit; a negative limit
    // gives none.
    std::vector<int> listed;
    forEachInSet(set, [&](uint32_t i) {
        if (m_position[i] >= 0)
            listed.push_back(m_position[i]);
    });
    std::sort(listed.begin(), listed.end());
    listed.resize(std::min(listed.size(), size_t(std::max(limit, 0))));
    return QList<int>(listed.begin(), listed.end());
}

void ResultsModel::markRows(const QList<int>& rows)
{
    for (int r : rows)
        setMark(r, true);
}

void ResultsModel::toggleRows(const QList<int>& rows)
{
    // Toggling a changed unmarked row does nothing, since setMark will not mark it.
    for (int r : rows) {
        if (valid(r))
            setMark(r, !at(r).mark);
    }
}

void ResultsModel::renumberSets(int groupCount)
{
    // The rows the filter keeps aside are renumbered with the others: set numbers stay unique.
    const bool moved = renumberSetsOf(
        [this](auto f) {
            for (uint32_t i : m_order)
                f(stored(i));
            for (uint32_t i : m_hidden)
                f(stored(i));
        },
        groupCount);
    // The chains of sets that left the list are dropped with the rest, and a number may now
    // name another set.
    if (moved)
        rechainSets();
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ResultColumn::Count - 1));
}

int64_t ResultsModel::possibleDiskSpaceSavings() const
{
    // Space freed if all but the first row of each set went: every row's disk size is summed and
    // the first row met of each set is taken off, so a set of three 100-byte copies saves 200.
    int64_t total = 0;
    int64_t firsts = 0;
    int previous = 0;
    // Hard links share their data: removing one name frees nothing while another remains.
    std::set<std::tuple<int, uint64_t, uint64_t>> files;
    for (uint32_t i : m_order) {
        const StoredRow& row = stored(i);
        // A further name of an inode already counted in the same set is skipped; archive members
        // are never skipped.
        if (!row.isArchiveMember && row.links > 1 && !files.insert({row.set, row.device, row.inode}).second)
            continue;
        total += row.diskSize;
        // A new set is seen only when the number differs from the row before, so a set counts its
        // first row once only while its rows lie together.
        if (row.set != previous) {
            previous = row.set;
            firsts += row.diskSize;
        }
    }
    return total - firsts;
}

ResultsModel::Total ResultsModel::totalMarked(const QList<int>& selectedRows)
{
    // With nothing marked, the selected rows are marked at once; with marks present and several
    // rows selected of which some are unmarked, the user is asked first. selectionCleared is set
    // when the selection was marked this way.
    Total total;
    const int s = int(selectedRows.size());
    if (markedCount() == 0 && s > 0) {
        markRows(selectedRows);
        total.selectionCleared = true;
    } else if (markedCount() > 0 && s > 1) {
        const bool unmarkedSelected =
            std::any_of(selectedRows.begin(), selectedRows.end(), [this](int r) { return valid(r) && !at(r).mark; });
        if (unmarkedSelected && askWarning(Text::tr("你还要标记选定的文件吗？"))) {
            markRows(selectedRows);
            total.selectionCleared = true;
        }
    }
    total.marked = markedCount();
    return total;
}
