#include "common/PathAccess.h"

#include "common/FileName.h"

#include <QList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

UniqueFd openFolder(const QByteArray& path)
{
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    UniqueFd folder(::open(path.isEmpty() ? "." : path.constData(), flags));
    if (folder || errno != ENAMETOOLONG)
        return folder;
    // Too long for one call: opened a folder at a time.
    const QList<QByteArray> parts = path.split('/');
    folder = UniqueFd(::open(path.startsWith('/') ? "/" : ".", flags));
    for (qsizetype i = 0; folder && i < parts.size(); ++i) {
        if (!parts[i].isEmpty())
            folder = UniqueFd(::openat(folder.get(), parts[i].constData(), flags));
    }
    return folder;
}

ParentFolder openParent(const QString& path)
{
    const QByteArray native = bytesOfName(path);
    const qsizetype slash = native.lastIndexOf('/');
    ParentFolder parent;
    parent.name = slash < 0 ? native : native.mid(slash + 1);
    parent.fd = openFolder(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash));
    return parent;
}

bool existsAt(const QString& path)
{
    const ParentFolder parent = openParent(path);
    struct stat st
    {
    };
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
