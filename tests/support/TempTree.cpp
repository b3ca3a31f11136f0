/*
 * Implements the temporary tree. Every path is resolved inside a QTemporaryDir, and files are
 * created together with their parent folders. Each tmpfs mount made by smallDisk is recorded so
 * the destructor can unmount it before the directory is removed.
 */
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>

TempTree::TempTree() = default;

TempTree::~TempTree()
{
    // The destructor body runs before m_dir is destroyed, so each mount is undone before the tree
    // is deleted. A failed umount is ignored.
    for (const QString& mount : std::as_const(m_mounts))
        QProcess::execute(QStringLiteral("umount"), {mount});
}

QString TempTree::smallDisk(const QString& relative, const QString& size, bool readOnly)
{
    const QString mount = folder(relative);
    const QString options = QStringLiteral("size=") + size + (readOnly ? QStringLiteral(",ro") : QString());
    // A non-zero exit, e.g. without the right to mount, returns an empty path and records nothing.
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    options, QStringLiteral("tmpfs"), mount}) != 0)
        return QString();
    m_mounts.append(mount);
    return mount;
}

QString TempTree::path(const QString& relative) const
{
    return m_dir.filePath(relative);
}

QString TempTree::file(const QString& relative, const QByteArray& content)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    // A file that cannot be opened is left unwritten, but its path is still returned.
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return full;
}

QString TempTree::fileOfSize(const QString& relative, qint64 size)
{
    // Filled with 'x' bytes, so files of equal size also have equal content.
    QByteArray content(size, 'x');
    return file(relative, content);
}

QString TempTree::folder(const QString& relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

void TempTree::setModified(const QString& relative, const QDateTime& when)
{
    QFile f(path(relative));
    // Opening read-write creates the file if it is missing. The content is left as it is.
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(when, QFileDevice::FileModificationTime);
}

void TempTree::setMode(const QString& relative, unsigned mode)
{
    ::chmod(QFile::encodeName(path(relative)).constData(), mode);
}

QString TempTree::link(const QString& relative, const QString& target)
{
    const QString full = path(relative);
    // The result of QFile::link is ignored; the path is returned either way.
    QFile::link(target, full);
    return full;
}

QByteArray TempTree::read(const QString& relative) const
{
    QFile f(path(relative));
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
