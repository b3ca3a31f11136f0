#include "results/FileRemoval.h"
#include "results/RemovalParts.h"

#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace RemovalParts;

// One volume's Trash: its "files" and "info" folders, held open.
struct TrashFolders::Can
{
    dev_t device = 0;
    UniqueFd files;
    UniqueFd info;
    QByteArray top; // a volume's Trash: its top folder with "/", which records' paths are relative to
};

TrashFolders::TrashFolders() = default;
TrashFolders::~TrashFolders() = default;

const TrashFolders::Can* TrashFolders::canOf(dev_t device) const
{
    for (const std::unique_ptr<Can>& can : m_cans) {
        if (can->device == device)
            return can.get();
    }
    return nullptr;
}

namespace {

// The user's folder uid in a folder of trashes, made when missing; nothing unless it is a folder
// the user owns on device.
UniqueFd ownTrashIn(int parent, const QByteArray& name, dev_t device)
{
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return UniqueFd();
    UniqueFd trash(::openat(parent, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    // Never a folder someone else put there: the Trash must be the user's own.
    if (!trash || ::fstat(trash.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        st.st_dev != device)
        return UniqueFd();
    return trash;
}

// The Trash of the volume whose top folder is open as top: "$topdir/.Trash/$uid" when the
// administrator made "$topdir/.Trash" for everyone (a folder with the sticky bit, no link),
// else "$topdir/.Trash-$uid".
UniqueFd volumeTrash(int top, dev_t device)
{
    const QByteArray uid = QByteArray::number(::getuid());
    struct stat shared
    {
    };
    if (::fstatat(top, ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) && shared.st_dev == device) {
        const UniqueFd sharedFolder(::openat(top, ".Trash", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sharedFolder) {
            if (UniqueFd trash = ownTrashIn(sharedFolder.get(), uid, device))
                return trash;
        }
    }
    return ownTrashIn(top, ".Trash-" + uid, device);
}

} // namespace

const TrashFolders::Can* TrashFolders::canFor(const QString& path, dev_t device, QString& error)
{
    if (const Can* can = canOf(device))
        return can;
    // The user's own Trash when it lies on the file's volume, else the volume's; each is
    // resolved once, as the user's own paths name it.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = data + u"/Trash"_s;
    QDir().mkpath(data);
    for (const QString& sub : {home, home + u"/files"_s, home + u"/info"_s})
        ::mkdir(QFile::encodeName(sub).constData(), 0700);
    UniqueFd trash = openFolder(QFile::encodeName(home));
    struct stat st
    {
    };
    QByteArray volume;
    if (!(trash && ::fstat(trash.get(), &st) == 0 && st.st_dev == device)) {
        // The volume's top folder: the last folder up the path on the same device.
        QString top = folderOf(path);
        for (;;) {
            const QString up = folderOf(top);
            if (up == top || ::stat(bytesOfName(up).constData(), &st) != 0 || st.st_dev != device)
                break;
            top = up;
        }
        volume = bytesOfName(top == u"/"_s ? top : top + u'/');
        const UniqueFd topFolder = openFolder(volume);
        trash = topFolder ? volumeTrash(topFolder.get(), device) : UniqueFd();
        if (!trash) {
            error = Text::tr("这个卷上没有回收站");
            return nullptr;
        }
    }
    auto can = std::make_unique<Can>();
    can->device = device;
    can->top = volume;
    for (const char* sub : {"files", "info"}) {
        if (::mkdirat(trash.get(), sub, 0700) != 0 && errno != EEXIST)
            break;
        UniqueFd fd(::openat(trash.get(), sub, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::getuid() || st.st_dev != device)
            break;
        (std::strcmp(sub, "files") == 0 ? can->files : can->info) = std::move(fd);
    }
    if (!can->files || !can->info) {
        error = Text::tr("这个卷上没有回收站");
        return nullptr;
    }
    m_cans.push_back(std::move(can));
    return m_cans.back().get();
}

// Claims a free name in the can by writing its record, then place() puts the file under it (0,
// or an errno; EEXIST tries the next name). settle, asked right before, may end it with its
// outcome. Gives the name taken, empty when settle ended it well.
Result<QByteArray> TrashFolders::putInCan(const Can& can, const QByteArray& name, const QString& path,
                                          const std::function<std::optional<Result<void>>()>& settle,
                                          const std::function<int(const QByteArray&)>& place)
{
    using R = Result<QByteArray>;
    const QByteArray absolute = bytesOfName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // A volume's Trash records the path from the volume's top, so it still restores when the
    // volume is mounted elsewhere.
    const QByteArray recorded =
        !can.top.isEmpty() && absolute.startsWith(can.top) ? absolute.mid(can.top.size()) : absolute;
    const QByteArray record = "[Trash Info]\nPath=" + recorded.toPercentEncoding("/") + "\nDeletionDate=" +
                              QDateTime::currentDateTime().toString(u"yyyy-MM-ddThh:mm:ss"_s).toLatin1() + "\n";
    for (int k = 1; k < 10000; ++k) {
        const QByteArray trashName = numberedName(name, k);
        const QByteArray infoName = trashName + ".trashinfo";
        // The record claims the name first: two programs trashing at once never share one.
        UniqueFd infoFile(
            ::openat(can.info.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!infoFile && errno == EEXIST)
            continue;
        if (!infoFile)
            return R::failure(errnoText(errno));
        const auto dropRecord = [&] { ::unlinkat(can.info.get(), infoName.constData(), 0); };
        if (!writeFully(infoFile.get(), record.constData(), size_t(record.size())) ||
            ::close(infoFile.release()) != 0) {
            const int writeError = errno;
            dropRecord();
            return R::failure(errnoText(writeError));
        }
        if (const std::optional<Result<void>> settled = settle()) {
            dropRecord();
            return *settled ? R(QByteArray()) : R::failure(settled->error());
        }
        runHook();
        const int placeError = place(trashName);
        if (placeError == 0)
            return trashName;
        dropRecord();
        if (placeError != EEXIST)
            return R::failure(errnoText(placeError));
    }
    return R::failure(errnoText(EEXIST));
}

Result<void> TrashFolders::trash(const HeldFile& file)
{
    // Not QFile::moveToTrash: where the data folder does not exist yet, Qt 6.4 reports success
    // after moving the file into "files" under the working folder. The steps here create the
    // Trash as the freedesktop rules say, take raw names and long paths, and never replace.
    if (const std::optional<Result<void>> settled = settledBefore(file))
        return *settled;
    QString error;
    const Can* can = canFor(file.path(), dev_t(file.file().device), error);
    if (!can)
        return Result<void>::failure(error);
    const Result<QByteArray> trashed = putInCan(
        *can, file.name(), file.path(), [&] { return settledBefore(file); },
        [&](const QByteArray& trashName) {
            return ::renameat2(file.folder(), file.name().constData(), can->files.get(), trashName.constData(),
                               RENAME_NOREPLACE) == 0
                       ? 0
                       : errno;
        });
    return trashed ? Result<void>() : Result<void>::failure(trashed.error());
}

namespace {

// What stands at name in folder, when it is a file isSame accepts.
std::optional<struct stat> acceptedAt(int folder, const QByteArray& name,
                                      const std::function<bool(const struct stat&)>& isSame)
{
    struct stat st
    {
    };
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !isSame(st))
        return std::nullopt;
    return st;
}

QString changedSinceText()
{
    return Text::tr("此文件已被修改");
}

} // namespace

Result<void> TrashFolders::trashAt(int folder, const QByteArray& name, const QString& path,
                                   const std::function<bool(const struct stat&)>& isSame)
{
    const std::optional<struct stat> st = acceptedAt(folder, name, isSame);
    if (!st)
        return Result<void>::failure(changedSinceText());
    QString error;
    const Can* can = canFor(path, st->st_dev, error);
    if (!can)
        return Result<void>::failure(error);
    const Result<QByteArray> trashed = putInCan(
        *can, name, path,
        [&]() -> std::optional<Result<void>> {
            if (!acceptedAt(folder, name, isSame))
                return Result<void>::failure(changedSinceText());
            return std::nullopt;
        },
        [&](const QByteArray& trashName) {
            return ::renameat2(folder, name.constData(), can->files.get(), trashName.constData(), RENAME_NOREPLACE) == 0
                       ? 0
                       : errno;
        });
    return trashed ? Result<void>() : Result<void>::failure(trashed.error());
}

Result<TrashEntry> TrashFolders::linkIntoTrash(int folder, const QByteArray& name, const QString& path,
                                               const std::function<bool(const struct stat&)>& isSame)
{
    using R = Result<TrashEntry>;
    const std::optional<struct stat> st = acceptedAt(folder, name, isSame);
    if (!st)
        return R::failure(changedSinceText());
    QString error;
    const Can* can = canFor(path, st->st_dev, error);
    if (!can)
        return R::failure(error);
    const Result<QByteArray> linked = putInCan(
        *can, name, path, [] { return std::optional<Result<void>>(); },
        [&](const QByteArray& trashName) {
            return ::linkat(folder, name.constData(), can->files.get(), trashName.constData(), 0) == 0 ? 0 : errno;
        });
    if (!linked)
        return R::failure(linked.error());
    const TrashEntry entry{st->st_dev, *linked};
    // The second name is the file meant only if the name still held it when the link was made.
    if (!acceptedAt(can->files.get(), entry.name, isSame)) {
        dropFromTrash(entry);
        return R::failure(changedSinceText());
    }
    return entry;
}

void TrashFolders::dropFromTrash(const TrashEntry& entry)
{
    const Can* can = canOf(entry.device);
    if (!can || entry.name.isEmpty())
        return;
    ::unlinkat(can->files.get(), entry.name.constData(), 0);
    ::unlinkat(can->info.get(), (entry.name + ".trashinfo").constData(), 0);
}
