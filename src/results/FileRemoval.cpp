/*
 * Carries out delete, move, link and rename on listed files, each reached through a HeldFile that
 * opens the file's folder beneath the search root and checks the folder's device and inode against
 * the list. Each act on a listed file first asks state() or settledBefore() whether the name still
 * names the listed file, then calls runHook() so a test can interfere, then makes one *at() call
 * on the held folder descriptor. HeldFiles in the same folder share one descriptor through a
 * shared_ptr. Moves fall back from renameat2 to link-and-unlink, then to copy, compare and delete
 * across file systems.
 */
#include "results/FileRemoval.h"
#include "results/RemovalParts.h"

#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace RemovalParts;

namespace {

// Buffer size for copying and comparing, 1 MiB, allocated on the heap in each call rather than on
// the stack.
constexpr size_t copyBlock = 1 << 20;

int64_t mtimeNsOf(const struct stat& st)
{
    // Whole nanoseconds, so the time compares exactly with ListedFile::mtimeNs: 2 s and 5 ns gives
    // 2000000005.
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool sameIdentity(const struct stat& st, uint64_t device, uint64_t inode)
{
    // Both must match, because an inode number alone repeats across file systems.
    return uint64_t(st.st_dev) == device && uint64_t(st.st_ino) == inode;
}

// Whether st is the listed file as the list recorded it.
bool asListed(const struct stat& st, const ListedFile& file)
{
    // A folder matches by type and identity alone; a file also needs its size and nanosecond
    // mtime, so an edit that keeps the inode still counts as a change.
    if (file.folder)
        return S_ISDIR(st.st_mode) && sameIdentity(st, file.device, file.inode);
    return S_ISREG(st.st_mode) && st.st_size == file.size && mtimeNsOf(st) == file.mtimeNs &&
           sameIdentity(st, file.device, file.inode);
}

// Whether two open files hold the same bytes from where they stand to their ends.
Result<bool> sameBytes(int a, int b)
{
    std::unique_ptr<char[]> bufferA(new char[copyBlock]);
    std::unique_ptr<char[]> bufferB(new char[copyBlock]);
    for (;;) {
        const ssize_t n = readFully(a, bufferA.get(), copyBlock);
        // When a's read failed, b is not read, so errno still holds a's error for the message.
        const ssize_t m = n < 0 ? 0 : readFully(b, bufferB.get(), copyBlock);
        if (n < 0 || m < 0)
            return Result<bool>::failure(errnoText(errno));
        // Blocks of unequal length or unequal bytes mean different files.
        if (n != m || std::memcmp(bufferA.get(), bufferB.get(), size_t(n)) != 0)
            return false;
        // Reached only when both blocks matched; an empty block on both sides means both files
        // ended together.
        if (n == 0)
            return true;
    }
}

// Copies an open regular file to a new file in folderFd, keeping its mode and times; the copy
// is removed again when anything fails.
Result<void> copyInto(int sourceFd, const struct stat& st, int folderFd, const QByteArray& name)
{
    // O_EXCL with O_NOFOLLOW never overwrites or follows an existing name, and the EEXIST it gives
    // lets moveFileInto try the next numbered name.
    UniqueFd target(
        ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, st.st_mode & 07777));
    if (!target)
        return Result<void>::failure(errnoText(errno));
    // Every failure after the file was created removes it, so no half-made copy stays under the
    // new name.
    const auto fail = [&](int error) {
        ::unlinkat(folderFd, name.constData(), 0);
        return Result<void>::failure(errnoText(error));
    };
    std::unique_ptr<char[]> buffer(new char[copyBlock]);
    for (;;) {
        const ssize_t n = readFully(sourceFd, buffer.get(), copyBlock);
        if (n < 0)
            return fail(errno);
        if (n == 0)
            break;
        if (!writeFully(target.get(), buffer.get(), size_t(n)))
            return fail(errno);
    }
    // Source times are applied after writing, because each write would update the mtime.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    // fchmod repeats the mode because the umask reduces the mode given to openat; fsync makes the
    // data durable before the caller deletes the original.
    if (::fchmod(target.get(), st.st_mode & 07777) != 0 || ::futimens(target.get(), times) != 0 ||
        ::fsync(target.get()) != 0)
        return fail(errno);
    // release() hands the descriptor to close so that close's error is seen; UniqueFd then no
    // longer owns it.
    if (::close(target.release()) != 0)
        return fail(errno);
    return {};
}

QString pathIn(const QString& folder, const QByteArray& name)
{
    // Joins without doubling the slash: folder "/" with name "a" gives "/a", and "/x" gives
    // "/x/a".
    return (folder.endsWith(u'/') ? folder : folder + u'/') + nameFromBytes(name);
}

QString withoutSlash(QString path)
{
    // Keeps a lone "/": "/a//" becomes "/a", and "/" stays "/".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The message for a folder that could not be held, by what stood in the way.
QString folderError(const QString& folder, int error)
{
    switch (error) {
    case ELOOP:
        return folder + Text::tr(": 路径上有符号链接，已不是搜索时的文件夹。");
    case EXDEV:
        return folder + Text::tr(": 不在搜索的文件夹中。");
    case ENOENT:
    case ENOTDIR:
        return folder + Text::tr(": 找不到文件夹，它已被移动或删除。");
    default:
        return folder + u": "_s + errnoText(error);
    }
}

} // namespace

// Empty unless a test sets it; runHook calls it only when it is set.
std::function<void()> beforeRemovalAct;

namespace RemovalParts {

void runHook()
{
    if (beforeRemovalAct)
        beforeRemovalAct();
}

// The refusal when the file is no longer the listed one, or its folder could not be held.
Result<void> notAsListed(const HeldFile& file)
{
    // An open folder means the file itself changed; otherwise the folder's own error explains the
    // refusal.
    return Result<void>::failure(file.isOpen() ? Text::tr("此文件在搜索后已被修改") : file.error());
}

// The outcome of an act on a file that is no longer as listed: done when its folder says it is
// gone, refused when it changed; nothing while it is as listed.
std::optional<Result<void>> settledBefore(const HeldFile& file)
{
    switch (file.state()) {
    // Gone is success: a file already removed leaves the wanted result.
    case FileState::Gone:
        return Result<void>();
    case FileState::Changed:
        return notAsListed(file);
    case FileState::Unchanged:
        break;
    }
    return std::nullopt;
}

// "name (k).ext" for k >= 2; a name starting with its only dot has no extension.
QByteArray numberedName(const QByteArray& name, int k)
{
    // k of 1 or less gives the name itself, so the first try uses the file's own name.
    if (k < 2)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = " (" + QByteArray::number(k) + ")";
    // dot > 0 keeps a leading dot in the stem: ".bashrc" with k=2 gives ".bashrc (2)", "a.tar.gz"
    // gives "a.tar (2).gz", and "notes" gives "notes (2)".
    return dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
}

} // namespace RemovalParts

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "b" gives ".", "/b" gives "/", and "/a/b" gives "/a".
    return slash < 0 ? u"."_s : slash == 0 ? u"/"_s : path.left(slash);
}

HeldFile::HeldFile(const ListedFile& file) : m_file(file)
{
    // The name is cut from the native bytes, so it is exactly what the *at calls use.
    const QByteArray native = bytesOfName(file.path);
    m_name = native.mid(native.lastIndexOf('/') + 1);
    const QString folder = folderOf(file.path);
    // With no recorded root or folder inode there is nothing to check the folder against, so it is
    // not held and isOpen() stays false.
    if (file.root.isEmpty() || file.folderInode == 0) {
        m_error = folder + Text::tr(": 搜索没有记录此文件夹。");
        return;
    }
    UniqueFd fd = openFolderBeneath(file.root, folder);
    if (!fd) {
        m_error = folderError(folder, errno);
        return;
    }
    struct stat st
    {
    };
    // A reachable folder is still refused when it is not the recorded one, such as a folder moved
    // away and another made at its name.
    if (::fstat(fd.get(), &st) != 0 || !sameIdentity(st, file.folderDevice, file.folderInode)) {
        m_error = folder + Text::tr(": 文件夹已被移动或替换，已不是搜索时的文件夹。");
        return;
    }
    // Only here does the HeldFile become open; the shared_ptr lets neighbours made by the second
    // constructor reuse this descriptor.
    m_folder = std::make_shared<UniqueFd>(std::move(fd));
}

HeldFile::HeldFile(const ListedFile& file, const HeldFile& neighbour)
{
    const ListedFile& other = neighbour.m_file;
    // All four must agree; any difference falls back to a full open and check of this file's own
    // path.
    const bool sameFolder = neighbour.isOpen() && file.folderDevice == other.folderDevice &&
                            file.folderInode == other.folderInode && file.root == other.root &&
                            folderOf(file.path) == folderOf(other.path);
    if (!sameFolder) {
        *this = HeldFile(file);
        return;
    }
    m_file = file;
    const QByteArray native = bytesOfName(file.path);
    m_name = native.mid(native.lastIndexOf('/') + 1);
    // m_error stays empty, since the neighbour is open.
    m_folder = neighbour.m_folder;
}

FileState HeldFile::state() const
{
    // A folder that is not held counts as Changed, never Gone, so callers refuse rather than
    // report success.
    if (!isOpen())
        return FileState::Changed;
    struct stat st
    {
    };
    // AT_SYMLINK_NOFOLLOW makes a symbolic link at the name fail the regular-file or folder test
    // and count as Changed. Only ENOENT means Gone; any other error, such as EACCES, counts as
    // Changed.
    if (::fstatat(folder(), m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FileState::Gone : FileState::Changed;
    return asListed(st, m_file) ? FileState::Unchanged : FileState::Changed;
}

UniqueFd HeldFile::openForReading(QString* error) const
{
    if (!isOpen()) {
        *error = m_error;
        return UniqueFd();
    }
    // O_NOFOLLOW makes a link at the name fail; O_NONBLOCK keeps a FIFO placed at the name from
    // blocking the open.
    UniqueFd fd(::openat(folder(), m_name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st
    {
    };
    // The check uses fstat on the opened descriptor, so what is read is the listed file even if
    // the name changed after state().
    if (!fd) {
        *error = errnoText(errno);
    } else if (::fstat(fd.get(), &st) != 0 || !asListed(st, m_file)) {
        *error = Text::tr("此文件在搜索后已被修改");
        fd.reset();
    }
    return fd;
}

FileState fileState(const ListedFile& file)
{
    // A temporary hold: the folder closes again when this HeldFile is destroyed.
    return HeldFile(file).state();
}

Result<bool> sameContent(const HeldFile& a, const HeldFile& b)
{
    QString error;
    // Both files are opened and checked before sizes are compared, so a changed or unreadable file
    // is a failure rather than "different".
    const UniqueFd fdA = a.openForReading(&error);
    if (!fdA)
        return Result<bool>::failure(a.path() + u": "_s + error);
    const UniqueFd fdB = b.openForReading(&error);
    if (!fdB)
        return Result<bool>::failure(b.path() + u": "_s + error);
    // Different recorded sizes mean different content without reading; the checks on opening
    // already proved the current sizes match the records.
    if (a.file().size != b.file().size)
        return false;
    return sameBytes(fdA.get(), fdB.get());
}

Result<void> removeFile(const HeldFile& file)
{
    if (const std::optional<Result<void>> settled = settledBefore(file))
        return *settled;
    runHook();
    // ENOENT after the check means the file vanished in between, which is the wanted result.
    if (::unlinkat(file.folder(), file.name().constData(), 0) != 0 && errno != ENOENT)
        return Result<void>::failure(errnoText(errno));
    return {};
}

Result<void> removePath(const QString& path)
{
    const ParentFolder parent = openParent(path);
    if (!parent.fd)
        return errno == ENOENT ? Result<void>() : Result<void>::failure(errnoText(errno));
    if (::unlinkat(parent.fd.get(), parent.name.constData(), 0) != 0 && errno != ENOENT)
        return Result<void>::failure(errnoText(errno));
    return {};
}

TargetFolder::TargetFolder(const QString& path) : m_path(path), m_fd(openFolder(bytesOfName(path)))
{
    if (!m_fd)
        m_error = path + u": "_s + errnoText(errno);
}

Result<QString> moveFileInto(const HeldFile& file, const TargetFolder& folder)
{
    // Gone gives an empty path as success; a refusal keeps its error.
    if (const std::optional<Result<void>> settled = settledBefore(file))
        return *settled ? Result<QString>(QString()) : Result<QString>::failure(settled->error());
    if (!folder.isOpen())
        return Result<QString>::failure(folder.error());
    const int source = file.folder();
    const int target = folder.fd();
    const QByteArray& from = file.name();
    // Tries name, "name (2)", and so on up to "name (9999)", checking the file again before every
    // attempt.
    for (int k = 1; k < 10000; ++k) {
        const QByteArray name = numberedName(from, k);
        if (file.state() != FileState::Unchanged)
            return Result<QString>::failure(notAsListed(file).error());
        runHook();
        // RENAME_NOREPLACE fails with EEXIST instead of replacing, which moves on to the next
        // number.
        if (::renameat2(source, from.constData(), target, name.constData(), RENAME_NOREPLACE) == 0)
            return pathIn(folder.path(), name);
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL) {
            // A file system that refuses the flag: a link never replaces a name either.
            if (::linkat(source, from.constData(), target, name.constData(), 0) == 0) {
                // When the old name cannot be removed, the new link is taken back so the file does
                // not stay under two names.
                if (::unlinkat(source, from.constData(), 0) != 0) {
                    const int error = errno;
                    ::unlinkat(target, name.constData(), 0);
                    return Result<QString>::failure(errnoText(error));
                }
                return pathIn(folder.path(), name);
            }
            if (errno == EEXIST)
                continue;
        }
        // EXDEV means another file system; any other error ends the move.
        if (errno != EXDEV)
            return Result<QString>::failure(errnoText(errno));
        // Another file system: copied, the copy compared with the file, then the file removed.
        QString error;
        // Opened and checked again, so the copy is made from the listed file.
        const UniqueFd opened = file.openForReading(&error);
        if (!opened)
            return Result<QString>::failure(error);
        struct stat st
        {
        };
        if (::fstat(opened.get(), &st) != 0)
            return Result<QString>::failure(errnoText(errno));
        const Result<void> copied = copyInto(opened.get(), st, target, name);
        // copyInto reports errors as text, so EEXIST is recognised by comparing texts, and then
        // the next number is tried.
        if (!copied && copied.error() == errnoText(EEXIST))
            continue;
        if (!copied)
            return Result<QString>::failure(copied.error());
        const UniqueFd copy(::openat(target, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        // The source is rewound after copying; a failed openat or lseek gives its errno as the
        // failure.
        const Result<bool> same = copy && ::lseek(opened.get(), 0, SEEK_SET) == 0
                                      ? sameBytes(opened.get(), copy.get())
                                      : Result<bool>::failure(errnoText(errno));
        // The copy is dropped unless it matches byte for byte and the original is still unchanged
        // after copying.
        if (!same || !*same || file.state() != FileState::Unchanged) {
            ::unlinkat(target, name.constData(), 0);
            return Result<QString>::failure(!same    ? same.error()
                                            : !*same ? Text::tr("复制的文件与原文件不同")
                                                     : notAsListed(file).error());
        }
        runHook();
        // The original is removed only after the copy is verified; if that fails, the copy goes
        // too, so the file exists once.
        if (::unlinkat(source, from.constData(), 0) != 0) {
            const int unlinkError = errno;
            ::unlinkat(target, name.constData(), 0);
            return Result<QString>::failure(errnoText(unlinkError));
        }
        return pathIn(folder.path(), name);
    }
    // Every name up to "(9999)" was taken.
    return Result<QString>::failure(errnoText(EEXIST));
}

Result<void> replaceWithLink(const HeldFile& file, const HeldFile& kept, LinkKind kind)
{
    if (file.state() != FileState::Unchanged)
        return notAsListed(file);
    if (kept.state() != FileState::Unchanged)
        return Result<void>::failure(kept.path() + u": "_s + notAsListed(kept).error());
    const ListedFile& listed = file.file();
    const ListedFile& keptListed = kept.file();
    // Same device and inode means one file already, so there is nothing to do.
    if (listed.device == keptListed.device && listed.inode == keptListed.inode)
        return {}; // one file already
    // Hard links need one file system; a reflink instead fails later with its own message.
    if (kind == LinkKind::Hard && listed.device != keptListed.device)
        return Result<void>::failure(Text::tr("两个文件不在同一个文件系统上，无法建立硬链接"));
    const int folder = file.folder();
    struct stat st
    {
    };
    // The file's current mode and times, given to a reflink copy so it keeps them.
    if (::fstatat(folder, file.name().constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Result<void>::failure(errnoText(errno));
    QByteArray temp;
    for (int k = 0; k < 100; ++k) {
        // A hidden temporary name beside the file, unique to this process id and attempt number,
        // so a name left behind is skipped.
        temp = "." + file.name() + ".gemelloscan-link-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(k);
        if (kind == LinkKind::Hard) {
            if (::linkat(kept.folder(), kept.name().constData(), folder, temp.constData(), 0) == 0)
                break;
            if (errno != EEXIST)
                return Result<void>::failure(errnoText(errno));
            continue;
        }
        // O_EXCL makes a taken temporary name be skipped, never reused.
        UniqueFd target(::openat(folder, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                 st.st_mode & 07777));
        if (!target && errno == EEXIST)
            continue;
        if (!target)
            return Result<void>::failure(errnoText(errno));
        QString error;
        const UniqueFd source = kept.openForReading(&error);
        if (!source) {
            ::unlinkat(folder, temp.constData(), 0);
            return Result<void>::failure(kept.path() + u": "_s + error);
        }
        // FICLONE makes the new file share kept's data blocks; errno is saved before later calls
        // change it.
        const bool cloned = ::ioctl(target.get(), FICLONE, source.get()) == 0;
        const int cloneError = errno;
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (!cloned || ::fchmod(target.get(), st.st_mode & 07777) != 0 || ::futimens(target.get(), times) != 0 ||
            ::fsync(target.get()) != 0) {
            const int error = cloned ? errno : cloneError;
            ::unlinkat(folder, temp.constData(), 0);
            // These clone errors mean the files or file system cannot share blocks, and are
            // reported as no reflink support.
            const bool unsupported = !cloned && (error == EOPNOTSUPP || error == EXDEV || error == EINVAL ||
                                                 error == ENOTTY || error == EBADF);
            return Result<void>::failure(unsupported ? Text::tr("这个文件系统不支持 reflink 副本") : errnoText(error));
        }
        break;
    }
    // A hard link names the kept file only if the kept name still did when it was made.
    struct stat made
    {
    };
    // linkat links whatever the kept name names at that moment, so the new link's stat must match
    // the kept listing.
    if (kind == LinkKind::Hard &&
        (::fstatat(folder, temp.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0 || !asListed(made, keptListed))) {
        ::unlinkat(folder, temp.constData(), 0);
        return Result<void>::failure(kept.path() + Text::tr(": 此文件在搜索后已被修改"));
    }
    // The file is checked again immediately before the rename replaces it.
    if (file.state() != FileState::Unchanged) {
        ::unlinkat(folder, temp.constData(), 0);
        return notAsListed(file);
    }
    runHook();
    // The one step that changes what the file's name names.
    if (::renameat(folder, temp.constData(), folder, file.name().constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder, temp.constData(), 0);
        return Result<void>::failure(errnoText(error));
    }
    return {};
}

RenameOutcome renameInFolder(const QString& path, const QString& newName, QString* error)
{
    // The message is written only when the caller gave a place for it.
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return RenameOutcome::Failed;
    };
    // An empty name, "." or "..", or one containing "/" would name another entry or a path.
    if (newName.isEmpty() || newName == u"."_s || newName == u".."_s || newName.contains(u'/'))
        return fail(Text::tr("文件名称不能包含 \"/\"，也不能是 \".\" 或 \"..\""));
    const ParentFolder parent = openParent(path);
    if (!parent.fd)
        return fail(errnoText(errno));
    const QByteArray target = bytesOfName(newName);
    if (::renameat2(parent.fd.get(), parent.name.constData(), parent.fd.get(), target.constData(), RENAME_NOREPLACE) ==
        0)
        return RenameOutcome::Done;
    if (errno == EINVAL) {
        // A file system that refuses the flag: a new link never replaces a name either.
        if (::linkat(parent.fd.get(), parent.name.constData(), parent.fd.get(), target.constData(), 0) == 0) {
            ::unlinkat(parent.fd.get(), parent.name.constData(), 0);
            return RenameOutcome::Done;
        }
    }
    // errno comes from renameat2 or, after the fallback, from linkat; EEXIST from either means the
    // name is taken.
    if (errno == EEXIST)
        return RenameOutcome::NameTaken;
    return fail(errnoText(errno));
}

namespace {

// Whether the open folder holds no entry at all.
bool emptyAt(int folderFd)
{
    // O_PATH descriptors cannot be listed: the folder is opened again through it.
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Any error counts as not empty, so callers never remove on a failed check.
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool empty = true;
    // Stops at the first entry other than "." and ".."; hidden entries count.
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

} // namespace

bool isEmptyFolder(const QString& folder)
{
    const UniqueFd path = openFolder(bytesOfName(folder));
    return path && emptyAt(path.get());
}

Result<void> removeEmptyFolder(const HeldFile& folder)
{
    // A gone folder counts as removed; a changed one is refused.
    if (const std::optional<Result<void>> settled = settledBefore(folder))
        return *settled;
    runHook();
    // rmdir itself refuses a folder that is not empty: nothing is removed on a stale check.
    if (::unlinkat(folder.folder(), folder.name().constData(), AT_REMOVEDIR) != 0)
        return Result<void>::failure(errnoText(errno));
    return {};
}

bool removeFolderIfEmpty(const HeldFile& file)
{
    const QString folder = folderOf(file.path());
    // Never the selected folder itself, nor anything above it.
    if (!file.isOpen() || withoutSlash(folder) == withoutSlash(file.file().root) || !emptyAt(file.folder()))
        return false;
    struct stat held
    {
    };
    struct stat st
    {
    };
    // The parent is reached beneath root again, and the entry there must be the held folder by
    // device and inode; a moved or replaced folder is left alone.
    const UniqueFd above = openFolderBeneath(file.file().root, folderOf(folder));
    const QByteArray name = bytesOfName(folder.mid(folder.lastIndexOf(u'/') + 1));
    if (!above || ::fstat(file.folder(), &held) != 0 ||
        ::fstatat(above.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_dev != held.st_dev || st.st_ino != held.st_ino)
        return false;
    runHook();
    // AT_REMOVEDIR fails on a folder that is no longer empty, so an entry added after emptyAt is
    // kept.
    return ::unlinkat(above.get(), name.constData(), AT_REMOVEDIR) == 0;
}

QString shortenPath(const QString& text, int limit)
{
    QString result = text;
    // At most five rounds, each cutting middle folders while the text is still too long.
    for (int round = 0; round < 5 && result.size() > limit; ++round) {
        QList<qsizetype> slashes;
        for (qsizetype i = 0; i < result.size(); ++i) {
            if (result[i] == u'/')
                slashes.append(i);
        }
        const qsizetype k = slashes.size();
        if (k >= 100)
            break;
        // With no slash the text stays as it is; with one slash only the part after it is kept.
        if (k <= 1) {
            result = result.mid(k == 0 ? 0 : slashes.last() + 1);
            continue;
        }
        const qsizetype last = slashes.last();
        const qsizetype beforeLast = slashes[k - 2];
        // Deeper paths keep more leading folders: 2–3 slashes keep up to the first slash, 4–5 up
        // to the second, 6–7 up to the third, and more up to the fourth.
        const qsizetype keep = k <= 3 ? slashes[0] : k <= 5 ? slashes[1] : k <= 7 ? slashes[2] : slashes[3];
        // "/a/b/c/d" has slashes at 0, 2, 4 and 6, so keep is 2 and beforeLast is 4, giving "/a/"
        // + "..." + "/c/d" = "/a/.../c/d".
        result = result.left(keep + 1) + u"..."_s + result.mid(k <= 3 ? last : beforeLast);
    }
    return result;
}
