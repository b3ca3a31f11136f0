#include "engine/Walk.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "engine/Candidates.h"
#include "engine/Filters.h"
#include "engine/FolderPrefetch.h"
#include "engine/SearchState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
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
// st: the folder's own stat, for who asks which folder it is.
FolderRead readFolder(const UniqueFd& open, std::set<std::pair<dev_t, ino_t>>& visited, std::vector<DirEntry>& entries,
                      QString& error, struct stat& st)
{
    if (::fstat(open.get(), &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second)
        return FolderRead::SeenBefore;
    // The listing gets its own descriptor: closedir closes it, the folder's stays open.
    UniqueFd listFd(::dup(open.get()));
    DIR* dir = listFd ? ::fdopendir(listFd.get()) : nullptr;
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return FolderRead::Failed;
    }
    listFd.release();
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

// What a file's name alone says: whether it can be a candidate, and whether it is an archive
// searched inside.
struct NameVerdict
{
    QString ext;
    bool isZip = false;
    bool archive = false;
    bool byName = false;
};

NameVerdict judgeName(const SearchCriteria& criteria, const QString& name, const QString& path, bool hidden)
{
    NameVerdict verdict;
    verdict.ext = justExtension(name).toLower();
    verdict.isZip = verdict.ext == u"zip"_s;
    verdict.archive = (verdict.isZip && criteria.zipArchives) || (criteria.selfExtracting && verdict.ext == u"exe"_s);
    // A ZIP file searched inside is no candidate itself.
    verdict.byName = !(verdict.isZip && criteria.zipArchives) &&
                     (criteria.masks.isEmpty() || criteria.masks.matches(name)) && (criteria.hiddenFiles || !hidden) &&
                     (!criteria.exclusions.masksOn() || !criteria.exclusions.isSkippedFile(path));
    return verdict;
}

// Whether the walk takes the stat of a file it meets, as scanFolder decides: not a regular file
// its name rules out.
bool statTaken(const SearchCriteria& criteria, const QString& path, const QByteArray& rawName)
{
    const bool hidden = rawName.startsWith('.');
    if ((hidden && !criteria.hiddenFiles) || !criteria.masks.isEmpty() || criteria.exclusions.masksOn() ||
        criteria.zipArchives || criteria.selfExtracting) {
        const NameVerdict verdict = judgeName(criteria, nameFromBytes(rawName), path, hidden);
        return verdict.byName || verdict.archive;
    }
    return true;
}

// The stat of an entry that is no folder by its type. While most files are read, a regular file
// the walk would hash is opened here (openForHashing) and its stat taken from the descriptor,
// which spares the hashing thread a second lookup by path. False when the entry leaves the walk:
// its stat failed (logged), or it is a link.
bool statEntry(SearchState& state, int folderFd, const DirEntry& entry, const QString& path, bool openForHashing,
               struct statx& st, OpenedFile& opened)
{
    constexpr unsigned fields =
        STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO | STATX_NLINK | STATX_BLOCKS;
    if (openForHashing) {
        opened.fd = openEntry(folderFd, entry.name.constData(), path);
        if (opened.fd && (::statx(opened.fd.get(), "", AT_EMPTY_PATH, fields, &st) != 0 || !S_ISREG(st.stx_mode)))
            opened.fd.reset();
    }
    if (!opened.fd && ::statx(folderFd, entry.name.constData(), AT_SYMLINK_NOFOLLOW, fields, &st) != 0) {
        state.logError(Text::tr("Fsiz 错误"),
                       path + u"  "_s + Text::tr("原因: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return !S_ISLNK(st.stx_mode);
}

// Whether the first byte of the open file is in memory, asked without waiting for the disk.
bool firstPageCached(int fd)
{
    char byte = 0;
    iovec io{&byte, 1};
    return ::preadv2(fd, &io, 1, 0, RWF_NOWAIT) >= 0;
}

// Threads that list folders ahead of the walk: they mostly wait for the disk, so more of them
// than cores keeps more reads in flight.
constexpr int prefetchThreads = 4;

} // namespace

// A folder that scanFolder has listed, as the steps of its scan need it.
struct Walk::FolderScan
{
    QString path; // with a trailing "/"
    const UniqueFd& fd;
    std::vector<DirEntry> entries;
    PathStore::Place place;
    bool isProtected;
    bool inPseudo;
    bool named = false; // files named one by one, not the whole folder
};

Walk::~Walk() = default;

Walk::Walk(SearchState& state, CandidateList& candidates) : m_state(state), m_candidates(candidates)
{
    m_pseudoMounts = pseudoMountPoints();
    for (const SearchFolder& folder : state.criteria.folders) {
        // Protecting files named one by one protects them, not the folder that holds them.
        if (!folder.isProtected || !folder.files.isEmpty())
            continue;
        struct stat st
        {
        };
        if (::stat(bytesOfName(folder.path).constData(), &st) == 0)
            m_protectedFolders.insert({st.st_dev, st.st_ino});
    }
}

void Walk::run()
{
    m_prefetch = std::make_unique<FolderPrefetch>(
        prefetchThreads,
        [this](const QString& path, const QByteArray& name, bool isFolder) { return wanted(path, name, isFolder); });
    // Files named one by one are no tree to warm ahead.
    QStringList roots;
    for (const SearchFolder& folder : m_state.criteria.folders)
        roots.push_back(folder.files.isEmpty() ? folder.path : QString());
    m_prefetch->addRoots(roots);
    // The prefetch stops with the walk: what it would warm now is no longer asked for.
    const auto stopPrefetch = qScopeGuard([this] { m_prefetch.reset(); });
    m_root = -1;
    for (const SearchFolder& folder : m_state.criteria.folders) {
        ++m_root;
        m_order.clear();
        if (m_state.aborted())
            break;
        m_state.progress(folder.path);
        if (!QFileInfo(folder.path).isDir()) {
            // The folder vanished since the criteria were checked: report it, search the others.
            m_state.warning(Text::tr("路径不存在: ") + folder.path);
            continue;
        }
        ++m_state.counts.folderCount;
        QString path = folder.path;
        if (!path.endsWith(u'/'))
            path += u'/';
        // A selected folder is opened by its path, a link followed: the user named it.
        UniqueFd dir(::open(bytesOfName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const int openError = dir ? 0 : errno;
        const bool pseudo = (dir && onPseudoFileSystem(dir.get())) || m_pseudoMounts.contains(QDir::cleanPath(path));
        if (!folder.files.isEmpty() && dir)
            scanNamedFiles(folder, path, std::move(dir), pseudo);
        else
            scanFolder(path, std::move(dir), openError, folder.isProtected || insideProtectedFolder(path), pseudo);
    }
}

// The named files of a folder, each taken once in the run: none when the folder was walked whole
// before, and none twice.
void Walk::scanNamedFiles(const SearchFolder& root, const QString& folder, UniqueFd open, bool inPseudo)
{
    struct stat self
    {
    };
    if (::fstat(open.get(), &self) != 0 || m_visited.count({self.st_dev, self.st_ino}))
        return;
    std::vector<DirEntry> entries;
    for (const QByteArray& name : root.files) {
        if (m_namedTaken.insert({self.st_dev, self.st_ino, name}).second)
            entries.push_back({name, DT_UNKNOWN});
    }
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    const bool isProtected =
        root.isProtected || m_protectedFolders.count({self.st_dev, self.st_ino}) || insideProtectedFolder(folder);
    const PathStore::Place place{uint64_t(self.st_dev), uint64_t(self.st_ino), int32_t(m_root)};
    scanEntries({folder, open, std::move(entries), place, isProtected, inPseudo, true});
}

bool Walk::wanted(const QString& path, const QByteArray& name, bool isFolder) const
{
    const SearchCriteria& criteria = m_state.criteria;
    if (!isFolder)
        return statTaken(criteria, path, name);
    return criteria.subfolders && (criteria.hiddenFolders || !name.startsWith('.')) &&
           !(criteria.exclusions.foldersOn() && criteria.exclusions.isSkippedFolder(path));
}

bool Walk::insideProtectedFolder(const QString& path) const
{
    // A selected folder below a protected one of the list: its walk never passes through the
    // protected folder itself, so the folders on its real path are asked.
    if (m_protectedFolders.empty())
        return false;
    QString folder = QFileInfo(path).canonicalFilePath();
    while (!folder.isEmpty()) {
        struct stat st
        {
        };
        if (::stat(bytesOfName(folder).constData(), &st) == 0 && m_protectedFolders.count({st.st_dev, st.st_ino}))
            return true;
        if (folder == u"/"_s)
            break;
        folder = QFileInfo(folder).path();
    }
    return false;
}

bool Walk::isSelfExtracting(const QString& path)
{
    switch (checkSfxArchive(path)) {
    case SfxCheck::Yes:
        m_state.logScanning(u"File archive"_s, path);
        return true;
    case SfxCheck::Unreadable:
        m_state.logScanning(Text::tr("ZIP/SFX 读取错误！"), path);
        return false;
    case SfxCheck::No:
        break;
    }
    return false;
}

void Walk::scanFolder(const QString& folderIn, UniqueFd open, int openError, bool isProtected, bool inPseudo)
{
    const SearchCriteria& criteria = m_state.criteria;
    if (criteria.exclusions.foldersOn() && criteria.exclusions.isSkippedFolder(folderIn)) {
        m_state.logScanning(Text::tr("跳过文件夹"), folderIn);
        return;
    }
    // Asked first: the label is made in the chosen language, once per folder otherwise.
    if (m_state.scanLogging())
        m_state.logScanning(Text::tr("文件夹扫描"), folderIn);

    QString folder = folderIn;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    std::vector<DirEntry> entries;
    QString error = QString::fromLocal8Bit(std::strerror(openError));
    struct stat self
    {
    };
    const FolderRead read = open ? readFolder(open, m_visited, entries, error, self) : FolderRead::Failed;
    if (read == FolderRead::Failed)
        m_state.logError(Text::tr("数据错误"), folder + u"   "_s + Text::tr("原因: ") + error);
    if (read != FolderRead::Ok)
        return;
    // Whether this folder and the last made the walk wait for the disk: then the prefetch works
    // ahead, and the files' reads are started early.
    const bool cold = FolderPrefetch::readFromDisk(m_blocksRead);
    m_coldFolder = cold;
    if (m_prefetch->walked(m_root, m_order, entries.size(), cold)) {
        std::vector<QByteArray> subfolders;
        for (const DirEntry& entry : entries) {
            if (entry.type == DT_DIR && wanted(folder + nameFromBytes(entry.name), entry.name, true))
                subfolders.push_back(entry.name);
        }
        m_prefetch->addSubfolders(m_root, m_order, folder, subfolders);
    }
    // A protected folder is known by what it is, not by the path that reached it: through a
    // link or a bind mount its files stay protected.
    if (m_protectedFolders.count({self.st_dev, self.st_ino}))
        isProtected = true;
    const PathStore::Place place{uint64_t(self.st_dev), uint64_t(self.st_ino), int32_t(m_root)};
    scanEntries({std::move(folder), open, std::move(entries), place, isProtected, inPseudo});
}

void Walk::scanEntries(const FolderScan& folder)
{
    const SearchCriteria& criteria = m_state.criteria;
    int counter = 0;
    for (const DirEntry& entry : folder.entries) {
        if (m_state.aborted())
            break;
        // Links met inside a walk are never followed and never candidates: a link is no copy.
        if (entry.type == DT_LNK)
            continue;
        if (!folder.named && !m_namedTaken.empty() &&
            m_namedTaken.count({dev_t(folder.place.device), ino_t(folder.place.inode), entry.name}))
            continue;
        // A name that is not valid UTF-8 is a real file too; its text keeps the raw bytes.
        const QString name = nameFromBytes(entry.name);
        const QString path = folder.path + name;
        if (++counter % 100 == 0)
            m_state.progress(QString());
        const bool hidden = name.startsWith(u'.');

        // The directory entry's type spares a stat of every folder, and of every regular file
        // its name alone rules out; the others need one for their size.
        bool isDir = entry.type == DT_DIR;
        const NameVerdict verdict = isDir ? NameVerdict() : judgeName(criteria, name, path, hidden);
        if (entry.type == DT_REG && !verdict.byName && !verdict.archive)
            continue;
        struct statx st
        {
        };
        OpenedFile opened;
        if (!isDir) {
            const bool openForHashing = entry.type == DT_REG && verdict.byName && !folder.inPseudo &&
                                        m_candidates.openInWalk() && criteria.hashing.crc;
            if (!statEntry(m_state, folder.fd.get(), entry, path, openForHashing, st, opened))
                continue;
            isDir = S_ISDIR(st.stx_mode);
        }
        if (isDir) {
            if ((hidden && !criteria.hiddenFolders) || !criteria.subfolders || folder.named)
                continue;
            enterSubfolder(folder, entry.name, path);
            continue;
        }
        // Devices, FIFOs and sockets are never opened, and nothing on a kernel pseudo file
        // system is read.
        if (!S_ISREG(st.stx_mode) || folder.inPseudo)
            continue;
        addFile(folder, path, st, opened, hidden, verdict.byName);
        opened.fd.reset();

        if (verdict.archive && (verdict.isZip || isSelfExtracting(path))) {
            scanArchive(path, folder.place, verdict.ext, folder.isProtected);
            m_state.progress(folder.path);
        }
    }
}

// Opened relative to its folder and never through a link, so a folder swapped for a link after
// the listing never leads the walk elsewhere; its file system type says whether it is a system
// folder, wherever it is mounted.
void Walk::enterSubfolder(const FolderScan& folder, const QByteArray& name, const QString& path)
{
    UniqueFd child(::openat(folder.fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const int childError = child ? 0 : errno;
    const bool pseudo = (child && onPseudoFileSystem(child.get())) || m_pseudoMounts.contains(path);
    if (pseudo && !m_state.criteria.systemFolders)
        return;
    m_state.progress(path);
    ++m_state.counts.folderCount;
    const qsizetype orderLength = m_order.size();
    m_order += name;
    m_order += '\0';
    scanFolder(path, std::move(child), childError, folder.isProtected, folder.inPseudo || pseudo);
    m_order.truncate(orderLength);
    m_state.progress(folder.path);
}

// A regular file: its facts from the one stat, the size and date bounds, and on to the candidates.
void Walk::addFile(const FolderScan& folder, const QString& path, const struct statx& st, OpenedFile& opened,
                   bool hidden, bool byName)
{
    const SearchCriteria& criteria = m_state.criteria;
    FileFactsOfWalk facts;
    facts.size = int64_t(st.stx_size);
    facts.onDisk = std::min<int64_t>(facts.size, int64_t(st.stx_blocks) * 512);
    facts.inode = st.stx_ino;
    facts.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    facts.links = st.stx_nlink;
    facts.mtimeNs = int64_t(st.stx_mtime.tv_sec) * 1000000000 + st.stx_mtime.tv_nsec;
    facts.ctimeNs = int64_t(st.stx_ctime.tv_sec) * 1000000000 + st.stx_ctime.tv_nsec;
    const int64_t size = facts.size;
    bool candidate = byName && size != 0;
    if (candidate && criteria.sizeFilter())
        candidate = size > 0 && criteria.minSize <= size && size <= criteria.maxSize;
    QDateTime date;
    bool dateRead = false;
    if (candidate && criteria.dateFilter()) {
        date = localTime(st);
        dateRead = true;
        candidate = criteria.inDateRange(date);
    }
    // The system test of a regular file has nothing left to find: on Linux only special
    // files carry it, and they never get here.
    if (!candidate)
        return;

    ++m_state.counts.fileCount;
    // The time stays a number: local time is made only when the key or a listed row needs it.
    if (!dateRead && (criteria.keys.date || criteria.keys.time))
        date = localTime(st);
    facts.attributes =
        uint16_t((hidden ? faHidden : 0) | ((st.stx_mode & S_IWUSR) ? 0 : faReadOnly) |
                 ((st.stx_attributes_mask & st.stx_attributes & STATX_ATTR_COMPRESSED) ? faCompressed : 0));
    opened.size = size;
    opened.mtimeSec = st.stx_mtime.tv_sec;
    opened.mtimeNsec = st.stx_mtime.tv_nsec;
    // On a cold cache the read starts now, while the walk goes on: the hashing thread then finds
    // the bytes in memory, and many reads are in flight at once. While the disk is not read every
    // 16th file is still looked at, so that files whose folders are cached but whose bytes are
    // not are found out. Only a file whose bytes are not in memory is advised: the advice costs a
    // read of the device even where they are, and the kernel counts it as read from the disk, which
    // would make the walk think itself cold. Larger files wait for their key's other files
    // before they are read at all.
    if (opened.fd && size > 0 && size < criteria.hashing.headDecisionMinSize &&
        (m_coldFolder || ++m_adviceProbe % 16 == 0) && !firstPageCached(opened.fd.get()))
        ::posix_fadvise(opened.fd.get(), 0, size, POSIX_FADV_WILLNEED);
    m_candidates.add(path, folder.place, facts,
                     criteria.keys.sizeOnly() ? QString() : matchKey(path, size, date, criteria.keys),
                     folder.isProtected, 0, 0, std::move(opened));
}
