#include "results/ZipLayout.h"

#include "common/PathAccess.h"
#include "common/Text.h"

#include <QByteArrayView>
#include <cerrno>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString zipDamagedText()
{
    return Text::tr("存档文件的目录已损坏");
}

QString zipUnknownText()
{
    return Text::tr("存档文件的目录无法识别");
}

uint64_t readLe(const QByteArray& bytes, qsizetype at, int size)
{
    if (at < 0 || size < 0 || size > 8 || at > bytes.size() - size)
        return 0;
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}
void writeLe(QByteArray& bytes, qsizetype at, int size, uint64_t value)
{
    if (at < 0 || size < 0 || size > 8 || at > bytes.size() - size)
        return;
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes[at + i] = char(value & 0xFF);
}

Result<QByteArray> readAt(int fd, int64_t at, int64_t size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    int64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(size - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Result<QByteArray>::failure(n < 0 ? errnoText(errno) : Text::tr("文件被截断"));
        done += n;
    }
    return bytes;
}

namespace {

QString beyondFileText()
{
    return Text::tr("存档文件的目录记录的位置或大小超出了文件");
}

constexpr uint32_t directorySignature = 0x02014b50;
constexpr uint32_t zip64RecordSignature = 0x06064b50;
constexpr uint32_t zip64LocatorSignature = 0x07064b50;
constexpr qsizetype zip64RecordSize = 56; // without extensible data, which nothing but strong encryption writes
constexpr qsizetype largestDirectoryRecord = 46 + 3 * 0xFFFF;

// Finds where the directory record at entry.at keeps its local header's offset, and its packed
// size: the 4-byte fields, or for values too large for them the 8-byte ones of the zip64 extra
// field, which holds the size, the packed size and the offset, each only when its 4-byte field
// overflowed. False when the record is damaged.
bool readZip64Fields(const QByteArray& t, DirectoryEntry& entry)
{
    const qsizetype at = entry.at;
    const bool sizeOverflows = readLe(t, at + 24, 4) == 0xFFFFFFFF;
    const bool packedOverflows = readLe(t, at + 20, 4) == 0xFFFFFFFF;
    const bool offsetOverflows = readLe(t, at + 42, 4) == 0xFFFFFFFF;
    entry.offsetField = at + 42;
    entry.offsetSize = 4;
    entry.packedSize = readLe(t, at + 20, 4);
    if (!packedOverflows && !offsetOverflows)
        return true;
    qsizetype extra = at + 46 + qsizetype(readLe(t, at + 28, 2));
    const qsizetype extraEnd = extra + qsizetype(readLe(t, at + 30, 2));
    while (extra + 4 <= extraEnd) {
        const qsizetype fieldEnd = extra + 4 + qsizetype(readLe(t, extra + 2, 2));
        if (fieldEnd > extraEnd)
            return false;
        if (readLe(t, extra, 2) == 0x0001) {
            qsizetype field = extra + 4 + (sizeOverflows ? 8 : 0);
            if (packedOverflows) {
                if (field + 8 > fieldEnd)
                    return false;
                entry.packedSize = readLe(t, field, 8);
                field += 8;
            }
            if (offsetOverflows) {
                entry.offsetField = field;
                entry.offsetSize = 8;
            }
            return field + (offsetOverflows ? 8 : 0) <= fieldEnd;
        }
        extra = fieldEnd;
    }
    return false;
}

// The end record at layout.endPos with its comment, kept in layout; the bytes read from there
// for its fields.
Result<QByteArray> readEndRecord(int fd, ZipLayout& layout)
{
    const Result<QByteArray> end =
        readAt(fd, layout.endPos, std::min<int64_t>(layout.fileSize - layout.endPos, 22 + 0xFFFF));
    if (!end)
        return Result<QByteArray>::failure(end.error());
    if (end->size() < 22)
        return Result<QByteArray>::failure(zipDamagedText());
    const qsizetype commentLength = qsizetype(readLe(*end, 20, 2));
    if (22 + commentLength > end->size())
        return Result<QByteArray>::failure(zipDamagedText());
    layout.endRecord = end->left(22 + commentLength);
    layout.trailingStart = layout.endPos + layout.endRecord.size();
    return end;
}

// Where the end records say the directory lies, as recorded, not yet checked.
struct DirectoryFields
{
    uint64_t disk = 0;
    uint64_t directoryDisk = 0;
    uint64_t entriesHere = 0;
    uint64_t entryCount = 0;
    uint64_t directorySize = 0;
    uint64_t directoryOffset = 0;
    int64_t directoryEnd = 0;
    std::optional<uint64_t> recordOffset;
};

DirectoryFields fieldsOfEndRecord(const QByteArray& end, int64_t endPos)
{
    DirectoryFields f;
    f.disk = readLe(end, 4, 2);
    f.directoryDisk = readLe(end, 6, 2);
    f.entriesHere = readLe(end, 8, 2);
    f.entryCount = readLe(end, 10, 2);
    f.directorySize = readLe(end, 12, 4);
    f.directoryOffset = readLe(end, 16, 4);
    f.directoryEnd = endPos;
    return f;
}

// The zip64 records before the end record, when there are any: kept in layout, their fields
// taking the place of the end record's.
Result<void> readZip64Records(int fd, ZipLayout& layout, DirectoryFields& f)
{
    const int64_t endPos = layout.endPos;
    // A zip64 end record stands right before its locator, and the locator right before the
    // end record; libzip takes the locator's signature there as a zip64 archive, and so do we.
    if (endPos >= 20) {
        const Result<QByteArray> locator = readAt(fd, endPos - 20, 20);
        if (!locator)
            return Result<void>::failure(locator.error());
        if (readLe(*locator, 0, 4) == zip64LocatorSignature) {
            const int64_t recordPos = endPos - 20 - zip64RecordSize;
            const Result<QByteArray> record =
                recordPos >= 0 ? readAt(fd, recordPos, zip64RecordSize) : Result<QByteArray>::failure(QString());
            if (!record || readLe(*record, 0, 4) != zip64RecordSignature ||
                readLe(*record, 4, 8) != uint64_t(zip64RecordSize - 12))
                return Result<void>::failure(Text::tr("存档文件的 zip64 记录无法识别"));
            layout.zip64Record = *record;
            layout.zip64Locator = *locator;
            f.disk = readLe(*record, 16, 4);
            f.directoryDisk = readLe(*record, 20, 4);
            f.entriesHere = readLe(*record, 24, 8);
            f.entryCount = readLe(*record, 32, 8);
            f.directorySize = readLe(*record, 40, 8);
            f.directoryOffset = readLe(*record, 48, 8);
            f.recordOffset = readLe(*locator, 8, 8);
            f.directoryEnd = recordPos;
        }
    }
    return {};
}

// Checks the recorded directory against the file and the counts against its size, and sets
// where it starts and how far the archive has moved.
Result<void> placeDirectory(ZipLayout& layout, const DirectoryFields& f)
{
    if (f.disk != 0 || f.directoryDisk != 0 || f.entriesHere != f.entryCount)
        return Result<void>::failure(Text::tr("不支持分卷的存档文件"));
    // Compared unsigned, before any arithmetic: a recorded value of 2^63 or more is no position.
    if (f.directorySize > uint64_t(f.directoryEnd) || f.directoryOffset > uint64_t(f.directoryEnd) - f.directorySize)
        return Result<void>::failure(beyondFileText());
    layout.directoryStart = f.directoryEnd - int64_t(f.directorySize);
    layout.shift = layout.directoryStart - int64_t(f.directoryOffset);
    if (f.recordOffset &&
        (*f.recordOffset > uint64_t(f.directoryEnd) || int64_t(*f.recordOffset) + layout.shift != f.directoryEnd))
        return Result<void>::failure(zipDamagedText());
    if (f.entryCount > f.directorySize / 46 ||
        (f.directorySize + largestDirectoryRecord - 1) / largestDirectoryRecord > f.entryCount)
        return Result<void>::failure(zipDamagedText());
    return {};
}

// Reads the directory and its entryCount records, which must fill it exactly.
Result<void> readDirectory(int fd, ZipLayout& layout, uint64_t entryCount, uint64_t directorySize)
{
    const Result<QByteArray> directory = readAt(fd, layout.directoryStart, int64_t(directorySize));
    if (!directory)
        return Result<void>::failure(directory.error());
    layout.directory = *directory;
    const QByteArray& t = layout.directory;
    layout.entries.reserve(qsizetype(entryCount));
    qsizetype at = 0;
    for (uint64_t i = 0; i < entryCount; ++i) {
        if (at + 46 > t.size() || readLe(t, at, 4) != directorySignature)
            return Result<void>::failure(zipDamagedText());
        DirectoryEntry entry;
        entry.at = at;
        entry.length = 46 + qsizetype(readLe(t, at + 28, 2) + readLe(t, at + 30, 2) + readLe(t, at + 32, 2));
        if (at + entry.length > t.size() || !readZip64Fields(t, entry))
            return Result<void>::failure(zipDamagedText());
        const uint64_t recorded = readLe(t, entry.offsetField, entry.offsetSize);
        if (recorded > uint64_t(layout.directoryStart))
            return Result<void>::failure(beyondFileText());
        entry.local = int64_t(recorded) + layout.shift;
        if (entry.local > layout.directoryStart - 30)
            return Result<void>::failure(beyondFileText());
        entry.crc = uint32_t(readLe(t, at + 16, 4));
        if (entry.packedSize > uint64_t(layout.directoryStart))
            return Result<void>::failure(beyondFileText());
        layout.entries.append(entry);
        at += entry.length;
    }
    if (at != t.size())
        return Result<void>::failure(zipDamagedText());
    return {};
}

// The archive whose end record starts at endPos, every recorded position and size checked
// against the file before it is used.
Result<ZipLayout> layoutAt(int fd, int64_t fileSize, int64_t endPos)
{
    using R = Result<ZipLayout>;
    ZipLayout layout;
    layout.fileSize = fileSize;
    layout.endPos = endPos;
    const Result<QByteArray> end = readEndRecord(fd, layout);
    if (!end)
        return R::failure(end.error());
    DirectoryFields fields = fieldsOfEndRecord(*end, endPos);
    if (const Result<void> zip64 = readZip64Records(fd, layout, fields); !zip64)
        return R::failure(zip64.error());
    if (const Result<void> placed = placeDirectory(layout, fields); !placed)
        return R::failure(placed.error());
    if (const Result<void> read = readDirectory(fd, layout, fields.entryCount, fields.directorySize); !read)
        return R::failure(read.error());
    layout.firstLocal = layout.directoryStart;
    for (const DirectoryEntry& entry : std::as_const(layout.entries))
        layout.firstLocal = std::min(layout.firstLocal, entry.local);
    return layout;
}

} // namespace

Result<ZipLayout> layoutOf(int fd, int64_t fileSize, const std::function<bool(const ZipLayout&)>& accept)
{
    const int64_t window = std::min<int64_t>(fileSize, 22 + 0xFFFF + 20);
    const Result<QByteArray> end = readAt(fd, fileSize - window, window);
    if (!end)
        return Result<ZipLayout>::failure(end.error());
    const QByteArrayView signature("PK\x05\x06", 4);
    std::optional<QString> firstError;
    qsizetype at = end->lastIndexOf(signature);
    // A few candidates: a comment or what follows the archive may hold the signature too.
    for (int tried = 0; at >= 0 && tried < 8; ++tried) {
        Result<ZipLayout> layout = layoutAt(fd, fileSize, fileSize - window + at);
        if (layout && (!accept || accept(*layout)))
            return layout;
        if (!firstError)
            firstError = layout ? zipUnknownText() : layout.error();
        at = at > 0 ? end->lastIndexOf(signature, at - 1) : -1;
    }
    return Result<ZipLayout>::failure(firstError.value_or(Text::tr("不是 ZIP 存档文件")));
}
