/*
 * Describes real files to build expected ListedFile and ResultRow values for tests. Each builder
 * reads lstat for the entry and stat for its parent folder, and placeRow fills the root and the
 * folder's device and inode; archive members take these from their archive's path, with size and
 * CRC-32 taken from the given content.
 */
#include "support/ListedRow.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "engine/Checksums.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString rootFor(const QString& path, const QString& root)
{
    // An explicit root wins; otherwise paths under the temp folder get it as root, and all others
    // get /.
    if (!root.isEmpty())
        return root;
    const QString temp = QDir::tempPath();
    return path.startsWith(temp + u'/') ? temp : u"/"_s;
}

void statFolderOf(const QString& path, struct stat& st)
{
    // A slash at 0 or none at all, as in /a or a, stats / instead.
    const qsizetype slash = path.lastIndexOf(u'/');
    ::stat(bytesOfName(slash <= 0 ? u"/"_s : path.left(slash)).constData(), &st);
}

} // namespace

ListedFile listedFile(const QString& path, const QString& root, bool folder)
{
    // Zeroed first, so a failed lstat leaves size, time, device and inode at 0; lstat describes a
    // link itself, not its target.
    struct stat st
    {
    };
    ::lstat(bytesOfName(path).constData(), &st);
    struct stat parent
    {
    };
    statFolderOf(path, parent);
    ListedFile file;
    file.path = path;
    file.size = st.st_size;
    // In nanoseconds: 10 s and 5 ns give 10000000005.
    file.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    file.device = st.st_dev;
    file.inode = st.st_ino;
    file.root = rootFor(path, root);
    file.folderDevice = parent.st_dev;
    file.folderInode = parent.st_ino;
    file.folder = folder;
    return file;
}

void placeRow(ResultRow& row, const QString& root)
{
    const QString& path = row.isArchiveMember ? row.archive : row.fullPath;
    struct stat parent
    {
    };
    statFolderOf(path, parent);
    row.root = rootFor(path, root);
    row.folderDevice = parent.st_dev;
    row.folderInode = parent.st_ino;
}

ResultRow listedRow(const QString& path, int set, int inum, const QString& root)
{
    struct stat st
    {
    };
    ::lstat(bytesOfName(path).constData(), &st);
    ResultRow row;
    row.set = set;
    row.memberNumber = inum;
    row.fullPath = path;
    row.path = path.left(path.lastIndexOf(u'/') + 1);
    row.file = path.mid(path.lastIndexOf(u'/') + 1);
    // The lowercased last dot-separated part: a.TXT gives txt, and a name with no dot gives the
    // whole name.
    row.type = row.file.section(u'.', -1).toLower();
    row.size = row.diskSize = st.st_size;
    row.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    row.device = st.st_dev;
    row.inode = st.st_ino;
    row.links = uint32_t(st.st_nlink);
    row.checksum = u"12345678"_s;
    placeRow(row, root);
    return row;
}

ResultRow listedMember(const QString& archive, const QString& name, const QByteArray& content, int set, int inum)
{
    ResultRow member;
    member.set = set;
    member.memberNumber = inum;
    member.isArchiveMember = true;
    member.archive = archive;
    member.fullPath = archive + u'/' + name;
    member.file = name.mid(name.lastIndexOf(u'/') + 1);
    member.size = member.diskSize = content.size();
    // The all-ones start and final inversion give the standard CRC-32 of the content.
    member.checksum = formatCrc(~crc32Update(0xFFFFFFFF, content.constData(), size_t(content.size())));
    // Matches ArchiveMember's default modified time.
    member.date = QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0));
    placeRow(member);
    return member;
}
