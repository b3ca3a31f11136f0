#include "results/SavedResults.h"

#include "common/FileName.h"
#include "common/Text.h"
#include "engine/SearchCriteria.h"
#include "results/RemovalProof.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSaveFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString formatName = u"gemelloscan-results"_s;

// 64-bit numbers are written as text: JSON readers hold numbers as doubles, which lose digits.
QJsonValue bigNumber(uint64_t value)
{
    return QString::number(value);
}

std::optional<uint64_t> bigNumberOf(const QJsonValue& value)
{
    bool ok = false;
    const uint64_t number = value.toString().toULongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QJsonObject rowObject(const ResultRow& row)
{
    QJsonObject o{{u"set"_s, row.set},
                  {u"member"_s, row.memberNumber},
                  {u"mark"_s, row.mark},
                  {u"protected"_s, row.isProtected},
                  {u"path"_s, row.fullPath},
                  {u"folder"_s, row.path},
                  {u"file"_s, row.file},
                  {u"type"_s, row.type},
                  {u"size"_s, bigNumber(uint64_t(row.size))},
                  {u"disk_size"_s, bigNumber(uint64_t(row.diskSize))},
                  {u"modified"_s, row.date.toString(Qt::ISODateWithMs)},
                  {u"mtime_ns"_s, bigNumber(uint64_t(row.mtimeNs))},
                  {u"ctime_ns"_s, bigNumber(uint64_t(row.ctimeNs))},
                  {u"device"_s, bigNumber(row.device)},
                  {u"inode"_s, bigNumber(row.inode)},
                  {u"links"_s, int(row.links)},
                  {u"folder_device"_s, bigNumber(row.folderDevice)},
                  {u"folder_inode"_s, bigNumber(row.folderInode)},
                  {u"root"_s, row.root},
                  {u"checksum"_s, row.checksum},
                  {u"attributes"_s, row.attributes}};
    if (row.isArchiveMember)
        o.insert(u"archive"_s, row.archive);
    if (row.hashKnown)
        o.insert(u"hash"_s, row.hash.toHex());
    if (row.kept)
        o.insert(u"kept"_s, true);
    return o;
}

// One row back from its object; the error names the row and what is wrong with it.
Result<ResultRow> rowOf(const QJsonObject& o, qsizetype index)
{
    const auto bad = [index](const QString& field) {
        return Result<ResultRow>::failure(Text::tr("第 %1 行的 “%2” 不对").arg(index + 1).arg(field));
    };
    ResultRow row;
    for (const QString& field : {u"path"_s, u"root"_s}) {
        if (!o.value(field).isString() || o.value(field).toString().isEmpty())
            return bad(field);
    }
    if (!o.value(u"set"_s).isDouble() || o.value(u"set"_s).toInt() < 1)
        return bad(u"set"_s);
    row.set = o.value(u"set"_s).toInt();
    row.memberNumber = o.value(u"member"_s).toInt();
    row.mark = o.value(u"mark"_s).toBool();
    row.isProtected = o.value(u"protected"_s).toBool();
    row.kept = o.value(u"kept"_s).toBool();
    row.fullPath = o.value(u"path"_s).toString();
    row.path = o.value(u"folder"_s).toString();
    row.file = o.value(u"file"_s).toString();
    row.type = o.value(u"type"_s).toString();
    row.root = o.value(u"root"_s).toString();
    row.checksum = o.value(u"checksum"_s).toString();
    row.attributes = o.value(u"attributes"_s).toString();
    row.links = uint32_t(o.value(u"links"_s).toInt());
    row.date = QDateTime::fromString(o.value(u"modified"_s).toString(), Qt::ISODateWithMs);
    const struct
    {
        const char16_t* field;
        uint64_t* target;
    } numbers[] = {{u"device", &row.device},
                   {u"inode", &row.inode},
                   {u"folder_device", &row.folderDevice},
                   {u"folder_inode", &row.folderInode}};
    for (const auto& [field, target] : numbers) {
        const std::optional<uint64_t> value = bigNumberOf(o.value(QString::fromUtf16(field)));
        if (!value)
            return bad(QString::fromUtf16(field));
        *target = *value;
    }
    const struct
    {
        const char16_t* field;
        int64_t* target;
    } signedNumbers[] = {
        {u"size", &row.size}, {u"disk_size", &row.diskSize}, {u"mtime_ns", &row.mtimeNs}, {u"ctime_ns", &row.ctimeNs}};
    for (const auto& [field, target] : signedNumbers) {
        const std::optional<uint64_t> value = bigNumberOf(o.value(QString::fromUtf16(field)));
        if (!value)
            return bad(QString::fromUtf16(field));
        *target = int64_t(*value);
    }
    if (o.contains(u"hash"_s)) {
        const std::optional<ContentHash> hash = ContentHash::fromHex(o.value(u"hash"_s).toString());
        if (!hash)
            return bad(u"hash"_s);
        row.hash = *hash;
        row.hashKnown = true;
    }
    if (o.contains(u"archive"_s)) {
        row.isArchiveMember = true;
        row.archive = o.value(u"archive"_s).toString();
        if (row.archive.isEmpty())
            return bad(u"archive"_s);
    } else {
        // A disk row's folder and name are its path's, whatever the file says: what is shown is
        // what would be acted on.
        const qsizetype slash = row.fullPath.lastIndexOf(u'/');
        row.path = row.fullPath.left(slash + 1);
        row.file = row.fullPath.mid(slash + 1);
    }
    return row;
}

} // namespace

QByteArray savedResultsJson(const SavedResults& results)
{
    QJsonArray rows;
    for (const ResultRow& row : results.rows)
        rows.append(rowObject(row));
    const QJsonObject root{{u"format"_s, formatName},
                           {u"version"_s, SavedResults::version},
                           {u"saved"_s, results.saved.toString(Qt::ISODateWithMs)},
                           {u"criteria"_s, results.criteria},
                           {u"rows"_s, rows}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Result<SavedResults> readSavedResults(const QByteArray& json)
{
    using Failure = Result<SavedResults>;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure::failure(Text::tr("文件已损坏: %1 (位置 %2)").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    if (root.value(u"format"_s).toString() != formatName)
        return Failure::failure(Text::tr("这不是 Gemelloscan 保存的结果列表"));
    const int version = root.value(u"version"_s).toInt();
    if (version < 1 || version > SavedResults::version)
        return Failure::failure(Text::tr("结果列表的版本 %1 比此程序新").arg(version));
    if (!root.value(u"rows"_s).isArray())
        return Failure::failure(Text::tr("文件已损坏: 没有行"));
    SavedResults results;
    results.saved = QDateTime::fromString(root.value(u"saved"_s).toString(), Qt::ISODateWithMs);
    results.criteria = root.value(u"criteria"_s).toObject();
    const QJsonArray rows = root.value(u"rows"_s).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Result<ResultRow> row = rowOf(rows[i].toObject(), i);
        if (!row)
            return Failure::failure(Text::tr("文件已损坏: ") + row.error());
        results.rows.append(*row);
    }
    return results;
}

Result<void> saveResults(const QString& path, const SavedResults& results)
{
    QSaveFile file(path);
    const QByteArray bytes = savedResultsJson(results);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Result<void>::failure(path + u": "_s + file.errorString());
    return {};
}

Result<SavedResults> loadResults(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<SavedResults>::failure(path + u": "_s + file.errorString());
    Result<SavedResults> results = readSavedResults(file.readAll());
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
            {u"md5"_s, criteria.hashing.md5}};
}

DiskCheck checkAgainstDisk(const QList<ResultRow>& rows)
{
    QList<ResultRow> present;
    QList<bool> changed;
    DiskCheck check;
    for (const ResultRow& row : rows) {
        const FileState state = rowState(row);
        if (state == FileState::Gone) {
            ++check.gone;
            continue;
        }
        present.append(row);
        changed.append(state == FileState::Changed);
    }
    QMap<int, int> members;
    for (const ResultRow& row : std::as_const(present))
        ++members[row.set];
    for (qsizetype i = 0; i < present.size(); ++i) {
        if (members.value(present[i].set) < 2)
            continue;
        if (changed[i])
            check.changed.append(int(check.rows.size()));
        check.rows.append(present[i]);
    }
    return check;
}

std::optional<ResultRow> readAgain(const ResultRow& row, const ResultRow& peer)
{
    if (row.isArchiveMember)
        return std::nullopt;
    const QByteArray path = QFile::encodeName(row.fullPath);
    struct stat st
    {
    };
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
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
    const int64_t onDisk = std::min<int64_t>(fresh.size, int64_t(st.st_blocks) * 512);
    fresh.diskSize = onDisk != 0 ? onDisk : fresh.size;
    fresh.device = uint64_t(st.st_dev);
    fresh.inode = uint64_t(st.st_ino);
    fresh.links = uint32_t(st.st_nlink);
    fresh.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    fresh.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    fresh.date = QDateTime::fromMSecsSinceEpoch(fresh.mtimeNs / 1000000, Qt::LocalTime);
    fresh.changed = false;
    fresh.mark = false;
    if (fresh.size != peer.size)
        return std::nullopt;
    const Result<bool> same = sameData(fresh, peer);
    if (!same || !*same)
        return std::nullopt;
    fresh.hash = peer.hash;
    fresh.hashKnown = peer.hashKnown;
    return fresh;
}
