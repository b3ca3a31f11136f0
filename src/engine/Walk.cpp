#include "common/FileFacts.h"
#include "common/Formats.h"
#include "engine/Checksums.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct DirEntry
{
    QByteArray name;
    unsigned char type;
};

enum class FolderRead
{
    Ok,
    Failed,
    SeenBefore
};

// An open directory: its descriptor stays open while its entries are handled, so each entry is
// looked up relative to it instead of walking the whole path again.
struct OpenFolder
{
    int fd = -1;
    ~OpenFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The entries of a folder in ascending byte order of their names, so every run walks the same
// order. Each directory is read once per run (device and inode), so overlapping selected
// folders never list a file twice.
FolderRead readFolder(const QByteArray& folder, std::set<std::pair<dev_t, ino_t>>& visited,
                      std::vector<DirEntry>& entries, QString& error, OpenFolder& open)
{
    open.fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (open.fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return FolderRead::Failed;
    }
    struct stat st
    {
    };
    if (::fstat(open.fd, &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second)
        return FolderRead::SeenBefore;
    const int listFd = ::dup(open.fd);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        if (listFd >= 0)
            ::close(listFd);
        return FolderRead::Failed;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        entries.push_back({QByteArray(entry->d_name), entry->d_type});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return FolderRead::Ok;
}

qint64 modifiedMs(const struct statx& st)
{
    return int64_t(st.stx_mtime.tv_sec) * 1000 + st.stx_mtime.tv_nsec / 1000000;
}

QDateTime localTime(const struct statx& st)
{
    // Local time, the clock ZIP member dates use, so a file and its zipped copy compare equal.
    return QDateTime::fromMSecsSinceEpoch(modifiedMs(st), Qt::LocalTime);
}

} // namespace

bool SearchEngine::Impl::underProtectedFolder(const QString& path) const
{
    for (const QString& root : m_protectedRoots) {
        if (path.startsWith(root))
            return true;
    }
    return false;
}

void SearchEngine::Impl::showScanProgress(const QString& text)
{
    m_observer.progress(m_run, text);
    // The status line is another thread's window: ten updates a second are all a person reads.
    if (m_statusShown.isValid() && m_statusShown.elapsed() < 100)
        return;
    m_statusShown.start();
    setStatusAction(u"正在搜索文件夹"_s);
    if (!text.isEmpty()) {
        if (m_options.CB_showfolders)
            setStatusText(text);
        else
            setStatusText(QString::number(m_run.folderCount) + u' ');
    }
}

void SearchEngine::Impl::scanFolder(const QString& folderIn, bool recursion, bool isProtected, bool inPseudo)
{
    if (m_exclusions.foldersOn() && m_exclusions.isSkippedFolder(folderIn)) {
        logScanning(u"跳过文件夹"_s, folderIn);
        return;
    }
    setStatusAction(u"正在搜索文件夹"_s);
    logScanning(u"文件夹扫描"_s, folderIn);

    QString folder = folderIn;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QByteArray nativeFolder = QFile::encodeName(folder);
    std::vector<DirEntry> entries;
    QString error;
    OpenFolder open;
    const FolderRead read = readFolder(nativeFolder, m_visited, entries, error, open);
    if (read == FolderRead::Failed)
        logDebug(u"数据错误"_s, folder + u"   "_s + u"原因: "_s + error);
    if (read != FolderRead::Ok)
        return;

    int counter = 0;
    for (const DirEntry& entry : entries) {
        if (aborted())
            break;
        // Links met inside a walk are never followed and never candidates: a link is no copy.
        if (entry.type == DT_LNK)
            continue;
        if (!entry.name.isValidUtf8()) {
            // A name that is not valid UTF-8 cannot round-trip through text.
            logDebug(u"数据错误"_s,
                     folder + QString::fromUtf8(entry.name) + u"   "_s + u"原因: 文件名不是有效的 UTF-8"_s);
            continue;
        }
        const QString name = QString::fromUtf8(entry.name);
        const QString path = folder + name;
        if (++counter % 100 == 0)
            showScanProgress(QString());
        const bool hidden = name.startsWith(u'.');

        // The directory entry's type spares a stat of every folder, and of every regular file
        // its name alone rules out; the others need one for their size.
        bool isDir = entry.type == DT_DIR;
        const QString ext = isDir ? QString() : justExtension(name).toLower();
        const bool isZip = ext == u"zip"_s;
        const bool archive = (isZip && m_options.CB_zips) || (m_options.CB_selfextract && ext == u"exe"_s);
        // A ZIP file searched inside is no candidate itself.
        const bool byName = !isDir && !(isZip && m_options.CB_zips) && (!m_run.maskFilter || m_masks.matches(name)) &&
                            (m_run.includeHidden || !hidden) &&
                            (!m_exclusions.masksOn() || !m_exclusions.isSkippedFile(path));
        if (entry.type == DT_REG && !byName && !archive)
            continue;
        struct statx st
        {
        };
        OpenedFile opened;
        if (!isDir) {
            constexpr unsigned fields = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BLOCKS;
            // While most files are read, opening one here and taking its stat from the
            // descriptor spares the hashing thread a second lookup by path.
            if (entry.type == DT_REG && byName && !inPseudo && m_collecting && m_openInWalk && m_options.CB_checkcrc) {
                opened.fd = openEntry(open.fd, entry.name.constData(), path);
                if (opened.fd >= 0 &&
                    (::statx(opened.fd, "", AT_EMPTY_PATH, fields, &st) != 0 || !S_ISREG(st.stx_mode))) {
                    ::close(opened.fd);
                    opened.fd = -1;
                }
            }
            if (opened.fd < 0 && ::statx(open.fd, entry.name.constData(), AT_SYMLINK_NOFOLLOW, fields, &st) != 0) {
                logDebug(u"Fsiz 错误"_s, path + u"  "_s + u"原因: "_s + QString::fromLocal8Bit(std::strerror(errno)));
                continue;
            }
            if (S_ISLNK(st.stx_mode))
                continue;
            isDir = S_ISDIR(st.stx_mode);
        }

        if (isDir) {
            if (hidden && !m_options.CB_hidfolders)
                continue;
            const bool pseudo = m_pseudoMounts.contains(path);
            if (pseudo && !m_options.CB_sysfolders)
                continue;
            if (recursion) {
                showScanProgress(path);
                ++m_run.folderCount;
                scanFolder(path, recursion, isProtected, inPseudo || pseudo);
                showScanProgress(folder);
            }
            continue;
        }
        // Devices, FIFOs and sockets are never opened, and nothing on a kernel pseudo file
        // system is read.
        if (!S_ISREG(st.stx_mode) || inPseudo)
            continue;

        FileFactsOfWalk facts;
        facts.size = int64_t(st.stx_size);
        facts.onDisk = std::min<int64_t>(facts.size, int64_t(st.stx_blocks) * 512);
        const int64_t size = facts.size;
        bool candidate = byName && size != 0;
        if (candidate && m_run.sizeFilter)
            candidate = size > 0 && m_run.minSize <= size && size <= m_run.maxSize;
        QDateTime date;
        bool dateRead = false;
        if (candidate && m_run.dateFilter) {
            date = localTime(st);
            dateRead = true;
            candidate = (!m_run.minDate.isValid() || m_run.minDate <= date) && date <= m_run.maxDate;
        }
        // The system test of a regular file has nothing left to find: on Linux only special
        // files carry it, and they never get here.

        if (candidate) {
            ++m_run.fileCount;
            // The fast path keeps the time as a number: local time is made only when the key
            // or a listed row needs it.
            if (!dateRead && (!m_collecting || m_options.CB_date || m_options.CB_time))
                date = localTime(st);
            facts.attributes =
                uint16_t((hidden ? faHidden : 0) | ((st.stx_mode & S_IWUSR) ? 0 : faReadOnly) |
                         ((st.stx_attributes_mask & st.stx_attributes & STATX_ATTR_COMPRESSED) ? faCompressed : 0));
            const bool protectedFile = isProtected || underProtectedFolder(path);
            if (m_collecting) {
                opened.size = size;
                opened.mtimeSec = st.stx_mtime.tv_sec;
                opened.mtimeNsec = st.stx_mtime.tv_nsec;
                collect(path, facts, modifiedMs(st), m_sizeOnlyKey ? QString() : matchKey(path, size, date, m_options),
                        protectedFile, false, 0, opened);
                opened.fd = -1;
            } else {
                detectDuplicate(path, facts, date, matchKey(path, size, date, m_options), protectedFile);
            }
        }
        if (opened.fd >= 0)
            ::close(opened.fd);

        if (archive && (isZip || isSfxArchive(path))) {
            scanArchive(path, ext, isProtected || underProtectedFolder(path));
            showScanProgress(folder);
        }
    }
}
