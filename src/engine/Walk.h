#pragma once

#include "common/UniqueFd.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <set>
#include <sys/types.h>

class CandidateList;
class SearchState;

// The first stage: walks every folder of the criteria in order, entries of a folder in byte
// order of their names, and hands each file that passes the filters to the candidate list;
// ZIP archives are walked like folders. No link is followed inside a walk, each directory is
// entered once per run, and nothing on a kernel pseudo file system is read.
class Walk
{
public:
    Walk(SearchState& state, CandidateList& candidates);
    void run();

private:
    // open: the folder, opened by the caller; when it could not be, openError says why.
    void scanFolder(const QString& folder, UniqueFd open, int openError, bool isProtected, bool inPseudo);
    void scanArchive(const QString& archive, const QString& ext, bool isProtected);
    bool isSelfExtracting(const QString& path);
    bool insideProtectedFolder(const QString& path) const;

    SearchState& m_state;
    CandidateList& m_candidates;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    std::set<std::pair<dev_t, ino_t>> m_protectedFolders;
    QSet<QString> m_pseudoMounts;
};
