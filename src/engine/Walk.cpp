#include "FileFacts.h"
#include "Formats.h"
#include "Log.h"
#include "SearchEngineImpl.h"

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

// The entries of a folder in ascending byte order of their names, so every run walks the same
// order. Each directory is read once per run (device and inode), so overlapping selected
// folders never list a file twice.
FolderRead readFolder(const QByteArray& folder, std::set<std::pair<dev_t, ino_t>>& visited,
                      std::vector<DirEntry>& entries, QString& error)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return FolderRead::Failed;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second) {
        ::close(fd);
        return FolderRead::SeenBefore;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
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

QDateTime localTime(const struct stat& st)
{
    // Local time, the clock ZIP member dates use, so a file and its zipped copy compare equal.
    return QDateTime::fromMSecsSinceEpoch(int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000,
                                          Qt::LocalTime);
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

void SearchEngine::Impl::Show_scan_progress(const QString& text)
{
    m_observer.progress(m_run, text);
    // The status line is another thread's window: ten updates a second are all a person reads.
    if (m_statusShown.isValid() && m_statusShown.elapsed() < 100)
        return;
    m_statusShown.start();
    Set_status_action(u"正在搜索文件夹"_s);
    if (!text.isEmpty()) {
        if (m_options.CB_showfolders)
            Set_status_text(text);
        else
            Set_status_text(QString::number(m_run.Folder_count) + u' ');
    }
}

void SearchEngine::Impl::Scan_folder(const QString& folderIn, bool recursion, bool isProtected, bool inPseudo)
{
    if (m_exclusions.foldersOn() && m_exclusions.Is_skipped_folder(folderIn)) {
        Log_scanning(u"跳过文件夹"_s, folderIn);
        return;
    }
    Set_status_action(u"正在搜索文件夹"_s);
    Log_scanning(u"文件夹扫描"_s, folderIn);

    QString folder = folderIn;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QByteArray nativeFolder = QFile::encodeName(folder);
    std::vector<DirEntry> entries;
    QString error;
    const FolderRead read = readFolder(nativeFolder, m_visited, entries, error);
    if (read == FolderRead::Failed)
        Log_debug(u"数据错误"_s, folder + u"   "_s + u"原因: "_s + error);
    if (read != FolderRead::Ok)
        return;

    int counter = 0;
    for (const DirEntry& entry : entries) {
        if (aborted())
            break;
        const QString name = QString::fromUtf8(entry.name);
        if (name.toUtf8() != entry.name) {
            // A name that is not valid UTF-8 cannot round-trip through text.
            Log_debug(u"数据错误"_s, folder + name + u"   "_s + u"原因: 文件名不是有效的 UTF-8"_s);
            continue;
        }
        const QString path = folder + name;
        if (++counter % 100 == 0)
            Show_scan_progress(QString());

        const QByteArray nativePath = nativeFolder + entry.name;
        struct stat st
        {
        };
        if (::lstat(nativePath.constData(), &st) != 0) {
            Log_debug(u"Fsiz 错误"_s, path + u"  "_s + u"原因: "_s + QString::fromLocal8Bit(std::strerror(errno)));
            continue;
        }
        // Links met inside a walk are never followed and never candidates: a link is no copy.
        if (S_ISLNK(st.st_mode))
            continue;
        const bool hidden = name.startsWith(u'.');
        const QString ext = Just_extension(path).toLower();

        if (S_ISDIR(st.st_mode)) {
            if (hidden && !m_options.CB_hidfolders)
                continue;
            const bool pseudo = Is_pseudo_mount_point(path);
            if (pseudo && !m_options.CB_sysfolders)
                continue;
            if (recursion) {
                Show_scan_progress(path);
                ++m_run.Folder_count;
                Scan_folder(path, recursion, isProtected, inPseudo || pseudo);
                Show_scan_progress(folder);
            }
            continue;
        }
        // Devices, FIFOs and sockets are never opened, and nothing on a kernel pseudo file
        // system is read.
        if (!S_ISREG(st.st_mode) || inPseudo)
            continue;

        const int64_t size = st.st_size;
        const bool isZip = ext == u"zip"_s;
        bool candidate = size != 0;
        if (candidate && isZip && m_options.CB_zips)
            candidate = false;
        if (candidate && m_run.Size_filter)
            candidate = size > 0 && m_run.Min_size <= size && size <= m_run.Max_size;
        QDateTime date;
        bool dateRead = false;
        if (candidate && m_run.Date_filter) {
            date = localTime(st);
            dateRead = true;
            candidate = (!m_run.Min_date.isValid() || m_run.Min_date <= date) && date <= m_run.Max_date;
        }
        if (candidate && m_run.Mask_filter)
            candidate = m_masks.matches(name);
        if (candidate && !m_run.Include_hidden)
            candidate = !hidden;
        // The system test of a regular file has nothing left to find: on Linux only special
        // files carry it, and they never get here.
        if (candidate && m_exclusions.masksOn())
            candidate = !m_exclusions.Is_skipped_file(path);

        if (candidate) {
            ++m_run.File_count;
            if (!dateRead)
                date = localTime(st);
            const bool protectedFile = isProtected || underProtectedFolder(path);
            Detect_duplicate(path, size, date, Match_key(path, size, date, m_options), protectedFile);
        }

        if ((isZip && m_options.CB_zips) || (m_options.CB_selfextract && ext == u"exe"_s && Is_sfx_archive(path))) {
            Scan_archive(path, ext, isProtected || underProtectedFolder(path));
            Show_scan_progress(folder);
        }
    }
}
