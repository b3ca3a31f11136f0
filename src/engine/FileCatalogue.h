#pragma once

#include "common/Result.h"
#include "engine/Checksums.h"
#include "engine/ResultRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A file as a machine publishes it to the shared catalogue.
struct CatalogueEntry
{
    QString path;   // the file, or for an archive member the archive
    QString member; // the member's stored name; empty for a file on disk
    int64_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    std::optional<uint32_t> crc;     // nothing for a file that could not be read
    std::optional<ContentHash> hash; // nothing as well for an archive member (never read)
};

// A row of the catalogue: the entry and the machine it is on.
struct CatalogueRow
{
    QString host;
    CatalogueEntry entry;
};

// The files of several machines in one PostgreSQL table, FileCatalogue, so that copies on
// different machines are found together; the database does the grouping, by size and 128-bit
// hash, through an index the program creates. The table:
//   host TEXT, path TEXT COLLATE "C", member TEXT COLLATE "C" ('' for a file on disk),
//   size, mtime, ctime (nanoseconds since 1970), device and inode (BIGINT, the unsigned values
//   as stored in 64 bits), crc (INTEGER, the CRC-32's signed value), hash (UUID: the XXH3-128,
//   high half first), seen (TIMESTAMPTZ: when the row's facts were recorded);
//   primary key (host, path, member), index FileCatalogue_content (size, hash).
// The connection text is the checksum table's (postgresql://user@host:port/dbname, the password
// from ~/.pgpass or PGPASSWORD). A table of that name without these columns is refused and never
// altered. Every value is bound; nothing from outside is pasted into SQL.
class FileCatalogue
{
public:
    FileCatalogue();
    ~FileCatalogue();
    FileCatalogue(const FileCatalogue&) = delete;
    FileCatalogue& operator=(const FileCatalogue&) = delete;

    // Connects, and creates the table and its indexes when they are missing.
    Result<void> open(const QString& connection);
    void close();

    struct Published
    {
        qint64 added = 0;   // new rows: files not there before, or changed since
        qint64 removed = 0; // rows of files gone or changed
        qint64 kept = 0;    // rows left as they were
    };
    // Makes the host's rows under folder (an absolute path) the entries, in one transaction: a
    // run cut short leaves them as they were or as they are now. Rows of unchanged files are
    // left as they are; rows the entries do not name are removed.
    Result<Published> publish(const QString& host, const QString& folder, const std::vector<CatalogueEntry>& entries);

    // The rows of files whose size and hash some other row has, of the hosts named (all when
    // none), largest first, then by hash, host and path.
    Result<std::vector<CatalogueRow>> duplicateRows(const QStringList& hosts);

    // The sets of rows: same size and hash, at least two files each (names of one file, the
    // same host, device and inode, count once, as a search counts them). Rows of other hosts than thisHost are
    // protected: nothing here may act on them. The rows of thisHost carry the facts a removal proves.
    static QList<ResultRow> setsOf(const std::vector<CatalogueRow>& rows, const QString& thisHost);

    // The name this machine publishes under when none is given.
    static QString defaultHost();

private:
    QString m_name;
    bool m_added = false;
};
