#include "results/FileRemoval.h"

#include "common/FileName.h"
#include "common/PathAccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t copyBlock = 1 << 20;

// The file's facts without following a link at its place.
bool statAt(const ParentFolder& parent, struct stat& st)
{
    return parent.fd && ::fstatat(parent.fd.get(), parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

UniqueFd openRegularForReading(const QString& path, struct stat& st)
{
    const ParentFolder parent = openParent(path);
    if (!parent.fd)
        return UniqueFd();
    UniqueFd fd(::openat(parent.fd.get(), parent.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) {
        errno = EINVAL;
        return UniqueFd();
    }
    return fd;
}

// "name (k).ext" for k >= 2; a name starting with its only dot has no extension.
QByteArray numberedName(const QByteArray& name, int k)
{
    if (k < 2)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = " (" + QByteArray::number(k) + ")";
    return dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
}

// Copies an open regular file to a new file in folderFd, keeping its mode and times; the copy
// is removed again when anything fails.
Result<void> copyInto(int sourceFd, const struct stat& st, int folderFd, const QByteArray& name)
{
    UniqueFd target(
        ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, st.st_mode & 07777));
    if (!target)
        return Result<void>::failure(errnoText(errno));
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
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::fchmod(target.get(), st.st_mode & 07777) != 0 || ::futimens(target.get(), times) != 0 ||
        ::fsync(target.get()) != 0)
        return fail(errno);
    if (::close(target.release()) != 0)
        return fail(errno);
    return {};
}

QString pathIn(const QString& folder, const QByteArray& name)
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + nameFromBytes(name);
}

// The freedesktop Trash for a file on device: the user's own when it lies on that device,
// else the volume's "$topdir/.Trash-$uid". Empty when there is none to be had.
QString trashFolderFor(const QString& path, dev_t device)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = data + u"/Trash"_s;
    QDir().mkpath(data);
    for (const QString& sub : {home, home + u"/files"_s, home + u"/info"_s})
        ::mkdir(QFile::encodeName(sub).constData(), 0700);
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(home).constData(), &st) == 0 && st.st_dev == device)
        return home;
    // The volume's top folder: the last folder up the path on the same device.
    QString top = folderOf(path);
    for (;;) {
        const QString up = folderOf(top);
        if (up == top || ::stat(bytesOfName(up).constData(), &st) != 0 || st.st_dev != device)
            break;
        top = up;
    }
    const QString trash = (top == u"/"_s ? QString() : top) + u"/.Trash-"_s + QString::number(::getuid());
    for (const QString& sub : {trash, trash + u"/files"_s, trash + u"/info"_s}) {
        const QByteArray native = bytesOfName(sub);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return QString();
        // Never a link someone put there: the Trash must be the user's own folder.
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            return QString();
    }
    return trash;
}

// The program's own Trash code, for names Qt cannot hold and for volumes Qt finds no Trash on.
Result<void> trashByRename(const QString& path, const ParentFolder& parent, dev_t device)
{
    const QString trash = trashFolderFor(path, device);
    if (trash.isEmpty())
        return Result<void>::failure(u"这个卷上没有回收站"_s);
    const UniqueFd files = openFolder(bytesOfName(trash + u"/files"_s));
    const UniqueFd info = openFolder(bytesOfName(trash + u"/info"_s));
    if (!files || !info)
        return Result<void>::failure(errnoText(errno));
    const QByteArray absolute = bytesOfName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    const QByteArray record = "[Trash Info]\nPath=" + absolute.toPercentEncoding("/") + "\nDeletionDate=" +
                              QDateTime::currentDateTime().toString(u"yyyy-MM-ddThh:mm:ss"_s).toLatin1() + "\n";
    for (int k = 1; k < 10000; ++k) {
        const QByteArray name = numberedName(parent.name, k);
        const QByteArray infoName = name + ".trashinfo";
        // The record claims the name first: two programs trashing at once never share one.
        UniqueFd infoFile(::openat(info.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!infoFile && errno == EEXIST)
            continue;
        if (!infoFile)
            return Result<void>::failure(errnoText(errno));
        if (!writeFully(infoFile.get(), record.constData(), size_t(record.size())) ||
            ::close(infoFile.release()) != 0) {
            const int error = errno;
            ::unlinkat(info.get(), infoName.constData(), 0);
            return Result<void>::failure(errnoText(error));
        }
        if (::renameat2(parent.fd.get(), parent.name.constData(), files.get(), name.constData(), RENAME_NOREPLACE) == 0)
            return {};
        const int error = errno;
        ::unlinkat(info.get(), infoName.constData(), 0);
        if (error != EEXIST)
            return Result<void>::failure(errnoText(error));
    }
    return Result<void>::failure(errnoText(EEXIST));
}

} // namespace

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? u"."_s : slash == 0 ? u"/"_s : path.left(slash);
}

FileState fileState(const ListedFile& file)
{
    const ParentFolder parent = openParent(file.path);
    struct stat st
    {
    };
    if (!statAt(parent, st))
        return errno == ENOENT || errno == ENOTDIR ? FileState::Gone : FileState::Changed;
    const int64_t mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const bool same = S_ISREG(st.st_mode) && st.st_size == file.size && mtimeNs == file.mtimeNs &&
                      uint64_t(st.st_ino) == file.inode && uint64_t(st.st_dev) == file.device;
    return same ? FileState::Unchanged : FileState::Changed;
}

Result<bool> sameContent(const QString& a, const QString& b)
{
    struct stat stA
    {
    };
    struct stat stB
    {
    };
    const UniqueFd fdA = openRegularForReading(a, stA);
    if (!fdA)
        return Result<bool>::failure(a + u": "_s + errnoText(errno));
    const UniqueFd fdB = openRegularForReading(b, stB);
    if (!fdB)
        return Result<bool>::failure(b + u": "_s + errnoText(errno));
    if (stA.st_size != stB.st_size)
        return false;
    std::unique_ptr<char[]> bufferA(new char[copyBlock]);
    std::unique_ptr<char[]> bufferB(new char[copyBlock]);
    for (;;) {
        const ssize_t n = readFully(fdA.get(), bufferA.get(), copyBlock);
        const ssize_t m = readFully(fdB.get(), bufferB.get(), copyBlock);
        if (n < 0 || m < 0)
            return Result<bool>::failure(errnoText(errno));
        if (n != m || std::memcmp(bufferA.get(), bufferB.get(), size_t(n)) != 0)
            return false;
        if (n == 0)
            return true;
    }
}

Result<void> removeFile(const QString& path)
{
    const ParentFolder parent = openParent(path);
    if (!parent.fd)
        return errno == ENOENT ? Result<void>() : Result<void>::failure(errnoText(errno));
    if (::unlinkat(parent.fd.get(), parent.name.constData(), 0) != 0 && errno != ENOENT)
        return Result<void>::failure(errnoText(errno));
    return {};
}

Result<void> trashFile(const QString& path)
{
    const ParentFolder parent = openParent(path);
    struct stat st
    {
    };
    if (!statAt(parent, st))
        return errno == ENOENT ? Result<void>() : Result<void>::failure(errnoText(errno));
    // Not QFile::moveToTrash: where the data folder does not exist yet, Qt 6.4 reports success
    // after moving the file into "files" under the working folder. The steps here create the
    // Trash as the freedesktop rules say, take raw names and long paths, and never replace.
    return trashByRename(path, parent, st.st_dev);
}

Result<QString> moveFileInto(const QString& path, const QString& folder)
{
    const ParentFolder parent = openParent(path);
    struct stat st
    {
    };
    if (!statAt(parent, st))
        return errno == ENOENT ? Result<QString>(QString()) : Result<QString>::failure(errnoText(errno));
    const UniqueFd target = openFolder(bytesOfName(folder));
    if (!target)
        return Result<QString>::failure(errnoText(errno));
    for (int k = 1; k < 10000; ++k) {
        const QByteArray name = numberedName(parent.name, k);
        if (::renameat2(parent.fd.get(), parent.name.constData(), target.get(), name.constData(), RENAME_NOREPLACE) ==
            0)
            return pathIn(folder, name);
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL) {
            // A file system that refuses the flag: a link never replaces a name either.
            if (::linkat(parent.fd.get(), parent.name.constData(), target.get(), name.constData(), 0) == 0) {
                if (::unlinkat(parent.fd.get(), parent.name.constData(), 0) != 0) {
                    const int error = errno;
                    ::unlinkat(target.get(), name.constData(), 0);
                    return Result<QString>::failure(errnoText(error));
                }
                return pathIn(folder, name);
            }
            if (errno == EEXIST)
                continue;
        }
        if (errno != EXDEV)
            return Result<QString>::failure(errnoText(errno));
        // Another file system: copied, the copy compared with the file, then the file removed.
        struct stat opened
        {
        };
        const UniqueFd source = openRegularForReading(path, opened);
        if (!source)
            return Result<QString>::failure(errnoText(errno));
        const Result<void> copied = copyInto(source.get(), opened, target.get(), name);
        if (!copied && copied.error() == errnoText(EEXIST))
            continue;
        if (!copied)
            return Result<QString>::failure(copied.error());
        const QString moved = pathIn(folder, name);
        const Result<bool> same = sameContent(path, moved);
        if (!same || !*same) {
            ::unlinkat(target.get(), name.constData(), 0);
            return Result<QString>::failure(same ? u"复制的文件与原文件不同"_s : same.error());
        }
        if (::unlinkat(parent.fd.get(), parent.name.constData(), 0) != 0) {
            const int error = errno;
            ::unlinkat(target.get(), name.constData(), 0);
            return Result<QString>::failure(errnoText(error));
        }
        return moved;
    }
    return Result<QString>::failure(errnoText(EEXIST));
}

Result<void> replaceWithLink(const QString& path, const QString& kept, LinkKind kind)
{
    const ParentFolder parent = openParent(path);
    const ParentFolder keptParent = openParent(kept);
    struct stat st
    {
    };
    struct stat keptSt
    {
    };
    if (!statAt(parent, st) || !statAt(keptParent, keptSt))
        return Result<void>::failure(errnoText(errno));
    if (!S_ISREG(st.st_mode) || !S_ISREG(keptSt.st_mode))
        return Result<void>::failure(u"不是普通文件"_s);
    if (st.st_dev == keptSt.st_dev && st.st_ino == keptSt.st_ino)
        return {}; // one file already
    if (kind == LinkKind::Hard && st.st_dev != keptSt.st_dev)
        return Result<void>::failure(u"两个文件不在同一个文件系统上，无法建立硬链接"_s);
    QByteArray temp;
    for (int k = 0; k < 100; ++k) {
        temp = "." + parent.name + ".gemelloscan-link-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(k);
        if (kind == LinkKind::Hard) {
            if (::linkat(keptParent.fd.get(), keptParent.name.constData(), parent.fd.get(), temp.constData(), 0) == 0)
                break;
            if (errno != EEXIST)
                return Result<void>::failure(errnoText(errno));
            continue;
        }
        UniqueFd target(::openat(parent.fd.get(), temp.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, st.st_mode & 07777));
        if (!target && errno == EEXIST)
            continue;
        if (!target)
            return Result<void>::failure(errnoText(errno));
        const UniqueFd source(
            ::openat(keptParent.fd.get(), keptParent.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        const bool cloned = source && ::ioctl(target.get(), FICLONE, source.get()) == 0;
        const int cloneError = errno;
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (!cloned || ::fchmod(target.get(), st.st_mode & 07777) != 0 || ::futimens(target.get(), times) != 0 ||
            ::fsync(target.get()) != 0) {
            const int error = cloned ? errno : cloneError;
            ::unlinkat(parent.fd.get(), temp.constData(), 0);
            const bool unsupported = !cloned && (error == EOPNOTSUPP || error == EXDEV || error == EINVAL ||
                                                 error == ENOTTY || error == EBADF);
            return Result<void>::failure(unsupported ? u"这个文件系统不支持 reflink 副本"_s : errnoText(error));
        }
        break;
    }
    // The one step that changes what path names.
    if (::renameat(parent.fd.get(), temp.constData(), parent.fd.get(), parent.name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(parent.fd.get(), temp.constData(), 0);
        return Result<void>::failure(errnoText(error));
    }
    return {};
}

RenameOutcome renameInFolder(const QString& path, const QString& newName, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return RenameOutcome::Failed;
    };
    if (newName.isEmpty() || newName == u"."_s || newName == u".."_s || newName.contains(u'/'))
        return fail(u"文件名称不能包含 \"/\"，也不能是 \".\" 或 \"..\""_s);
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
    if (errno == EEXIST)
        return RenameOutcome::NameTaken;
    return fail(errnoText(errno));
}

bool isEmptyFolder(const QString& folder)
{
    const UniqueFd path = openFolder(bytesOfName(folder));
    if (!path)
        return false;
    // O_PATH descriptors cannot be listed: the folder is opened again through it.
    const int fd = ::openat(path.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

Result<void> removeEmptyFolder(const QString& folder)
{
    const ParentFolder parent = openParent(folder);
    if (!parent.fd)
        return Result<void>::failure(errnoText(errno));
    // rmdir itself refuses a folder that is not empty: nothing is removed on a stale check.
    if (::unlinkat(parent.fd.get(), parent.name.constData(), AT_REMOVEDIR) != 0)
        return Result<void>::failure(errnoText(errno));
    return {};
}

QString shortenPath(const QString& text, int limit)
{
    QString result = text;
    for (int round = 0; round < 5 && result.size() > limit; ++round) {
        QList<qsizetype> slashes;
        for (qsizetype i = 0; i < result.size(); ++i) {
            if (result[i] == u'/')
                slashes.append(i);
        }
        const qsizetype k = slashes.size();
        if (k >= 100)
            break;
        if (k <= 1) {
            result = result.mid(k == 0 ? 0 : slashes.last() + 1);
            continue;
        }
        const qsizetype last = slashes.last();
        const qsizetype beforeLast = slashes[k - 2];
        const qsizetype keep = k <= 3 ? slashes[0] : k <= 5 ? slashes[1] : k <= 7 ? slashes[2] : slashes[3];
        result = result.left(keep + 1) + u"..."_s + result.mid(k <= 3 ? last : beforeLast);
    }
    return result;
}
