#pragma once

#include "common/Result.h"
#include "common/UniqueFd.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

// The file operations behind delete, move and link. Each acts on one file of the list through
// its folder held open: reached from the selected folder its search came from without following
// a link, checked to be the very folder the search listed, and used for every check and act
// from then on, so a folder swapped for a link never leads a removal outside the search. The
// file itself is checked again immediately before the act; a symbolic link that stands at its
// name is never followed, and nothing is ever overwritten.

// What the list recorded of a file when the search listed it: enough to tell it is the same
// file, unchanged, in the same folder.
struct ListedFile
{
    QString path;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    QString root;              // the selected folder the search came from
    uint64_t folderDevice = 0; // the folder that held the file
    uint64_t folderInode = 0;
    bool folder = false; // an empty folder: known by its device and inode alone
};

enum class FileState
{
    Unchanged,
    Changed, // another size, time or inode, no longer a regular file, or its folder not the listed one
    Gone
};

// A listed file's folder, held open for one removal.
class HeldFile
{
public:
    HeldFile() = default;
    explicit HeldFile(const ListedFile& file);
    // The same, sharing the folder neighbour holds when file was listed in that very folder
    // (its path, device and inode, and search folder): many files, one walk down to it.
    HeldFile(const ListedFile& file, const HeldFile& neighbour);
    bool isOpen() const { return m_folder && m_folder->isOpen(); }
    // Why the folder could not be held: gone, moved, replaced, or reached only through a link.
    const QString& error() const { return m_error; }
    // How the file compares with what the list recorded, asked through the held folder now. A
    // folder that could not be held is a change (error() says why), never "gone": a file counts
    // as gone only when its own folder says so.
    FileState state() const;
    int folder() const { return m_folder ? m_folder->get() : -1; }
    const QByteArray& name() const { return m_name; }
    const ListedFile& file() const { return m_file; }
    const QString& path() const { return m_file.path; }
    // The file opened for reading through the held folder, checked to be the listed file.
    UniqueFd openForReading(QString* error) const;

private:
    ListedFile m_file;
    std::shared_ptr<UniqueFd> m_folder; // shared: a proof and the act it allows hold one folder
    QByteArray m_name;
    QString m_error;
};

// How the file compares with what the list recorded (the folder held for the moment).
FileState fileState(const ListedFile& file);

// Whether two held files hold the same bytes, both read to the end, each checked to be the
// listed file. A file that cannot be read is a failure, never "different" or "same".
Result<bool> sameContent(const HeldFile& a, const HeldFile& b);

// For tests: runs between the last check of a file and the act on it (delete, trash, move,
// link, folder removal), so a test can replace a folder at that very moment.
extern std::function<void()> beforeRemovalAct;

// Deletes one file for good. A file its folder no longer holds counts as deleted; a changed
// one is refused.
Result<void> removeFile(const HeldFile& file);
// Deletes the file at path, as the person named it: for files they chose outside a list.
Result<void> removePath(const QString& path);

// A name a file was given in the Trash of its volume.
struct TrashEntry
{
    dev_t device = 0;
    QByteArray name;
};

// The desktop's Trash folders one command moves files into, each found once and held open.
class TrashFolders
{
public:
    TrashFolders();
    ~TrashFolders();
    TrashFolders(const TrashFolders&) = delete;
    TrashFolders& operator=(const TrashFolders&) = delete;
    // Moves one file to the Trash of its volume, with the record that lets the file manager
    // restore it. A file its folder no longer holds counts as moved.
    Result<void> trash(const HeldFile& file);

    // The same for a file the caller reached through its own held folder: moved while it is
    // still the file isSame accepts. path is where the record says it came from.
    Result<void> trashAt(int folder, const QByteArray& name, const QString& path,
                         const std::function<bool(const struct stat&)>& isSame);
    // Gives the file at name in folder a second name in the Trash, with its record, while it is
    // the file isSame accepts: a new file can then take its place by one rename, and the old one
    // stays restorable. The kernel refuses a second name of another owner's file to an owner
    // without write access to it; that is a failure, the file left as it was.
    Result<TrashEntry> linkIntoTrash(int folder, const QByteArray& name, const QString& path,
                                     const std::function<bool(const struct stat&)>& isSame);
    // Takes back a name the Trash gave, with its record: the replacement it was for failed.
    void dropFromTrash(const TrashEntry& entry);

private:
    struct Can;
    const Can* canFor(const QString& path, dev_t device, QString& error);
    const Can* canOf(dev_t device) const;
    Result<QByteArray> putInCan(const Can& can, const QByteArray& name, const QString& path,
                                const std::function<std::optional<Result<void>>()>& settle,
                                const std::function<int(const QByteArray&)>& place);
    std::vector<std::unique_ptr<Can>> m_cans;
};

// A folder files are moved into, opened once as the person named it and held open for the
// whole command, so it cannot be swapped under it.
class TargetFolder
{
public:
    explicit TargetFolder(const QString& path);
    bool isOpen() const { return m_fd.isOpen(); }
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }
    int fd() const { return m_fd.get(); }

private:
    QString m_path;
    UniqueFd m_fd;
    QString m_error;
};

// Moves one file into folder under its own name, or under the first free "name (2).ext",
// "name (3).ext"... when the name is taken; across file systems by copy, verify and delete.
// Gives the file's new path (empty when it was gone already).
Result<QString> moveFileInto(const HeldFile& file, const TargetFolder& folder);

enum class LinkKind
{
    Hard,   // one file under both names: same file system only
    Reflink // a copy sharing the data blocks (btrfs, XFS): the file keeps its own mode and times
};
// Replaces file by a link to kept, through a temporary name in file's folder and one rename,
// so its name never goes missing and nothing else is replaced. The new name is checked to be
// the kept file before it replaces anything.
Result<void> replaceWithLink(const HeldFile& file, const HeldFile& kept, LinkKind kind);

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
// Removes the listed empty folder (file.folder set) when it is still empty; never its parents.
Result<void> removeEmptyFolder(const HeldFile& folder);
// Removes the folder that held file when nothing is left in it, reached through the held
// folder; never the selected folder itself or one above it. True when it was removed.
bool removeFolderIfEmpty(const HeldFile& file);

// The folder part of a path (without its trailing "/"; "/" for a file at the root).
QString folderOf(const QString& path);

// A long path made short for a line of text: the middle folders become "...".
QString shortenPath(const QString& text, int limit);
