#include "engine/Checksums.h"

#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/Text.h"
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// The library picks the widest vector unit the processor has (AVX2, AVX-512) at run time.
#include <xxh_x86dispatch.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr size_t blockSize = 1 << 20;

std::function<bool(const QString&)> g_readRefusal;

// Opens for reading; no controlling terminal, no waiting on a FIFO that took a file's place,
// and the access time left alone where the kernel allows it.
UniqueFd openForReading(int dirFd, const char* name, int extraFlags)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | extraFlags;
    int fd = ::openat(dirFd, name, flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)
        fd = ::openat(dirFd, name, flags);
    return UniqueFd(fd);
}

// A path longer than the kernel takes in one call (PATH_MAX) is opened folder by folder: the
// walk reaches any depth, and so must its reads.
UniqueFd openLongPath(const QString& path)
{
    const ParentFolder parent = openParent(path);
    return parent.fd ? openForReading(parent.fd.get(), parent.name.constData(), 0) : UniqueFd();
}

// A file open for reading, with its stat at opening.
class FileHandle
{
public:
    // walkedSize, when known, is the size the walk saw: a file cut short or grown since then is
    // another file than the one listed, and yields no checksum.
    explicit FileHandle(const QString& path, int64_t walkedSize = -1)
    {
        if (g_readRefusal && g_readRefusal(path)) {
            m_error = errnoText(EACCES);
            return;
        }
        const QByteArray native = bytesOfName(path);
        m_fd = openForReading(AT_FDCWD, native.constData(), 0);
        if (!m_fd && errno == ENAMETOOLONG)
            m_fd = openLongPath(path);
        if (!m_fd) {
            m_error = errnoText(errno);
            return;
        }
        if (::fstat(m_fd.get(), &m_before) != 0 || !S_ISREG(m_before.st_mode)) {
            m_error = S_ISREG(m_before.st_mode) ? errnoText(errno) : Text::tr("不是普通文件");
            m_fd.reset();
        } else if (walkedSize >= 0 && m_before.st_size != walkedSize) {
            m_error = Text::tr("文件在扫描后被修改");
            m_fd.reset();
        }
    }
    // Takes over a descriptor the walk opened; its stat stands for the one taken at opening.
    explicit FileHandle(OpenedFile opened) : m_fd(std::move(opened.fd))
    {
        m_before.st_mode = S_IFREG;
        m_before.st_size = off_t(opened.size);
        m_before.st_mtim.tv_sec = time_t(opened.mtimeSec);
        m_before.st_mtim.tv_nsec = long(opened.mtimeNsec);
    }

    int fd() const { return m_fd.get(); }
    bool isOpen() const { return m_fd.isOpen(); }
    const QString& error() const { return m_error; }
    // No mandatory locks on Linux: a file written while it was read must not yield a checksum.
    bool unchanged() const
    {
        struct stat after
        {
        };
        return ::fstat(fd(), &after) == 0 && after.st_size == m_before.st_size &&
               after.st_mtim.tv_sec == m_before.st_mtim.tv_sec && after.st_mtim.tv_nsec == m_before.st_mtim.tv_nsec;
    }
    void adviseSequential() const
    {
        // Read-ahead advice pays only for files that take more than one read.
        if (m_before.st_size > off_t(blockSize))
            ::posix_fadvise(fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    int64_t size() const { return m_before.st_size; }

private:
    UniqueFd m_fd;
    struct stat m_before
    {
    };
    QString m_error;
};

// Reads the whole file block by block into consume; the error text on failure. A stop ends
// the read as a failure: a checksum cut short is no checksum.
template <typename Consume>
Result<void> readAll(FileHandle& file, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead, Consume consume)
{
    if (!file.isOpen())
        return Result<void>::failure(file.error());
    static thread_local std::unique_ptr<char[]> buffer(new char[blockSize]);
    file.adviseSequential();
    int64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer.get(), blockSize);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Result<void>::failure(errnoText(errno));
        }
        if (n == 0)
            break;
        consume(buffer.get(), size_t(n));
        total += n;
        if (bytesRead)
            *bytesRead += n;
        if (abort && abort->load(std::memory_order_relaxed))
            return Result<void>::failure(readStopped);
        // A short read at the size the file had when opened is its end: no read for nothing.
        if (size_t(n) < blockSize && total == file.size())
            break;
    }
    if (!file.unchanged())
        return Result<void>::failure(Text::tr("文件在读取时被修改"));
    return {};
}

Result<uint32_t> crcOf(FileHandle& file, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead)
{
    uint32_t crc = 0; // libdeflate's own convention: start 0, inversions inside
    const Result<void> read =
        readAll(file, abort, bytesRead, [&crc](const char* data, size_t n) { crc = libdeflate_crc32(crc, data, n); });
    if (!read)
        return Result<uint32_t>::failure(read.error());
    return crc;
}

Result<FileDigest> digestOf(FileHandle& file, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead,
                            QByteArray* content = nullptr)
{
    struct StateFree
    {
        void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
    };
    static thread_local std::unique_ptr<XXH3_state_t, StateFree> state(XXH3_createState());
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK)
        return Result<FileDigest>::failure(Text::tr("内存不足"));
    uint32_t crc = 0;
    if (content) {
        content->clear();
        content->reserve(qsizetype(std::max<int64_t>(file.size(), 0)));
    }
    const Result<void> read = readAll(file, abort, bytesRead, [&crc, content](const char* data, size_t n) {
        if (content)
            content->append(data, qsizetype(n));
        // Both sums over one piece while it is still in the processor's cache.
        constexpr size_t piece = 64 * 1024;
        for (size_t at = 0; at < n; at += piece) {
            const size_t length = std::min(piece, n - at);
            crc = libdeflate_crc32(crc, data + at, length);
            XXH3_128bits_update(state.get(), data + at, length);
        }
    });
    if (!read)
        return Result<FileDigest>::failure(read.error());
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    return FileDigest{crc, ContentHash{hash.low64, hash.high64}};
}

} // namespace

void setReadRefusal(std::function<bool(const QString&)> refuse)
{
    g_readRefusal = std::move(refuse);
}

uint32_t crc32Update(uint32_t crc, const void* data, size_t length)
{
    // libdeflate inverts before and after; undoing both gives the raw table update.
    return ~libdeflate_crc32(~crc, data, length);
}

Result<uint32_t> computeFileCrc(const QString& path, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead,
                                int64_t walkedSize)
{
    FileHandle file(path, walkedSize);
    return crcOf(file, abort, bytesRead);
}

UniqueFd openEntry(int dirFd, const char* name, const QString& path)
{
    if (g_readRefusal && g_readRefusal(path)) {
        errno = EACCES;
        return UniqueFd();
    }
    return openForReading(dirFd, name, O_NOFOLLOW);
}

Result<FileDigest> computeFileDigest(const QString& path, const std::atomic<bool>* abort,
                                     std::atomic<int64_t>* bytesRead, int64_t walkedSize)
{
    FileHandle file(path, walkedSize);
    return digestOf(file, abort, bytesRead);
}

Result<FileDigest> readFileWithDigest(const QString& path, QByteArray& content, const std::atomic<bool>* abort,
                                      int64_t walkedSize)
{
    FileHandle file(path, walkedSize);
    return digestOf(file, abort, nullptr, &content);
}

Result<FileDigest> computeOpenedFileDigest(OpenedFile opened, const std::atomic<bool>* abort,
                                           std::atomic<int64_t>* bytesRead)
{
    FileHandle file(std::move(opened));
    return digestOf(file, abort, bytesRead);
}

QString ContentHash::toHex() const
{
    return u"%1%2"_s.arg(high, 16, 16, QChar(u'0')).arg(low, 16, 16, QChar(u'0'));
}

std::optional<ContentHash> ContentHash::fromHex(const QString& text)
{
    const auto hexDigit = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
    if (text.size() != 32 || !std::all_of(text.cbegin(), text.cend(), hexDigit))
        return std::nullopt;
    bool okHigh = false;
    bool okLow = false;
    const ContentHash hash{text.mid(16).toULongLong(&okLow, 16), text.left(16).toULongLong(&okHigh, 16)};
    if (!okHigh || !okLow)
        return std::nullopt;
    return hash;
}

static Result<QByteArray> digestOf(const QString& path, const EVP_MD* kind, const QString& name,
                                   const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead, int64_t walkedSize)
{
    FileHandle file(path, walkedSize);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!md || !kind || EVP_DigestInit_ex(md.get(), kind, nullptr) != 1)
        return Result<QByteArray>::failure(name + Text::tr(" 不可用"));
    const Result<void> read =
        readAll(file, abort, bytesRead, [&md](const char* data, size_t n) { EVP_DigestUpdate(md.get(), data, n); });
    if (!read)
        return Result<QByteArray>::failure(read.error());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(md.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

Result<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead,
                                  int64_t walkedSize)
{
    return digestOf(path, EVP_md5(), u"MD5"_s, abort, bytesRead, walkedSize);
}

Result<QByteArray> computeFileHash(const QString& path, FileHash kind, const std::atomic<bool>* abort)
{
    switch (kind) {
    case FileHash::Sha1:
        return digestOf(path, EVP_sha1(), u"SHA-1"_s, abort, nullptr, -1);
    case FileHash::Sha256:
        return digestOf(path, EVP_sha256(), u"SHA-256"_s, abort, nullptr, -1);
    case FileHash::Md5:
        break;
    }
    return digestOf(path, EVP_md5(), u"MD5"_s, abort, nullptr, -1);
}

Result<uint32_t> headAndTailCrc(const QString& path, int64_t size, std::atomic<int64_t>* bytesRead)
{
    FileHandle file(path, size);
    if (!file.isOpen())
        return Result<uint32_t>::failure(file.error());
    char first[4096];
    char last[4096];
    const ssize_t n1 = ::pread(file.fd(), first, sizeof first, 0);
    const ssize_t n2 = size > 4096 ? ::pread(file.fd(), last, sizeof last, std::max<int64_t>(0, size - 4096)) : 0;
    if (n1 < 0 || n2 < 0)
        return Result<uint32_t>::failure(errnoText(errno));
    if (bytesRead)
        *bytesRead += n1 + n2;
    return crc32Update(0, first, size_t(n1)) ^ crc32Update(0xFFFFFFFF, last, size_t(n2));
}

QString cacheKey(const QString& path, int64_t size, int64_t mtimeNs, uint64_t inode, int64_t ctimeNs)
{
    // Made for every file a search asks the cache about, a million times for a large tree: the
    // numbers are written straight into one buffer, no text made for each.
    char16_t tail[4 * 24];
    char16_t* end = tail + std::size(tail);
    char16_t* p = end;
    const auto digits = [&p](uint64_t value) {
        do {
            *--p = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
    };
    const auto number = [&p, &digits](int64_t value) {
        digits(value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value));
        if (value < 0)
            *--p = u'-';
    };
    const auto time = [&p, &number](int64_t ns) {
        const int64_t seconds = ns >= 0 ? ns / 1000000000 : -((-ns + 999999999) / 1000000000);
        int64_t fraction = ns - seconds * 1000000000; // 0 to 999999999: nine digits
        for (int i = 0; i < 9; ++i) {
            *--p = char16_t(u'0' + fraction % 10);
            fraction /= 10;
        }
        *--p = u'.';
        number(seconds);
    };
    // Written from the end: ctime, inode, mtime, size.
    time(ctimeNs);
    *--p = u'|';
    digits(inode);
    *--p = u'|';
    time(mtimeNs);
    *--p = u'|';
    number(size);
    *--p = u'|';
    // Stored as text in a cache file or a table: a name's bytes that are not UTF-8 go in as \xNN.
    const QString name = displayName(path);
    QString key;
    key.reserve(name.size() + (end - p));
    key += name;
    key += QStringView(p, end - p);
    return key;
}
