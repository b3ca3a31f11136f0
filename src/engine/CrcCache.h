#pragma once

#include "common/Result.h"
#include "engine/Checksums.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <vector>

// The in-memory checksum cache: one entry per key, keys compared exactly (on Linux two paths
// that differ only in letter case are two files). Entries keep the order they were added in.
// Safe to use from the search worker and the window thread.
class CrcCacheDict : public ChecksumCache
{
public:
    std::optional<uint32_t> lookup(const QString& key) override;
    // Adds the entry unless the key has one already.
    void store(const QString& key, uint32_t crc) override;
    qsizetype count() const;
    // Whether entries were added or removed since the last load, save or clear.
    bool changed() const;
    void clear();
    void remove(const QString& key);

    // The tagged stream of the cache file.
    QByteArray toStream() const;
    // Reads entries from a stream until its list end; on damage keeps what was read before and
    // fails. Entries already present are kept.
    Result<void> fromStream(const QByteArray& stream);

    // Writes the cache file through a temporary file renamed over the old one.
    Result<void> save(const QString& path) const;
    // Loads the cache file (a missing file is no failure); a damaged one gives what could be
    // read and fails.
    Result<void> load(const QString& path);

private:
    mutable QMutex m_mutex;
    std::vector<std::pair<QString, uint32_t>> m_entries;
    mutable bool m_changed = false;
    QHash<QString, size_t> m_index;
};
