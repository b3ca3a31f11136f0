#pragma once

#include "engine/ResultRow.h"

#include <QString>
#include <cstdint>

// What a search has counted so far.
struct SearchCounts
{
    int64_t folderCount = 0;
    int64_t fileCount = 0;
    int setCount = 0;
    int64_t rowCount = 0;
};

// Counters of the work a search does; the summary shows them.
struct SearchStats
{
    int64_t crcTimeMs = 0;
    int64_t md5TimeMs = 0;
    int64_t headCrcCount = 0;
    int64_t crcCount = 0;
    int64_t cacheRequests = 0;
    int64_t cacheHits = 0;
    int64_t bytesRead = 0;
};

// Everything the engine tells the window, the CLI or a test while it runs. Calls come from the
// engine's thread, one at a time; this class itself ignores them all.
class SearchObserver
{
public:
    enum class LogKind
    {
        Error,   // a file or folder that could not be read: always worth a log line
        Scanning // a step of the walk, logged only when scanning is logged
    };

    virtual ~SearchObserver() = default;
    virtual void rowAdded(const ResultRow& row) { Q_UNUSED(row); }
    // folderText is the folder entered, or empty for the periodic refresh.
    virtual void progress(const SearchCounts& counts, const QString& folderText)
    {
        Q_UNUSED(counts);
        Q_UNUSED(folderText);
    }
    // While fingerprints are computed: bytes hashed of the bytes to hash.
    virtual void hashing(int64_t done, int64_t total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
    virtual void logLine(LogKind kind, const QString& label, const QString& data)
    {
        Q_UNUSED(kind);
        Q_UNUSED(label);
        Q_UNUSED(data);
    }
    // Whether scanning lines are wanted: the engine skips building their texts when not.
    virtual bool scanLogging() const { return false; }
    // Whether a row's set, place in it and full path are all that is wanted of it (a listing of
    // paths): the engine then leaves the row's other columns empty.
    virtual bool pathsOnly() const { return false; }
    // Something the user should be told; the search goes on.
    virtual void warning(const QString& text) { Q_UNUSED(text); }
};
