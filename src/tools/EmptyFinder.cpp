#include "tools/EmptyFinder.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "engine/Filters.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Listed
{
    QByteArray name;
    unsigned char type;
};

// The entries of an open folder in byte order of their names; false when it cannot be read.
bool listFolder(int fd, std::vector<Listed>& entries)
{
    UniqueFd listFd(::dup(fd));
    DIR* dir = listFd ? ::fdopendir(listFd.get()) : nullptr;
    if (!dir)
        return false;
    listFd.release();
    // The copy shares its position with the folder's own descriptor, which may have been read
    // before.
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries.push_back({QByteArray(entry->d_name), entry->d_type});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return true;
}

ResultRow rowOf(const QString& full, const struct stat& st, bool folder, bool hidden)
{
    ResultRow row;
    row.memberNumber = 1;
    row.fullPath = full;
    if (folder) {
        row.path = full;
        row.type = u"[folder]"_s;
    } else {
        const qsizetype slash = full.lastIndexOf(u'/');
        row.path = full.left(slash + 1);
        row.file = full.mid(slash + 1);
        row.type = justExtension(row.file).toLower();
    }
    row.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    row.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    row.date = QDateTime::fromMSecsSinceEpoch(row.mtimeNs / 1000000, Qt::LocalTime);
    row.device = st.st_dev;
    row.inode = st.st_ino;
    row.links = uint32_t(st.st_nlink);
    row.attributes = formatAttributes(uint16_t((hidden ? faHidden : 0) | ((st.st_mode & S_IWUSR) ? 0 : faReadOnly)));
    return row;
}

} // namespace

EmptyFinder::EmptyFinder(const EmptySearch& search, const std::atomic<bool>& abort) : m_search(search), m_abort(abort)
{}

EmptyCounts EmptyFinder::run(const std::function<void(const ResultRow&)>& found,
                             const std::function<void(const QString&, const EmptyCounts&)>& folder)
{
    m_counts = EmptyCounts();
    m_visited.clear();
    m_found = found;
    m_folder = folder;
    QString start = m_search.start;
    if (start.size() > 1 && start.endsWith(u'/'))
        start.chop(1);
    // The start folder is opened by its name, a link followed: the person named it.
    UniqueFd fd(::open(bytesOfName(start).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return m_counts;
    ++m_counts.folders;
    if (m_folder)
        m_folder(start, m_counts);
    walk(start, fd.get(), onPseudoFileSystem(fd.get()));
    return m_counts;
}

void EmptyFinder::placeIn(ResultRow& row, const struct stat& folder) const
{
    row.folderDevice = folder.st_dev;
    row.folderInode = folder.st_ino;
    row.root = m_search.start;
}

void EmptyFinder::walk(const QString& folder, int fd, bool pseudo)
{
    if (m_search.skipFolders.contains(folder)) {
        if (logScanning)
            logScanning(Text::tr("跳过文件夹"), folder);
        return;
    }
    if (logScanning)
        logScanning(Text::tr("文件夹扫描"), folder);
    struct stat self
    {
    };
    std::vector<Listed> entries;
    if (::fstat(fd, &self) == 0 && m_visited.insert({self.st_dev, self.st_ino}).second && listFolder(fd, entries)) {
        const QString prefix = folder == u"/"_s ? folder : folder + u'/';
        for (const Listed& entry : entries) {
            if (m_abort.load())
                break;
            if (entry.type == DT_LNK)
                continue; // a link is never followed, and is no empty item of its own
            struct stat st
            {
            };
            if (::fstatat(fd, entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const QString name = nameFromBytes(entry.name);
            const QString full = prefix + name;
            const bool hidden = name.startsWith(u'.');
            const bool isFolder = S_ISDIR(st.st_mode);
            if (hidden && (!m_search.hiddenFiles || (isFolder && !m_search.hiddenFolders)))
                continue;
            if (isFolder) {
                UniqueFd child(::openat(fd, entry.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!child)
                    continue;
                const bool childPseudo = pseudo || onPseudoFileSystem(child.get());
                if (childPseudo && !m_search.systemFolders)
                    continue;
                std::vector<Listed> inside;
                if (m_search.folders && listFolder(child.get(), inside) && inside.empty()) {
                    ResultRow row = rowOf(full, st, true, hidden);
                    placeIn(row, self);
                    row.set = int(++m_counts.found);
                    m_found(row);
                }
                ++m_counts.folders;
                if (m_folder)
                    m_folder(full, m_counts);
                walk(full, child.get(), childPseudo);
                continue;
            }
            // Devices, pipes and sockets are no files to list, let alone to delete; nothing
            // on a pseudo file system is either.
            if (!S_ISREG(st.st_mode) || pseudo)
                continue;
            if (m_search.files && st.st_size == 0) {
                ResultRow row = rowOf(full, st, false, hidden);
                placeIn(row, self);
                row.set = int(++m_counts.found);
                m_found(row);
            }
        }
    }
}
