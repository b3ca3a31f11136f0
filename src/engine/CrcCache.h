#pragma once

#include "common/Result.h"
#include "engine/Checksums.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CacheStreamReader;

class QIODevice;

// The in-memory checksum cache: one entry per key, keys compared exactly (on Linux two paths
// that differ only in letter case are two files). Entries keep the order they were added in.
// Safe to use from the search worker and the window thread.
//
// A million entries must fit beside a search of a million files: keys are kept once, as the
// UTF-8 bytes the cache file holds, one after another in blocks that never move, and found
// through an open-addressing table of eight bytes a slot. The folder part of a key (up to its
// last "/") is kept once for all its files.
//
// The cache file is the tagged stream other readers of it know (entries of key and CRC up to
// the list end), followed by what they stop before: a facts section with one record of tagged
// fields per entry (the 128-bit content hash, a picture's print; other per-file facts later,
// which a reader that does not know their tag skips) and a checksum over every byte before it. A file without
// that section is read as it stands, its entries without hashes.
class CrcCacheDict : public ChecksumCache
{
public:
    CrcCacheDict();
    ~CrcCacheDict() override;
    CrcCacheDict(const CrcCacheDict&) = delete;
    CrcCacheDict& operator=(const CrcCacheDict&) = delete;

    std::optional<uint32_t> lookup(const QString& key) override;
    std::optional<StoredChecksum> lookupChecksum(const QString& key) override;
    // Adds the entry unless the key has one already.
    void store(const QString& key, uint32_t crc) override;
    // The same; a kept entry without a hash, or with other values, takes the ones of this read.
    void storeChecksum(const QString& key, const StoredChecksum& checksum) override;
    qsizetype count() const;
    // Whether entries were added or removed since the last load, save or clear.
    bool changed() const;
    void clear();
    void remove(const QString& key);

    // The tagged stream of the cache file.
    QByteArray toStream() const;
    // Reads the entries of a stream. A damaged stream adds nothing and fails with
    // cacheFileDamaged; the cache counts as changed then, so that saving replaces the file.
    // Entries already present are kept.
    Result<void> fromStream(const QByteArray& stream);

    // Writes the cache file through a temporary file renamed over the old one.
    Result<void> save(const QString& path) const;
    // Loads the cache file; a missing or empty file is an empty cache, a damaged one is
    // dropped whole, as fromStream.
    Result<void> load(const QString& path);
    // The same on a thread of its own, while the caller goes on: a search starts with the walk,
    // and its first look-up waits for the rest of the file. finishLoading() waits for the load
    // and gives its outcome.
    void startLoading(const QString& path);
    Result<void> finishLoading();

    // The failure of a damaged file, compared by value: the same text in every language.
    static const QString cacheFileDamaged;
    // A loading failure as a person reads it: cacheFileDamaged in the chosen language.
    static QString shownError(const QString& error);

private:
    struct Block;

    struct Key
    {
        uint32_t folder;
        const char* rest; // after the folder part
        size_t length;
        uint64_t hash;
    };
    // The key's folder number and the rest; without create, nothing for a folder never seen.
    std::optional<Key> split(QByteArrayView key, bool create);
    // The slot holding key, or the empty slot where it would go.
    size_t slotOf(const Key& key) const;
    // Adds the entry unless the key has one; whether it was added.
    bool insert(const Key& key, const StoredChecksum& checksum);
    bool insert(QByteArrayView key, uint32_t crc);
    // Empties the slot at, keeping every other entry findable.
    void eraseSlot(size_t at);
    // Room in the table for entries entries without growing.
    void reserve(size_t entries);
    char* entryOfSlot(uint64_t slot) const;
    uint64_t hashOfSlot(uint64_t slot) const;
    StoredChecksum checksumAt(const char* entry) const;
    // Writes the checksum and the print (or none) into the entry.
    void setChecksum(char* entry, const StoredChecksum& checksum);
    // Rebuilds blocks and table from the live entries, dropping removed ones.
    void compact();
    // With the mutex held.
    Result<void> read(CacheStreamReader& reader);
    // Reads the records of the facts section, one for each of the stream's entries; the entries
    // added since the mark (blocks, bytes used in the last) take theirs. skipped: the stream's
    // entries that were not added (their key was there), ascending.
    bool readFacts(CacheStreamReader& reader, uint32_t records, size_t markBlocks, size_t markUsed,
                   const std::vector<uint32_t>& skipped);
    // Takes back every entry added since the mark.
    void dropFrom(size_t markBlocks, size_t markUsed);
    // Empties the store, the changed flag aside.
    void reset();
    Result<void> loadHeld(const QString& path);
    // Writes the stream in pieces of about a block to sink.
    bool write(const std::function<bool(const char*, qsizetype)>& sink) const;
    template <typename Visit> void forEach(Visit visit) const;

    mutable QMutex m_mutex;
    std::vector<Block> m_blocks;
    std::vector<uint64_t> m_slots; // 0: empty; else the key's hash tag above its entry's place
    std::vector<QByteArray> m_folders;
    std::vector<PicturePrint> m_pictures; // an entry names its picture's print by number
    QHash<QByteArray, uint32_t> m_folderIds;
    uint32_t m_lastFolder = 0; // the one the last key named: a search asks folder by folder
    size_t m_count = 0;
    size_t m_liveBytes = 0;
    size_t m_deadBytes = 0; // of removed entries, still in the blocks
    mutable bool m_changed = false;
    std::thread m_loader;
    Result<void> m_loaded;
};
