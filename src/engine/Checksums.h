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
    int64_t Crc_time_ms = 0;
    int64_t Md5_time_ms = 0;
    int64_t Head_crc_count = 0;
    int64_t Crc_count = 0;
    int64_t Cache_requests = 0;
    int64_t Cache_hits = 0;
    int64_t Bytes_read = 0;
};

// What the checksum routines need from the run: the options that switch them, the statistics
// they feed, the cache they ask and the stop flag they test after every block.
struct ChecksumContext
{
    bool CB_checkcrc = true;
    bool CB_usemd5 = false;
    bool CB_cachecrc = true;
    bool CB_showcrc = false;
    uint32_t Head_crc_min_size = 4194304;
    const std::atomic<bool>* abort = nullptr;
    ChecksumCache* cache = nullptr;
    SearchStats* stats = nullptr;

    bool aborted() const { return abort && abort->load(std::memory_order_relaxed); }
};

// A checksum is 0 for none and FFFFFFFF for a file that could not be read.
constexpr uint32_t Crc_none = 0;
constexpr uint32_t Crc_unreadable = 0xFFFFFFFF;
inline const QString Md5_failed = QStringLiteral("(MD5 错误)");

// The raw table update of the reflected CRC-32 (polynomial EDB88320): no inversion before or
// after; start 0xFFFFFFFF and invert the result for the standard CRC-32.
uint32_t Crc32_update(uint32_t crc, const void* data, size_t length);

struct CrcResult
{
    uint32_t crc = 0;
    bool ok = false;
    bool aborted = false; // cut short by a stop: no checksum at all
    QString error;
};

// The standard CRC-32 of the whole file, read in large blocks; the stop flag is tested after
// every block. A file that changes while it is read fails.
CrcResult Compute_file_crc(const QString& path, const std::atomic<bool>* abort = nullptr, int64_t* bytesRead = nullptr);
// The same, adding the bytes read to a counter several threads share.
CrcResult Compute_file_crc(const QString& path, const std::atomic<bool>* abort, std::atomic<int64_t>* bytesRead);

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
int Open_entry(int dirFd, const char* name, const QString& path);
// The CRC of a file the walk opened, like Compute_file_crc; the descriptor is closed.
CrcResult Compute_opened_file_crc(const OpenedFile& file, const std::atomic<bool>* abort,
                                  std::atomic<int64_t>* bytesRead);

// The quick checksum over the first and last 4096 bytes (the block ending at 1 GB for larger
// files); 0 below Head_crc_min_size, with checksums off, or when reading fails.
uint32_t Head_crc(const QString& path, int64_t size, ChecksumContext& context);
// The CRC of the first 4096 bytes xor that of the last 4096 (of the whole file when it is
// shorter); nothing when the file cannot be read.
std::optional<uint32_t> Head_and_tail_crc(const QString& path, int64_t size, std::atomic<int64_t>* bytesRead = nullptr);
// The whole-file CRC through the cache; 0 with checksums off, FFFFFFFF when unreadable.
uint32_t File_crc(const QString& path, const QString& dateText, int64_t size, ChecksumContext& context);
// 32 upper-case hexadecimal digits; empty with MD5 off; "(MD5 错误)" on failure.
QString File_md5(const QString& path, ChecksumContext& context);
// The MD5 digest of the file, or the error text in error.
std::optional<QByteArray> Compute_file_md5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                           int64_t* bytesRead = nullptr);
std::optional<QByteArray> Compute_file_md5(const QString& path, const std::atomic<bool>* abort, QString& error,
                                           std::atomic<int64_t>* bytesRead);

// The cache key: path + "|" + size + "|" + date text.
QString Cache_key(const QString& path, int64_t size, const QString& dateText);

// A seam for tests that need unreadable files where root reads everything: while set, opening
// a path for which refuse returns true fails with "Permission denied".
void Set_read_refusal(std::function<bool(const QString&)> refuse);

// The checksum cache as the engine sees it; the stores come with the cache.
class ChecksumCache
{
public:
    virtual ~ChecksumCache() = default;
    virtual std::optional<uint32_t> lookup(const QString& key) = 0;
    virtual void store(const QString& key, uint32_t crc) = 0;
};
