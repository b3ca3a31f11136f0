#pragma once

#include "engine/CacheDatabase.h"
#include "engine/CrcCache.h"

#include <QString>
#include <utility>

// The program's checksum cache: CrcCacheDict for the whole run, or the database table when
// one is configured and reachable. Lives on the window thread; a search opens its own
// connection from the same text.
class CacheStore
{
public:
    CrcCacheDict& dict() { return m_dict; }
    bool inDatabase() const { return m_inDatabase; }
    bool onDisk() const { return !m_inDatabase; }
    CacheDatabase& database() { return m_database; }

    // Chooses the store: the database when wanted and it connects, the dictionary in every
    // other case (and after a failed connection, whose reason is returned).
    Result<void> connectCacheDatabase(bool wantDatabase, const QString& connection);
    void closeDatabase();
    // Empties the database table, or deletes the cache file (the dictionary is emptied by the
    // caller, which asked first).
    Result<void> clearCacheStore(const QString& cacheFilePath);

    // The cache given to a search: the dictionary when it is the store, else nothing (the
    // search connects to the database itself).
    ChecksumCache* forSearch(bool cacheCrc);

    // What loading the cache file had to tell the person (a damaged file was dropped), kept for
    // the summary of the next search, which takes it.
    void setLoadNotice(const QString& text) { m_loadNotice = text; }
    QString takeLoadNotice() { return std::exchange(m_loadNotice, QString()); }

private:
    CrcCacheDict m_dict;
    CacheDatabase m_database;
    bool m_inDatabase = false;
    QString m_loadNotice;
};
