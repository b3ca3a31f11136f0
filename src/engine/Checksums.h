#pragma once

#include "common/Result.h"
#include "common/UniqueFd.h"
#include "engine/PicturePrint.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A checksum is 0 for none and FFFFFFFF for a file that could not be read.
constexpr uint32_t crcNone = 0;
constexpr uint32_t crcUnreadable = 0xFFFFFFFF;
inline const QString md5Failed = QStringLiteral("(MD5 错误)");
// The failure of a read that a stop cut short: no checksum, and nothing to report.
inline const QString readStopped = QStringLiteral("搜索被取消");

// The raw table update of the reflected CRC-32 (polynomial EDB88320): no inversion before or
// after; start 0xFFFFFFFF and invert the result for the standard CRC-32.
uint32_t crc32Update(uint32_t crc, const void* data, size_t length);

// A 128-bit hash of a file's content (XXH3-128). A CRC-32 alone lets about one pair in 2^32 of
// distinct files of one size through; files whose hashes differ are never copies.
struct ContentHash
{
    uint64_t low = 0;
    uint64_t high = 0;
    bool operator==(const ContentHash&) const = default;
    // 32 lower-case hex digits, high half first, as the hash is usually written.
    QString toHex() const;
    static std::optional<ContentHash> fromHex(const QString& text);
};

// What one read of a file gives: the CRC that is shown, stored and cached, and the hash.
struct FileDigest
{
    uint32_t crc = 0;
    ContentHash hash;
};

// The standard CRC-32 of the whole file, read in large blocks, adding the bytes read to a
// counter several threads may share. The stop flag is tested after every block; a stopped read
// fails, and so does a file that changes while it is read, or whose size is no longer
// walkedSize (when given: the size the walk saw and the lists show).
Result<uint32_t> computeFileCrc(const QString& path, const std::atomic<bool>* abort = nullptr,
                                std::atomic<int64_t>* bytesRead = nullptr, int64_t walkedSize = -1);

// The CRC and the 128-bit hash of the whole file in one read, with the rules of computeFileCrc.
Result<FileDigest> computeFileDigest(const QString& path, const std::atomic<bool>* abort = nullptr,
                                     std::atomic<int64_t>* bytesRead = nullptr, int64_t walkedSize = -1);

// A file the walk opened for reading, with the size and modification time its one stat gave:
// its checksum needs no second lookup, and fails when the file no longer matches them.
struct OpenedFile
{
    UniqueFd fd;
    int64_t size = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
};
// Opens the entry name of the folder dirFd for reading, never through a link and without
// changing its access time where the kernel allows; not open (errno set) when it cannot.
UniqueFd openEntry(int dirFd, const char* name, const QString& path);
// The digest of a file the walk opened, like computeFileDigest; the descriptor is closed.
Result<FileDigest> computeOpenedFileDigest(OpenedFile file, const std::atomic<bool>* abort,
                                           std::atomic<int64_t>* bytesRead);

// The CRC of the first 4096 bytes xor that of the last 4096 (of the whole file when it is
// shorter): files whose values differ cannot be copies. Fails when the file is no longer size
// bytes long.
Result<uint32_t> headAndTailCrc(const QString& path, int64_t size, std::atomic<int64_t>* bytesRead = nullptr);

// The MD5 digest of the file, with the same rules as computeFileCrc.
Result<QByteArray> computeFileMd5(const QString& path, const std::atomic<bool>* abort = nullptr,
                                  std::atomic<int64_t>* bytesRead = nullptr, int64_t walkedSize = -1);

// The same, keeping the bytes read in content: a picture is decoded from the very bytes that
// were summed.
Result<FileDigest> readFileWithDigest(const QString& path, QByteArray& content,
                                      const std::atomic<bool>* abort = nullptr, int64_t walkedSize = -1);

// A file's digest by one of the published hashes, for the checksum tool.
enum class FileHash
{
    Md5,
    Sha1,
    Sha256
};
Result<QByteArray> computeFileHash(const QString& path, FileHash kind, const std::atomic<bool>* abort = nullptr);

// The cache key: path|size|mtime|inode|ctime, the times as seconds.nanoseconds, locale-free. A
// file rewritten within a second, or given back its old time, has another ctime; a name that
// now holds another file has another inode.
QString cacheKey(const QString& path, int64_t size, int64_t mtimeNs, uint64_t inode, int64_t ctimeNs);

// A seam for tests that need unreadable files where root reads everything: while set, opening
// a path for which refuse returns true fails with "Permission denied".
void setReadRefusal(std::function<bool(const QString&)> refuse);

// A checksum as a cache holds it: always the CRC, the hash only where the store keeps one, and
// a picture's print (for the likeness search) beside them, a fact of the same bytes.
struct StoredChecksum
{
    uint32_t crc = 0;
    std::optional<ContentHash> hash;
    std::optional<PicturePrint> picture = std::nullopt;
    bool operator==(const StoredChecksum&) const = default;
};

// The checksum cache as the engine sees it; the stores come with the cache.
class ChecksumCache
{
public:
    virtual ~ChecksumCache() = default;
    virtual std::optional<uint32_t> lookup(const QString& key) = 0;
    virtual void store(const QString& key, uint32_t crc) = 0;
    // With the 128-bit hash, for the stores that keep one; the others keep the CRC alone.
    virtual std::optional<StoredChecksum> lookupChecksum(const QString& key)
    {
        const std::optional<uint32_t> crc = lookup(key);
        return crc ? std::optional<StoredChecksum>(StoredChecksum{*crc, std::nullopt}) : std::nullopt;
    }
    virtual void storeChecksum(const QString& key, const StoredChecksum& checksum) { store(key, checksum.crc); }
    // Whether a look-up is answered from memory, so that asking file by file costs nothing.
    // A store that is not asks for many keys at once (lookupMany), never one by one.
    virtual bool answersAtOnce() const { return true; }
    // found[i] answers keys[i].
    virtual std::vector<std::optional<StoredChecksum>> lookupMany(const std::vector<QString>& keys)
    {
        std::vector<std::optional<StoredChecksum>> found;
        found.reserve(keys.size());
        for (const QString& key : keys)
            found.push_back(lookupChecksum(key));
        return found;
    }
};
