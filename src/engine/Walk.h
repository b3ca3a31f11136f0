#pragma once

#include "common/UniqueFd.h"
#include "engine/PathStore.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <sys/types.h>
#include <tuple>

class CandidateList;
class FolderPrefetch;
class SearchState;
struct SearchFolder;
struct OpenedFile;
struct statx;

// The first two stages together: the walk files every file it takes as a candidate, and a
// stopped walk still waits for the hashing threads of the candidate list.
void walkIntoCandidates(SearchState& state);

// The first stage: walks every folder of the criteria in order, entries of a folder in byte
// order of their names, and hands each file that passes the filters to the candidate list;
// ZIP archives are walked like folders. No link is followed inside a walk, each directory is
// entered once per run, and nothing on a kernel pseudo file system is read.
class Walk
{
public:
    Walk(SearchState& state, CandidateList& candidates);
    ~Walk();
    void run();

private:
    struct FolderScan;
    // open: the folder, opened by the caller; when it could not be, openError says why.
    void scanFolder(const QString& folder, UniqueFd open, int openError, bool isProtected, bool inPseudo);
    void scanNamedFiles(const SearchFolder& root, const QString& folder, UniqueFd open, bool inPseudo);
    void scanEntries(const FolderScan& folder);
    void enterSubfolder(const FolderScan& folder, const QByteArray& name, const QString& path);
    void addFile(const FolderScan& folder, const QString& path, const struct statx& st, OpenedFile& opened, bool hidden,
                 bool byName);
    void scanArchive(const QString& archive, const PathStore::Place& place, const QString& ext, bool isProtected);
    bool isSelfExtracting(const QString& path);
    bool insideProtectedFolder(const QString& path) const;
    // Whether the walk would enter this folder or take the stat of this file.
    bool wanted(const QString& path, const QByteArray& name, bool isFolder) const;

    SearchState& m_state;
    CandidateList& m_candidates;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    std::set<std::pair<dev_t, ino_t>> m_protectedFolders;
    // Files named one by one that the walk has taken, by folder and name: a folder walked whole
    // later skips them, so a file named and also inside a named folder is listed once.
    std::set<std::tuple<dev_t, ino_t, QByteArray>> m_namedTaken;
    QSet<QString> m_pseudoMounts;
    std::unique_ptr<FolderPrefetch> m_prefetch;
    int m_root = 0;           // which selected folder is walked
    QByteArray m_order;       // the names that lead from it to the folder walked, each followed by a 0
    int64_t m_blocksRead = 0; // what this thread has asked of the disk so far
    bool m_coldFolder = true;
    unsigned m_adviceProbe = 0;
};
