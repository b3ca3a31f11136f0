#include "engine/CacheStore.h"

#include <QFile>

bool CacheStore::connectCacheDatabase(bool wantDatabase, const QString& connection, QString* error)
{
    closeDatabase();
    if (!wantDatabase || !CacheDatabase::isConfigured(connection))
        return true;
    const Result<void> opened = m_database.open(connection);
    if (!opened) {
        if (error)
            *error = opened.error();
        return false;
    }
    m_inDatabase = true;
    return true;
}

void CacheStore::closeDatabase()
{
    m_database.close();
    m_inDatabase = false;
}

QString CacheStore::clearCacheStore(const QString& cacheFilePath)
{
    QString error;
    if (m_inDatabase)
        m_database.clear(&error);
    else if (!cacheFilePath.isEmpty() && QFile::exists(cacheFilePath) && !QFile::remove(cacheFilePath))
        error = QFile(cacheFilePath).errorString();
    return error;
}

std::optional<uint32_t> CacheStore::cacheLookup(const QString& key)
{
    return m_inDatabase ? m_database.lookup(key) : m_dict.lookup(key);
}

void CacheStore::cacheStore(const QString& key, uint32_t crc)
{
    if (m_inDatabase)
        m_database.store(key, crc);
    else
        m_dict.store(key, crc);
}

ChecksumCache* CacheStore::forSearch(bool cacheCrc)
{
    return cacheCrc && !m_inDatabase ? &m_dict : nullptr;
}
