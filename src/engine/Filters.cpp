/*
 * Splits paths into name, extension and folder parts, builds the text under which files are
 * compared, holds compiled mask lists for skipping folders and files, and checks files on disk for
 * a trailing ZIP directory and for their allocated size. matchKey joins the parts the keys ask for
 * with keySeparator, taking date and time together from dateText, whose per-thread caches reuse
 * the locale's text for repeated days and seconds. Exclusions keeps each folder entry beside its
 * compiled mask at the same index, so one pass tests both.
 */
#include "engine/Filters.h"
#include "common/FileName.h"

#include "common/FileFacts.h"
#include "common/UniqueFd.h"
#include "engine/SearchCriteria.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString justExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot at 1 comes before the
    // slash at 3, so there is no extension.
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return QString();
    return path.mid(dot + 1);
}

QString justName(const QString& path)
{
    QString name = fileNamePart(path);
    // A name that starts with its only dot, such as ".bashrc", truncates to empty.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString folderPart(const QString& path)
{
    // With no slash lastIndexOf gives -1 and left(0) is empty; "a/b/c" gives "a/b/".
    return path.left(path.lastIndexOf(u'/') + 1);
}

namespace {

// A time format without its zone ("t" outside quotes): every time shown is local.
QString withoutZone(const QString& format)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // A quote toggles literal text, so a "t" between quotes is kept.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    // Collapses the spaces left where the zone letter stood.
    return kept.simplified();
}

} // namespace

QString dateText(const QDateTime& date)
{
    if (!date.isValid())
        return QString();
    // The default locale: the system's, unless the window chose another for a C/POSIX system.
    static const QLocale locale;
    static const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // The time to the second, without the zone the long format names (all times are local).
    static const QString timeFormat = withoutZone(locale.timeFormat(QLocale::LongFormat));
    // Formatting through the locale costs microseconds, and a cache key needs this text for
    // every file: files of one day, or of one second, share their parts.
    thread_local QHash<qint64, QString> days;
    thread_local QHash<int, QString> times;
    // Dropping the milliseconds lets every time within one second share one cache entry.
    const QDateTime whole = date.addMSecs(-date.time().msec());
    const QDate day = whole.date();
    const QTime time = whole.time();
    auto dayText = days.constFind(day.toJulianDay());
    if (dayText == days.cend()) {
        // Clearing the whole cache when it reaches its limit bounds memory; the entries are
        // rebuilt on demand.
        if (days.size() >= 4096)
            days.clear();
        dayText = days.insert(day.toJulianDay(), locale.toString(day, dateFormat));
    }
    // A time of exactly midnight shows the date alone.
    if (time == QTime(0, 0))
        return *dayText;
    const int timeKey = time.msecsSinceStartOfDay();
    auto timeText = times.constFind(timeKey);
    if (timeText == times.cend()) {
        if (times.size() >= 16384)
            times.clear();
        timeText = times.insert(timeKey, locale.toString(time, timeFormat));
    }
    return *dayText + u' ' + *timeText;
}

QString matchKey(const QString& path, int64_t size, const QDateTime& date, const MatchKeys& keys)
{
    QString key;
    if (keys.size)
        key = QString::number(size);
    if (keys.name && keys.type) {
        key += keySeparator + fileNamePart(path);
    } else {
        if (keys.name)
            key += keySeparator + justName(path);
        if (keys.type) {
            const QString extension = justExtension(path);
            key += keySeparator + (extension.isEmpty() ? QString() : u'.' + extension);
        }
    }
    if (keys.date && keys.time) {
        key += keySeparator + dateText(date);
    } else if (keys.date) {
        // Date alone or time alone is formatted through the system locale each call, without
        // dateText's caches.
        static const QString dateFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
        key += keySeparator + QLocale::system().toString(date.date(), dateFormat);
    } else if (keys.time) {
        static const QString timeFormat = QLocale::system().timeFormat(QLocale::LongFormat);
        const QTime time = date.time();
        // Rebuilding the time from hours, minutes and seconds drops the milliseconds.
        key += keySeparator + QLocale::system().toString(QTime(time.hour(), time.minute(), time.second()), timeFormat);
    }
    return key;
}

MaskList::MaskList(const QStringList& masks)
{
    for (const QString& mask : masks)
        m_masks.append(FileMask(mask));
}

bool MaskList::matches(const QString& name) const
{
    for (const FileMask& mask : m_masks) {
        if (mask.matches(name))
            return true;
    }
    return false;
}

Exclusions::Exclusions(const QStringList& folders, const QStringList& fileMasks)
    : m_folders(folders), m_fileMasks(fileMasks)
{
    for (const QString& folder : folders)
        m_folderMasks.append(FileMask(folder));
}

bool Exclusions::isSkippedFolder(const QString& folder) const
{
    // m_folderMasks[i] is compiled from m_folders[i], appended in the same order by the
    // constructor.
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        // On Linux two folders that differ in letter case are two folders.
        if (folder == m_folders[i] || m_folderMasks[i].matches(folder))
            return true;
    }
    return false;
}

bool Exclusions::isSkippedFile(const QString& path) const
{
    return m_fileMasks.matches(fileNamePart(path));
}

SfxCheck checkSfxArchive(const QString& path)
{
    const QByteArray native = bytesOfName(path);
    struct stat st
    {
    };
    // A missing path, or anything but a regular file, counts as No.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return SfxCheck::No;
    const UniqueFd fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // A file shorter than 10240 bytes reports Unreadable, since the tail read below needs that
    // many bytes.
    if (!fd || st.st_size < 10240)
        return SfxCheck::Unreadable;
    QByteArray tail(10240, Qt::Uninitialized);
    const ssize_t n = ::pread(fd.get(), tail.data(), 10240, st.st_size - 10240);
    // A failed read keeps nothing and a short one keeps only what was read, so the search sees no
    // uninitialized bytes.
    tail.resize(n > 0 ? n : 0);
    return tail.contains(QByteArrayView("PK\x05\x06", 4)) ? SfxCheck::Yes : SfxCheck::No;
}

uint64_t diskSize(const QString& path)
{
    struct stat st
    {
    };
    // lstat measures a link itself, not its target; any failure reports 0.
    if (::lstat(bytesOfName(path).constData(), &st) != 0)
        return 0;
    // Blocks are counted in 512-byte units: a 10000-byte file in 8 blocks reports 4096, while a
    // file with slack in its last block is capped at its size.
    return std::min<uint64_t>(uint64_t(st.st_size), uint64_t(st.st_blocks) * 512);
}

