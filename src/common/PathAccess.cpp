/*
 * Opens folders as O_PATH descriptors that serve as bases for *at calls. openFolder falls back to
 * a walk one folder at a time when the kernel finds a path too long. openFolderBeneath strips root
 * from the path and resolves the rest with openat2, refusing links and escapes, or with
 * openComponents where openat2 cannot be used. openParent splits a path for *at calls, which
 * existsAt uses. readFully and writeFully loop over short transfers and EINTR.
 */
#include "common/PathAccess.h"

#include "common/FileName.h"

#include <QList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

UniqueFd openFolder(const QByteArray& path)
{
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    // An empty path means the current folder.
    UniqueFd folder(::open(path.isEmpty() ? "." : path.constData(), flags));
    if (folder || errno != ENAMETOOLONG)
        return folder;
    // Too long for one call: opened a folder at a time.
    const QList<QByteArray> parts = path.split('/');
    folder = UniqueFd(::open(path.startsWith('/') ? "/" : ".", flags));
    // Empty parts from a leading or doubled slash are skipped. Each openat here follows links, as
    // a plain open would, and assigning to folder closes the previous one.
    for (qsizetype i = 0; folder && i < parts.size(); ++i) {
        if (!parts[i].isEmpty())
            folder = UniqueFd(::openat(folder.get(), parts[i].constData(), flags));
    }
    return folder;
}

namespace {

// The same walk as openat2 with RESOLVE_NO_SYMLINKS, a folder at a time, where the kernel or a
// sandbox refuses that call.
UniqueFd openComponents(UniqueFd folder, const QByteArray& relative)
{
    // A failed openat leaves folder closed with openat's errno, and the loop stops at the next
    // part.
    for (const QByteArray& part : relative.split('/')) {
        if (!folder)
            break;
        if (part.isEmpty() || part == ".")
            continue;
        // ".." could climb above root, so it is refused with the same EXDEV as a path outside
        // root.
        if (part == "..") {
            errno = EXDEV;
            return UniqueFd();
        }
        folder = UniqueFd(::openat(folder.get(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st
        {
        };
        // O_PATH with O_NOFOLLOW would open a link itself: only a real folder goes on.
        if (folder && (::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode))) {
            errno = ELOOP;
            return UniqueFd();
        }
    }
    return folder;
}

} // namespace

UniqueFd openFolderBeneath(const QString& root, const QString& path)
{
    QByteArray base = bytesOfName(root);
    // Trailing slashes are dropped but "/" stays, so root "/data/" with path "/data/a/b/" gives
    // relative "a/b". The added '/' keeps "/database" from counting as inside "/data".
    while (base.size() > 1 && base.endsWith('/'))
        base.chop(1);
    QByteArray target = bytesOfName(path);
    while (target.size() > 1 && target.endsWith('/'))
        target.chop(1);
    QByteArray relative;
    if (target == base)
        relative = ".";
    else if (target.startsWith(base == "/" ? base : base + '/'))
        relative = target.mid(base == "/" ? 1 : base.size() + 1);
    else {
        errno = EXDEV;
        return UniqueFd();
    }
    UniqueFd folder = openFolder(base);
    if (!folder)
        return folder;
    struct open_how how
    {
    };
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    const int fd = int(::syscall(SYS_openat2, folder.get(), relative.constData(), &how, sizeof how));
    if (fd >= 0)
        return UniqueFd(fd);
    // Only errors that mean openat2 itself cannot be used take the slower walk: no such call, a
    // refusal by a filter, an open_how the kernel finds too large, or a name too long. ELOOP,
    // EXDEV and any other error stand as the answer.
    if (errno != ENOSYS && errno != EPERM && errno != E2BIG && errno != ENAMETOOLONG)
        return UniqueFd();
    return openComponents(std::move(folder), relative);
}

ParentFolder openParent(const QString& path)
{
    const QByteArray native = bytesOfName(path);
    const qsizetype slash = native.lastIndexOf('/');
    ParentFolder parent;
    parent.name = slash < 0 ? native : native.mid(slash + 1);
    // With no slash the folder is the current one, and with a single leading slash it is the root.
    // For example, "/a/b" gives folder "/a" and name "b".
    parent.fd = openFolder(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash));
    return parent;
}

bool existsAt(const QString& path)
{
    const ParentFolder parent = openParent(path);
    struct stat st
    {
    };
    // Because of AT_SYMLINK_NOFOLLOW, a link counts as present even when its target is gone.
    return parent.fd && ::fstatat(parent.fd.get(), parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

ssize_t readFully(int fd, char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // Zero means end of file, so the count returned can be below size.
        if (n == 0)
            break;
        done += size_t(n);
    }
    return ssize_t(done);
}

bool writeFully(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of nothing would loop forever, so it is reported as EIO and errno still says
            // something.
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
