#pragma once

#include "engine/Checksums.h"
#include "engine/SearchState.h"

#include <QHash>
#include <memory>
#include <vector>

class EarlyHashing;

// The second stage: every candidate the walk meets is filed under its match key. A key shared
// by two files makes both worth reading, so small files are hashed on other threads while the
// walk goes on; larger ones wait until every file of their key is known.
class CandidateList
{
public:
    explicit CandidateList(SearchState& state);
    ~CandidateList();

    // place: the folder on disk that holds the file (a member: its archive). key is ignored when the size is the whole
    // key. memberName: for an archive member, the length of its stored name at the end of path; 0 for a file. opened,
    // when the walk holds the file open, serves the read or is closed.
    void add(const QString& path, const PathStore::Place& place, const FileFactsOfWalk& facts, const QString& key,
             bool isProtected, qsizetype memberName, uint32_t memberCrc, OpenedFile opened = {});
    // Whether the walk should open the files it meets: most of the last ones were read.
    bool openInWalk() const { return m_openInWalk; }
    // Waits for the hashing threads; a failed read through a walk's descriptor is logged now.
    void finishEarlyHashing();

private:
    bool hashEarly(Candidate& candidate, OpenedFile opened = {});

    SearchState& m_state;
    std::unique_ptr<EarlyHashing> m_hashing;
    std::vector<qsizetype> m_firstOfKey; // the first candidate of each key, while it is alone
    QHash<QString, int> m_keyGroups;
    // With the size as the whole key (the default) files group by the number, no text made.
    QHash<int64_t, int> m_sizeGroups;
    // The walk opens a file instead of a bare stat while most files it meets are read: the
    // descriptor then serves the read. Decided anew every 64 files by what the last ones needed;
    // a run starts with the bare stat.
    bool m_openInWalk = false;
    int m_walkFiles = 0;
    int m_walkFilesRead = 0;
};
