#pragma once

#include "common/Result.h"
#include "engine/ResultRow.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// One member of a ZIP archive, named by its archive's path and its name as the list shows it;
// always taken from a row's own fields, never by splitting a path at ".zip".
struct MemberRef
{
    QString archive;
    QString member;
};
MemberRef memberOf(const ResultRow& row);

// An archive reached through its folder, which the caller holds open: every read and rewrite
// acts relative to that folder, so a folder on the way swapped for a link never leads elsewhere.
struct ArchiveAt
{
    int folderFd = -1; // the archive's folder, open (O_PATH will do)
    QByteArray name;   // the archive's name in that folder, raw bytes
    QString path;      // the archive's path, for messages and the Trash's record only
};

// Which file an archive was when it was read: an archive is rewritten only while it is still
// that very file.
struct ArchiveStamp
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const ArchiveStamp&) const = default;
};

// What the archive's directory holds of a member now.
struct MemberFacts
{
    uint64_t index = 0; // found by its exact name; used from then on
    int64_t size = 0;
    uint32_t crc = 0;
    QDateTime modified;
    ArchiveStamp archive; // the archive file these facts were read from
};
// The member by its exact name; a failure when the archive cannot be read or holds several
// members of that name, and no value (ok, empty) when it holds none.
Result<std::optional<MemberFacts>> findMember(const ArchiveAt& archive, const QString& member);
Result<std::optional<MemberFacts>> findMember(const MemberRef& ref);

// Reads a member's data to its end, a piece at a time; libzip checks the data against the
// stored CRC-32 at the end, so damaged data is a failure, never a short read.
class MemberReader
{
public:
    MemberReader(const ArchiveAt& archive, const QString& member);
    explicit MemberReader(const MemberRef& ref);
    ~MemberReader();
    MemberReader(const MemberReader&) = delete;
    MemberReader& operator=(const MemberReader&) = delete;
    bool isOpen() const { return m_file != nullptr; }
    const QString& error() const { return m_error; }
    // The archive file the data comes from.
    const ArchiveStamp& archiveStamp() const { return m_stamp; }
    // Bytes read into buffer (0 at the end), or -1 on failure (error() tells).
    int64_t read(char* buffer, size_t size);

private:
    void open(const ArchiveAt& archive, const QString& member);

    std::shared_ptr<struct zip> m_zip; // shared with the next reader of the same archive
    struct zip_file* m_file = nullptr;
    ArchiveStamp m_stamp;
    QString m_error;
};

// What became of one member a deletion named.
struct MemberDeletion
{
    enum class Outcome
    {
        Deleted,
        Missing, // the archive holds no member of that name
        Refused, // reason tells why
    };
    QString member;
    Outcome outcome = Outcome::Refused;
    QString reason;
};

struct ArchiveRewrite
{
    QList<MemberDeletion> members; // one per name asked for, in that order
    int left = 0;                  // members the archive holds now
    bool erased = false;           // it was left with none and is gone from its place
    bool trashed = false;          // the archive as it was before is in the Trash
};

class TrashFolders;
// How far a rewrite has come: bytes written of those it writes.
using RewriteProgress = std::function<void(int64_t written, int64_t total)>;

// Deletes the members named, each by its exact name and only when the archive holds exactly one
// member of that name, in one rewrite of the archive. The new archive is written in the
// archive's folder as an unnamed file and replaces the original by one rename, keeping its mode,
// a self-extracting program's program part and whatever follows the end record, byte for byte,
// with the offsets moved to match; it replaces the original only while that is still the file
// that was read (and, with expected, the file a proof read). A failure leaves the archive as it
// was; cancel stops a rewrite. With eraseEmpty an archive left with no member is deleted for
// good. With trash nothing goes for good: the original keeps a name in the Trash when the new
// archive takes its place (the same file, not a copy), and an emptied archive is moved there.
Result<ArchiveRewrite> deleteMembers(const ArchiveAt& archive, const QStringList& members,
                                     const std::atomic<bool>* cancel, bool eraseEmpty,
                                     const std::optional<ArchiveStamp>& expected = std::nullopt,
                                     TrashFolders* trash = nullptr, const RewriteProgress& progress = {});
// The same for an archive named by its path, its folder opened on the way.
Result<ArchiveRewrite> deleteMembers(const QString& archivePath, const QStringList& members,
                                     const std::atomic<bool>* cancel, bool eraseEmpty, TrashFolders* trash = nullptr,
                                     const RewriteProgress& progress = {});
// One member; gives the members left, and fails unless the member was deleted.
Result<int> deleteMember(const MemberRef& ref, const std::atomic<bool>* cancel, bool eraseEmpty);

// Test seams. The hook runs when a rewrite has written everything, right before it checks that
// it was not cancelled and the archive is still the file it read, and puts the new one in its
// place (or erases it).
// namedOnly writes the new archive under a temporary name, as on a file system that refuses
// unnamed files.
extern std::function<void()> archiveRewriteHook;
extern bool archiveRewriteNamedOnly;
