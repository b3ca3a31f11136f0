/*
 * Picks the checksum cache: the in-memory dictionary, or the database table when one is wanted and
 * opens. The m_inDatabase flag records which one is the store, and clearing and handing a cache to
 * a search both follow it.
 */
#include "engine/CacheStore.h"

#include <QFile>

Result<void> CacheStore::connectCacheDatabase(bool wantDatabase, const QString& connection)
{
    // Closing first means that a skipped or failed connection leaves the dictionary as the store.
    closeDatabase();
    if (!wantDatabase || !CacheDatabase::isConfigured(connection))
        return {};
    const Result<void> opened = m_database.open(connection);
    if (opened)
        m_inDatabase = true;
    return opened;
}

void CacheStore::closeDatabase()
{
    m_database.close();
    m_inDatabase = false;
}

Result<void> CacheStore::clearCacheStore(const QString& cacheFilePath)
{
    if (m_inDatabase)
        return m_database.clear();
    QFile file(cacheFilePath);
    if (!cacheFilePath.isEmpty() && file.exists() && !file.remove())
        return Result<void>::failure(file.errorString());
    return {};
}

ChecksumCache* CacheStore::forSearch(bool cacheCrc)
{
    return cacheCrc && !m_inDatabase ? &m_dict : nullptr;
}
