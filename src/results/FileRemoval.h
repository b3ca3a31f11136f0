#pragma once

#include "common/Result.h"

#include <QString>
#include <cstdint>

// The file operations behind delete, move and link: each acts on one disk file through its
// folder's descriptor (raw names, any path length), never follows a symbolic link that stands
// at the path, and never overwrites a file.

// What the list recorded of a file when the search listed it: enough to tell it is the same
// file, unchanged.
struct ListedFile
{
    QString path;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
};

enum class FileState
{
    Unchanged,
    Changed, // another size, time or inode, or no longer a regular file
    Gone
};
// How the file at file.path compares with what the list recorded.
FileState fileState(const ListedFile& file);

// Whether two regular files hold the same bytes, both read to the end. A file that cannot be
// read is a failure, never "different" or "same".
Result<bool> sameContent(const QString& a, const QString& b);

// Deletes one file for good (a symbolic link at the path is removed itself). A file that is
// gone already counts as deleted.
Result<void> removeFile(const QString& path);

// Moves one file to the desktop's Trash, with the record that lets the file manager restore
// it. A file that is gone already counts as moved.
Result<void> trashFile(const QString& path);

// Moves one file into folder under its own name, or under the first free "name (2).ext",
// "name (3).ext"... when the name is taken; across file systems by copy, verify and delete.
// Gives the file's new path (empty when it was gone already).
Result<QString> moveFileInto(const QString& path, const QString& folder);

enum class LinkKind
{
    Hard,   // one file under both names: same file system only
    Reflink // a copy sharing the data blocks (btrfs, XFS): the file keeps its own mode and times
};
// Replaces the file at path by a link to kept, through a temporary name in path's folder and
// one rename, so path never goes missing and nothing else is replaced.
Result<void> replaceWithLink(const QString& path, const QString& kept, LinkKind kind);

enum class RenameOutcome
{
    Done,
    NameTaken, // a file of that name exists: nothing was replaced
    Failed
};
// Renames the file at path within its folder to newName, never replacing a file. A name with
// "/" (or "." or "..", or none) is refused before anything is tried.
RenameOutcome renameInFolder(const QString& path, const QString& newName, QString* error = nullptr);

// True when folder holds no entry at all (hidden ones included).
bool isEmptyFolder(const QString& folder);
// Removes folder when it is empty; never its parents.
Result<void> removeEmptyFolder(const QString& folder);

// The folder part of a path (without its trailing "/"; "/" for a file at the root).
QString folderOf(const QString& path);

// A long path made short for a line of text: the middle folders become "...".
QString shortenPath(const QString& text, int limit);
