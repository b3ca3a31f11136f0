#pragma once

#include "engine/Checksums.h"
#include "engine/Filters.h"
#include "engine/ResultRow.h"
#include "options/CheckList.h"
#include "options/Options.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <functional>

// The criteria and counters of one search, handed to the walk, detection and archive scanning.
struct SearchRun
{
    int64_t minSize = 0;
    int64_t maxSize = 0;
    QDateTime minDate; // invalid: no lower bound
    QDateTime maxDate;
    QStringList maskList;
    bool sizeFilter = false;
    bool dateFilter = false;
    bool maskFilter = false;
    bool includeHidden = false;
    bool includeSystem = false;
    bool useMd5 = false;

    int64_t folderCount = 0;
    int64_t fileCount = 0;
    int setCount = 0;
    int64_t rowCount = 0;
};

inline constexpr int64_t maxFileSize = 107374182400; // 100 GB

// A folder of the list that the search takes: checked or protected.
struct SearchFolder
{
    QString path;
    bool isProtected = false;
};

// One message of the checks before a search, in the order the user meets them.
struct CriteriaCheck
{
    enum Kind
    {
        Error,      // showError, the search does not start
        AskError,   // askError: No stops the search
        AskWarning, // askWarning: No stops the search
        Warning     // showWarning, the search goes on
    };
    Kind kind;
    QString text;
    QString focus; // the control to focus after an error, empty for none
};

// Parses the file-type field into masks: a group line "图片 (*.JPG;*.png)" keeps what stands
// inside the parentheses; ";" and blanks separate; "*.*" is dropped; lower case.
QStringList parseMasks(const QString& text);
// Puts text first in a mask history of at most 15 entries, unless it is already there.
QStringList maskHistory(const QStringList& items, const QString& text);
// A date field's text as a date-time; invalid when empty or no date.
QDateTime parseDateField(const QString& text);

// Resolves the criteria page and options into a SearchRun and the checks a user must pass,
// in order; the list ends at the first error. folders: the checked and protected entries.
struct PreparedSearch
{
    SearchRun run;
    QList<CriteriaCheck> checks;
    QList<SearchFolder> folders;
    QString folderText; // the searched folders joined by ";"
    bool refused() const { return !checks.isEmpty() && checks.last().kind == CriteriaCheck::Error; }
};
PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now);

// What the engine tells the window (or the CLI) while it runs. Calls come from the engine's
// thread.
class ScanObserver
{
public:
    virtual ~ScanObserver() = default;
    virtual void rowAdded(const ResultRow& row) = 0;
    // folderText is empty for the periodic refresh.
    virtual void progress(const SearchRun& run, const QString& folderText) = 0;
    // While fingerprints are computed: bytes hashed of the bytes to hash.
    virtual void hashing(int64_t done, int64_t total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// The search itself: walks every folder in order and detects duplicates. Synchronous; tests,
// the CLI and the window's worker thread call it directly.
class SearchEngine
{
public:
    struct Settings
    {
        Options options;
        uint32_t headCrcMinSize = 4194304;
        ChecksumCache* cache = nullptr;
        // A connection text: the engine opens its own connection on the thread that runs it.
        QString cacheDatabase;
        // 0: the one-thread reference that detects while it walks. Otherwise the fingerprints
        // are computed on this many threads after the walk; the lists are the same.
        int threads = 0;
        // Files from this size upwards are first told apart by their head-and-tail checksum.
        int64_t headDecisionMinSize = 65536;
    };

    SearchEngine(Settings settings, ScanObserver& observer, const std::atomic<bool>& abort);
    ~SearchEngine();

    // Runs the folder loop; returns the run with its counters.
    SearchRun run(const PreparedSearch& prepared);
    const SearchStats& stats() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};
