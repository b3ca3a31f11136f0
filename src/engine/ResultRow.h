#pragma once

#include "engine/Checksums.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// The columns of the results list, by their fixed index. The list's stored column names keep
// the form's spelling ("FRC_path"): ResultsModel::columnName.
namespace ResultColumn {
enum : int
{
    Mark,
    Set,
    Path,
    File,
    Type,
    Size,
    DiskSize,
    Date,
    Crc, // the checksum column: a CRC, or an MD5 with the MD5 comparison
    Attributes,
    FullPath,
    ArchiveMember,
    Protected,
    MemberNumber, // the row's place in its set, from 1
    Similarity,   // a similar picture's likeness to its set's first, in percent
    Count
};
} // namespace ResultColumn

// One row of the results list: one file of a duplicate set (or one item of an empty-items
// list), with the values of the list's fourteen columns.
struct ResultRow
{
    bool mark = false;
    int set = 0;
    QString path; // folder with trailing "/" (archive members: display form)
    QString file;
    QString type;         // extension, lower case
    int64_t size = 0;     // bytes
    int64_t diskSize = 0; // bytes on disk
    QDateTime date;
    QString checksum; // CRC-32, or MD5 with the MD5 comparison, as shown
    QString attributes;
    QString fullPath;
    bool isArchiveMember = false;
    bool isProtected = false;
    int memberNumber = 0; // place in its set, from 1
    QString archive;      // an archive member's archive: fullPath is archive + "/" + the member's name
    // Which file a disk row is, as the walk saw it: rows with the same device and inode are
    // names of one file (hard links), and the times and inode make its checksum cache key.
    uint64_t device = 0;
    uint64_t inode = 0;
    uint32_t links = 0; // 0 for archive members
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    // Where the walk found it: the folder that holds the file (or a member's archive) and the
    // selected folder the walk came from. A removal acts only in that very folder, reached from
    // root without following a link, so a folder swapped for a link never leads it elsewhere.
    uint64_t folderDevice = 0;
    uint64_t folderInode = 0;
    QString root;
    // The file's 128-bit content hash, where the search read it (not for archive members).
    ContentHash hash;
    bool hashKnown = false;
    // A copy a marking command chose to keep; a row whose file changed since a saved list was
    // made (it cannot be marked until it is read again).
    bool kept = false;
    bool changed = false;
    // A similar picture's likeness to its set's first row, in percent (100: the same bytes);
    // -1 for a row matched by content.
    int similarity = -1;
    // A picture found alike, not the same bytes.
    bool lookalike() const { return similarity >= 0 && similarity < 100; }
    // A similar picture's size in pixels as it is shown; 0 when not known.
    int pixelWidth = 0;
    int pixelHeight = 0;
    // The machine of a row listed from the shared catalogue; empty for this machine's own search.
    // A row of another machine is listed and shown, never looked for on this disk nor acted on.
    QString host;
    bool remote = false;

    bool operator==(const ResultRow&) const = default;
};
