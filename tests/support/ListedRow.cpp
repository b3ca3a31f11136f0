#include "support/ListedRow.h"

#include <QFile>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

ResultRow listedRow(const QString& path, int set, int inum)
{
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    ResultRow row;
    row.set = set;
    row.inum = inum;
    row.full = path;
    row.path = path.left(path.lastIndexOf(u'/') + 1);
    row.file = path.mid(path.lastIndexOf(u'/') + 1);
    row.type = row.file.section(u'.', -1).toLower();
    row.size = row.dsiz = st.st_size;
    row.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    row.device = st.st_dev;
    row.inode = st.st_ino;
    row.links = uint32_t(st.st_nlink);
    row.csum = u"12345678"_s;
    return row;
}
