// Rewriting an archive without some of its members: the kept members copied byte for byte,
// a new directory, and the new file taking the old one's name only while that is still the file
// that was read.
#include "results/ZipMembers.h"

#include "common/PathAccess.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "engine/ZipAccess.h"
#include "results/FileRemoval.h"
#include "results/ZipArchiveFile.h"
#include "results/ZipLayout.h"

#include <QHash>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

std::function<void()> archiveRewriteHook;
bool archiveRewriteNamedOnly = false;

namespace {

QString cancelledText()
{
    return Text::tr("存档文件的更新被取消");
}

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load();
}

// The bytes a rewrite has written, told to whoever follows it.
struct Written
{
    const RewriteProgress& report;
    int64_t total = 0;
    int64_t done = 0;
    void add(int64_t bytes)
    {
        done += bytes;
        if (report)
            report(done, total);
    }
};

// Copies bytes [from, to) of source to target's current position: in the kernel where it can,
// which shares the blocks on file systems that can. Pieces small enough that Cancel and the
// progress shown follow within a few milliseconds.
Result<void> copyRange(int source, int64_t from, int64_t to, int target, const std::atomic<bool>* cancel,
                       Written& written)
{
    constexpr int64_t piece = 4 << 20;
    bool inKernel = true;
    std::unique_ptr<char[]> buffer;
    while (from < to) {
        if (cancelled(cancel))
            return Result<void>::failure(cancelledText());
        const size_t size = size_t(std::min(to - from, piece));
        ssize_t n = -1;
        if (inKernel) {
            loff_t at = from;
            n = ::copy_file_range(source, &at, target, nullptr, size, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        } else {
            if (!buffer)
                buffer.reset(new char[size_t(piece)]);
            n = ::pread(source, buffer.get(), size, from);
            if (n > 0 && !writeFully(target, buffer.get(), size_t(n)))
                return Result<void>::failure(errnoText(errno));
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Result<void>::failure(errnoText(errno));
        if (n == 0)
            return Result<void>::failure(Text::tr("文件被截断"));
        from += n;
        written.add(n);
    }
    return {};
}

Result<void> writeBytes(int target, const QByteArray& bytes)
{
    if (!writeFully(target, bytes.constData(), size_t(bytes.size())))
        return Result<void>::failure(errnoText(errno));
    return {};
}

// The entries' indexes in the order their local records lie in the file.
QList<qsizetype> membersByPosition(const ZipLayout& layout)
{
    QList<qsizetype> byPosition(layout.entries.size());
    for (qsizetype i = 0; i < byPosition.size(); ++i)
        byPosition[i] = i;
    std::sort(byPosition.begin(), byPosition.end(),
              [&](qsizetype a, qsizetype b) { return layout.entries[a].local < layout.entries[b].local; });
    return byPosition;
}

// Each member's local record, its data with it, must lie wholly before the next one: what
// overlaps another member cannot be kept or dropped alone.
Result<void> checkMembersApart(int source, const ZipLayout& layout, const QList<qsizetype>& byPosition)
{
    for (qsizetype i = 0; i < byPosition.size(); ++i) {
        const DirectoryEntry& entry = layout.entries[byPosition[i]];
        const int64_t next =
            i + 1 < byPosition.size() ? layout.entries[byPosition[i + 1]].local : layout.directoryStart;
        const Result<QByteArray> header = readAt(source, entry.local, 30);
        if (!header)
            return Result<void>::failure(header.error());
        const int64_t dataStart = entry.local + 30 + int64_t(readLe(*header, 26, 2) + readLe(*header, 28, 2));
        if (readLe(*header, 0, 4) != 0x04034b50 || dataStart > next || int64_t(entry.packedSize) > next - dataStart)
            return Result<void>::failure(zipDamagedText());
    }
    return {};
}

// The bytes the rewrite copies from the old file: the program part, the kept members and what
// follows the archive.
void countBytesToCopy(const ZipLayout& layout, const QList<bool>& drop, const QList<qsizetype>& byPosition,
                      Written& copied)
{
    copied.total = layout.firstLocal + (layout.fileSize - layout.trailingStart);
    for (qsizetype i = 0; i < byPosition.size(); ++i) {
        const int64_t to = i + 1 < byPosition.size() ? layout.entries[byPosition[i + 1]].local : layout.directoryStart;
        if (!drop[byPosition[i]])
            copied.total += to - layout.entries[byPosition[i]].local;
    }
}

// Copies the program part and the kept members' local records; newLocal gets where each kept
// record now starts, written where the copy ends.
Result<void> copyKeptMembers(int source, const ZipLayout& layout, const QList<bool>& drop,
                             const QList<qsizetype>& byPosition, int target, const std::atomic<bool>* cancel,
                             Written& copied, int64_t& written, QList<int64_t>& newLocal)
{
    Result<void> done = copyRange(source, 0, layout.firstLocal, target, cancel, copied);
    written = layout.firstLocal;
    newLocal = QList<int64_t>(layout.entries.size());
    for (qsizetype i = 0; done && i < byPosition.size(); ++i) {
        const qsizetype entry = byPosition[i];
        // A member's local record runs up to the next one, or to the directory.
        const int64_t from = layout.entries[entry].local;
        const int64_t to = i + 1 < byPosition.size() ? layout.entries[byPosition[i + 1]].local : layout.directoryStart;
        if (drop[entry])
            continue;
        newLocal[entry] = written;
        done = copyRange(source, from, to, target, cancel, copied);
        written += to - from;
    }
    return done;
}

// The kept members' directory records, their offsets moved to newLocal; kept gets their count.
QByteArray keptDirectory(const ZipLayout& layout, const QList<bool>& drop, const QList<int64_t>& newLocal,
                         uint64_t& kept)
{
    QByteArray directory;
    directory.reserve(layout.directory.size());
    kept = 0;
    for (qsizetype i = 0; i < layout.entries.size(); ++i) {
        if (drop[i])
            continue;
        const DirectoryEntry& entry = layout.entries[i];
        const qsizetype at = directory.size();
        directory.append(layout.directory.constData() + entry.at, entry.length);
        writeLe(directory, at + entry.offsetField - entry.at, entry.offsetSize, uint64_t(newLocal[i] - layout.shift));
        ++kept;
    }
    return directory;
}

// The zip64 records, when the archive has them, for the new directory; written is where they go.
QByteArray zip64RecordsFor(const ZipLayout& layout, uint64_t kept, const QByteArray& directory, int64_t directoryStart,
                           int64_t written)
{
    QByteArray records;
    if (!layout.zip64Record.isEmpty()) {
        QByteArray record = layout.zip64Record;
        writeLe(record, 24, 8, kept);
        writeLe(record, 32, 8, kept);
        writeLe(record, 40, 8, uint64_t(directory.size()));
        writeLe(record, 48, 8, uint64_t(directoryStart - layout.shift));
        QByteArray locator = layout.zip64Locator;
        writeLe(locator, 8, 8, uint64_t(written - layout.shift));
        records = record + locator;
    }
    return records;
}

// The end record, with its comment, for the new directory.
QByteArray endRecordFor(const ZipLayout& layout, uint64_t kept, const QByteArray& directory, int64_t directoryStart)
{
    // Fields that say "see the zip64 record" keep saying so.
    QByteArray end = layout.endRecord;
    const auto update = [&](qsizetype at, int size, uint64_t value) {
        if (readLe(end, at, size) != (size == 2 ? 0xFFFFu : 0xFFFFFFFFu))
            writeLe(end, at, size, value);
    };
    update(8, 2, kept);
    update(10, 2, kept);
    update(12, 4, uint64_t(directory.size()));
    update(16, 4, uint64_t(directoryStart - layout.shift));
    return end;
}

// Writes the archive without the members dropped: the program part, the kept members' local
// records copied as they are, a directory of their records with the offsets moved, the end
// records with the counts and positions of the new directory, and what followed the archive.
// Every value written is no larger than the one it replaces, so each fits where it was.
Result<void> writeWithout(int source, const ZipLayout& layout, const QList<bool>& drop, int target,
                          const std::atomic<bool>* cancel, const RewriteProgress& progress)
{
    const QList<qsizetype> byPosition = membersByPosition(layout);
    if (const Result<void> apart = checkMembersApart(source, layout, byPosition); !apart)
        return apart;

    Written copied{progress};
    countBytesToCopy(layout, drop, byPosition, copied);
    int64_t written = 0;
    QList<int64_t> newLocal;
    Result<void> done = copyKeptMembers(source, layout, drop, byPosition, target, cancel, copied, written, newLocal);
    if (!done)
        return done;

    const int64_t directoryStart = written;
    uint64_t kept = 0;
    const QByteArray directory = keptDirectory(layout, drop, newLocal, kept);
    written += directory.size();
    const QByteArray records = zip64RecordsFor(layout, kept, directory, directoryStart, written);
    const QByteArray end = endRecordFor(layout, kept, directory, directoryStart);

    if (!(done = writeBytes(target, directory + records + end)))
        return done;
    return copyRange(source, layout.trailingStart, layout.fileSize, target, cancel, copied);
}

// Temporary names: the archive's name, hidden, with the writing process's id, so that the next
// rewrite in the folder knows a left-over of a process that no longer runs.
const QByteArray temporaryMark = ".gemelloscan-";

QByteArray temporaryName(const QByteArray& name, int attempt)
{
    return "." + name.left(200) + temporaryMark + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
}

// The process id in a temporary name, or 0 when the name is not one.
pid_t writerOf(const QByteArray& name)
{
    const qsizetype mark = name.lastIndexOf(temporaryMark);
    if (!name.startsWith('.') || mark < 1)
        return 0;
    const QList<QByteArray> numbers = name.mid(mark + temporaryMark.size()).split('-');
    if (numbers.size() != 2)
        return 0;
    for (const QByteArray& number : numbers) {
        if (number.isEmpty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
    }
    bool ok = false;
    const int pid = numbers[0].toInt(&ok);
    return ok ? pid_t(pid) : 0;
}

// Removes the temporary files that rewrites killed before they could clean up left in folder:
// only regular files of this user, named as this program names them, whose process has ended.
void removeLeftovers(int folder)
{
    UniqueFd listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing.get()), ::closedir);
    if (!dir)
        return;
    listing.release();
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        const pid_t pid = writerOf(name);
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st
        {
        };
        if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(folder, name.constData(), 0);
    }
}

// The new archive until it takes the old one's name: an unnamed file in the folder, which
// vanishes with the process whatever ends it; where the file system refuses one, a file under a
// temporary name.
class NewArchive
{
public:
    NewArchive(int folder, const QByteArray& name) : m_folder(folder)
    {
        if (!archiveRewriteNamedOnly) {
            m_fd = UniqueFd(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
            if (m_fd || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
                return;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_temporary = temporaryName(name, attempt);
            m_fd = UniqueFd(::openat(folder, m_temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (m_fd || errno != EEXIST)
                break;
        }
        if (!m_fd)
            m_temporary.clear();
    }
    ~NewArchive()
    {
        if (!m_temporary.isEmpty())
            ::unlinkat(m_folder, m_temporary.constData(), 0);
    }
    NewArchive(const NewArchive&) = delete;
    NewArchive& operator=(const NewArchive&) = delete;

    int fd() const { return m_fd.get(); }
    explicit operator bool() const { return m_fd.isOpen(); }

    // Puts the new archive in name's place by one rename.
    Result<void> replace(const QByteArray& name)
    {
        if (m_temporary.isEmpty()) {
            // An unnamed file gets a name only now: linkat cannot replace a name, rename can.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
            for (int attempt = 0; attempt < 100 && m_temporary.isEmpty(); ++attempt) {
                const QByteArray temporary = temporaryName(name, attempt);
                int linked = ::linkat(AT_FDCWD, self.constData(), m_folder, temporary.constData(), AT_SYMLINK_FOLLOW);
                if (linked != 0 && errno == ENOENT) // no /proc: the call that needs privileges
                    linked = ::linkat(m_fd.get(), "", m_folder, temporary.constData(), AT_EMPTY_PATH);
                if (linked == 0)
                    m_temporary = temporary;
                else if (errno != EEXIST)
                    return Result<void>::failure(errnoText(errno));
            }
            if (m_temporary.isEmpty())
                return Result<void>::failure(errnoText(EEXIST));
        }
        if (::renameat(m_folder, m_temporary.constData(), m_folder, name.constData()) != 0)
            return Result<void>::failure(errnoText(errno));
        m_temporary.clear();
        return {};
    }

private:
    int m_folder;
    UniqueFd m_fd;
    QByteArray m_temporary;
};

// Whether name in folder is still the file that was read, not replaced nor changed.
bool stillTheSame(int folder, const QByteArray& name, const ArchiveStamp& stamp)
{
    struct stat st
    {
    };
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           stampOf(st) == stamp;
}

// Whether libzip's view of the archive is the directory of layout: its index i the directory's
// i-th record, as their count, CRCs and packed sizes confirm.
bool sameDirectory(zip_t* zip, const ZipLayout& layout)
{
    if (zip_get_num_entries(zip, 0) != zip_int64_t(layout.entries.size()))
        return false;
    for (qsizetype i = 0; i < layout.entries.size(); ++i) {
        const DirectoryEntry& entry = layout.entries[i];
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || st.crc != entry.crc ||
            st.comp_size != entry.packedSize)
            return false;
    }
    return true;
}

// The archive's layout where libzip's view, the one its members are listed and proven by, finds
// it, and the members' indexes by the names that view gives them.
Result<ZipLayout> layoutOfView(int fd, int64_t fileSize, QHash<QString, QList<qsizetype>>& byName)
{
    using R = Result<ZipLayout>;
    QString error;
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(openZip(fd, 0, error), zip_discard);
    Result<ZipLayout> layout =
        zip ? layoutOf(fd, fileSize, [&](const ZipLayout& l) { return l.shift == 0 && sameDirectory(zip.get(), l); })
            : layoutOf(fd, fileSize);
    if (!layout)
        return layout;
    if (!zip) {
        zip.reset(openZip(fd, layout->shift, error));
        if (!zip)
            return R::failure(error);
        if (!sameDirectory(zip.get(), *layout))
            return R::failure(zipUnknownText());
    }
    for (qsizetype i = 0; i < layout->entries.size(); ++i)
        byName[memberName(zip.get(), zip_uint64_t(i))].append(i);
    return layout;
}

void runHook()
{
    if (archiveRewriteHook)
        archiveRewriteHook();
}

using IsTheArchive = std::function<bool(const struct stat&)>;

// Marks in drop each member to delete that the archive holds under its name alone, and records
// in rewrite what becomes of every member asked for.
void chooseDropped(const QStringList& members, const QHash<QString, QList<qsizetype>>& byName, QList<bool>& drop,
                   ArchiveRewrite& rewrite)
{
    for (const QString& member : members) {
        const QList<qsizetype> found = byName.value(member);
        MemberDeletion deletion{member, MemberDeletion::Outcome::Deleted, QString()};
        if (found.isEmpty())
            deletion = {member, MemberDeletion::Outcome::Missing, missingText()};
        else if (found.size() > 1)
            deletion = {member, MemberDeletion::Outcome::Refused, sameNameText(found.size())};
        else
            drop[found.first()] = true;
        rewrite.members.append(deletion);
    }
}

// An archive left without members goes as a whole, to the Trash or away, while it is still the
// file that was read.
Result<void> eraseEmptyArchive(const ArchiveAt& archive, const ArchiveStamp& stamp, TrashFolders* trash,
                               const IsTheArchive& isTheArchive, ArchiveRewrite& rewrite)
{
    runHook();
    if (!stillTheSame(archive.folderFd, archive.name, stamp))
        return Result<void>::failure(changedText());
    if (trash) {
        const Result<void> moved = trash->trashAt(archive.folderFd, archive.name, archive.path, isTheArchive);
        if (!moved)
            return Result<void>::failure(moved.error());
        rewrite.trashed = true;
    } else if (::unlinkat(archive.folderFd, archive.name.constData(), 0) != 0) {
        return Result<void>::failure(errnoText(errno));
    }
    rewrite.erased = true;
    return {};
}

// Writes the new archive and gives it the old one's owner and mode, on the disk before it takes
// the old one's name.
Result<void> writeNewArchive(int source, const ZipLayout& layout, const QList<bool>& drop, const NewArchive& target,
                             const struct stat& before, const std::atomic<bool>* cancel,
                             const RewriteProgress& progress)
{
    Result<void> done = writeWithout(source, layout, drop, target.fd(), cancel, progress);
    if (!done)
        return Result<void>::failure(done.error());
    // A new file belongs to whoever writes it: it takes the archive's owner where that is allowed
    // (ownership first, since a change of owner clears the set-id bits), and its mode.
    if ((before.st_uid != ::geteuid() || before.st_gid != ::getegid()) &&
        ::fchown(target.fd(), before.st_uid, before.st_gid) != 0) {
        // Only root may give a file away: otherwise the archive is its rewriter's, as any saved file.
    }
    if (::fchmod(target.fd(), before.st_mode & 07777) != 0 || ::fsync(target.fd()) != 0)
        return Result<void>::failure(errnoText(errno));
    return {};
}

// Puts the written archive in the old one's place, while that is still the file that was read;
// with the Trash, the old one stays restorable there.
Result<void> replaceArchive(const ArchiveAt& archive, const ArchiveStamp& stamp, NewArchive& target,
                            const std::atomic<bool>* cancel, TrashFolders* trash, const IsTheArchive& isTheArchive,
                            ArchiveRewrite& rewrite)
{
    runHook();
    if (cancelled(cancel))
        return Result<void>::failure(cancelledText());
    if (!stillTheSame(archive.folderFd, archive.name, stamp))
        return Result<void>::failure(changedText());
    // The original goes to the Trash as a second name of itself, so the new archive still takes
    // its place in one rename and no copy of it is written.
    std::optional<TrashEntry> kept;
    if (trash) {
        Result<TrashEntry> linked = trash->linkIntoTrash(archive.folderFd, archive.name, archive.path, isTheArchive);
        if (!linked)
            return Result<void>::failure(linked.error());
        kept = *linked;
    }
    if (const Result<void> done = target.replace(archive.name); !done) {
        if (kept)
            trash->dropFromTrash(*kept);
        return Result<void>::failure(done.error());
    }
    rewrite.trashed = kept.has_value();
    return {};
}

} // namespace

Result<ArchiveRewrite> deleteMembers(const ArchiveAt& archive, const QStringList& members,
                                     const std::atomic<bool>* cancel, bool eraseEmpty,
                                     const std::optional<ArchiveStamp>& expected, TrashFolders* trash,
                                     const RewriteProgress& progress)
{
    using R = Result<ArchiveRewrite>;
    struct stat before
    {
    };
    const Result<UniqueFd> original = openArchiveFile(archive, before);
    if (!original)
        return R::failure(original.error());
    const int source = original->get();
    const ArchiveStamp stamp = stampOf(before);
    if (expected && *expected != stamp)
        return R::failure(changedText());
    QHash<QString, QList<qsizetype>> byName;
    const Result<ZipLayout> layout = layoutOfView(source, before.st_size, byName);
    if (!layout)
        return R::failure(layout.error());

    ArchiveRewrite rewrite;
    const qsizetype count = layout->entries.size();
    QList<bool> drop(count, false);
    chooseDropped(members, byName, drop, rewrite);
    const qsizetype dropped = std::count(drop.cbegin(), drop.cend(), true);
    rewrite.left = int(count - dropped);
    if (dropped == 0)
        return rewrite;

    removeLeftovers(archive.folderFd);
    const auto isTheArchive = [&](const struct stat& st) { return S_ISREG(st.st_mode) && stampOf(st) == stamp; };
    if (rewrite.left == 0 && eraseEmpty) {
        if (const Result<void> erased = eraseEmptyArchive(archive, stamp, trash, isTheArchive, rewrite); !erased)
            return R::failure(erased.error());
        return rewrite;
    }

    NewArchive target(archive.folderFd, archive.name);
    if (!target)
        return R::failure(errnoText(errno));
    if (const Result<void> written = writeNewArchive(source, *layout, drop, target, before, cancel, progress); !written)
        return R::failure(written.error());
    if (const Result<void> replaced = replaceArchive(archive, stamp, target, cancel, trash, isTheArchive, rewrite);
        !replaced)
        return R::failure(replaced.error());
    return rewrite;
}

Result<ArchiveRewrite> deleteMembers(const QString& archivePath, const QStringList& members,
                                     const std::atomic<bool>* cancel, bool eraseEmpty, TrashFolders* trash,
                                     const RewriteProgress& progress)
{
    const ArchivePath archive(archivePath);
    if (!archive.folder.fd)
        return Result<ArchiveRewrite>::failure(errnoText(errno));
    return deleteMembers(archive.at, members, cancel, eraseEmpty, std::nullopt, trash, progress);
}

Result<int> deleteMember(const MemberRef& ref, const std::atomic<bool>* cancel, bool eraseEmpty)
{
    const Result<ArchiveRewrite> rewrite = deleteMembers(ref.archive, {ref.member}, cancel, eraseEmpty);
    if (!rewrite)
        return Result<int>::failure(rewrite.error());
    const MemberDeletion& deletion = rewrite->members.first();
    if (deletion.outcome != MemberDeletion::Outcome::Deleted)
        return Result<int>::failure(deletion.reason);
    return rewrite->left;
}
