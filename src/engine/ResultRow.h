#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// The columns of the results list, by their fixed index.
enum ResultColumn
{
    FRC_mark,
    FRC_sett,
    FRC_path,
    FRC_file,
    FRC_type,
    FRC_size,
    FRC_dsiz,
    FRC_date,
    FRC_csum,
    FRC_attr,
    FRC_full,
    FRC_izip,
    FRC_prot,
    FRC_inum,
    FRC_count
};

// One row of the results list: one file of a duplicate set (or one item of an empty-items
// list), with the values of the list's fourteen columns.
struct ResultRow
{
    bool mark = false; // FRC_mark
    int set = 0;       // FRC_sett
    QString path;      // FRC_path: folder with trailing "/" (archive members: display form)
    QString file;      // FRC_file
    QString type;      // FRC_type: extension, lower case
    int64_t size = 0;  // FRC_size, bytes
    int64_t dsiz = 0;  // FRC_dsiz, bytes on disk
    QDateTime date;    // FRC_date
    QString csum;      // FRC_csum
    QString attr;      // FRC_attr
    QString full;      // FRC_full
    bool izip = false; // FRC_izip
    bool prot = false; // FRC_prot
    int inum = 0;      // FRC_inum
    QString archive;   // an archive member's archive: full is archive + "/" + the member's name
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

    bool operator==(const ResultRow&) const = default;
};
