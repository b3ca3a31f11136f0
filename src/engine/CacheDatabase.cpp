#include "engine/CacheDatabase.h"
#include "common/SideFiles.h"
#include "common/Text.h"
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

namespace {

// Held to the end of a transaction: the program's runs create the table and store their rows
// one at a time. The key is the program's own ("Gemello" in ASCII).
const QString advisoryLock = u"SELECT pg_advisory_xact_lock(20061937120799855)"_s;

} // namespace

namespace {

// Keys to a statement, rows to an insert: one round trip each, well inside every limit on
// bound values.
constexpr qsizetype batchRows = 1000;

bool isSqlite(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0;
}

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    return *static_cast<sqlite3* const*>(db.driver()->handle().data());
}

struct SqliteStatement
{
    sqlite3_stmt* statement = nullptr;
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(statement); }
};

// "(?, ?), (?, ?)" for rows of columns, or "?, ?" for one column.
QString placeholders(qsizetype rows, int columns)
{
    QString row = u"?"_s;
    for (int c = 1; c < columns; ++c)
        row += u", ?"_s;
    if (columns > 1)
        row = u'(' + row + u')';
    QString all;
    all.reserve(rows * (row.size() + 2));
    for (qsizetype r = 0; r < rows; ++r) {
        if (r > 0)
            all += u", "_s;
        all += row;
    }
    return all;
}

} // namespace

QString postgresTextArray(const QStringList& keys)
{
    QString array = u"{"_s;
    for (const QString& key : keys) {
        if (array.size() > 1)
            array += u',';
        array += u'"';
        for (QChar c : key) {
            if (c == u'"' || c == u'\\')
                array += u'\\';
            array += c;
        }
        array += u'"';
    }
    array += u'}';
    return array;
}

QSqlDatabase CacheDatabase::addConnection(const QString& name, const Connection& connection)
{
    QSqlDatabase db;
    if (connection.backend == CacheDatabase::Connection::Backend::Sqlite) {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        const QFileInfo file(connection.file);
        // Opening fails below if the folder cannot be made, and says why.
        makeFolderFor(file.absoluteFilePath());
        db.setDatabaseName(file.absoluteFilePath());
    } else {
        db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        db.setHostName(connection.host);
        db.setPort(connection.port);
        db.setDatabaseName(connection.database);
        db.setUserName(connection.user);
        db.setConnectOptions(u"connect_timeout=5"_s);
    }
    return db;
}

QString tableNamed(const QSqlDatabase& db, const QString& name)
{
    const QStringList tables = db.tables();
    const auto table = std::find_if(tables.cbegin(), tables.cend(), [&name](const QString& found) {
        return found.compare(name, Qt::CaseInsensitive) == 0;
    });
    return table == tables.cend() ? QString() : *table;
}

namespace {

QString tableName(const QSqlDatabase& db)
{
    return tableNamed(db, u"CRCcache"_s);
}

// Runs started at once on an empty database each find no table: the first makes it while the
// others wait (PostgreSQL: a lock held to the end of the transaction; SQLite: its writer lock),
// and the others then find it made.
Result<void> createTable(QSqlDatabase& db, bool postgresql)
{
    QSqlQuery create(db);
    const bool locked = !postgresql || (db.transaction() && create.exec(advisoryLock));
    const bool made =
        locked && (!tableName(db).isEmpty() ||
                   (create.exec(u"CREATE TABLE IF NOT EXISTS CRCcache (Name TEXT NOT NULL, CRC INTEGER NOT NULL, "
                                "Added TEXT, Hash128 TEXT, Picture TEXT)"_s) &&
                    create.exec(u"CREATE UNIQUE INDEX IF NOT EXISTS CRCcache_Name ON CRCcache (Name)"_s)));
    if (!made || (postgresql && !db.commit())) {
        const QString error = create.lastError().text().trimmed();
        if (postgresql)
            db.rollback();
        return Result<void>::failure(Text::tr("无法创建表 CRCcache: ") +
                                     (error.isEmpty() ? db.lastError().text().trimmed() : error));
    }
    return {};
}

bool hasColumn(const QSqlDatabase& db, const QString& name)
{
    const QSqlRecord columns = db.record(tableName(db));
    for (int i = 0; i < columns.count(); ++i) {
        if (columns.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A table made elsewhere may lack a column this program writes: say which, once, rather than
// fail on every file. Without Hash128 it is a table of CRCs alone: false.
Result<bool> hasHashColumn(const QSqlDatabase& db)
{
    QStringList missing;
    for (const QString& name : {u"Name"_s, u"CRC"_s, u"Added"_s}) {
        if (!hasColumn(db, name))
            missing.append(name);
    }
    if (!missing.isEmpty())
        return Result<bool>::failure(Text::tr("表 CRCcache 缺少列: ") + missing.join(u", "_s));
    return hasColumn(db, u"Hash128"_s);
}

// A table with Hash128 is this program's own: one made before pictures' prints were kept gains
// their column, which older runs leave empty. Whether the table has it now.
bool ensurePictureColumn(QSqlDatabase& db, bool postgresql)
{
    if (hasColumn(db, u"Picture"_s))
        return true;
    QSqlQuery alter(db);
    // Runs that start at once add it one at a time; the second finds it added.
    const bool locked = !postgresql || (db.transaction() && alter.exec(advisoryLock));
    bool added =
        locked && (hasColumn(db, u"Picture"_s) || alter.exec(u"ALTER TABLE CRCcache ADD COLUMN Picture TEXT"_s));
    if (postgresql && locked)
        added = added ? db.commit() : (db.rollback(), false);
    return added || hasColumn(db, u"Picture"_s);
}

// A print as the Picture column holds it: the hash in 16 hex digits, width, height and detail.
QString pictureText(const PicturePrint& print)
{
    return u"%1 %2 %3 %4"_s.arg(qulonglong(print.hash), 16, 16, QLatin1Char('0'))
        .arg(print.width)
        .arg(print.height)
        .arg(print.detail);
}

std::optional<PicturePrint> pictureOfText(const QString& text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() != 4 || parts[0].size() != 16)
        return std::nullopt;
    bool ok[4] = {};
    PicturePrint print;
    print.hash = parts[0].toULongLong(&ok[0], 16);
    print.width = parts[1].toInt(&ok[1]);
    print.height = parts[2].toInt(&ok[2]);
    print.detail = parts[3].toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || print.width <= 0 || print.height <= 0 || print.detail < 0)
        return std::nullopt;
    return print;
}

} // namespace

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
                return Result<Connection>::failure(Text::tr("连接字串中不能包含密码: 请使用 ~/.pgpass 或 PGPASSWORD"));
            }
            if (!connection.database.isEmpty())
                return connection;
        }
    }
    return Result<Connection>::failure(
        Text::tr("不是有效的数据库连接字串: ") + trimmed +
        Text::tr("\r\n(例如 sqlite:/home/user/cache.db 或 postgresql://user@host:5432/dbname)"));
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
    m_connected = false;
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
    m_added = true;
    QSqlDatabase db = addConnection(m_name, connection);
    if (!db.isValid() || !db.open()) {
        const QString error = db.isValid() ? db.lastError().text() : Text::tr("没有可用的数据库驱动");
        return Result<void>::failure(error);
    }
    m_connected = true;
    if (tableName(db).isEmpty()) {
        if (const Result<void> made = createTable(db, connection.backend == Connection::Backend::Postgresql); !made)
            return made;
    }
    const Result<bool> hashColumn = hasHashColumn(db);
    if (!hashColumn)
        return Result<void>::failure(hashColumn.error());
    m_hasHashColumn = *hashColumn;
    m_hasPictureColumn =
        m_hasHashColumn && ensurePictureColumn(db, connection.backend == Connection::Backend::Postgresql);
    if (connection.backend == Connection::Backend::Sqlite) {
        // A cache row lost to a power cut is only computed again: no waiting for the disk at
        // every batch. Set for this connection only; the file keeps its own settings.
        QSqlQuery(db).exec(u"PRAGMA synchronous = NORMAL"_s);
        // A batch fits in memory until it is committed, rather than spilling to the file.
        QSqlQuery(db).exec(u"PRAGMA cache_size = -32768"_s);
    }
    QSqlQuery any(db);
    m_emptyAtOpen = any.exec(u"SELECT 1 FROM CRCcache LIMIT 1"_s) && !any.next();
    m_ready = true;
    return {};
}

void CacheDatabase::close()
{
    if (!m_added)
        return;
    flush();
    m_ready = false;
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
    // Answered from memory while the table is not asked, which a first run does for every file.
    if (!m_ready || (m_emptyAtOpen && m_pending.isEmpty()))
        return std::nullopt;
    return lookupMany({key}).front();
}

std::vector<std::optional<StoredChecksum>> CacheDatabase::lookupMany(const std::vector<QString>& keys)
{
    std::vector<std::optional<StoredChecksum>> found(keys.size());
    if (!m_ready)
        return found;
    QStringList ask;
    std::vector<size_t> askedAt;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (const auto pending = m_pending.constFind(keys[i]); pending != m_pending.cend()) {
            found[i] = *pending;
        } else if (!m_emptyAtOpen) {
            ask.append(keys[i]);
            askedAt.push_back(i);
        }
    }
    const bool sqlite = isSqlite(QSqlDatabase::database(m_name, false));
    for (qsizetype start = 0; start < ask.size(); start += batchRows) {
        const QStringList batch = ask.mid(start, batchRows);
        // A failed look-up finds nothing: the files are read, as without a cache.
        const Result<Rows> rows = sqlite ? selectSqlite(batch) : selectPostgresql(batch);
        if (!rows)
            continue;
        for (qsizetype k = 0; k < batch.size(); ++k) {
            if (const auto row = rows->constFind(batch[k]); row != rows->cend())
                found[askedAt[size_t(start + k)]] = *row;
        }
    }
    return found;
}

QString CacheDatabase::selectedColumns() const
{
    return m_hasPictureColumn ? u"Name, CRC, Hash128, Picture"_s
           : m_hasHashColumn  ? u"Name, CRC, Hash128"_s
                              : u"Name, CRC"_s;
}

void CacheDatabase::takeRow(Rows& rows, const QString& name, const StoredChecksum& stored)
{
    // A key with a second row counts as not found, and its rows are replaced when stored.
    if (rows.contains(name)) {
        rows[name] = std::nullopt;
        m_twice.insert(name);
    } else {
        rows.insert(name, stored);
    }
}

Result<CacheDatabase::Rows> CacheDatabase::selectPostgresql(const QStringList& keys)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.setForwardOnly(true);
    if (!query.prepare(u"SELECT "_s + selectedColumns() + u" FROM CRCcache WHERE Name = ANY(?::text[])"_s))
        return Result<Rows>::failure(query.lastError().text());
    query.bindValue(0, postgresTextArray(keys));
    if (!query.exec())
        return Result<Rows>::failure(query.lastError().text());
    Rows rows;
    while (query.next()) {
        // Read as a 64-bit number: the column holds the CRC's signed 32-bit value.
        StoredChecksum stored{uint32_t(int32_t(query.value(1).toLongLong())), std::nullopt};
        if (m_hasHashColumn)
            stored.hash = ContentHash::fromHex(query.value(2).toString());
        if (m_hasPictureColumn && stored.hash)
            stored.picture = pictureOfText(query.value(3).toString());
        takeRow(rows, query.value(0).toString(), stored);
    }
    return rows;
}

Result<CacheDatabase::Rows> CacheDatabase::selectSqlite(const QStringList& keys)
{
    sqlite3* handle = sqliteHandle(QSqlDatabase::database(m_name, false));
    const QByteArray sql =
        (u"SELECT "_s + selectedColumns() + u" FROM CRCcache WHERE Name IN ("_s + placeholders(keys.size(), 1) + u')')
            .toUtf8();
    SqliteStatement select;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &select.statement, nullptr) != SQLITE_OK)
        return Result<Rows>::failure(QString::fromUtf8(sqlite3_errmsg(handle)));
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QByteArray key = keys[k].toUtf8();
        sqlite3_bind_text(select.statement, int(k + 1), key.constData(), int(key.size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.statement)) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(select.statement, 0)),
                                               sqlite3_column_bytes(select.statement, 0));
        StoredChecksum stored{uint32_t(int32_t(sqlite3_column_int64(select.statement, 1))), std::nullopt};
        if (m_hasHashColumn && sqlite3_column_type(select.statement, 2) != SQLITE_NULL) {
            stored.hash = ContentHash::fromHex(
                QString::fromLatin1(static_cast<const char*>(sqlite3_column_blob(select.statement, 2)),
                                    sqlite3_column_bytes(select.statement, 2)));
        }
        if (m_hasPictureColumn && stored.hash && sqlite3_column_type(select.statement, 3) != SQLITE_NULL) {
            stored.picture =
                pictureOfText(QString::fromLatin1(static_cast<const char*>(sqlite3_column_blob(select.statement, 3)),
                                                  sqlite3_column_bytes(select.statement, 3)));
        }
        takeRow(rows, name, stored);
    }
    if (step != SQLITE_DONE)
        return Result<Rows>::failure(QString::fromUtf8(sqlite3_errmsg(handle)));
    return rows;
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

Result<void> CacheDatabase::writePostgresql(QSqlDatabase& db, const QString& added)
{
    // A key is stored after its look-up found nothing: no row, or rows to replace. Another run
    // may have stored the same key since: the stores of all runs take turns, and each replaces
    // whatever rows its keys have, so a key never gets two rows.
    QSqlQuery lock(db);
    if (!lock.exec(advisoryLock))
        return Result<void>::failure(lock.lastError().text());
    const QStringList replaced = m_pending.keys();
    for (qsizetype start = 0; start < replaced.size(); start += batchRows) {
        QSqlQuery remove(db);
        if (!remove.prepare(u"DELETE FROM CRCcache WHERE Name = ANY(?::text[])"_s))
            return Result<void>::failure(remove.lastError().text());
        remove.bindValue(0, postgresTextArray(replaced.mid(start, batchRows)));
        if (!remove.exec())
            return Result<void>::failure(remove.lastError().text());
    }
    QSqlQuery insert(db);
    // Each column's values as one array value: the server parses three values, not thousands.
    const QString sql =
        m_hasPictureColumn
            ? u"INSERT INTO CRCcache (Name, CRC, Added, Hash128, Picture) SELECT n, c, ?, h, p FROM unnest(?::text[], ?::integer[], ?::text[], ?::text[]) AS t(n, c, h, p)"_s
        : m_hasHashColumn
            ? u"INSERT INTO CRCcache (Name, CRC, Added, Hash128) SELECT n, c, ?, h FROM unnest(?::text[], ?::integer[], ?::text[]) AS t(n, c, h)"_s
            : u"INSERT INTO CRCcache (Name, CRC, Added) SELECT n, c, ? FROM unnest(?::text[], ?::integer[]) AS t(n, c)"_s;
    if (!insert.prepare(sql))
        return Result<void>::failure(insert.lastError().text());
    auto it = m_pending.cbegin();
    for (qsizetype left = m_pending.size(); left > 0;) {
        const qsizetype rows = std::min(left, batchRows);
        QStringList names;
        QString crcs = u"{"_s;
        QString hashes = u"{"_s;
        QString pictures = u"{"_s;
        for (qsizetype r = 0; r < rows; ++r, ++it) {
            names.append(it.key());
            if (r > 0) {
                crcs += u',';
                hashes += u',';
                pictures += u',';
            }
            crcs += QString::number(int32_t(it->crc));
            hashes += it->hash ? it->hash->toHex() : u"NULL"_s;
            // Hex digits, numbers and spaces: quoted, nothing in it needs an escape.
            pictures += it->picture ? u'"' + pictureText(*it->picture) + u'"' : u"NULL"_s;
        }
        crcs += u'}';
        hashes += u'}';
        pictures += u'}';
        insert.bindValue(0, added);
        insert.bindValue(1, postgresTextArray(names));
        insert.bindValue(2, crcs);
        if (m_hasHashColumn)
            insert.bindValue(3, hashes);
        if (m_hasPictureColumn)
            insert.bindValue(4, pictures);
        if (!insert.exec())
            return Result<void>::failure(insert.lastError().text());
        left -= rows;
    }
    return {};
}

Result<void> CacheDatabase::writeSqlite(QSqlDatabase& db, const QString& added)
{
    // The same rows through SQLite's own interface on the same connection and transaction:
    // the driver's per-value conversions cost more than the database's work on a first run.
    sqlite3* handle = sqliteHandle(db);
    const auto failure = [handle] { return Result<void>::failure(QString::fromUtf8(sqlite3_errmsg(handle))); };
    const auto prepare = [handle](SqliteStatement& statement, const QString& sql) {
        sqlite3_finalize(statement.statement);
        statement.statement = nullptr;
        const QByteArray text = sql.toUtf8();
        return sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement.statement, nullptr) ==
               SQLITE_OK;
    };
    // Each store replaces whatever rows its keys have: another run may have stored the same key
    // since its look-up. SQLite's writer lock makes the stores of all runs take turns.
    QList<QByteArray> replaced;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        replaced.append(it.key().toUtf8());
    for (qsizetype start = 0; start < replaced.size(); start += batchRows) {
        const qsizetype rows = std::min(replaced.size() - start, batchRows);
        SqliteStatement remove;
        if (!prepare(remove, u"DELETE FROM CRCcache WHERE Name IN ("_s + placeholders(rows, 1) + u')'))
            return failure();
        for (qsizetype k = 0; k < rows; ++k) {
            const QByteArray& key = replaced[start + k];
            sqlite3_bind_text(remove.statement, int(k + 1), key.constData(), int(key.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(remove.statement) != SQLITE_DONE)
            return failure();
    }
    const int columns = m_hasPictureColumn ? 5 : m_hasHashColumn ? 4 : 3;
    const QString insertHead = m_hasPictureColumn
                                   ? u"INSERT INTO CRCcache (Name, CRC, Added, Hash128, Picture) VALUES "_s
                               : m_hasHashColumn ? u"INSERT INTO CRCcache (Name, CRC, Added, Hash128) VALUES "_s
                                                 : u"INSERT INTO CRCcache (Name, CRC, Added) VALUES "_s;
    const QByteArray addedText = added.toUtf8();
    SqliteStatement insert;
    qsizetype preparedRows = 0;
    auto it = m_pending.cbegin();
    for (qsizetype left = m_pending.size(); left > 0;) {
        const qsizetype rows = std::min(left, batchRows);
        if (rows != preparedRows && !prepare(insert, insertHead + placeholders(rows, columns)))
            return failure();
        preparedRows = rows;
        for (qsizetype r = 0; r < rows; ++r, ++it) {
            const int at = int(r) * columns + 1;
            const QByteArray key = it.key().toUtf8();
            sqlite3_bind_text(insert.statement, at, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert.statement, at + 1, int32_t(it->crc));
            sqlite3_bind_text(insert.statement, at + 2, addedText.constData(), int(addedText.size()), SQLITE_STATIC);
            if (m_hasHashColumn) {
                if (it->hash) {
                    const QByteArray hash = it->hash->toHex().toLatin1();
                    sqlite3_bind_text(insert.statement, at + 3, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_null(insert.statement, at + 3);
                }
            }
            if (m_hasPictureColumn) {
                if (it->picture) {
                    const QByteArray picture = pictureText(*it->picture).toLatin1();
                    sqlite3_bind_text(insert.statement, at + 4, picture.constData(), int(picture.size()),
                                      SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_null(insert.statement, at + 4);
                }
            }
        }
        const int done = sqlite3_step(insert.statement);
        sqlite3_reset(insert.statement);
        if (done != SQLITE_DONE)
            return failure();
        left -= rows;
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
        const Result<void> written = isSqlite(db) ? writeSqlite(db, added) : writePostgresql(db, added);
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
