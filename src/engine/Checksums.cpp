#include "engine/Checksums.h"

#include "log/Log.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t blockSize = 1 << 20;

std::function<bool(const QString&)> g_readRefusal;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens for reading; no controlling terminal, no waiting on a FIFO that took a file's place,
// and the access time left alone where the kernel allows it.
int openForReading(int dirFd, const char* name, int extraFlags)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | extraFlags;
    int fd = ::openat(dirFd, name, flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)
        fd = ::openat(dirFd, name, flags);
    return fd;
}

// An open file descriptor that closes itself.
class FileHandle
{
public:
    explicit FileHandle(const QString& path)
    {
        if (g_readRefusal && g_readRefusal(path)) {
            m_error = errnoText(EACCES);
            return;
        }
        m_fd = openForReading(AT_FDCWD, QFile::encodeName(path).constData(), 0);
        if (m_fd < 0) {
            m_error = errnoText(errno);
            return;
        }
        if (::fstat(m_fd, &m_before) != 0 || !S_ISREG(m_before.st_mode)) {
            m_error = S_ISREG(m_before.st_mode) ? errnoText(errno) : u"不是普通文件"_s;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Takes over a descriptor the walk opened; its stat stands for the one taken at opening.
    explicit FileHandle(const OpenedFile& opened) : m_fd(opened.fd)
    {
        m_before.st_mode = S_IFREG;
        m_before.st_size = off_t(opened.size);
        m_before.st_mtim.tv_sec = time_t(opened.mtimeSec);
        m_before.st_mtim.tv_nsec = long(opened.mtimeNsec);
    }
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return m_fd; }
    const QString& error() const { return m_error; }
    // No mandatory locks on Linux: a file written while it was read must not yield a checksum.
    bool unchanged() const
    {
        struct stat after
        {
        };
        return ::fstat(m_fd, &after) == 0 && after.st_size == m_before.st_size &&
               after.st_mtim.tv_sec == m_before.st_mtim.tv_sec && after.st_mtim.tv_nsec == m_before.st_mtim.tv_nsec;
    }
    void adviseSequential() const
    {
        // Read-ahead advice pays only for files that take more than one read.
        if (m_before.st_size > off_t(blockSize))
            ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    int64_t size() const { return m_before.st_size; }

private:
    int m_fd = -1;
    struct stat m_before
    {
    };
    QString m_error;
};

// Reads the whole file block by block into consume; returns false with error set on failure.
template <typename Consume>
bool readAll(FileHandle& file, const std::atomic<bool>* abort, int64_t* bytesRead, QString& error, bool& aborted,
             Consume consume)
{
    static thread_local std::unique_ptr<char[]> buffer(new char[blockSize]);
    file.adviseSequential();
    int64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer.get(), blockSize);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errnoText(errno);
            return false;
        }
        if (n == 0)
            break;
        consume(buffer.get(), size_t(n));
        total += n;
        if (bytesRead)
            *bytesRead += n;
        if (abort && abort->load(std::memory_order_relaxed)) {
            aborted = true;
            return false;
        }
        // A short read at the size the file had when opened is its end: no read for nothing.
        if (size_t(n) < blockSize && total == file.size())
            break;
    }
    if (!file.unchanged()) {
        error = u"文件在读取时被修改"_s;
        return false;
    }
    return true;
}

CrcResult crcOf(FileHandle& file, const std::atomic<bool>* abort, int64_t* bytesRead)
{
    CrcResult result;
    if (file.fd() < 0) {
        result.error = file.error();
        return result;
    }
    uint32_t crc = 0; // libdeflate's own convention: start 0, inversions inside
    result.ok = readAll(file, abort, bytesRead, result.error, result.aborted,
                        [&crc](const char* data, size_t n) { crc = libdeflate_crc32(crc, data, n); });
    result.crc = crc;
    return result;
}

// Shows what is being computed in the status line while it lives, then puts back what the
// status line showed before.
class StatusShown
{
public:
    StatusShown(bool on, const QString& action, const QString& path) : m_on(on)
    {
        if (!m_on)
            return;
        m_action = statusPanel(1);
        m_text = statusPanel(2);
        setStatusAction(action);
        setStatusText(path);
    }
    ~StatusShown()
    {
        if (!m_on)
            return;
        // The panels are restored as they were, without the blanks the setters add.
        setStatusAction(m_action.endsWith(u' ') ? m_action.chopped(1) : m_action);
        setStatusText(m_text.startsWith(u' ') ? m_text.mid(1) : m_text);
    }

private:
    bool m_on;
    QString m_action;
    QString m_text;
};

QString hexUpper(const unsigned char* bytes, size_t length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(length)).toHex().toUpper());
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

CrcResult computeFileCrc(const QString& path, const std::atomic<bool>* abort, int64_t* bytesRead)
{
    FileHandle file(path);
    return crcOf(file, abort, bytesRead);
}

int openEntry(int dirFd, const char* name, const QString& path)
{
    if (g_readRefusal && g_readRefusal(path)) {
        errno = EACCES;
        return -1;
    }
    return openForReading(dirFd, name, O_NOFOLLOW);
}

CrcResult computeOpenedFileCrc(const OpenedFile& opened, const std::atomic<bool>* abort,
                               std::atomic<int64_t>* bytesRead)
{
    FileHandle file(opened);
    int64_t read = 0;
    CrcResult result = crcOf(file, abort, &read);
    if (bytesRead)
        *bytesRead += read;
    return result;
}

std::optional<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                         int64_t* bytesRead)
{
    FileHandle file(path);
    if (file.fd() < 0) {
        error = file.error();
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!md || EVP_DigestInit_ex(md.get(), EVP_md5(), nullptr) != 1) {
        error = u"MD5 不可用"_s;
        return std::nullopt;
    }
    bool aborted = false;
    const bool ok = readAll(file, abort, bytesRead, error, aborted,
                            [&md](const char* data, size_t n) { EVP_DigestUpdate(md.get(), data, n); });
    if (!ok) {
        if (aborted)
            error = u"搜索被取消"_s;
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(md.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

CrcResult computeFileCrc(const QString& path, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead)
{
    int64_t read = 0;
    CrcResult result = computeFileCrc(path, abort, &read);
    if (bytesRead)
        *bytesRead += read;
    return result;
}

std::optional<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                         std::atomic<int64_t>* bytesRead)
{
    int64_t read = 0;
    std::optional<QByteArray> digest = computeFileMd5(path, abort, error, &read);
    if (bytesRead)
        *bytesRead += read;
    return digest;
}

std::optional<uint32_t> headAndTailCrc(const QString& path, int64_t size, std::atomic<int64_t>* bytesRead)
{
    FileHandle file(path);
    if (file.fd() < 0)
        return std::nullopt;
    char first[4096];
    char last[4096];
    const ssize_t n1 = ::pread(file.fd(), first, sizeof first, 0);
    const ssize_t n2 = size > 4096 ? ::pread(file.fd(), last, sizeof last, std::max<int64_t>(0, size - 4096)) : 0;
    if (n1 < 0 || n2 < 0)
        return std::nullopt;
    if (bytesRead)
        *bytesRead += n1 + n2;
    return crc32Update(0, first, size_t(n1)) ^ crc32Update(0xFFFFFFFF, last, size_t(n2));
}

uint32_t headCrc(const QString& path, int64_t size, ChecksumContext& context)
{
    if (size < int64_t(context.headCrcMinSize) || !context.CB_checkcrc)
        return 0;
    QElapsedTimer timer;
    timer.start();
    uint32_t result = 0;
    FileHandle file(path);
    QString error = file.error();
    if (file.fd() >= 0) {
        constexpr int64_t gigabyte = 1073741824;
        char first[4096];
        char second[4096];
        const int64_t secondOffset = size < gigabyte ? size - 4096 : gigabyte - 4096;
        const bool readSecond = size >= 8192;
        const ssize_t n1 = ::pread(file.fd(), first, sizeof first, 0);
        const ssize_t n2 = readSecond ? ::pread(file.fd(), second, sizeof second, secondOffset) : 0;
        if (n1 < 0 || n2 < 0) {
            error = errnoText(errno);
        } else {
            result = crc32Update(0, first, size_t(n1)) ^ crc32Update(0, second, size_t(n2));
            if (context.stats)
                context.stats->bytesRead += n1 + n2;
        }
    }
    if (!error.isEmpty()) {
        logDebug(u"CRC 错误"_s, path + u"   "_s + u"原因: "_s + error);
        result = 0;
    }
    if (context.stats) {
        context.stats->crcTimeMs += timer.elapsed();
        context.stats->headCrcCount += 1;
    }
    return result;
}

QString cacheKey(const QString& path, int64_t size, const QString& dateText)
{
    return path + u'|' + QString::number(size) + u'|' + dateText;
}

uint32_t fileCrc(const QString& path, const QString& dateText, int64_t size, ChecksumContext& context)
{
    if (!context.CB_checkcrc)
        return 0;
    const QString key = cacheKey(path, size, dateText);
    if (context.stats)
        context.stats->cacheRequests += 1;
    if (context.CB_cachecrc && context.cache) {
        if (const std::optional<uint32_t> cached = context.cache->lookup(key)) {
            if (context.stats)
                context.stats->cacheHits += 1;
            return *cached;
        }
    }
    logScanning(u"文件 CRC"_s, path);
    const StatusShown shown(context.CB_showcrc, u"正在计算 CRC"_s, path);
    QElapsedTimer timer;
    timer.start();
    const CrcResult computed = computeFileCrc(path, context.abort, context.stats ? &context.stats->bytesRead : nullptr);
    uint32_t result = computed.crc;
    if (computed.ok) {
        if (context.CB_cachecrc && context.cache)
            context.cache->store(key, result);
    } else if (computed.aborted) {
        // A checksum cut short by a stop is no checksum: it matches nothing and is never cached.
        result = crcUnreadable;
    } else {
        logDebug(u"CRC 错误"_s, path + u"   "_s + u"原因: "_s + computed.error);
        result = crcUnreadable;
    }
    if (context.stats) {
        context.stats->crcTimeMs += timer.elapsed();
        context.stats->crcCount += 1;
    }
    return result;
}

QString fileMd5(const QString& path, ChecksumContext& context)
{
    if (!context.CB_usemd5)
        return QString();
    logScanning(u"文件 CRC"_s, path);
    const StatusShown shown(context.CB_showcrc, u"正在计算 MD5"_s, path);
    QElapsedTimer timer;
    timer.start();
    QString error;
    const std::optional<QByteArray> digest =
        computeFileMd5(path, context.abort, error, context.stats ? &context.stats->bytesRead : nullptr);
    QString result;
    if (digest) {
        result = hexUpper(reinterpret_cast<const unsigned char*>(digest->constData()), size_t(digest->size()));
    } else {
        logDebug(u"MD5 错误"_s, path + u"   "_s + u"原因: "_s + error);
        result = md5Failed;
    }
    if (context.stats)
        context.stats->md5TimeMs += timer.elapsed();
    return result;
}
