#include "common/PathAccess.h"

#include "common/FileName.h"

#include <QList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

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

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
