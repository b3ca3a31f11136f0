#include "results/DeletionWatch.h"

#include "common/BackgroundWork.h"
#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/Text.h"
#include "log/Log.h"
#include "results/ResultsModel.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// One burst of changes: the folders that changed, the files the list holds in them, and which
// of those are gone.
struct DeletionWatch::Look
{
    QStringList folders; // with a trailing "/"
    QStringList files;   // an archive once for all its members
    std::vector<int> folderOfFile;
    std::vector<std::pair<ResultsModel::RowId, int>> rows; // a listed row and its file
    std::vector<char> folderGone;
    std::vector<char> fileGone;
};

namespace {

QString withoutSlash(const QString& folder)
{
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

// Up to this many files and folders are looked at on the window thread, at once: a few
// milliseconds. More go to a worker thread, so the window keeps answering while a tree of
// thousands is looked at.
constexpr qsizetype fewToLookAt = 1000;
// A burst that goes on (a program writing all the time) is looked at this often all the same.
constexpr qint64 longestBurstMs = 1000;

} // namespace

DeletionWatch::DeletionWatch(ResultsModel& model, std::function<bool()> keepOne, QObject* parent)
    : QObject(parent), m_model(model), m_keepOne(std::move(keepOne)), m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this)), m_looking(new BackgroundWork(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(200);
    connect(m_settle, &QTimer::timeout, this, &DeletionWatch::lookAtChangedFolders);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DeletionWatch::folderChanged);
    connect(m_looking, &BackgroundWork::finished, this, [this] {
        const std::shared_ptr<Look> look = std::exchange(m_look, nullptr);
        if (look)
            dropGone(*look);
        if (!m_pending.isEmpty() && !m_paused)
            m_settle->start();
    });
}

void DeletionWatch::watchList()
{
    QSet<QString> folders;
    for (int r = 0; r < m_model.rowCount(); ++r) {
        const QString place = withoutSlash(m_model.placeOf(r));
        // A member's place is its archive: the archive's folder tells when the archive goes.
        folders.insert(m_model.isMember(r) ? place.left(place.lastIndexOf(u'/')) : place);
    }
    const QStringList old = m_watcher->directories();
    if (!old.isEmpty())
        m_watcher->removePaths(old);
    const QStringList wanted(folders.begin(), folders.end());
    const QStringList failed = wanted.isEmpty() ? QStringList() : m_watcher->addPaths(wanted);
    // inotify allows each user so many watches: the list goes on without the rest.
    if (!failed.isEmpty() && !m_limitLogged) {
        m_limitLogged = true;
        logDebug(Text::tr("异常"),
                 Text::tr("无法监视 %n 个文件夹的删除 (inotify 的监视数已用完?): ", nullptr, int(failed.size())) +
                     failed.first());
    }
    m_active = true;
}

void DeletionWatch::setPaused(bool paused)
{
    m_paused = paused;
    // What changed meanwhile is looked at as soon as the batch or search is over.
    if (!paused && !m_pending.isEmpty()) {
        m_settle->stop();
        lookAtChangedFolders();
    }
}

void DeletionWatch::folderChanged(const QString& folder)
{
    // Changes come in bursts (a program writing, a tree removed): the folders are gathered for
    // a moment and the list is looked at once for all of them.
    if (m_pending.isEmpty())
        m_burst.start();
    m_pending.insert(folder);
    if (!m_paused && (!m_settle->isActive() || m_burst.elapsed() < longestBurstMs))
        m_settle->start();
}

void DeletionWatch::lookAtChangedFolders()
{
    // A look under way takes up what changed meanwhile when it ends.
    if (m_paused || m_look || m_pending.isEmpty())
        return;
    auto look = std::make_shared<Look>();
    QHash<QString, int> folderIndex;
    for (const QString& folder : std::exchange(m_pending, {})) {
        const QString withSlash = folder.endsWith(u'/') ? folder : folder + u'/';
        folderIndex.insert(withSlash, int(look->folders.size()));
        look->folders.append(withSlash);
    }
    // One pass over the list for the rows whose file lies in a folder that changed; a
    // member's file is its archive.
    QHash<QString, int> archives;
    for (int r = 0; r < m_model.rowCount(); ++r) {
        if (!m_model.isMember(r)) {
            const auto folder = folderIndex.constFind(m_model.fullFolder(r));
            if (folder == folderIndex.cend())
                continue;
            look->rows.emplace_back(m_model.idOf(r), int(look->files.size()));
            look->files.append(m_model.fullName(r));
            look->folderOfFile.push_back(*folder);
            continue;
        }
        const QString archive = m_model.placeOf(r).chopped(1);
        auto file = archives.constFind(archive);
        if (file == archives.cend()) {
            const auto folder = folderIndex.constFind(archive.left(archive.lastIndexOf(u'/') + 1));
            file = archives.insert(archive, folder == folderIndex.cend() ? -1 : int(look->files.size()));
            if (folder != folderIndex.cend()) {
                look->files.append(archive);
                look->folderOfFile.push_back(*folder);
            }
        }
        if (*file >= 0)
            look->rows.emplace_back(m_model.idOf(r), *file);
    }
    if (look->files.size() + look->folders.size() <= fewToLookAt) {
        lookAtDisk(*look);
        dropGone(*look);
        return;
    }
    m_look = look;
    m_looking->start([look](BackgroundWork::Context&) { lookAtDisk(*look); });
}

void DeletionWatch::lookAtDisk(Look& look)
{
    look.folderGone.assign(size_t(look.folders.size()), 0);
    look.fileGone.assign(size_t(look.files.size()), 0);
    for (qsizetype f = 0; f < look.folders.size(); ++f)
        look.folderGone[size_t(f)] = !existsAt(withoutSlash(look.folders[f]));
    // A folder's files in turn, so each folder is opened once for all of them.
    std::vector<int> order(size_t(look.files.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return look.folderOfFile[size_t(a)] < look.folderOfFile[size_t(b)]; });
    int opened = -1;
    UniqueFd folder;
    for (int f : order) {
        const int in = look.folderOfFile[size_t(f)];
        if (look.folderGone[size_t(in)])
            continue;
        if (in != opened) {
            opened = in;
            folder = openFolder(bytesOfName(look.folders[in]));
        }
        const QByteArray name = bytesOfName(QStringView(look.files[f]).mid(look.folders[in].size()));
        struct stat st
        {
        };
        look.fileGone[size_t(f)] = !folder || ::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0;
    }
}

void DeletionWatch::dropGone(const Look& look)
{
    if (m_paused) {
        // A batch or a search began while the disk was looked at: again once it is over.
        for (const QString& folder : look.folders)
            m_pending.insert(withoutSlash(folder));
        return;
    }
    QList<ResultsModel::RowId> ids;
    // Every row under a folder that went, the folder's subfolders and archives included; each
    // row is put down to the outermost folder that went.
    QHash<QString, int> goneFolders;
    for (qsizetype f = 0; f < look.folders.size(); ++f) {
        if (look.folderGone[size_t(f)])
            goneFolders.insert(look.folders[f], int(f));
    }
    std::vector<char> folderHeld(size_t(look.folders.size()), 0);
    if (!goneFolders.isEmpty()) {
        QHash<QString, int> underOf; // a place's outermost folder that went, or -1
        for (int r = 0; r < m_model.rowCount(); ++r) {
            const QString place = m_model.placeOf(r);
            auto under = underOf.constFind(place);
            if (under == underOf.cend()) {
                int found = -1;
                for (qsizetype slash = place.indexOf(u'/', 1); slash >= 0 && found < 0;
                     slash = place.indexOf(u'/', slash + 1))
                    found = goneFolders.value(place.left(slash + 1), -1);
                under = underOf.insert(place, found);
            }
            if (*under >= 0) {
                ids.append(m_model.idOf(r));
                folderHeld[size_t(*under)] = 1;
            }
        }
    }
    // The rows whose files went from folders still there, if they still stand for those files.
    std::vector<char> fileHeld(size_t(look.files.size()), 0);
    for (const auto& [id, f] : look.rows) {
        if (!look.fileGone[size_t(f)])
            continue;
        const int r = m_model.rowOf(id);
        const QString& file = look.files[f];
        if (r < 0 || (m_model.isMember(r) ? m_model.placeOf(r).chopped(1) : m_model.fullName(r)) != file)
            continue;
        ids.append(id);
        fileHeld[size_t(f)] = 1;
    }
    if (ids.isEmpty())
        return;
    const ResultsModel::Removal done = m_model.removeIds(ids, m_keepOne());
    for (qsizetype f = 0; f < look.folders.size(); ++f) {
        if (folderHeld[size_t(f)])
            logOperation(Text::tr("文件夹已被另外程序删除"), withoutSlash(look.folders[f]));
    }
    for (qsizetype f = 0; f < look.files.size(); ++f) {
        if (fileHeld[size_t(f)])
            logOperation(Text::tr("文件已被另外程序删除"), look.files[f]);
    }
    if (done.rows > 0)
        emit rowsRemoved(done.gap);
}
