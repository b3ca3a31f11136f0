/*
 * Turns search results into the command line's listings. setsOf groups rows by set number in a
 * QMap, so every format walks the sets in ascending number and each set in its input order.
 * machineText (TSV or CSV, with the cell escaper passed in), jsonText and FoundRows all build on
 * setsOf; FoundRows adapts the rows to ExportRows for streamExport. PathListing::write instead
 * sorts its compact pairs of set number and path reference. PathListing and the export writer hand
 * their output to a sink in pieces, while machineText and jsonText return the whole text.
 */
#include "cli/CliListing.h"

#include "common/FileName.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Rows grouped by set number, each set in the order its members were found.
QMap<int, QList<const ResultRow*>> setsOf(const QList<ResultRow>& rows)
{
    // QMap keeps its keys sorted, so iteration gives ascending set numbers. The pointers point
    // into rows, which must outlive the returned map.
    QMap<int, QList<const ResultRow*>> sets;
    for (const ResultRow& row : rows)
        sets[row.set].append(&row);
    return sets;
}

// The machine formats' columns: their keys, then each row's values, sizes in bytes and the
// date in ISO 8601.
const char* const machineHeader[] = {"set",      "path",     "file",       "type",      "size",       "disk_size",
                                     "modified", "checksum", "attributes", "full_path", "in_archive", "protected",
                                     "item",     "archive",  "member",     "device",    "inode",      "links"};

// Must give one cell per machineHeader key, in the same order. The member cell is fullPath past
// the archive path and its separator: archive /x.zip with fullPath /x.zip/a.txt gives a.txt.
// Device, inode and links stay blank for archive members.
QStringList machineCells(const ResultRow& r)
{
    return {QString::number(r.set),
            r.path,
            r.file,
            r.type,
            QString::number(r.size),
            QString::number(r.diskSize),
            r.date.toString(Qt::ISODate),
            r.checksum,
            r.attributes,
            r.fullPath,
            r.isArchiveMember ? u"1"_s : u"0"_s,
            r.isProtected ? u"1"_s : u"0"_s,
            QString::number(r.memberNumber),
            r.archive,
            r.isArchiveMember ? r.fullPath.mid(r.archive.size() + 1) : QString(),
            r.isArchiveMember ? QString() : QString::number(r.device),
            r.isArchiveMember ? QString() : QString::number(r.inode),
            r.isArchiveMember ? QString() : QString::number(r.links)};
}

// The rows in set order, as the window lists them after a search, for the export writer.
class FoundRows : public ExportRows
{
public:
    // Concatenates the sets in ascending number. Only pointers are kept, so the list passed in
    // must live as long as this object.
    explicit FoundRows(const QList<ResultRow>& rows)
    {
        for (const auto& members : setsOf(rows))
            m_rows += members;
    }
    int count() const override { return int(m_rows.size()); }
    QString cellText(int row, int column) const override
    {
        const ResultRow& r = *m_rows[row];
        // Names pass through displayName, other columns are the row's own text, and any column not
        // handled gives an empty cell.
        switch (column) {
        case ResultColumn::Set:
            return QString::number(r.set);
        case ResultColumn::Path:
            return displayName(r.path);
        case ResultColumn::File:
            return displayName(r.file);
        case ResultColumn::Type:
            return r.type;
        case ResultColumn::Size:
            return QString::number(r.size);
        case ResultColumn::DiskSize:
            return QString::number(r.diskSize);
        case ResultColumn::Date:
            return dateText(r.date);
        case ResultColumn::Crc:
            return r.checksum;
        case ResultColumn::Attributes:
            return r.attributes;
        case ResultColumn::FullPath:
            return displayName(r.fullPath);
        default:
            return QString();
        }
    }
    QString fullName(int row) const override { return m_rows[row]->fullPath; }
    int setOf(int row) const override { return m_rows[row]->set; }
    bool isMarked(int row) const override { return m_rows[row]->mark; }
    bool isMember(int row) const override { return m_rows[row]->isArchiveMember; }
    bool isProtected(int row) const override { return m_rows[row]->isProtected; }
    bool isKept(int) const override { return false; } // a search alone marks no copy to keep
    bool setColorsOn() const override { return true; }

private:
    QList<const ResultRow*> m_rows;
};

} // namespace

void PathListing::write(const std::function<void(const QByteArray&)>& write, char end) const
{
    // Sorts indices instead of the pairs, and stable_sort keeps the found order inside a set: sets
    // 2, 1, 2 at indices 0, 1, 2 give the order 1, 0, 2.
    std::vector<uint32_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return m_rows[a].first < m_rows[b].first; });
    QByteArray out;
    int set = 0;
    for (uint32_t i : order) {
        const auto& [rowSet, path] = m_rows[i];
        // A change of set writes one extra end byte, which gives the blank line (or double NUL)
        // between sets. Set starts at 0, so nothing goes before the first path.
        if (set != 0 && rowSet != set)
            out += end;
        set = rowSet;
        out += bytesOfName(m_paths.text(path)); // the name as it is on disk, as jdupes writes it
        out += end;
        // The buffer is handed on once it reaches 1 << 20 = 1048576 bytes, so memory stays bounded
        // for very long listings.
        if (out.size() >= (1 << 20)) {
            write(out);
            out.clear();
        }
    }
    // Closes the last set with its empty line. With no rows, set stays 0, and write receives an
    // empty buffer.
    if (set != 0)
        out += end;
    write(out);
}

QString tsvCell(const QString& text)
{
    QString cell;
    cell.reserve(text.size());
    for (const QChar c : text) {
        // A tab inside a name becomes the two characters backslash and t, so a cell never holds a
        // real column or line break.
        switch (c.unicode()) {
        case u'\\':
            cell += u"\\\\"_s;
            break;
        case u'\t':
            cell += u"\\t"_s;
            break;
        case u'\n':
            cell += u"\\n"_s;
            break;
        case u'\r':
            cell += u"\\r"_s;
            break;
        default:
            cell += c;
        }
    }
    // Real backslashes are doubled by now, so each \xNN is a byte.
    return displayName(cell);
}

QString csvCell(const QString& text)
{
    // displayName runs first, so the quoting test sees the text as written. 1,5 becomes "1,5" and
    // a"b becomes "a""b", each within quotes.
    const QString cell = displayName(text);
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return u'"' + QString(cell).replace(u'"', u"\"\""_s) + u'"';
}

QByteArray machineText(const QList<ResultRow>& rows, QChar separator, QString (*cellOf)(const QString&),
                       bool similarity, bool host)
{
    QStringList header;
    for (const char* key : machineHeader)
        header.append(QString::fromLatin1(key));
    if (similarity)
        header.append(u"similarity"_s);
    if (host)
        header.append(u"host"_s);
    // The header is joined with the same separator as the rows, and each line ends with one LF.
    QByteArray out = header.join(separator).toUtf8() + '\n';
    for (const auto& members : setsOf(rows)) {
        for (const ResultRow* r : members) {
            QStringList cells = machineCells(*r);
            if (similarity)
                cells.append(r->similarity >= 0 ? QString::number(r->similarity) : QString());
            if (host)
                cells.append(r->host);
            // The escaper runs on every row cell, numbers included; the header keys are not passed
            // through it.
            for (QString& cell : cells)
                cell = cellOf(cell);
            out += cells.join(separator).toUtf8() + '\n';
        }
    }
    return out;
}

QByteArray jsonText(const QList<ResultRow>& rows, const QJsonObject& statistics)
{
    QJsonArray sets;
    const auto grouped = setsOf(rows);
    for (auto it = grouped.cbegin(); it != grouped.cend(); ++it) {
        QJsonArray members;
        for (const ResultRow* r : it.value()) {
            // A name with bytes that are not UTF-8 writes each such byte \xNN and each real
            // backslash \\, so no two names read alike; the row says so.
            const bool raw = hasRawBytes(r->fullPath);
            // When raw is false, the name is returned unchanged, so its backslashes stay single.
            const auto shown = [raw](const QString& name) {
                return raw ? displayName(QString(name).replace(u'\\', u"\\\\"_s)) : name;
            };
            QJsonObject member{{u"path"_s, shown(r->fullPath)},       {u"size"_s, qint64(r->size)},
                               {u"disk_size"_s, qint64(r->diskSize)}, {u"modified"_s, r->date.toString(Qt::ISODate)},
                               {u"checksum"_s, r->checksum},          {u"attributes"_s, r->attributes},
                               {u"in_archive"_s, r->isArchiveMember}, {u"protected"_s, r->isProtected},
                               {u"item"_s, r->memberNumber}};
            if (raw)
                member.insert(u"not_utf8"_s, true);
            if (r->similarity >= 0)
                member.insert(u"similarity"_s, r->similarity);
            if (!r->host.isEmpty())
                member.insert(u"host"_s, r->host);
            // Width and height go in together, only when a positive pixel width is known.
            if (r->pixelWidth > 0) {
                member.insert(u"width"_s, r->pixelWidth);
                member.insert(u"height"_s, r->pixelHeight);
            }
            if (r->isArchiveMember) {
                member.insert(u"archive"_s, shown(r->archive));
                member.insert(u"member"_s, shown(r->fullPath.mid(r->archive.size() + 1)));
            } else {
                // Rows with one device and inode are names of one file (hard links).
                member.insert(u"device"_s, QString::number(r->device));
                member.insert(u"inode"_s, QString::number(r->inode));
                member.insert(u"links"_s, qint64(r->links));
            }
            members.append(member);
        }
        sets.append(QJsonObject{{u"set"_s, it.key()}, {u"rows"_s, members}});
    }
    // QJsonDocument::toJson writes indented JSON by default.
    return QJsonDocument(QJsonObject{{u"sets"_s, sets}, {u"statistics"_s, statistics}}).toJson();
}

void writeExportText(const QList<ResultRow>& rows, CliRequest::Format format, const ExportSink& write)
{
    ExportSettings settings;
    // Any format other than Html or Xml falls back to the delimited text export.
    settings.format = format == CliRequest::Format::Html  ? ExportSettings::Html
                      : format == CliRequest::Format::Xml ? ExportSettings::Xml
                                                          : ExportSettings::Text;
    const ExportTemplate chosen = exportTemplate(settings.format);
    settings.prefix = chosen.prefix;
    settings.lineTemplate = chosen.lineTemplate;
    settings.postfix = chosen.postfix;
    settings.delimiter = chosen.delimiter;
    settings.header = chosen.header;
    // The ready-made template gives the layout, and the default field set gives the columns.
    settings.fields = defaultExportFields();
    streamExport(FoundRows(rows), settings, write);
}
