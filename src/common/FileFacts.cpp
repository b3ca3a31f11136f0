/*
 * Answers questions about files on Linux: their attribute bits from statx, and whether a path is a
 * system entry, a program file, or a zip or exe by name. fileAttributes marks a folder as system
 * first by comparing its cleaned path with the pseudo mount points parsed from
 * /proc/self/mountinfo, then by the file system type of the opened folder. isSystemPath and
 * isSystemEntry build on it by testing the folder itself or the folder holding a file.
 * pseudoMountPoints reads mountinfo again on every call, so mounts made since start are seen.
 */
#include "common/FileFacts.h"
#include "common/FileName.h"

#include "common/FileMask.h"
#include "common/Formats.h"
#include "common/UniqueFd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

using namespace Qt::StringLiterals;

namespace {

// mountinfo escapes blanks, tabs, newlines and backslashes in paths as octal "\ooo".
QString unescapeMountPath(const QByteArray& field)
{
    // Unescaped text is never longer than the field, so one reservation is enough;
    // "/mnt/my\040disk" becomes "/mnt/my disk".
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            // A backslash not followed by three octal digits is copied as it stands.
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

} // namespace

QSet<QString> pseudoMountPoints()
{
    static const QSet<QByteArray> pseudoTypes = {"proc",    "sysfs",   "devtmpfs",   "devpts", "cgroup", "cgroup2",
                                                 "debugfs", "tracefs", "securityfs", "pstore", "bpf",    "configfs",
                                                 "fusectl", "mqueue",  "hugetlbfs",  "autofs"};
    QSet<QString> points;
    QFile file(u"/proc/self/mountinfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return points;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "id parent major:minor root mountpoint options [optional...] - fstype source superopts"
        const QList<QByteArray> fields = line.split(' ');
        // The fields before "-" vary in number, so the type is looked up just after the dash,
        // while the mount point is always the fifth field; blank and short lines are skipped.
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        if (pseudoTypes.contains(fields[dash + 1]))
            points.insert(unescapeMountPath(fields[4]));
    }
    return points;
}

bool onPseudoFileSystem(int dirFd)
{
    // Types linux/magic.h names, and three it leaves out (configfs, fusectl, mqueue).
    static const QSet<qint64> pseudoTypes = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,   DEVPTS_SUPER_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
        DEBUGFS_MAGIC,    TRACEFS_MAGIC, SECURITYFS_MAGIC,   PSTOREFS_MAGIC,     BPF_FS_MAGIC,
        0x62656570,       0x65735543,    0x19800202,         HUGETLBFS_MAGIC,    AUTOFS_SUPER_MAGIC};
    struct statfs fs
    {
    };
    // A folder whose file system cannot be read counts as no pseudo file system.
    return ::fstatfs(dirFd, &fs) == 0 && pseudoTypes.contains(qint64(fs.f_type));
}

void settleTimeZone()
{
    // A TZ that is already set is left as it is; in glibc a leading ":" names a zone file.
    if (!std::getenv("TZ")) {
        ::setenv("TZ", ":/etc/localtime", 0);
        ::tzset();
    }
}

bool isPseudoMountPoint(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    return pseudoMountPoints().contains(clean);
}

std::optional<uint16_t> fileAttributes(const QString& path)
{
    const QByteArray native = bytesOfName(path);
    struct statx st
    {
    };
    // Any failure, a missing file included, gives nothing rather than zero bits.
    if (statx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE, &st) != 0)
        return std::nullopt;
    uint16_t bits = 0;
    // Cleaning drops a trailing slash, so "/a/.b/" is hidden too; "/" has an empty name part and
    // is not.
    if (fileNamePart(QDir::cleanPath(path)).startsWith(u'.'))
        bits |= faHidden;
    const mode_t type = st.stx_mode & S_IFMT;
    if (type == S_IFCHR || type == S_IFBLK || type == S_IFIFO || type == S_IFSOCK)
        bits |= faSystem;
    else if (type == S_IFDIR && isPseudoMountPoint(path))
        bits |= faSystem;
    else if (type == S_IFDIR) {
        // Reached only when the path check failed: folders on other pseudo file systems, below a
        // mount point as well, are found by type, and a folder that cannot be opened just gets no
        // system bit.
        const UniqueFd dir(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir && onPseudoFileSystem(dir.get()))
            bits |= faSystem;
    }
    // Only the owner's write bit is looked at, not whether the caller may write.
    if (!(st.stx_mode & S_IWUSR))
        bits |= faReadOnly;
    // The bit counts only where the mask says this file system reports it.
    if ((st.stx_attributes_mask & STATX_ATTR_COMPRESSED) && (st.stx_attributes & STATX_ATTR_COMPRESSED))
        bits |= faCompressed;
    return bits;
}

bool isSystemPath(const QString& path)
{
    QString entry = path;
    // A file, or a path that does not exist, is judged by its folder: "/proc/cpuinfo" tests
    // "/proc/", which cleans to the mount point "/proc". A bare name with no slash gives false.
    if (!QFileInfo(path).isDir()) {
        const qsizetype slash = path.lastIndexOf(u'/');
        entry = slash < 0 ? QString() : path.left(slash + 1);
    }
    if (entry.isEmpty())
        return false;
    const std::optional<uint16_t> bits = fileAttributes(entry);
    return bits && (*bits & faSystem);
}

bool isSystemEntry(const QString& path, const QString& attributeLetters)
{
    // A letter S already given decides without touching the disk.
    if (attributeLetters.contains(u'S'))
        return true;
    return isSystemPath(path);
}

QString fileNamePart(const QString& path)
{
    // With no slash lastIndexOf gives -1, so the whole path is the name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool isProgramFile(const QString& path, const QStringList& masks)
{
    const QString name = fileNamePart(path);
    // Each mask is compiled anew on every call; an empty list matches nothing.
    for (const QString& mask : masks) {
        if (matchesMask(name, mask))
            return true;
    }
    return false;
}

bool isZipOrExe(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // Only the text after the last dot of the name part counts, in any case: "a.tar.ZIP" matches,
    // "dir.zip/readme" does not.
    const QString extension = name.mid(dot).toLower();
    return extension == u".zip"_s || extension == u".exe"_s;
}
