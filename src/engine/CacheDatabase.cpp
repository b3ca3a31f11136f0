#include "engine/CacheDatabase.h"

#include "engine/Filters.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

Result<CacheDatabase::Connection> CacheDatabase::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    Connection connection;
    if (trimmed.startsWith(u"sqlite:"_s, Qt::CaseInsensitive)) {
        connection.backend = Connection::Backend::Sqlite;
        connection.file = trimmed.mid(7);
        if (connection.file.startsWith(u"//"_s))
            connection.file = QUrl(trimmed).toLocalFile();
        if (!connection.file.isEmpty())
            return connection;
    } else if (trimmed.startsWith(u"postgresql://"_s, Qt::CaseInsensitive) ||
               trimmed.startsWith(u"postgres://"_s, Qt::CaseInsensitive)) {
        const QUrl url(trimmed);
        if (url.isValid() && !url.host().isEmpty()) {
            connection.backend = Connection::Backend::Postgresql;
            connection.host = url.host();
            connection.port = url.port(5432);
            connection.database = url.path().mid(1);
            connection.user = url.userName();
            if (!url.password().isEmpty()) {
                // A password in the connection text would sit in the settings file in clear.
                return Result<Connection>::failure(u"连接字串中不能包含密码: 请使用 ~/.pgpass 或 PGPASSWORD"_s);
            }
            if (!connection.database.isEmpty())
                return connection;
        }
    }
    return Result<Connection>::failure(
        u"不是有效的数据库连接字串: "_s + trimmed +
        u"\r\n(例如 sqlite:/home/user/cache.db 或 postgresql://user@host:5432/dbname)"_s);
}

QString CacheDatabase::format(const Connection& c)
{
    if (c.backend == Connection::Backend::Sqlite)
        return u"sqlite:"_s + c.file;
    QUrl url;
    url.setScheme(u"postgresql"_s);
    url.setHost(c.host);
    url.setPort(c.port);
    url.setUserName(c.user);
    url.setPath(u'/' + c.database);
    return url.toString();
}

bool CacheDatabase::isConfigured(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != u"DB_connect"_s;
}

CacheDatabase::CacheDatabase() : m_name(u"crccache-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

CacheDatabase::~CacheDatabase()
{
    close();
}

Result<void> CacheDatabase::open(const QString& text)
{
    close();
    const Result<Connection> connection = parse(text);
    if (!connection) {
        return Result<void>::failure(connection.error());
    }
    // Every copy of the connection's handle must be gone before close() removes it.
    const Result<void> connected = connect(*connection);
    if (!connected)
        close();
    return connected;
}

Result<void> CacheDatabase::connect(const Connection& connection)
{
    QSqlDatabase db;
    m_added = true;
    if (connection.backend == Connection::Backend::Sqlite) {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        const QFileInfo file(connection.file);
        QDir().mkpath(file.absolutePath());
        db.setDatabaseName(file.absoluteFilePath());
    } else {
        db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_name);
        db.setHostName(connection.host);
        db.setPort(connection.port);
        db.setDatabaseName(connection.database);
        db.setUserName(connection.user);
        db.setConnectOptions(u"connect_timeout=5"_s);
    }
    if (!db.isValid() || !db.open()) {
        const QString error = db.isValid() ? db.lastError().text() : u"没有可用的数据库驱动"_s;
        return Result<void>::failure(error);
    }
    // PostgreSQL folds unquoted names to lower case: the table is asked by the name it has.
    const auto tableName = [&db]() -> QString {
        const QStringList tables = db.tables();
        const auto table = std::find_if(tables.cbegin(), tables.cend(), [](const QString& name) {
            return name.compare(u"CRCcache"_s, Qt::CaseInsensitive) == 0;
        });
        return table == tables.cend() ? QString() : *table;
    };
    if (tableName().isEmpty()) {
        QSqlQuery create(db);
        // The index is not unique: two rows for one key are possible and count as not found.
        if (!create.exec(
                u"CREATE TABLE CRCcache (Name TEXT NOT NULL, CRC INTEGER NOT NULL, Added TEXT, Hash128 TEXT)"_s) ||
            !create.exec(u"CREATE INDEX CRCcache_Name ON CRCcache (Name)"_s)) {
            const QString error = create.lastError().text();
            return Result<void>::failure(error);
        }
    }
    // A table made elsewhere may lack a column this program writes: say which, once, rather
    // than fail on every file. Without Hash128 it is a table of CRCs alone.
    const QSqlRecord columns = db.record(tableName());
    const auto hasColumn = [&columns](const QString& name) {
        for (int i = 0; i < columns.count(); ++i) {
            if (columns.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QStringList missing;
    for (const QString& name : {u"Name"_s, u"CRC"_s, u"Added"_s}) {
        if (!hasColumn(name))
            missing.append(name);
    }
    if (!missing.isEmpty()) {
        return Result<void>::failure(u"表 CRCcache 缺少列: "_s + missing.join(u", "_s));
    }
    m_hasHashColumn = hasColumn(u"Hash128"_s);
    if (connection.backend == Connection::Backend::Sqlite) {
        // A cache row lost to a power cut is only computed again: no waiting for the disk at
        // every batch. Set for this connection only; the file keeps its own settings.
        QSqlQuery(db).exec(u"PRAGMA synchronous = NORMAL"_s);
        // A batch fits in memory until it is committed, rather than spilling to the file.
        QSqlQuery(db).exec(u"PRAGMA cache_size = -32768"_s);
    }
    QSqlQuery any(db);
    m_emptyAtOpen = any.exec(u"SELECT 1 FROM CRCcache LIMIT 1"_s) && !any.next();
    m_lookup = std::make_unique<QSqlQuery>(db);
    m_lookup->setForwardOnly(true); // no result cache: a look-up reads at most two rows
    if (!m_lookup->prepare(m_hasHashColumn ? u"SELECT CRC, Hash128 FROM CRCcache WHERE Name = ?"_s
                                           : u"SELECT CRC FROM CRCcache WHERE Name = ?"_s)) {
        const QString error = m_lookup->lastError().text();
        return Result<void>::failure(error);
    }
    return {};
}

void CacheDatabase::close()
{
    if (!m_added)
        return;
    flush();
    m_lookup.reset(); // a query must go before its connection
    m_added = false;
    m_storeFailed = false;
    m_twice.clear();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool CacheDatabase::isOpen() const
{
    return m_added && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

std::optional<uint32_t> CacheDatabase::lookup(const QString& key)
{
    const std::optional<StoredChecksum> stored = lookupChecksum(key);
    return stored ? std::optional<uint32_t>(stored->crc) : std::nullopt;
}

std::optional<StoredChecksum> CacheDatabase::lookupChecksum(const QString& key)
{
    if (!m_lookup)
        return std::nullopt;
    if (const auto pending = m_pending.constFind(key); pending != m_pending.cend())
        return *pending;
    if (m_emptyAtOpen)
        return std::nullopt;
    QSqlQuery& query = *m_lookup;
    query.bindValue(0, key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    StoredChecksum stored{uint32_t(int32_t(query.value(0).toLongLong())), std::nullopt};
    if (m_hasHashColumn)
        stored.hash = ContentHash::fromHex(query.value(1).toString());
    const bool twice = query.next();
    query.finish();
    if (twice) {
        m_twice.insert(key);
        return std::nullopt;
    }
    return stored;
}

void CacheDatabase::store(const QString& key, uint32_t crc)
{
    storeChecksum(key, {crc, std::nullopt});
}

void CacheDatabase::storeChecksum(const QString& key, const StoredChecksum& checksum)
{
    if (!m_added || m_storeFailed)
        return;
    m_pending.insert(key, checksum);
    if (m_pending.size() >= 10000)
        flush();
}

namespace {

bool isSqlite(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0;
}

} // namespace

Result<void> CacheDatabase::writeRows(QSqlDatabase& db, const QString& added)
{
    QSqlQuery remove(db);
    QSqlQuery insert(db);
    if (!remove.prepare(u"DELETE FROM CRCcache WHERE Name = ?"_s) ||
        !insert.prepare(m_hasHashColumn ? u"INSERT INTO CRCcache (Name, CRC, Added, Hash128) VALUES (?, ?, ?, ?)"_s
                                        : u"INSERT INTO CRCcache (Name, CRC, Added) VALUES (?, ?, ?)"_s))
        return Result<void>::failure((remove.lastError().isValid() ? remove.lastError() : insert.lastError()).text());
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        // A key is stored after its look-up found nothing: no row, or rows to replace.
        if (m_twice.contains(it.key())) {
            remove.bindValue(0, it.key());
            if (!remove.exec())
                return Result<void>::failure(remove.lastError().text());
        }
        insert.bindValue(0, it.key());
        insert.bindValue(1, qint64(int32_t(it->crc)));
        insert.bindValue(2, added);
        if (m_hasHashColumn)
            insert.bindValue(3, it->hash ? QVariant(it->hash->toHex()) : QVariant(QMetaType(QMetaType::QString)));
        if (!insert.exec())
            return Result<void>::failure(insert.lastError().text());
    }
    return {};
}

Result<void> CacheDatabase::writeSqlite(QSqlDatabase& db, const QString& added)
{
    // The same rows through SQLite's own interface on the same connection and transaction:
    // the driver's per-value conversions cost more than the database's work on a first run.
    sqlite3* handle = *static_cast<sqlite3* const*>(db.driver()->handle().data());
    struct Statement
    {
        sqlite3_stmt* statement = nullptr;
        ~Statement() { sqlite3_finalize(statement); }
    } remove, insert;
    const QByteArray insertText = m_hasHashColumn
                                      ? "INSERT INTO CRCcache (Name, CRC, Added, Hash128) VALUES (?, ?, ?, ?)"
                                      : "INSERT INTO CRCcache (Name, CRC, Added) VALUES (?, ?, ?)";
    const auto failure = [handle] { return Result<void>::failure(QString::fromUtf8(sqlite3_errmsg(handle))); };
    if (sqlite3_prepare_v2(handle, "DELETE FROM CRCcache WHERE Name = ?", -1, &remove.statement, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(handle, insertText.constData(), -1, &insert.statement, nullptr) != SQLITE_OK)
        return failure();
    const QByteArray addedText = added.toUtf8();
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        const QByteArray key = it.key().toUtf8();
        if (m_twice.contains(it.key())) {
            sqlite3_bind_text(remove.statement, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            const int done = sqlite3_step(remove.statement);
            sqlite3_reset(remove.statement);
            if (done != SQLITE_DONE)
                return failure();
        }
        sqlite3_bind_text(insert.statement, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert.statement, 2, int32_t(it->crc));
        sqlite3_bind_text(insert.statement, 3, addedText.constData(), int(addedText.size()), SQLITE_STATIC);
        QByteArray hash;
        if (m_hasHashColumn) {
            if (it->hash) {
                hash = it->hash->toHex().toLatin1();
                sqlite3_bind_text(insert.statement, 4, hash.constData(), int(hash.size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_null(insert.statement, 4);
            }
        }
        const int done = sqlite3_step(insert.statement);
        sqlite3_reset(insert.statement);
        if (done != SQLITE_DONE)
            return failure();
    }
    return {};
}

void CacheDatabase::flush()
{
    if (m_pending.isEmpty() || m_storeFailed || !isOpen())
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    const QString added = dateText(QDateTime::currentDateTime());
    QString error;
    if (db.transaction()) {
        const Result<void> written = isSqlite(db) ? writeSqlite(db, added) : writeRows(db, added);
        if (!written)
            error = written.error();
        if (written && !db.commit())
            error = db.lastError().text();
        if (!error.isEmpty())
            db.rollback();
    } else {
        error = db.lastError().text();
    }
    m_pending.clear();
    m_emptyAtOpen = false; // what was written is asked from the table from now on
    if (!error.isEmpty()) {
        m_storeFailed = true;
        if (m_onStoreError)
            m_onStoreError(error);
    }
}

Result<qint64> CacheDatabase::count()
{
    flush();
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    // Read by column index: PostgreSQL names the column "count".
    if (!query.exec(u"SELECT COUNT(Name) FROM CRCcache"_s) || !query.next())
        return Result<qint64>::failure(query.lastError().text());
    return query.value(0).toLongLong();
}

Result<void> CacheDatabase::clear()
{
    m_pending.clear();
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    if (!query.exec(u"DELETE FROM CRCcache"_s))
        return Result<void>::failure(query.lastError().text());
    return {};
}
