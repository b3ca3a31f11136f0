#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

class ChecksumCache;

// Counters of the work a search does; the summary shows them.
struct SearchStats
{
    int64_t crcTimeMs = 0;
    int64_t md5TimeMs = 0;
    int64_t headCrcCount = 0;
    int64_t crcCount = 0;
    int64_t cacheRequests = 0;
    int64_t cacheHits = 0;
    int64_t bytesRead = 0;
};

// What the checksum routines need from the run: the options that switch them, the statistics
// they feed, the cache they ask and the stop flag they test after every block.
struct ChecksumContext
{
    bool CB_checkcrc = true;
    bool CB_usemd5 = false;
    bool CB_cachecrc = true;
    bool CB_showcrc = false;
    uint32_t headCrcMinSize = 4194304;
    const std::atomic<bool>* abort = nullptr;
    ChecksumCache* cache = nullptr;
    SearchStats* stats = nullptr;

    bool aborted() const { return abort && abort->load(std::memory_order_relaxed); }
};

// A checksum is 0 for none and FFFFFFFF for a file that could not be read.
constexpr uint32_t crcNone = 0;
constexpr uint32_t crcUnreadable = 0xFFFFFFFF;
inline const QString md5Failed = QStringLiteral("(MD5 错误)");

// The raw table update of the reflected CRC-32 (polynomial EDB88320): no inversion before or
// after; start 0xFFFFFFFF and invert the result for the standard CRC-32.
uint32_t crc32Update(uint32_t crc, const void* data, size_t length);

struct CrcResult
{
    uint32_t crc = 0;
    bool ok = false;
    bool aborted = false; // cut short by a stop: no checksum at all
    QString error;
};

// The standard CRC-32 of the whole file, read in large blocks; the stop flag is tested after
// every block. A file that changes while it is read fails.
CrcResult computeFileCrc(const QString& path, const std::atomic<bool>* abort = nullptr, int64_t* bytesRead = nullptr);
// The same, adding the bytes read to a counter several threads share.
CrcResult computeFileCrc(const QString& path, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead);

// A file the walk opened for reading, with the size and modification time its one stat gave:
// its checksum needs no second lookup, and fails when the file no longer matches them.
struct OpenedFile
{
    int fd = -1;
    int64_t size = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
};
// Opens the entry name of the folder dirFd for reading, never through a link and without
// changing its access time where the kernel allows; -1 with errno set when it cannot.
int openEntry(int dirFd, const char* name, const QString& path);
// The CRC of a file the walk opened, like computeFileCrc; the descriptor is closed.
CrcResult computeOpenedFileCrc(const OpenedFile& file, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead);

// The quick checksum over the first and last 4096 bytes (the block ending at 1 GB for larger
// files); 0 below headCrcMinSize, with checksums off, or when reading fails.
uint32_t headCrc(const QString& path, int64_t size, ChecksumContext& context);
// The CRC of the first 4096 bytes xor that of the last 4096 (of the whole file when it is
// shorter); nothing when the file cannot be read.
std::optional<uint32_t> headAndTailCrc(const QString& path, int64_t size, std::atomic<int64_t>* bytesRead = nullptr);
// The whole-file CRC through the cache; 0 with checksums off, FFFFFFFF when unreadable.
uint32_t fileCrc(const QString& path, const QString& dateText, int64_t size, ChecksumContext& context);
// 32 upper-case hexadecimal digits; empty with MD5 off; "(MD5 错误)" on failure.
QString fileMd5(const QString& path, ChecksumContext& context);
// The MD5 digest of the file, or the error text in error.
std::optional<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                         int64_t* bytesRead = nullptr);
std::optional<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                         std::atomic<int64_t>* bytesRead);

// The cache key: path + "|" + size + "|" + date text.
QString cacheKey(const QString& path, int64_t size, const QString& dateText);

// A seam for tests that need unreadable files where root reads everything: while set, opening
// a path for which refuse returns true fails with "Permission denied".
void setReadRefusal(std::function<bool(const QString&)> refuse);

// The checksum cache as the engine sees it; the stores come with the cache.
class ChecksumCache
{
public:
    virtual ~ChecksumCache() = default;
    virtual std::optional<uint32_t> lookup(const QString& key) = 0;
    virtual void store(const QString& key, uint32_t crc) = 0;
};
