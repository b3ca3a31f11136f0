/*
 * Keeps a catalogue of files from several machines in one shared PostgreSQL table and reads groups
 * of copies back out of it. open parses the connection text, accepts only PostgreSQL, registers a
 * connection under this object's own name and prepares the table; close undoes that registration,
 * and m_added records whether there is one to undo. publish replaces one host's rows under one
 * folder with what a walk saw: it stages the entries in a temporary table and lets the server work
 * out what to delete and insert. duplicateRows fetches every row whose size and hash another row
 * shares, sorted so that each content's rows are adjacent, and setsOf turns those runs into
 * numbered result sets.
 */
#include "engine/FileCatalogue.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Text.h"
#include "engine/CacheDatabase.h"
#include "engine/Rows.h"

#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Rows to a statement: one round trip each, the arrays well inside the server's limits.
constexpr qsizetype batchRows = 5000;

// Held to the end of a transaction. The first key is the program's own; the second, the host's,
// makes two publishers of one host take turns while other hosts go on.
const QString hostLock = u"SELECT pg_advisory_xact_lock(2006193712, hashtext(?))"_s;
// Uses the same first key as hostLock with 0 as the second, so creating the table is serialized
// across every client, whatever its host.
const QString createLock = u"SELECT pg_advisory_xact_lock(2006193712, 0)"_s;

// A table that lacks any of these columns is refused by prepareTable as belonging to something
// else.
const QStringList catalogueColumns = {u"host"_s,   u"path"_s,  u"member"_s, u"size"_s, u"mtime"_s, u"ctime"_s,
                                      u"device"_s, u"inode"_s, u"crc"_s,    u"hash"_s, u"seen"_s};

// An empty name is read by prepareTable as "no such table yet".
QString tableName(const QSqlDatabase& db)
{
    return tableNamed(db, u"FileCatalogue"_s);
}

// Can be empty; publish then falls back to the connection's own error.
QString errorOf(const QSqlQuery& query)
{
    return query.lastError().text().trimmed();
}

// An array value of numbers, and of hashes (a uuid[] value, NULL where unknown).
template <typename Value> QString numberArray(const std::vector<Value>& values)
{
    // For example, {3, -1, 42} becomes "{3,-1,42}", and no values give "{}".
    QString array = u"{"_s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            array += u',';
        array += QString::number(values[i]);
    }
    return array + u'}';
}

// Absent values become an unquoted NULL. Present values go in as they are, so they must need no
// quoting: a decimal CRC or hex hash text, e.g. {"5", nullopt} gives "{5,NULL}".
QString optionalArray(const std::vector<std::optional<QString>>& values)
{
    QString array = u"{"_s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            array += u',';
        array += values[i].value_or(u"NULL"_s);
    }
    return array + u'}';
}

// The lower and upper bound of the paths under folder, in the byte order of COLLATE "C": every
// path that starts with "folder/" and no other.
std::pair<QString, QString> pathRange(const QString& folder)
{
    // The trailing slash keeps siblings out: "/data" gives "/data/" up to "/data0", because '0' is
    // the byte after '/'. So "/data2/x" falls outside the range, while "/data/x" falls inside.
    QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QString upper = prefix;
    upper.back() = QChar(u'/' + 1);
    return {prefix, upper};
}

} // namespace

// A unique connection name lets several catalogues live side by side in QSqlDatabase's registry of
// named connections.
FileCatalogue::FileCatalogue() : m_name(u"catalogue-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

FileCatalogue::~FileCatalogue()
{
    close();
}

void FileCatalogue::close()
{
    // This makes close a no-op when nothing was added, so the destructor and open can both call
    // it.
    if (!m_added)
        return;
    m_added = false;
    if (QSqlDatabase::contains(m_name)) {
        {
            // The inner scope destroys this handle before removeDatabase, which Qt requires: no
            // copy of a connection may still be alive when it is removed.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

QString FileCatalogue::defaultHost()
{
    return QSysInfo::machineHostName();
}

namespace {

// Makes the table and its index when missing, or refuses a table of that name made elsewhere.
Result<void> prepareTable(QSqlDatabase& db)
{
    // The steps run in a fixed order: transaction, lock, create if missing, column check, index,
    // commit. The advisory lock is transaction-scoped, so the commit or the rollback in failed
    // releases it.
    QSqlQuery query(db);
    const auto failed = [&db](const QString& error) {
        db.rollback();
        return Result<void>::failure(error);
    };
    // "Already exists, skipping" is no news to a person running the program.
    query.exec(u"SET client_min_messages TO warning"_s);
    // The first run on an empty database makes the table while others wait, then find it made.
    if (!db.transaction() || !query.exec(createLock))
        return failed(errorOf(query));
    // The existence check runs under the lock, so a second client waits and then finds the table
    // already made instead of racing to create it.
    if (tableName(db).isEmpty() &&
        !query.exec(u"CREATE TABLE FileCatalogue (host TEXT NOT NULL, path TEXT COLLATE \"C\" NOT NULL, "
                    "member TEXT COLLATE \"C\" NOT NULL DEFAULT '', size BIGINT NOT NULL, mtime BIGINT NOT NULL, "
                    "ctime BIGINT, device BIGINT NOT NULL, inode BIGINT NOT NULL, crc INTEGER, hash UUID, "
                    "seen TIMESTAMPTZ NOT NULL DEFAULT now(), PRIMARY KEY (host, path, member))"_s))
        return failed(Text::tr("无法创建表 FileCatalogue: ") + errorOf(query));
    QStringList missing;
    const QSqlRecord columns = db.record(tableName(db));
    for (const QString& column : catalogueColumns) {
        if (!columns.contains(column))
            missing.append(column);
    }
    if (!missing.isEmpty())
        return failed(Text::tr("表 FileCatalogue 不是本程序的目录，缺少列: ") + missing.join(u", "_s));
    // The index on (size, hash) serves the grouping query in duplicateRows.
    if (!query.exec(u"CREATE INDEX IF NOT EXISTS FileCatalogue_content ON FileCatalogue (size, hash)"_s) ||
        !db.commit())
        return failed(errorOf(query));
    return {};
}

} // namespace

Result<void> FileCatalogue::open(const QString& text)
{
    // Reopening drops any earlier connection first.
    close();
    const Result<CacheDatabase::Connection> connection = CacheDatabase::parse(text);
    if (!connection)
        return Result<void>::failure(connection.error());
    if (connection->backend != CacheDatabase::Connection::Backend::Postgresql)
        return Result<void>::failure(Text::tr("文件目录由几台机器共用，需要 PostgreSQL 服务器 (postgresql://...)"));
    // Set before the connection is added, so that a failed open still removes it through close.
    m_added = true;
    Result<void> opened;
    {
        // Every handle to the connection is gone before close() removes it.
        QSqlDatabase db = CacheDatabase::addConnection(m_name, *connection);
        opened = db.open() ? prepareTable(db) : Result<void>::failure(db.lastError().text().trimmed());
    }
    if (!opened)
        close();
    return opened;
}

// Everything happens in one transaction behind the host lock, so two publishers for the same host
// never interleave. Example: the catalogue holds A, B and C under the folder, and the walk sees A
// unchanged, B with a new size, and D. The delete removes B and C (removed 2), the insert adds B
// and D (added 2), and kept is 3 - 2 = 1.
Result<FileCatalogue::Published> FileCatalogue::publish(const QString& host, const QString& folder,
                                                        const std::vector<CatalogueEntry>& entries)
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.isOpen())
        return Result<Published>::failure(Text::tr("没有连接到文件目录"));
    QSqlQuery query(db);
    const auto failed = [&](const QSqlQuery& q) {
        // Rolling back also releases the host lock and drops seen_files, which exists only for
        // this transaction.
        const QString error = errorOf(q).isEmpty() ? db.lastError().text().trimmed() : errorOf(q);
        db.rollback();
        return Result<Published>::failure(error);
    };
    if (!db.transaction())
        return failed(query);
    if (!query.prepare(hostLock))
        return failed(query);
    query.bindValue(0, host);
    if (!query.exec())
        return failed(query);
    // What the walk saw goes to a table of this transaction's own; the catalogue's rows are then
    // compared with it on the server, and only those that differ are written.
    if (!query.exec(u"CREATE TEMP TABLE seen_files (path TEXT COLLATE \"C\", member TEXT COLLATE \"C\", size BIGINT, "
                    "mtime BIGINT, ctime BIGINT, device BIGINT, inode BIGINT, crc INTEGER, hash UUID) "
                    "ON COMMIT DROP"_s))
        return failed(query);
    QSqlQuery insert(db);
    if (!insert.prepare(u"INSERT INTO seen_files SELECT * FROM unnest(?::text[], ?::text[], ?::bigint[], "
                        "?::bigint[], ?::bigint[], ?::bigint[], ?::bigint[], ?::integer[], ?::uuid[])"_s))
        return failed(insert);
    // Each execution sends nine parallel arrays that unnest zips into rows. For example, 12000
    // entries take three executions, of 5000, 5000 and 2000 rows.
    for (size_t start = 0; start < entries.size(); start += size_t(batchRows)) {
        const size_t end = std::min(entries.size(), start + size_t(batchRows));
        QStringList paths;
        QStringList members;
        std::vector<int64_t> sizes, mtimes, ctimes, devices, inodes;
        std::vector<std::optional<QString>> crcs, hashes;
        for (size_t i = start; i < end; ++i) {
            const CatalogueEntry& e = entries[i];
            paths.append(e.path);
            members.append(e.member);
            sizes.push_back(e.size);
            mtimes.push_back(e.mtimeNs);
            ctimes.push_back(e.ctimeNs);
            devices.push_back(int64_t(e.device));
            inodes.push_back(int64_t(e.inode));
            // The column is a signed INTEGER, so the CRC is stored as its int32 value: 0xFFFFFFFF
            // goes in as -1, and duplicateRows reverses the cast.
            crcs.push_back(e.crc ? std::optional(QString::number(int32_t(*e.crc))) : std::nullopt);
            hashes.push_back(e.hash ? std::optional(e.hash->toHex()) : std::nullopt);
        }
        const QVariant values[] = {postgresTextArray(paths), postgresTextArray(members), numberArray(sizes),
                                   numberArray(mtimes),      numberArray(ctimes),        numberArray(devices),
                                   numberArray(inodes),      optionalArray(crcs),        optionalArray(hashes)};
        for (int v = 0; v < int(std::size(values)); ++v)
            insert.bindValue(v, values[v]);
        if (!insert.exec())
            return failed(insert);
    }
    // Temporary tables are not analyzed automatically, so without this the planner would have no
    // row counts for the two queries that follow.
    if (!query.exec(u"ANALYZE seen_files"_s))
        return failed(query);
    // Only this host's rows inside the folder's range can be deleted; its rows elsewhere stay
    // untouched.
    const auto [from, to] = pathRange(folder);
    Published published;
    // Rows of files gone, or whose facts differ from what the walk saw now.
    if (!query.prepare(u"DELETE FROM FileCatalogue f WHERE f.host = ? AND f.path >= ? AND f.path < ? AND NOT EXISTS "
                       "(SELECT 1 FROM seen_files s WHERE s.path = f.path AND s.member = f.member AND s.size = f.size "
                       "AND s.mtime = f.mtime AND s.ctime IS NOT DISTINCT FROM f.ctime AND s.device = f.device "
                       "AND s.inode = f.inode AND s.crc IS NOT DISTINCT FROM f.crc "
                       "AND s.hash IS NOT DISTINCT FROM f.hash)"_s))
        return failed(query);
    // IS NOT DISTINCT FROM makes a missing ctime, crc or hash match a missing one, so such rows
    // count as unchanged instead of being rewritten on every publish.
    query.bindValue(0, host);
    query.bindValue(1, from);
    query.bindValue(2, to);
    if (!query.exec())
        return failed(query);
    published.removed = query.numRowsAffected();
    // After the delete, any row left for a seen path is identical to what the walk saw, so NOT
    // EXISTS picks out exactly the new and the changed files.
    if (!query.prepare(u"INSERT INTO FileCatalogue (host, path, member, size, mtime, ctime, device, inode, crc, hash) "
                       "SELECT ?, s.* FROM seen_files s WHERE NOT EXISTS (SELECT 1 FROM FileCatalogue f "
                       "WHERE f.host = ? AND f.path = s.path AND f.member = s.member)"_s))
        return failed(query);
    query.bindValue(0, host);
    query.bindValue(1, host);
    if (!query.exec())
        return failed(query);
    published.added = query.numRowsAffected();
    // Every entry that was not inserted already had an identical row.
    published.kept = qint64(entries.size()) - published.added;
    if (!db.commit())
        return failed(query);
    return published;
}

// Rows with no hash, or of size 0, never form a group. Ordering by size and then hash keeps each
// content's rows contiguous, which setsOf depends on.
Result<std::vector<CatalogueRow>> FileCatalogue::duplicateRows(const QStringList& hosts)
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.isOpen())
        return Result<std::vector<CatalogueRow>>::failure(Text::tr("没有连接到文件目录"));
    // The grouping is the server's: sizes and hashes shared by two rows or more, read from the
    // index on (size, hash), then those rows.
    const QString hostFilter = hosts.isEmpty() ? QString() : u" AND host = ANY(?::text[])"_s;
    QSqlQuery query(db);
    // Rows are only read once, in order, so Qt need not keep earlier ones.
    query.setForwardOnly(true);
    if (!query.prepare(u"SELECT f.host, f.path, f.member, f.size, f.mtime, f.ctime, f.device, f.inode, f.crc, "
                       "f.hash::text FROM FileCatalogue f JOIN (SELECT size, hash FROM FileCatalogue "
                       "WHERE hash IS NOT NULL AND size > 0"_s +
                       hostFilter +
                       u" GROUP BY size, hash HAVING count(*) > 1) d ON f.size = d.size AND f.hash = d.hash "
                       "WHERE true"_s +
                       hostFilter + u" ORDER BY f.size DESC, f.hash, f.host, f.path, f.member"_s))
        return Result<std::vector<CatalogueRow>>::failure(errorOf(query));
    if (!hosts.isEmpty()) {
        query.bindValue(0, postgresTextArray(hosts));
        query.bindValue(1, postgresTextArray(hosts));
    }
    if (!query.exec())
        return Result<std::vector<CatalogueRow>>::failure(errorOf(query));
    std::vector<CatalogueRow> rows;
    while (query.next()) {
        CatalogueRow row;
        row.host = query.value(0).toString();
        CatalogueEntry& e = row.entry;
        e.path = query.value(1).toString();
        e.member = query.value(2).toString();
        e.size = query.value(3).toLongLong();
        e.mtimeNs = query.value(4).toLongLong();
        e.ctimeNs = query.value(5).toLongLong();
        e.device = uint64_t(query.value(6).toLongLong());
        e.inode = uint64_t(query.value(7).toLongLong());
        if (!query.value(8).isNull())
            e.crc = uint32_t(int32_t(query.value(8).toLongLong()));
        // The uuid's text form carries hyphens, which are stripped before the hex is parsed.
        e.hash = ContentHash::fromHex(query.value(9).toString().remove(u'-'));
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        return Result<std::vector<CatalogueRow>>::failure(errorOf(query));
    return rows;
}

// Walks runs of equal size and hash. A run gets a set number only if it holds at least two
// distinct files, so a skipped run uses up no number.
QList<ResultRow> FileCatalogue::setsOf(const std::vector<CatalogueRow>& rows, const QString& thisHost)
{
    QList<ResultRow> listed;
    int set = 0;
    for (size_t start = 0; start < rows.size();) {
        size_t end = start + 1;
        while (end < rows.size() && rows[end].entry.size == rows[start].entry.size &&
               rows[end].entry.hash == rows[start].entry.hash)
            ++end;
        // Names of one file on its machine (hard links) are no copies of each other: a set needs
        // two files. Archive members have no inode of their own: each is a file.
        QSet<QString> files;
        std::vector<const CatalogueRow*> members;
        for (size_t i = start; i < end; ++i) {
            const CatalogueRow& row = rows[i];
            // Two rows with the same host, device and inode count as one file: hard links alone,
            // for example, make no set. Archive members are told apart by host, archive path and
            // member name.
            files.insert(row.entry.member.isEmpty()
                             ? u"%1\n%2:%3"_s.arg(row.host).arg(row.entry.device).arg(row.entry.inode)
                             : u"%1\n%2\n%3"_s.arg(row.host, row.entry.path, row.entry.member));
            members.push_back(&row);
        }
        start = end;
        if (files.size() < 2)
            continue;
        ++set;
        int number = 0;
        for (const CatalogueRow* row : members) {
            const CatalogueEntry& e = row->entry;
            const bool member = !e.member.isEmpty();
            const QString full = member ? e.path + u'/' + e.member : e.path;
            // Floor division for times before the epoch: 1500000 ns gives 1 ms, while -1 ns gives
            // 0 - 1 = -1 ms instead of rounding toward zero.
            const int64_t ms = e.mtimeNs / 1000000 - (e.mtimeNs % 1000000 < 0 ? 1 : 0);
            ResultRow r = makeRow(full, member, e.size, 0, 0, QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime),
                                  formatCrc(e.crc.value_or(crcUnreadable)), row->host != thisHost, set, ++number);
            r.host = row->host;
            r.remote = row->host != thisHost;
            // Members keep their archive path; device, inode, exact times and hash are filled in
            // only for disk files.
            if (member) {
                r.archive = e.path;
            } else {
                r.device = e.device;
                r.inode = e.inode;
                r.mtimeNs = e.mtimeNs;
                r.ctimeNs = e.ctimeNs;
                r.hash = e.hash.value_or(ContentHash());
                r.hashKnown = e.hash.has_value();
            }
            listed.append(std::move(r));
        }
    }
    return listed;
}
