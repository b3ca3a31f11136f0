#pragma once

#include "engine/Filters.h"
#include "engine/PictureLikeness.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class ChecksumCache;

// The largest file the program handles: 100 GB.
inline constexpr int64_t maxFileSize = 107374182400;

// A folder the search walks, and whether the files found through it are protected. With files,
// only those of its entries are taken (files named one by one rather than a whole folder), and
// nothing below it.
struct SearchFolder
{
    QString path;
    bool isProtected = false;
    QList<QByteArray> files = {};
};

// Which properties two files must share to be compared by content.
struct MatchKeys
{
    bool size = true;
    bool name = false;
    bool type = false;
    bool date = false;
    bool time = false;

    // The size alone: files group by the number, no key text is made.
    bool sizeOnly() const { return size && !name && !type && !date && !time; }
};

// How contents are told apart, and what that may cost.
struct HashPolicy
{
    bool crc = true;      // the whole file's CRC-32 must match
    bool md5 = false;     // and then its MD5
    bool useCache = true; // CRCs are looked up in, and stored to, the checksum cache
    // Threads that compute checksums, the calling one included.
    int threads = 1;
    // Files from this size upwards are first told apart by their head-and-tail checksum.
    int64_t headDecisionMinSize = 65536;
    // The cache asked for CRCs (not owned), or a connection text: the engine then opens its
    // own connection on the thread that runs it.
    ChecksumCache* cache = nullptr;
    QString cacheDatabase;
};

// What the machine and the caller give a search's hashing, the same from the window and the CLI:
// threads (0: one per core), the head-and-tail bound when one is asked for, and the checksum
// cache, either one the caller holds or a connection text; with neither, no checksum is looked
// up or stored.
void setUpHashing(HashPolicy& hashing, int threads, std::optional<int64_t> headDecisionMinSize, ChecksumCache* cache,
                  const QString& cacheDatabase = QString());

// Everything a search needs to know, in the engine's own terms: nothing here is a form's
// text or a window's option.
struct SearchCriteria
{
    QList<SearchFolder> folders;
    bool subfolders = true;

    int64_t minSize = 0;           // bytes
    int64_t maxSize = maxFileSize; // bytes
    QDateTime minDate;             // invalid: no bound
    QDateTime maxDate;             // invalid: no bound
    MaskList masks;                // empty: every name
    Exclusions exclusions;

    bool hiddenFiles = false;
    bool systemFiles = false;
    bool hiddenFolders = false;
    bool systemFolders = false;
    bool zipArchives = false;    // ZIP files are searched inside, not compared themselves
    bool selfExtracting = false; // so are self-extracting programs, beside being compared

    MatchKeys keys;
    HashPolicy hashing;
    // Pictures matched by how they look rather than by content: each picture among the files
    // searched joins the set of the largest picture it is at least similarity percent like.
    bool similarPictures = false;
    int similarity = PictureLikeness::similar;

    bool sizeFilter() const { return minSize > 0 || maxSize < maxFileSize; }
    bool dateFilter() const { return minDate.isValid() || maxDate.isValid(); }
    bool inDateRange(const QDateTime& date) const
    {
        return (!minDate.isValid() || minDate <= date) && (!maxDate.isValid() || date <= maxDate);
    }
};
