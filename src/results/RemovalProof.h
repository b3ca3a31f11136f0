#pragma once

#include "common/Result.h"
#include "engine/PictureLikeness.h"
#include "engine/ResultRow.h"
#include "results/FileRemoval.h"
#include "results/ZipMembers.h"

#include <QList>
#include <QString>
#include <optional>

// Nothing is removed without proof: the file (or archive member) is still the one the search
// listed, and, where a copy must stay, a copy that stays holds the very same bytes.

// What the list recorded of a row's disk file (a member's: its archive), for the removal
// primitives.
ListedFile listedFileOf(const ResultRow& row);

// How a row's file or member compares with what the row recorded: a disk file by size,
// modification time and inode; a member by its stored name, size, CRC-32 and date.
FileState rowState(const ResultRow& row);
// The same for many rows: a row in the folder of the one asked before shares its held folder,
// so rows taken folder by folder cost one walk down from the root per folder.
class RowStates
{
public:
    FileState of(const ResultRow& row);

private:
    HeldFile m_last;
};

// Whether two rows' data are the same bytes, each read to its end (a member's data from its
// archive, checked against its stored CRC-32 on the way).
Result<bool> sameData(const ResultRow& a, const ResultRow& b);

struct Proof
{
    enum Verdict
    {
        Proven,
        Gone,    // no longer there: counts as removed
        Changed, // changed since the search: never touched
        NoCopy   // no copy that stays could be shown to hold the same bytes
    } verdict = Proven;
    QString reason; // for the log, when not proven; names the file it is about
    // The copy that stays, when one was proven: a link replacement points at it.
    QString keptPath;
    bool keptIsSameFile = false; // another name of the file itself
    // The row's file (a member's: its archive) and the kept copy, their folders held open: the
    // act that follows goes through the very folders the proof checked.
    HeldFile file;
    HeldFile kept;
    // A member's archive as the proof read it: rewritten only while it is still that file.
    std::optional<ArchiveStamp> archiveStamp;
};

// A member row's archive, reached through the folder held for it.
ArchiveAt archiveAt(const HeldFile& archive);
// The proof for removing row. keptCandidates are the other rows of its set still in the list,
// in the order to try; one is compared, the first that is still as listed. needCopy is off
// when every copy may go (keep-at-least-one off) or the row has no copies (an empty item).
// A similar picture's row (lookalike) needs no copy of the same bytes: the copy that stays must
// still decode to a picture at least likenessStep percent like the row's picture as it is now.
Proof proveRemoval(const ResultRow& row, const QList<ResultRow>& keptCandidates, bool needCopy,
                   int likenessStep = PictureLikeness::similar);
