#pragma once

#include "engine/ResultRow.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/types.h>

// What the empty-items walk looks for, and where.
struct EmptySearch
{
    QString start;
    bool files = true;          // empty files
    bool folders = true;        // empty folders
    bool hiddenFiles = false;   // hidden items are looked at
    bool hiddenFolders = false; // hidden folders are entered (with hiddenFiles)
    bool systemFolders = false; // folders on kernel pseudo file systems are entered
    QStringList skipFolders;    // folders not entered, compared exactly
};

struct EmptyCounts
{
    int64_t folders = 0; // entered, the start folder too
    int64_t found = 0;
};

// Walks a folder tree for empty files (size 0) and empty folders (no entry at all), with the
// search's walk rules: no link followed, each folder once, nothing on a kernel pseudo file
// system read, names in byte order. A folder that holds only empty folders is not empty
// itself. Each item becomes a row of its own set, with the inode and exact times the delete
// command's unchanged check needs.
class EmptyFinder
{
public:
    EmptyFinder(const EmptySearch& search, const std::atomic<bool>& abort);
    // found gets each row as it is found; folder each folder entered (for progress).
    EmptyCounts run(const std::function<void(const ResultRow&)>& found,
                    const std::function<void(const QString& folder, const EmptyCounts&)>& folder = {});
    // Scanning lines for the log: label and path.
    std::function<void(const QString&, const QString&)> logScanning;

private:
    void walk(const QString& folder, int fd, bool pseudo);
    // Records the folder that holds row, so removing it acts in that very folder.
    void placeIn(ResultRow& row, const struct stat& folder) const;

    const EmptySearch& m_search;
    const std::atomic<bool>& m_abort;
    EmptyCounts m_counts;
    std::set<std::pair<dev_t, ino_t>> m_visited; // each folder once
    std::function<void(const ResultRow&)> m_found;
    std::function<void(const QString&, const EmptyCounts&)> m_folder;
};
