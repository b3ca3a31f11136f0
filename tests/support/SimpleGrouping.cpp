/*
 * Builds the reference listing of duplicate groups that the differential test compares the engine
 * against. A Walker visits the search folders depth first in byte order of names, skips symbolic
 * links and folders it has already walked, and collects files with a key made of the properties
 * the criteria ask for; with zipArchives on, a zip archive contributes its members in its place.
 * simpleGroups counts files per key, drops keys held by one file, reads the rest whole to form a
 * content tag, and groups by key plus tag. A group's rows appear only once a second file that is
 * not a hard link of the first joins it.
 */
#include "support/SimpleGrouping.h"

#include "common/Formats.h"
#include "engine/Checksums.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <set>
#include <sys/stat.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// One collected file or archive member. storedCrc is only set for members under CRC hashing, and
// inode stays zero for members.
struct File
{
    QString path;
    QString key;
    int64_t size = 0;
    QDateTime date;
    bool member = false;
    uint32_t storedCrc = 0;
    std::pair<dev_t, ino_t> inode{0, 0};
};

// The properties the keys ask for; letter case never counts.
QString keyOf(const QString& path, int64_t size, const QDateTime& date, const MatchKeys& keys)
{
    const QString name = path.section(u'/', -1).toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    QStringList parts;
    if (keys.size)
        parts.append(QString::number(size));
    if (keys.name)
        parts.append(keys.type || dot < 0 ? name : name.left(dot));
    if (keys.type && !keys.name)
        parts.append(dot < 0 ? QString() : name.mid(dot + 1));
    if (keys.date)
        parts.append(date.date().toString(Qt::ISODate));
    if (keys.time)
        parts.append(date.time().toString(u"HH:mm:ss"_s));
    // Parts are joined by newlines in the fixed order size, name, type, date, time. With no keys
    // the key is empty, so every file shares it.
    return parts.join(u'\n');
}

struct Walker
{
    const SearchCriteria& criteria;
    // Device and inode of each folder walked, so a folder reached twice is walked once.
    std::set<std::pair<dev_t, ino_t>> seen;
    QList<File> files;

    void members(const QString& archive)
    {
        // An archive that cannot be opened adds nothing. Member paths take the form archive/name.
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, nullptr);
        for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i) {
            zip_stat_t st;
            // Folder entries (names ending in '/') and empty entries are skipped, the same size >
            // 0 rule plain files follow.
            if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || QByteArray(st.name).endsWith('/') || st.size == 0)
                continue;
            const QDateTime date = QDateTime::fromSecsSinceEpoch(st.mtime, Qt::LocalTime);
            const QString name = QString::fromUtf8(st.name);
            // The key is built from the entry name inside the archive, so its last path part is
            // the name and type that count.
            files.append({archive + u'/' + name, keyOf(name, int64_t(st.size), date, criteria.keys), int64_t(st.size),
                          date, true, criteria.hashing.crc ? st.crc : 0});
        }
        // zip_discard closes the read-only archive without writing anything back.
        if (zip)
            zip_discard(zip);
    }

    void folder(const QString& path)
    {
        struct stat st
        {
        };
        // stat follows the path, so seen holds the real folder. A path that cannot be stat'ed, or
        // one already walked, returns at once.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !seen.insert({st.st_dev, st.st_ino}).second)
            return;
        QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Sorting by UTF-8 bytes gives an order independent of locale collation, which fixes the
        // walk order and thus the set and item numbers.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        for (const QString& name : names) {
            const QString full = path + u'/' + name;
            const QFileInfo info(full);
            // Symbolic links, to files or to folders, are never followed or listed.
            if (info.isSymLink())
                continue;
            if (info.isDir()) {
                // A folder with a leading dot is entered only with hiddenFolders, and no folder is
                // entered without subfolders.
                if ((!name.startsWith(u'.') || criteria.hiddenFolders) && criteria.subfolders)
                    folder(full);
                continue;
            }
            // The ".zip" test is case sensitive. With zipArchives on, such a file is listed
            // through its members and not as a file itself.
            const bool zip = criteria.zipArchives && name.endsWith(u".zip");
            struct stat file
            {
            };
            ::stat(QFile::encodeName(full).constData(), &file);
            // Empty files are never listed. The inode pair is kept so grouping can tell hard links
            // apart.
            if (!zip && info.size() > 0 && (criteria.hiddenFiles || !name.startsWith(u'.')))
                files.append({full,
                              keyOf(full, info.size(), info.lastModified(), criteria.keys),
                              info.size(),
                              info.lastModified(),
                              false,
                              0,
                              {file.st_dev, file.st_ino}});
            if (zip)
                members(full);
        }
    }
};

} // namespace

SimpleListing simpleGroups(const SearchCriteria& criteria, const QStringList& unreadable)
{
    Walker walker{criteria, {}, {}};
    for (const SearchFolder& folder : criteria.folders)
        walker.folder(QDir::cleanPath(folder.path));

    // A key held by one file can never form a set, so such files are never read.
    QHash<QString, int> perKey;
    for (const File& file : walker.files)
        ++perKey[file.key];
    // set stays 0 until a second distinct file arrives. pending holds the first file and its hard
    // links until then.
    struct Group
    {
        int set = 0;
        QList<SimpleRow> pending; // the first file and its other names, until another file comes
        const File* first = nullptr;
    };
    QHash<QString, Group> groups;
    QList<SimpleRow> rows;
    int sets = 0;
    for (const File& file : walker.files) {
        const QString& key = file.key;
        if (perKey[key] < 2)
            continue;
        QString content;
        QString checksum;
        if (file.member) {
            // Under CRC hashing, a member whose stored CRC equals crcUnreadable is left out.
            if (criteria.hashing.crc && file.storedCrc == crcUnreadable)
                continue;
            checksum = formatCrc(file.storedCrc);
            content = u"crc "_s + checksum;
        } else {
            QFile in(file.path);
            // Under any hashing, a path listed in unreadable, or one that fails to open, is left
            // out. With no hashing the file is not read, so every file gets the same tag and
            // grouping is by key alone.
            if ((criteria.hashing.crc || criteria.hashing.md5) &&
                (unreadable.contains(file.path) || !in.open(QIODevice::ReadOnly)))
                continue;
            const QByteArray data = in.isOpen() ? in.readAll() : QByteArray();
            // The CRC-32 starts from all ones and is inverted at the end; it is 0 when CRC is off.
            const uint32_t crc =
                criteria.hashing.crc ? ~crc32Update(0xFFFFFFFF, data.constData(), size_t(data.size())) : 0;
            checksum = formatCrc(crc);
            content = u"crc "_s + checksum;
            // Under MD5 the tag holds the CRC and the MD5, so files must agree on both. The shown
            // checksum becomes the upper-case hex MD5. Members keep a "crc" tag, so they never
            // group with plain files.
            if (criteria.hashing.md5) {
                checksum =
                    QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toUpper());
                content = u"md5 "_s + formatCrc(crc) + checksum;
            }
        }
        // A file is protected when it lies strictly inside a protected search folder. The added
        // slash keeps a file under /ab from matching folder /a.
        const bool isProtected =
            std::any_of(criteria.folders.begin(), criteria.folders.end(), [&](const SearchFolder& f) {
                return f.isProtected && file.path.startsWith(QDir::cleanPath(f.path) + u'/');
            });
        // Equal keys with different content tags form separate groups.
        Group& group = groups[key + u'\n' + content];
        SimpleRow row{file.path, file.size, file.date, checksum, 0, 0, isProtected};
        // Hard links of the first file are no copies of it.
        if (group.set == 0 &&
            (!group.first || (!file.member && !group.first->member && group.first->inode == file.inode))) {
            if (!group.first)
                group.first = &file;
            group.pending.append(row);
            continue;
        }
        // The second distinct file numbers the set, and the pending rows are released first in
        // walk order. E.g. a file and its hard link become items 1 and 2, and the new file becomes
        // item 3.
        if (group.set == 0) {
            group.set = ++sets;
            for (SimpleRow& pending : group.pending) {
                pending.set = group.set;
                // The element's index in pending, plus one, is its item number.
                pending.item = int(&pending - group.pending.data()) + 1;
                rows.append(pending);
            }
        }
        row.set = group.set;
        // Each later file takes the next item number by counting the rows already in this set.
        row.item =
            int(std::count_if(rows.begin(), rows.end(), [&](const SimpleRow& r) { return r.set == group.set; })) + 1;
        rows.append(row);
    }
    // files counts every collected file and member, including those with a unique key and those
    // left out as unreadable.
    return {rows, qsizetype(walker.files.size())};
}
