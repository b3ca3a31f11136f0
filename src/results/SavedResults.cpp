/*
 * Writes a result list as JSON, reads it back, and rechecks loaded rows against the disk.
 * saveResults writes a header of format, version, save time and criteria, then each distinct root
 * and folder once, then the column names, then one array per row whose folder cell is an index
 * into the folders. readSavedResults walks the same layout with JsonReader, maps each file column
 * to a known one by name, and checks every cell of every row; the roots must come before the
 * folders, and the folders and columns before the rows. loadResults maps the file and passes its
 * bytes on, while checkAgainstDisk and readAgain compare rows with the files as they are now
 * through RowStates, lstat and sameData.
 */
#include "results/SavedResults.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Text.h"
#include "common/ZipPath.h"
#include "engine/Filters.h"
#include "engine/SearchCriteria.h"
#include "results/JsonReader.h"
#include "results/RemovalProof.h"
#include "results/SetNumbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Written under "format" and required, exactly, when a list is read.
const QString formatName = u"gemelloscan-results"_s;

// The columns of a row, in the order rows are written. A reader finds each by its name in the
// file's "columns", so a later version may add columns this one passes over.
enum Column
{
    SetColumn,
    MemberColumn,
    MarkColumn,
    ProtectedColumn,
    KeptColumn,
    FolderColumn,
    FileColumn,
    SizeColumn,
    DiskSizeColumn,
    ModifiedColumn,
    MtimeColumn,
    CtimeColumn,
    DeviceColumn,
    InodeColumn,
    LinksColumn,
    ChecksumColumn,
    HashColumn,
    AttributesColumn,
    ArchiveColumn,
    SimilarityColumn, // a similar picture's likeness in percent; null for a row matched by content
    WidthColumn,      // a similar picture's size in pixels; null when not known
    HeightColumn,
    ColumnCount
};
// Indexed by Column: a name's position here must match its enum value, since the reader takes the
// index of the matching name as the column.
const char* const columnNames[ColumnCount] = {
    "set",       "member",      "mark",     "protected",  "kept",   "folder", "file",  "size",
    "disk_size", "modified_ms", "mtime_ns", "ctime_ns",   "device", "inode",  "links", "checksum",
    "hash",      "attributes",  "archive",  "similarity", "width",  "height"};

// JSON text of a name exactly: a byte that is no UTF-8 (held as a lone surrogate) is written
// as its \u escape, which the reader gives back as the same character.
void putString(QByteArray& out, QStringView text)
{
    // Works in runs: flush writes the unescaped characters before i as UTF-8 and skips the
    // character at i. For a"b, flush(1) writes a and sets run to 2, then \" is written, and
    // flush(3) at the end writes b.
    out += '"';
    qsizetype run = 0; // the characters since run need no escape: written as UTF-8 at once
    const auto flush = [&](qsizetype i) {
        if (i > run)
            out += text.mid(run, i - run).toUtf8();
        run = i + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\\') {
            flush(i);
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || QChar::isSurrogate(c)) {
            flush(i);
            out += "\\u";
            out += QByteArray::number(c, 16).rightJustified(4, '0');
        }
    }
    flush(text.size());
    out += '"';
}

// A 64-bit value goes out as a quoted decimal, since a JSON number read as a double loses
// exactness above 2^53; the reader's bigNumber parses it back with toULongLong.
void putNumberText(QByteArray& out, uint64_t value)
{
    out += '"';
    out += QByteArray::number(quint64(value));
    out += '"';
}

// Where a row was found, written once for all its folder's rows.
struct FolderPlace
{
    QString path; // with its trailing "/"
    uint64_t device = 0;
    uint64_t inode = 0;
    // -1 means no root; the reader sets it when the root index is not valid and then rejects the
    // folder.
    int root = -1;
};

} // namespace

Result<void> saveResults(const QString& path, const SavedResults& results)
{
    // QSaveFile replaces the target only on commit, so a write that fails leaves the earlier file
    // in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<void>::failure(path + u": "_s + file.errorString());
    QByteArray out;
    bool written = true;
    // Output collects in memory and goes to the file once it passes the given size (1 MiB inside
    // the loops, 0 at the end). After any short write, written stays false and the commit is not
    // attempted.
    const auto flush = [&](qsizetype above) {
        if (out.size() > above) {
            written = written && file.write(out) == out.size();
            out.clear();
        }
    };
    out += "{\n\"format\": ";
    putString(out, formatName);
    out += ",\n\"version\": " + QByteArray::number(SavedResults::version) + ",\n\"saved\": ";
    putString(out, results.saved.toUTC().toString(Qt::ISODateWithMs));
    out += ",\n\"criteria\": " + QJsonDocument(results.criteria).toJson(QJsonDocument::Compact);

    // Roots and folders are few: each is written once, and rows name it by its place.
    QStringList roots;
    QHash<QString, int> rootIds;
    QList<FolderPlace> folders;
    QHash<QString, int> folderIds;
    std::vector<int> folderOfRow;
    folderOfRow.reserve(size_t(results.rows.size()));
    for (const ResultRow& row : results.rows) {
        auto root = rootIds.constFind(row.root);
        if (root == rootIds.cend()) {
            root = rootIds.insert(row.root, int(roots.size()));
            roots.append(row.root);
        }
        // The path up to and including its last slash: /a/b/c.txt gives /a/b/. A path with no
        // slash gives an empty folder.
        const QString folder = row.fullPath.left(row.fullPath.lastIndexOf(u'/') + 1);
        // The same folder text with another device, inode or root counts as another folder. The
        // NUL keeps the path from running into the numbers.
        const QString key = folder + QChar(0) + QString::number(row.folderDevice) + u':' +
                            QString::number(row.folderInode) + u':' + QString::number(*root);
        auto id = folderIds.constFind(key);
        if (id == folderIds.cend()) {
            id = folderIds.insert(key, int(folders.size()));
            folders.append({folder, row.folderDevice, row.folderInode, *root});
        }
        folderOfRow.push_back(*id);
    }
    out += ",\n\"roots\": [";
    for (qsizetype i = 0; i < roots.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        putString(out, roots[i]);
    }
    out += "],\n\"folders\": [";
    for (qsizetype i = 0; i < folders.size(); ++i) {
        out += i == 0 ? "\n[" : ",\n[";
        putString(out, folders[i].path);
        out += ", ";
        putNumberText(out, folders[i].device);
        out += ", ";
        putNumberText(out, folders[i].inode);
        // Each folder becomes [path, "device", "inode", root index].
        out += ", " + QByteArray::number(folders[i].root) + ']';
        flush(1 << 20);
    }
    out += "],\n\"columns\": [";
    for (int c = 0; c < ColumnCount; ++c) {
        out += c == 0 ? "\"" : ", \"";
        out += columnNames[c];
        out += '"';
    }
    out += "],\n\"rows\": [";
    for (qsizetype i = 0; i < results.rows.size(); ++i) {
        const ResultRow& row = results.rows[i];
        const FolderPlace& folder = folders[folderOfRow[size_t(i)]];
        out += i == 0 ? "\n[" : ",\n[";
        out += QByteArray::number(row.set) + ", " + QByteArray::number(row.memberNumber) + ", ";
        out += row.mark ? "true, " : "false, ";
        out += row.isProtected ? "true, " : "false, ";
        out += row.kept ? "true, " : "false, ";
        // The folder cell is the folder's index, and the file cell holds only the part of fullPath
        // after the folder's path.
        out += QByteArray::number(folderOfRow[size_t(i)]) + ", ";
        putString(out, QStringView(row.fullPath).mid(folder.path.size()));
        out += ", " + QByteArray::number(row.size) + ", " + QByteArray::number(row.diskSize) + ", ";
        // An invalid date is written as null, and the reader then leaves the row's date unset.
        out += row.date.isValid() ? QByteArray::number(row.date.toMSecsSinceEpoch()) : QByteArray("null");
        out += ", ";
        // A negative time is written as its unsigned bit pattern; the reader casts it back to
        // int64_t and gets the same value.
        putNumberText(out, uint64_t(row.mtimeNs));
        out += ", ";
        putNumberText(out, uint64_t(row.ctimeNs));
        out += ", ";
        putNumberText(out, row.device);
        out += ", ";
        putNumberText(out, row.inode);
        out += ", " + QByteArray::number(row.links) + ", ";
        putString(out, row.checksum);
        out += ", ";
        if (row.hashKnown)
            putString(out, row.hash.toHex());
        else
            out += "null";
        out += ", ";
        putString(out, row.attributes);
        out += ", ";
        if (row.isArchiveMember)
            putString(out, row.archive);
        else
            out += "null";
        out += ", ";
        // A negative similarity and a width or height of 0 mean not known and are written as null;
        // the reader refuses 0 for width and height.
        out += row.similarity >= 0 ? QByteArray::number(row.similarity) : QByteArray("null");
        out += ", ";
        out += row.pixelWidth > 0 ? QByteArray::number(row.pixelWidth) : QByteArray("null");
        out += ", ";
        out += row.pixelHeight > 0 ? QByteArray::number(row.pixelHeight) : QByteArray("null");
        out += ']';
        flush(1 << 20);
    }
    out += "]\n}\n";
    flush(0);
    if (!written || !file.commit())
        return Result<void>::failure(path + u": "_s + file.errorString());
    return {};
}

namespace {

// The rows of the file, each checked as it is read; the error names the row and what is wrong.
bool readRows(JsonReader& json, const QList<int>& columnOf, const QList<FolderPlace>& folders, const QStringList& roots,
              QList<ResultRow>& rows)
{
    // One cell per column the file declares, reused for every row.
    std::vector<JsonReader::Cell> cells(size_t(columnOf.size()));
    if (!json.expect('['))
        return false;
    if (json.take(']'))
        return true;
    // Rows share one string per distinct extension instead of each holding its own.
    QHash<QString, QString> types; // held once each
    do {
        const qsizetype index = rows.size();
        // Reports the 1-based row number and the column's name, and returns false so that each
        // check can end with return bad(...).
        const auto bad = [&json, index](const char* field) {
            json.fail(Text::tr("第 %1 行的 “%2” 不对").arg(index + 1).arg(QString::fromLatin1(field)));
            return false;
        };
        if (!json.expect('['))
            return false;
        // A row must have exactly as many cells as the file has columns; a shorter or longer row
        // fails on the comma or the closing bracket.
        for (qsizetype c = 0; c < columnOf.size(); ++c) {
            if (c > 0 && !json.expect(','))
                return false;
            if (!json.cell(cells[size_t(c)]))
                return false;
        }
        if (!json.expect(']'))
            return false;
        // The cell of each known column; a column the file lacks reads as null.
        std::array<const JsonReader::Cell*, ColumnCount> cell{};
        static const JsonReader::Cell none;
        cell.fill(&none);
        // With a column name listed twice, the later cell wins.
        for (qsizetype c = 0; c < columnOf.size(); ++c) {
            if (columnOf[c] >= 0)
                cell[size_t(columnOf[c])] = &cells[size_t(c)];
        }
        // Accepts only a whole number from low up to 9.0e15, below 2^53, where a double holds
        // every integer exactly, so the cast to int64_t is exact.
        const auto number = [&](int column, int64_t low, int64_t& target) {
            const JsonReader::Cell& v = *cell[size_t(column)];
            if (v.kind != JsonReader::Cell::Number || v.number < double(low) || v.number > 9.0e15 ||
                v.number != std::floor(v.number))
                return false;
            target = int64_t(v.number);
            return true;
        };
        const auto bigNumber = [&](int column, uint64_t& target) {
            const JsonReader::Cell& v = *cell[size_t(column)];
            bool ok = false;
            // target is set even when the text is no number; ok and the kind decide the result.
            target = v.text.toULongLong(&ok);
            return v.kind == JsonReader::Cell::String && ok;
        };
        const auto text = [&](int column, QString& target) {
            const JsonReader::Cell& v = *cell[size_t(column)];
            target = v.text;
            return v.kind == JsonReader::Cell::String;
        };
        ResultRow row;
        int64_t value = 0;
        if (!number(SetColumn, 1, value))
            return bad("set");
        // Set numbers start at 1 and member numbers at 0; both are clamped to INT_MAX.
        row.set = int(std::min<int64_t>(value, INT_MAX));
        if (!number(MemberColumn, 0, value))
            return bad("member");
        row.memberNumber = int(std::min<int64_t>(value, INT_MAX));
        // The flags are taken without checking the cell's kind; a column the file lacks gives the
        // flag of the default cell.
        row.mark = cell[MarkColumn]->flag;
        row.isProtected = cell[ProtectedColumn]->flag;
        row.kept = cell[KeptColumn]->flag;
        // The folder index must be below the number of folders read before the rows.
        if (!number(FolderColumn, 0, value) || value >= folders.size())
            return bad("folder");
        const FolderPlace& folder = folders[qsizetype(value)];
        QString file;
        if (!text(FileColumn, file) || file.isEmpty())
            return bad("file");
        row.fullPath = folder.path + file;
        row.folderDevice = folder.device;
        row.folderInode = folder.inode;
        // An index outside the roots gives an empty string, and the row is refused further down.
        row.root = roots.value(folder.root);
        if (!number(SizeColumn, 0, row.size))
            return bad("size");
        if (!number(DiskSizeColumn, 0, row.diskSize))
            return bad("disk_size");
        if (cell[ModifiedColumn]->kind != JsonReader::Cell::Null) {
            // The time may lie before the epoch, down to -9.0e15 ms.
            if (!number(ModifiedColumn, -9.0e15, value))
                return bad("modified_ms");
            row.date = QDateTime::fromMSecsSinceEpoch(value, Qt::LocalTime);
        }
        uint64_t big = 0;
        if (!bigNumber(MtimeColumn, big))
            return bad("mtime_ns");
        row.mtimeNs = int64_t(big);
        if (!bigNumber(CtimeColumn, big))
            return bad("ctime_ns");
        row.ctimeNs = int64_t(big);
        if (!bigNumber(DeviceColumn, row.device))
            return bad("device");
        if (!bigNumber(InodeColumn, row.inode))
            return bad("inode");
        if (!number(LinksColumn, 0, value))
            return bad("links");
        // A link count above the range of uint32_t is clamped.
        row.links = uint32_t(std::min<int64_t>(value, UINT32_MAX));
        if (!text(ChecksumColumn, row.checksum))
            return bad("checksum");
        if (cell[HashColumn]->kind != JsonReader::Cell::Null) {
            const std::optional<ContentHash> hash = ContentHash::fromHex(cell[HashColumn]->text);
            if (!hash)
                return bad("hash");
            row.hash = *hash;
            row.hashKnown = true;
        }
        // The result is not checked: a missing or non-string attributes cell does not fail the
        // row.
        text(AttributesColumn, row.attributes);
        if (cell[SimilarityColumn]->kind != JsonReader::Cell::Null) {
            if (!number(SimilarityColumn, 0, value) || value > 100)
                return bad("similarity");
            row.similarity = int(value);
        }
        if (cell[WidthColumn]->kind != JsonReader::Cell::Null) {
            if (!number(WidthColumn, 1, value) || value > INT_MAX)
                return bad("width");
            row.pixelWidth = int(value);
        }
        if (cell[HeightColumn]->kind != JsonReader::Cell::Null) {
            if (!number(HeightColumn, 1, value) || value > INT_MAX)
                return bad("height");
            row.pixelHeight = int(value);
        }
        if (cell[ArchiveColumn]->kind != JsonReader::Cell::Null) {
            // An archive member's path must start with the archive's path and a slash. Its shown
            // folder and name come from fullPath, so the slash check below applies only to disk
            // rows.
            if (!text(ArchiveColumn, row.archive) || row.archive.isEmpty() ||
                !row.fullPath.startsWith(row.archive + u'/'))
                return bad("archive");
            row.isArchiveMember = true;
            row.path = zipDisplayName(folderPart(row.fullPath));
            row.file = fileNamePart(row.fullPath);
        } else {
            // A disk row's folder and name are its path's: what is shown is what is acted on.
            row.path = folder.path;
            row.file = file;
            // A disk row's name may not contain a slash or be . or .., so fullPath names an entry
            // directly in the listed folder.
            if (file.contains(u'/') || file == u"."_s || file == u".."_s)
                return bad("file");
        }
        if (row.root.isEmpty())
            return bad("folder");
        // The type is the lowercased extension of the full path.
        const QString type = justExtension(row.fullPath).toLower();
        auto known = types.constFind(type);
        if (known == types.cend())
            known = types.insert(type, type);
        row.type = *known;
        rows.append(std::move(row));
    } while (json.take(','));
    return json.expect(']');
}

} // namespace

Result<SavedResults> readSavedResults(const QByteArray& bytes)
{
    using Failure = Result<SavedResults>;
    JsonReader json(bytes.constData(), bytes.constData() + bytes.size());
    // When reading stopped at or past the end, the message reports the file as cut off at its
    // size; otherwise it gives the reader's error and the 1-based byte offset.
    const auto damaged = [&json, &bytes] {
        if (json.offset() >= bytes.size())
            return Failure::failure(Text::tr("文件已损坏: 文件在第 %1 个字节处中断").arg(bytes.size()));
        return Failure::failure(Text::tr("文件已损坏: %1 (第 %2 个字节)").arg(json.error()).arg(json.offset() + 1));
    };
    SavedResults results;
    QString format;
    int version = 0;
    bool haveRows = false;
    QStringList roots;
    QList<FolderPlace> folders;
    QList<int> columnOf; // file column -> known column, -1 for one this version does not know
    bool haveColumns = false;
    if (!json.expect('{'))
        return Failure::failure(Text::tr("这不是 Gemelloscan 保存的结果列表"));
    // An empty object passes this step and is then refused at the format check after the loop.
    if (!json.take('}')) {
        do {
            QString key;
            if (!json.string(key) || !json.expect(':'))
                return damaged();
            // The format and version come first: anything else is refused before its rows are read.
            const bool known = format == formatName && version >= 1 && version <= SavedResults::version;
            if (key == u"format"_s) {
                JsonReader::Cell cell;
                json.cell(cell);
                format = cell.text;
                if (format != formatName)
                    return Failure::failure(Text::tr("这不是 Gemelloscan 保存的结果列表"));
            } else if (key == u"version"_s) {
                JsonReader::Cell cell;
                json.cell(cell);
                // The version must be a whole number of at least 1; writing !(>= 1) also refuses
                // NaN. A higher version than this one has its own message.
                if (cell.kind != JsonReader::Cell::Number || !(cell.number >= 1) ||
                    cell.number != std::floor(cell.number)) {
                    json.fail(Text::tr("“version” 不对"));
                } else if (cell.number > SavedResults::version) {
                    return Failure::failure(Text::tr("结果列表的版本 %1 比此程序新").arg(QString::number(cell.number)));
                } else {
                    version = int(cell.number);
                }
            } else if (format != formatName) {
                return Failure::failure(Text::tr("这不是 Gemelloscan 保存的结果列表"));
            } else if (!known) {
                json.fail(Text::tr("没有 “version”"));
            } else if (key == u"saved"_s) {
                QString saved;
                json.string(saved);
                results.saved = QDateTime::fromString(saved, Qt::ISODateWithMs);
            } else if (key == u"criteria"_s) {
                // The value's raw text is parsed again by QJsonDocument; a value that is no object
                // gives an empty object.
                results.criteria = QJsonDocument::fromJson(json.valueText()).object();
            } else if (key == u"roots"_s) {
                if (json.expect('[') && !json.take(']')) {
                    do {
                        QString root;
                        if (json.string(root))
                            roots.append(root);
                    } while (!json.failed() && json.take(','));
                    json.expect(']');
                }
            } else if (key == u"folders"_s) {
                if (json.expect('[') && !json.take(']')) {
                    do {
                        FolderPlace place;
                        JsonReader::Cell device, inode, root;
                        // Each folder must read as [path, "device", "inode", root]. The root index
                        // is checked against the roots already read, so a file with "folders"
                        // before "roots" fails here.
                        bool ok = json.expect('[') && json.string(place.path) && json.expect(',') &&
                                  json.cell(device) && json.expect(',') && json.cell(inode) && json.expect(',') &&
                                  json.cell(root) && json.expect(']');
                        bool okDevice = false, okInode = false;
                        place.device = device.text.toULongLong(&okDevice);
                        place.inode = inode.text.toULongLong(&okInode);
                        const bool rootKnown = root.kind == JsonReader::Cell::Number && root.number >= 0 &&
                                               root.number < double(roots.size()) &&
                                               root.number == std::floor(root.number);
                        place.root = rootKnown ? int(root.number) : -1;
                        ok = ok && okDevice && okInode && place.path.endsWith(u'/') && place.root >= 0 &&
                             place.root < roots.size();
                        if (!ok)
                            json.fail(Text::tr("第 %1 个文件夹不对").arg(folders.size() + 1));
                        // A bad folder is still appended, but the failure set above stops the loop
                        // and the reading.
                        folders.append(place);
                    } while (!json.failed() && json.take(','));
                    json.expect(']');
                }
            } else if (key == u"columns"_s) {
                haveColumns = true;
                if (json.expect('[') && !json.take(']')) {
                    do {
                        QString name;
                        if (!json.string(name))
                            break;
                        int known = -1;
                        // The last matching name wins; an unknown name maps to -1, and its cells
                        // are read and not used.
                        for (int c = 0; c < ColumnCount; ++c)
                            known = name == QLatin1StringView(columnNames[c]) ? c : known;
                        columnOf.append(known);
                    } while (json.take(','));
                    json.expect(']');
                }
            } else if (key == u"rows"_s) {
                // haveRows is set even when the rows fail, but the failure check that follows
                // returns first.
                if (!haveColumns)
                    json.fail(Text::tr("“columns” 应在 “rows” 之前"));
                else
                    readRows(json, columnOf, folders, roots, results.rows);
                haveRows = true;
            } else {
                // A key this version does not know is passed over, so later versions may add keys.
                json.skip();
            }
            if (json.failed())
                return damaged();
        } while (json.take(','));
        if (!json.expect('}'))
            return damaged();
    }
    // Anything after the closing brace is refused.
    if (json.peek() != 0) {
        json.fail(Text::tr("结尾有多余的内容"));
        return damaged();
    }
    if (format != formatName)
        return Failure::failure(Text::tr("这不是 Gemelloscan 保存的结果列表"));
    // A "rows" key is required, though an empty array is accepted.
    if (!haveRows)
        return Failure::failure(Text::tr("文件已损坏: 没有行"));
    return results;
}

Result<SavedResults> loadResults(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<SavedResults>::failure(path + u": "_s + file.errorString());
    // Mapped, not read: a list of a million rows is a quarter of a gigabyte.
    const qint64 size = file.size();
    // An empty file is not mapped, and a failed mapping falls back to readAll. fromRawData does
    // not copy, so bytes rests on the mapping and is used only while file is still open.
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : file.readAll();
    Result<SavedResults> results = readSavedResults(bytes);
    if (!results)
        return Result<SavedResults>::failure(path + u": "_s + results.error());
    return results;
}

QJsonObject criteriaObject(const SearchCriteria& criteria)
{
    QJsonArray folders;
    for (const SearchFolder& folder : criteria.folders) {
        QJsonObject entry{{u"path"_s, folder.path}, {u"protected"_s, folder.isProtected}};
        if (!folder.files.isEmpty()) {
            QJsonArray files;
            for (const QByteArray& name : folder.files)
                files.append(nameFromBytes(name));
            entry.insert(u"files"_s, files);
        }
        folders.append(entry);
    }
    // The size limits are written as strings, like the 64-bit numbers in the rows.
    return {{u"folders"_s, folders},
            {u"subfolders"_s, criteria.subfolders},
            {u"min_size"_s, QString::number(criteria.minSize)},
            {u"max_size"_s, QString::number(criteria.maxSize)},
            {u"name"_s, criteria.keys.name},
            {u"type"_s, criteria.keys.type},
            {u"date"_s, criteria.keys.date},
            {u"time"_s, criteria.keys.time},
            {u"size"_s, criteria.keys.size},
            {u"crc"_s, criteria.hashing.crc},
            {u"md5"_s, criteria.hashing.md5},
            {u"similar_pictures"_s, criteria.similarPictures},
            {u"similarity"_s, criteria.similarity}};
}

DiskCheck checkAgainstDisk(QList<ResultRow> rows)
{
    // Folder by folder: each folder is reached from its search folder once.
    std::vector<qsizetype> order(size_t(rows.size()));
    // Rows are looked up in folder order, sorted by the folder's device and inode, while their
    // states stay indexed by the rows' own positions.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&rows](qsizetype a, qsizetype b) {
        const ResultRow& x = rows[a];
        const ResultRow& y = rows[b];
        return std::tie(x.folderDevice, x.folderInode) < std::tie(y.folderDevice, y.folderInode);
    });
    std::vector<FileState> states(size_t(rows.size()));
    RowStates disk;
    // A row of another machine is not on this disk to look at: it stays as listed.
    for (qsizetype i : order)
        states[size_t(i)] = rows[i].remote ? FileState::Unchanged : disk.of(rows[i]);
    // A row whose folder is no longer the listed one says "changed"; when nothing is at its path
    // either (its folder deleted, say, and made again), its file is gone.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        struct stat st
        {
        };
        const QString& path = rows[i].isArchiveMember ? rows[i].archive : rows[i].fullPath;
        // Only a changed row whose path lstat reports as not existing becomes gone; for an archive
        // member the archive's own path is checked. Any other lstat error keeps it changed.
        if (states[size_t(i)] == FileState::Changed && ::lstat(bytesOfName(path).constData(), &st) != 0 &&
            errno == ENOENT)
            states[size_t(i)] = FileState::Gone;
    }
    // Counts the rows that remain in each set; gone rows count only in check.gone.
    QHash<int, int> members;
    DiskCheck check;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (states[size_t(i)] == FileState::Gone)
            ++check.gone;
        else
            ++members[rows[i].set];
    }
    // The rows that stay move up in place: a second list of a million rows would double the peak.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A set of three with two rows gone keeps one member, so its last row leaves as well
        // without being counted as gone. Indices in changed refer to the compacted list.
        if (states[size_t(i)] == FileState::Gone || members.value(rows[i].set) < 2)
            continue;
        if (states[size_t(i)] == FileState::Changed)
            check.changed.append(int(kept));
        if (kept != i)
            rows[kept] = std::move(rows[i]);
        ++kept;
    }
    rows.resize(kept);
    // Sets that left take their numbers with them: the others close up, in their order.
    numberSetsInOrder([&rows](auto f) {
        for (ResultRow& row : rows)
            f(row);
    });
    check.rows = std::move(rows);
    return check;
}

std::optional<ResultRow> readAgain(const ResultRow& row, const ResultRow& peer)
{
    // Archive members are never read again.
    if (row.isArchiveMember)
        return std::nullopt;
    const QByteArray path = QFile::encodeName(row.fullPath);
    struct stat st
    {
    };
    // lstat does not follow links, so a symbolic link is refused like any other file that is not
    // regular.
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The folder is checked only when its inode is known; an empty folder path stands for /.
    if (row.folderInode != 0) {
        struct stat folder
        {
        };
        const QByteArray folderPath = QFile::encodeName(row.path.isEmpty() ? u"/"_s : row.path);
        if (::lstat(folderPath.constData(), &folder) != 0 || uint64_t(folder.st_dev) != row.folderDevice ||
            uint64_t(folder.st_ino) != row.folderInode)
            return std::nullopt;
    }
    ResultRow fresh = row;
    fresh.size = int64_t(st.st_size);
    // st_blocks counts 512-byte units. A 1000-byte file with 8 blocks gives min(1000, 4096) =
    // 1000; a sparse file with 0 blocks falls back to its size.
    const int64_t onDisk = std::min<int64_t>(fresh.size, int64_t(st.st_blocks) * 512);
    fresh.diskSize = onDisk != 0 ? onDisk : fresh.size;
    fresh.device = uint64_t(st.st_dev);
    fresh.inode = uint64_t(st.st_ino);
    fresh.links = uint32_t(st.st_nlink);
    // Times are kept in nanoseconds, and the shown date is derived from them in milliseconds.
    fresh.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    fresh.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    fresh.date = QDateTime::fromMSecsSinceEpoch(fresh.mtimeNs / 1000000, Qt::LocalTime);
    fresh.changed = false;
    fresh.mark = false;
    // The sizes are compared first so that no bytes are read when they already differ.
    if (fresh.size != peer.size)
        return std::nullopt;
    const Result<bool> same = sameData(fresh, peer);
    if (!same || !*same)
        return std::nullopt;
    // The bytes match, so the peer's hash is taken over as it is.
    fresh.hash = peer.hash;
    fresh.hashKnown = peer.hashKnown;
    return fresh;
}
