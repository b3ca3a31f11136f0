#include "CacheStore.h"

bool CacheStore::select(bool wantDatabase, const QString& connection, QString* error)
{
    closeDatabase();
    if (!wantDatabase || !CacheDatabase::isConfigured(connection))
        return true;
    if (!m_database.open(connection, error))
        return false;
    m_inDatabase = true;
    return true;
}

void CacheStore::closeDatabase()
{
    m_database.close();
    m_inDatabase = false;
}

ChecksumCache* CacheStore::forSearch(bool cacheCrc)
{
    return cacheCrc && !m_inDatabase ? &m_dict : nullptr;
}

CacheStore& Crc_cache()
{
    // Never destroyed: a database connection must not outlive Qt SQL's own registry at exit.
    static CacheStore* store = new CacheStore;
    return *store;
}
