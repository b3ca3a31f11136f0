#include "results/ZipMembers.h"

#include "common/PathAccess.h"
#include "engine/ZipAccess.h"

#include <QTimeZone>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

MemberRef memberOf(const ResultRow& row)
{
    return {row.archive, row.full.mid(row.archive.size() + 1)};
}

namespace {

// The index of the member whose name is exactly member, or -1.
zip_int64_t indexOf(zip_t* zip, const QString& member)
{
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (memberName(zip, zip_uint64_t(i)) == member)
            return i;
    }
    return -1;
}

} // namespace

Result<std::optional<MemberFacts>> findMember(const MemberRef& ref)
{
    QString error;
    ZipArchive archive(openArchive(ref.archive, error));
    if (!archive.zip)
        return Result<std::optional<MemberFacts>>::failure(ref.archive + u": "_s + error);
    const zip_int64_t index = indexOf(archive.zip, ref.member);
    if (index < 0)
        return std::optional<MemberFacts>();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.zip, zip_uint64_t(index), 0, &st) != 0)
        return Result<std::optional<MemberFacts>>::failure(QString::fromUtf8(zip_strerror(archive.zip)));
    MemberFacts facts;
    facts.index = zip_uint64_t(index);
    facts.size = int64_t(st.size);
    facts.crc = st.crc;
    facts.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
    return std::optional<MemberFacts>(facts);
}

MemberReader::MemberReader(const MemberRef& ref)
{
    m_zip = openArchive(ref.archive, m_error);
    if (!m_zip)
        return;
    const zip_int64_t index = indexOf(m_zip, ref.member);
    if (index < 0) {
        m_error = u"存档文件中没有这个文件"_s;
        return;
    }
    m_file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!m_file)
        m_error = QString::fromUtf8(zip_strerror(m_zip));
}

MemberReader::~MemberReader()
{
    if (m_file)
        zip_fclose(m_file);
    if (m_zip)
        zip_discard(m_zip);
}

int64_t MemberReader::read(char* buffer, size_t size)
{
    if (!m_file)
        return -1;
    const zip_int64_t n = zip_fread(m_file, buffer, size);
    if (n < 0)
        m_error = QString::fromUtf8(zip_file_strerror(m_file));
    return n;
}

namespace {

uint64_t readLe(const QByteArray& bytes, qsizetype at, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

void writeLe(QByteArray& bytes, qsizetype at, int size, uint64_t value)
{
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes[at + i] = char(value & 0xFF);
}

// Where the directory entry at `at` records its local header's offset: the 4-byte field, or
// for an offset too large for it the 8-byte one in the zip64 extra field (after the sizes that
// overflowed). size is 4 or 8; -1 when the entry is damaged.
qsizetype offsetField(const QByteArray& t, qsizetype at, int& size)
{
    size = 4;
    if (readLe(t, at + 42, 4) != 0xFFFFFFFF)
        return at + 42;
    const qsizetype nameLength = qsizetype(readLe(t, at + 28, 2));
    qsizetype extra = at + 46 + nameLength;
    const qsizetype extraEnd = std::min<qsizetype>(extra + qsizetype(readLe(t, at + 30, 2)), t.size());
    while (extra + 4 <= extraEnd) {
        const qsizetype fieldSize = qsizetype(readLe(t, extra + 2, 2));
        if (readLe(t, extra, 2) == 0x0001) {
            qsizetype field = extra + 4;
            field += readLe(t, at + 24, 4) == 0xFFFFFFFF ? 8 : 0;
            field += readLe(t, at + 20, 4) == 0xFFFFFFFF ? 8 : 0;
            size = 8;
            return field + 8 <= std::min(extra + 4 + fieldSize, extraEnd) ? field : -1;
        }
        extra += 4 + fieldSize;
    }
    return -1;
}

// The directory entries' starts.
QList<qsizetype> directoryEntries(const QByteArray& t)
{
    QList<qsizetype> entries;
    qsizetype at = 0;
    while (at + 46 <= t.size() && readLe(t, at, 4) == 0x02014b50) {
        entries.append(at);
        at += 46 + qsizetype(readLe(t, at + 28, 2) + readLe(t, at + 30, 2) + readLe(t, at + 32, 2));
    }
    return entries;
}

// Where an archive's parts lie in its file: the central directory with everything after it,
// and how the offsets it records relate to positions in the file.
struct ZipLayout
{
    int64_t tailStart = 0;  // true position of the central directory
    QByteArray tail;        // the directory, any zip64 records and the end record
    int64_t shift = 0;      // true position = recorded offset + shift (a plain concatenation)
    int64_t firstLocal = 0; // true position of the first member's data: the program part ends here
};

Result<QByteArray> readAt(int fd, int64_t at, int64_t size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    int64_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(size - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Result<QByteArray>::failure(n < 0 ? errnoText(errno) : u"文件被截断"_s);
        done += n;
    }
    return bytes;
}

// Moves every offset the tail records by delta: each member's local header, the directory's
// start, and the zip64 records' own.
Result<void> shiftOffsets(ZipLayout& layout, int64_t delta)
{
    QByteArray& t = layout.tail;
    const qsizetype eocd = t.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (eocd < 0 || eocd + 22 > t.size())
        return Result<void>::failure(u"存档文件的目录已损坏"_s);
    const auto shift = [&](qsizetype at, int size) { writeLe(t, at, size, readLe(t, at, size) + uint64_t(delta)); };
    for (const qsizetype at : directoryEntries(t)) {
        int size = 4;
        const qsizetype field = offsetField(t, at, size);
        if (field < 0)
            return Result<void>::failure(u"存档文件的目录已损坏"_s);
        shift(field, size);
    }
    const qsizetype locator = t.lastIndexOf(QByteArrayView("PK\x06\x07", 4), eocd);
    const qsizetype record = t.lastIndexOf(QByteArrayView("PK\x06\x06", 4), eocd);
    if (locator >= 0 && record >= 0 && locator + 20 <= eocd) {
        shift(record + 48, 8);
        shift(locator + 8, 8);
    }
    if (readLe(t, eocd + 16, 4) != 0xFFFFFFFF)
        shift(eocd + 16, 4);
    return {};
}

Result<ZipLayout> layoutOf(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return Result<ZipLayout>::failure(errnoText(errno));
    const int64_t size = st.st_size;
    const int64_t endSize = std::min<int64_t>(size, 65557);
    const Result<QByteArray> end = readAt(fd, size - endSize, endSize);
    if (!end)
        return Result<ZipLayout>::failure(end.error());
    const qsizetype eocd = end->lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (eocd < 0 || eocd + 22 > end->size())
        return Result<ZipLayout>::failure(u"不是 ZIP 存档文件"_s);
    const int64_t eocdPos = size - endSize + eocd;
    uint64_t directorySize = readLe(*end, eocd + 12, 4);
    uint64_t directoryOffset = readLe(*end, eocd + 16, 4);
    int64_t directoryEnd = eocdPos; // the directory ends where the zip64 record or the end record starts
    const qsizetype locator = eocd - 20;
    if (locator >= 0 && readLe(*end, locator, 4) == 0x07064b50) {
        const int64_t recordPos = eocdPos - 20 - 56;
        const Result<QByteArray> record = recordPos >= 0 ? readAt(fd, recordPos, 56) : Result<QByteArray>::failure({});
        if (record && readLe(*record, 0, 4) == 0x06064b50) {
            directorySize = readLe(*record, 40, 8);
            directoryOffset = readLe(*record, 48, 8);
            directoryEnd = recordPos;
        }
    }
    ZipLayout layout;
    layout.tailStart = directoryEnd - int64_t(directorySize);
    if (layout.tailStart < 0)
        return Result<ZipLayout>::failure(u"存档文件的目录已损坏"_s);
    layout.shift = layout.tailStart - int64_t(directoryOffset);
    const Result<QByteArray> tail = readAt(fd, layout.tailStart, size - layout.tailStart);
    if (!tail)
        return Result<ZipLayout>::failure(tail.error());
    layout.tail = *tail;
    // The first member's data: the smallest local header offset the directory records.
    int64_t first = layout.tailStart;
    for (const qsizetype at : directoryEntries(layout.tail)) {
        int size = 4;
        const qsizetype field = offsetField(layout.tail, at, size);
        if (field >= 0)
            first = std::min<int64_t>(first, int64_t(readLe(layout.tail, field, size)) + layout.shift);
    }
    layout.firstLocal = std::max<int64_t>(first, 0);
    return layout;
}

// Copies bytes [from, to) of source to the end of target.
bool copyRange(int source, int64_t from, int64_t to, int target)
{
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    while (from < to) {
        const ssize_t n = ::pread(source, buffer.get(), size_t(std::min<int64_t>(to - from, 1 << 20)), from);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !writeFully(target, buffer.get(), size_t(n)))
            return false;
        from += n;
    }
    return true;
}

// A new file in folder under a free temporary name made from name.
UniqueFd createTemporary(int folder, const QByteArray& name, QByteArray& tempName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = "." + name + ".gemelloscan-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
        UniqueFd fd(::openat(folder, tempName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd || errno != EEXIST)
            return fd;
    }
    return UniqueFd();
}

// Writes source's archive part to target as a plain archive (or, with prefix, after the
// program part), with the offsets moved by delta.
bool writeShifted(int source, ZipLayout layout, int64_t from, int64_t delta, int target)
{
    if (!copyRange(source, from, layout.tailStart, target))
        return false;
    if (delta != 0 && !shiftOffsets(layout, delta))
        return false;
    return writeFully(target, layout.tail.constData(), size_t(layout.tail.size()));
}

} // namespace

Result<int> deleteMember(const MemberRef& ref, const std::atomic<bool>* cancel, bool eraseEmpty)
{
    using R = Result<int>;
    const ParentFolder parent = openParent(ref.archive);
    if (!parent.fd)
        return R::failure(errnoText(errno));
    UniqueFd original(::openat(parent.fd.get(), parent.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat before
    {
    };
    if (!original || ::fstat(original.get(), &before) != 0 || !S_ISREG(before.st_mode))
        return R::failure(original ? u"不是普通文件"_s : errnoText(errno));
    const Result<ZipLayout> layout = layoutOf(original.get());
    if (!layout)
        return R::failure(layout.error());
    const int64_t stub = layout->firstLocal;

    // The archive part alone, with offsets from its own start, is what libzip rewrites.
    QByteArray plainName;
    UniqueFd plain = createTemporary(parent.fd.get(), parent.name, plainName);
    if (!plain)
        return R::failure(errnoText(errno));
    QByteArray finalName;
    const auto cleanUp = [&] {
        ::unlinkat(parent.fd.get(), plainName.constData(), 0);
        if (!finalName.isEmpty())
            ::unlinkat(parent.fd.get(), finalName.constData(), 0);
    };
    if (!writeShifted(original.get(), *layout, stub, layout->shift - stub, plain.get()) || ::fsync(plain.get()) != 0) {
        const int error = errno;
        cleanUp();
        return R::failure(errnoText(error ? error : EIO));
    }
    plain.reset();

    // libzip opens a path: the temporary file's, through the folder's descriptor.
    const QByteArray plainPath = "/proc/self/fd/" + QByteArray::number(parent.fd.get()) + "/" + plainName;
    int code = 0;
    zip_t* zip = zip_open(plainPath.constData(), 0, &code);
    if (!zip) {
        cleanUp();
        return R::failure(zipErrorText(code));
    }
    zip_int64_t index = -1;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count && index < 0; ++i) {
        if (memberName(zip, zip_uint64_t(i)) == ref.member)
            index = i;
    }
    if (index < 0 || zip_delete(zip, zip_uint64_t(index)) != 0) {
        const QString error = index < 0 ? u"存档文件中没有这个文件"_s : QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        cleanUp();
        return R::failure(error);
    }
    if (cancel)
        zip_register_cancel_callback_with_state(
            zip, [](zip_t*, void* state) { return static_cast<const std::atomic<bool>*>(state)->load() ? 1 : 0; },
            nullptr, const_cast<std::atomic<bool>*>(cancel));
    const int left = int(count - 1);
    if (zip_close(zip) != 0) {
        const QString error = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        cleanUp();
        return R::failure(error);
    }

    // Nothing may have changed the archive while it was rewritten.
    struct stat now
    {
    };
    if (::fstatat(parent.fd.get(), parent.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        now.st_ino != before.st_ino || now.st_size != before.st_size || now.st_mtim.tv_sec != before.st_mtim.tv_sec ||
        now.st_mtim.tv_nsec != before.st_mtim.tv_nsec) {
        cleanUp();
        return R::failure(u"存档文件在更新时被修改"_s);
    }
    if (left == 0 && eraseEmpty) {
        cleanUp();
        if (::unlinkat(parent.fd.get(), parent.name.constData(), 0) != 0)
            return R::failure(errnoText(errno));
        return 0;
    }
    // An archive left with no member is written as just its end record (libzip removes it).
    if (left == 0) {
        plain =
            UniqueFd(::openat(parent.fd.get(), plainName.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        const QByteArray empty = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
        if (!plain || !writeFully(plain.get(), empty.constData(), size_t(empty.size()))) {
            cleanUp();
            return R::failure(errnoText(errno));
        }
        plain.reset();
    }
    plain = UniqueFd(::openat(parent.fd.get(), plainName.constData(), O_RDONLY | O_CLOEXEC));
    if (!plain) {
        cleanUp();
        return R::failure(errnoText(errno));
    }
    // The program part goes back in front, the offsets moved as the original had them.
    UniqueFd final = createTemporary(parent.fd.get(), parent.name, finalName);
    const Result<ZipLayout> rewritten = final ? layoutOf(plain.get()) : Result<ZipLayout>::failure(errnoText(errno));
    if (!rewritten) {
        cleanUp();
        return R::failure(rewritten.error());
    }
    const bool written = copyRange(original.get(), 0, stub, final.get()) &&
                         writeShifted(plain.get(), *rewritten, 0, stub - layout->shift, final.get()) &&
                         ::fchmod(final.get(), before.st_mode & 07777) == 0 && ::fsync(final.get()) == 0;
    if (!written) {
        const int error = errno;
        cleanUp();
        return R::failure(errnoText(error ? error : EIO));
    }
    final.reset();
    if (::renameat(parent.fd.get(), finalName.constData(), parent.fd.get(), parent.name.constData()) != 0) {
        const int error = errno;
        cleanUp();
        return R::failure(errnoText(error));
    }
    finalName.clear();
    cleanUp();
    return left;
}
