#pragma once

#include "common/Result.h"
#include "engine/Checksums.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class QSqlDatabase;

// One PostgreSQL text[] value holding every key: Qt binds no arrays, and a list of a thousand
// parameters would be planned anew for every length. Each element is quoted, so no name can
// end it early.
QString postgresTextArray(const QStringList& keys);
// PostgreSQL folds unquoted names to lower case: a table is asked by the name it has. Empty when
// there is none.
QString tableNamed(const QSqlDatabase& db, const QString& name);

// The checksum cache as a database table CRCcache (Name, CRC, Added), reached through a
// connection text the program documents. A table that also has a Hash128 column (the tables
// this program creates do) keeps each file's 128-bit hash there as 32 hex digits, and a
// picture's print in a Picture column ("hash width height detail", the hash in 16 hex digits), which
// the program adds to its own tables made before it; it never alters a table it did not create.
//   sqlite:/path/to/cache.db            an SQLite file (created when missing)
//   postgresql://user@host:port/dbname  a PostgreSQL server; the password comes from the
//                                       client library's own means (~/.pgpass, PGPASSWORD)
// Every statement binds its values; nothing from outside is pasted into SQL. One connection
// belongs to the thread that opened it.
class CacheDatabase : public ChecksumCache
{
public:
    struct Connection
    {
        enum class Backend
        {
            Sqlite,
            Postgresql
        } backend = Backend::Sqlite;
        QString file; // SQLite
        QString host;
        int port = 5432;
        QString database;
        QString user;
    };
    // The connection a text names, or why the text is no connection text.
    static Result<Connection> parse(const QString& text);
    static QString format(const Connection& connection);
    // The connection of that name, set up but not yet open.
    static QSqlDatabase addConnection(const QString& name, const Connection& connection);
    // Empty or the design text "DB_connect": no database is configured.
    static bool isConfigured(const QString& text);

    CacheDatabase();
    ~CacheDatabase() override;
    CacheDatabase(const CacheDatabase&) = delete;
    CacheDatabase& operator=(const CacheDatabase&) = delete;

    // Opens the connection and creates the table and its index when they are missing.
    Result<void> open(const QString& text);
    void close();
    bool isOpen() const;
    // Whether the last open reached the database, even when what came after failed.
    bool connected() const { return m_connected; }

    // A key with two or more rows counts as not found.
    std::optional<uint32_t> lookup(const QString& key) override;
    std::optional<StoredChecksum> lookupChecksum(const QString& key) override;
    // One statement for up to a thousand keys: PostgreSQL is given them as one text[] value,
    // SQLite as a list of bound parameters. PostgreSQL is written the same way, a column's
    // values as one array value; SQLite a thousand rows to a multi-row insert.
    std::vector<std::optional<StoredChecksum>> lookupMany(const std::vector<QString>& keys) override;
    // Only while nothing is asked of the table: a table empty at the start of a run.
    bool answersAtOnce() const override { return m_emptyAtOpen || !m_ready; }
    // Stores are gathered and written in batches, each in one transaction that replaces the
    // key's rows (so keys that two runs at once left with two rows heal), a thousand rows to a
    // statement; close() writes the rest. A batch that fails is reported once, and nothing more
    // is stored.
    void store(const QString& key, uint32_t crc) override;
    void storeChecksum(const QString& key, const StoredChecksum& checksum) override;
    void flush();
    bool keepsHashes() const { return m_hasHashColumn; }
    bool keepsPictures() const { return m_hasPictureColumn; }
    Result<qint64> count();
    Result<void> clear();

    // Called with the error text when a store fails (the window shows "Database error: ...").
    void setStoreErrorHandler(std::function<void(const QString&)> handler) { m_onStoreError = std::move(handler); }

private:
    Result<void> connect(const Connection& connection);
    // Write the pending rows inside the open transaction.
    Result<void> writePostgresql(QSqlDatabase& db, const QString& added);
    Result<void> writeSqlite(QSqlDatabase& db, const QString& added);
    // The rows of keys in the table, by key: nothing for a key with two rows or more, which
    // also goes to m_twice.
    using Rows = QHash<QString, std::optional<StoredChecksum>>;
    Result<Rows> selectPostgresql(const QStringList& keys);
    Result<Rows> selectSqlite(const QStringList& keys);
    // Adds a row read for a key, or marks the key as one with two rows.
    QString selectedColumns() const;
    void takeRow(Rows& rows, const QString& name, const StoredChecksum& stored);

    QString m_name;
    bool m_connected = false; // the server or file answered, whatever failed after
    bool m_added = false;
    bool m_storeFailed = false;
    bool m_hasHashColumn = false;
    bool m_hasPictureColumn = false;
    QHash<QString, StoredChecksum> m_pending; // stored, not yet written: look-ups find them here too
    QSet<QString> m_twice;                    // keys a look-up found with two rows or more
    // A table empty when opened answers nothing during this run: a first run asks it nothing.
    // Rows another run adds meanwhile are missed once, and any key stored twice heals later.
    bool m_emptyAtOpen = false;
    bool m_ready = false; // connected, with the table there
    std::function<void(const QString&)> m_onStoreError;
};
