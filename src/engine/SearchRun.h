#pragma once

#include "CheckList.h"
#include "Checksums.h"
#include "Filters.h"
#include "Options.h"
#include "ResultRow.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <functional>

// The criteria and counters of one search, handed to the walk, detection and archive scanning.
struct Search_run
{
    int64_t Min_size = 0;
    int64_t Max_size = 0;
    QDateTime Min_date; // invalid: no lower bound
    QDateTime Max_date;
    QStringList Mask_list;
    bool Size_filter = false;
    bool Date_filter = false;
    bool Mask_filter = false;
    bool Include_hidden = false;
    bool Include_system = false;
    bool Use_md5 = false;

    int64_t Folder_count = 0;
    int64_t File_count = 0;
    int Set_count = 0;
    int64_t Row_count = 0;
};

inline constexpr int64_t Max_file_size = 107374182400; // 100 GB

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
        Error,      // Show_error, the search does not start
        AskError,   // Ask_error: No stops the search
        AskWarning, // Ask_warning: No stops the search
        Warning     // Show_warning, the search goes on
    };
    Kind kind;
    QString text;
    QString focus; // the control to focus after an error, empty for none
};

// Parses the file-type field into masks: a group line "图片 (*.JPG;*.png)" keeps what stands
// inside the parentheses; ";" and blanks separate; "*.*" is dropped; lower case.
QStringList Parse_masks(const QString& text);
// Puts text first in a mask history of at most 15 entries, unless it is already there.
QStringList Mask_history(const QStringList& items, const QString& text);
// A date field's text as a date-time; invalid when empty or no date.
QDateTime Parse_date_field(const QString& text);

// Resolves the criteria page and options into a Search_run and the checks a user must pass,
// in order; the list ends at the first error. folders: the checked and protected entries.
struct PreparedSearch
{
    Search_run run;
    QList<CriteriaCheck> checks;
    QList<SearchFolder> folders;
    QString folderText; // the searched folders joined by ";"
    bool refused() const { return !checks.isEmpty() && checks.last().kind == CriteriaCheck::Error; }
};
PreparedSearch Prepare_search(const Options& options, const CheckList& folderList, const QDateTime& now);

// What the engine tells the window (or the CLI) while it runs. Calls come from the engine's
// thread.
class ScanObserver
{
public:
    virtual ~ScanObserver() = default;
    virtual void rowAdded(const ResultRow& row) = 0;
    // folderText is empty for the periodic refresh.
    virtual void progress(const Search_run& run, const QString& folderText) = 0;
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
        uint32_t Head_crc_min_size = 4194304;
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
    Search_run run(const PreparedSearch& prepared);
    const SearchStats& stats() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};
