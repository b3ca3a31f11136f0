#pragma once

// What the stages of one search share; private to the engine.

#include "common/BlockList.h"
#include "engine/CacheDatabase.h"
#include "engine/PathStore.h"
#include "engine/SearchCriteria.h"
#include "engine/SearchObserver.h"

#include <QHash>
#include <atomic>
#include <memory>
#include <mutex>

// What the walk learned about a file from its one stat, handed on so nothing asks again.
struct FileFactsOfWalk
{
    int64_t size = 0;
    int64_t onDisk = 0;
    // What tells a file's content apart from an earlier one's under the same name: the times
    // to the nanosecond, and the inode (a name swapped for another file, as by tar -x or cp -p).
    // An archive member has only its stored date, kept here too.
    uint64_t inode = 0;
    uint64_t device = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    uint32_t links = 0;
    uint16_t attributes = 0;
};

// A file the walk met that may have copies.
struct Candidate
{
    PathStore::Ref path;
    FileFactsOfWalk facts;
    // Local time is made only for the files that are listed.
    QDateTime date() const
    {
        const int64_t ms = facts.mtimeNs / 1000000 - (facts.mtimeNs % 1000000 < 0 ? 1 : 0);
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    }
    ContentHash hash; // known only when read here, or cached with the CRC
    int keyGroup = 0;
    bool isProtected = false;
    bool member = false;
    uint16_t memberNameLength = 0; // a member's stored name ends its path (ZIP names fit 16 bits)
    uint32_t crc = 0;              // a member's stored CRC, or the computed one
    enum class Content : uint8_t
    {
        None,  // not fingerprinted (yet)
        Known, // crc holds its CRC
        Unique // no other file can be equal: unreadable, or alone with its head and tail
    } content = Content::None;
    bool hashedEarly = false; // its CRC was computed while the walk went on
    bool hashKnown = false;
    bool cacheMissed = false; // the cache was asked for it and knew nothing: store its CRC
};
// A million candidates are held at once: every byte of padding counts.
static_assert(sizeof(Candidate) <= 104);

// The one decision on a file's digest: a file that could not be read equals nothing.
void settleDigest(Candidate& candidate, const Result<FileDigest>& digest);
// The same for a CRC stored before, in the cache or an archive, where FFFFFFFF stands for a
// file that could not be read; the hash is known only where the store kept one.
void settleStoredCrc(Candidate& candidate, const StoredChecksum& stored);

class SearchState
{
public:
    SearchState(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort);
    ~SearchState();

    const SearchCriteria& criteria;
    const std::atomic<bool>& abort;
    bool aborted() const { return abort.load(std::memory_order_relaxed); }

    SearchCounts counts;
    SearchStats stats;

    // The cache CRCs are asked from, or null when none is used.
    ChecksumCache* cache() const { return m_cache; }

    // The candidates in walk order, in blocks that never move: hashing threads write into
    // candidates while the walk appends more.
    BlockList<Candidate> candidates;
    PathStore paths;
    QString pathOf(const Candidate& c) const { return paths.text(c.path); }
    QString cacheKeyOf(const Candidate& c) const
    {
        return cacheKey(pathOf(c), c.facts.size, c.facts.mtimeNs, c.facts.inode, c.facts.ctimeNs);
    }
    // Per key group, how many candidates share it.
    std::vector<int> keyGroupSizes;
    // With pictures matched by likeness: the candidates that are pictures, by index, and the
    // key group they share, which no other stage compares (-1 until the first picture).
    std::vector<uint32_t> pictures;
    int pictureKeyGroup = -1;
    // The MD5 texts of candidates that needed one, by index.
    std::vector<QString> md5s;
    QString md5Of(size_t index) const { return index < md5s.size() ? md5s[index] : QString(); }

    // The observer, called one thread at a time whichever thread reports.
    void logError(const QString& label, const QString& data);
    void logScanning(const QString& label, const QString& data);
    bool scanLogging() const { return m_scanLogging; }
    bool pathsOnly() const { return m_pathsOnly; }
    void warning(const QString& text);
    void rowAdded(const ResultRow& row);
    void hashing(int64_t done, int64_t total);
    // folderText empty: the periodic refresh.
    void progress(const QString& folderText);

private:
    SearchObserver& m_observer;
    std::mutex m_observerMutex;
    const bool m_scanLogging;
    const bool m_pathsOnly;
    std::unique_ptr<CacheDatabase> m_database;
    ChecksumCache* m_cache = nullptr;
};
