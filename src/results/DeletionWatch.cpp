#include "results/DeletionWatch.h"

#include "common/PathAccess.h"
#include "log/Log.h"
#include "results/ListMaintenance.h"
#include "results/ResultsModel.h"

#include <QFileSystemWatcher>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString withoutSlash(const QString& folder)
{
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

} // namespace

DeletionWatch::DeletionWatch(ResultsModel& model, std::function<bool()> keepOne, QObject* parent)
    : QObject(parent), m_model(model), m_keepOne(std::move(keepOne)), m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(200);
    connect(m_settle, &QTimer::timeout, this, &DeletionWatch::lookAtChangedFolders);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DeletionWatch::folderChanged);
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
        logDebug(u"异常"_s, u"无法监视 "_s + QString::number(failed.size()) +
                                u" 个文件夹的删除 (inotify 的监视数已用完?): "_s + failed.first());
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
    m_pending.insert(folder);
    if (!m_paused)
        m_settle->start();
}

void DeletionWatch::lookAtChangedFolders()
{
    if (m_paused)
        return;
    const QSet<QString> changed = std::exchange(m_pending, {});
    bool renumber = false;
    bool removed = false;
    const bool keepOne = m_keepOne();
    QSet<QString> present;
    for (const QString& folder : changed) {
        if (existsAt(folder)) {
            present.insert(folder);
        } else if (ListMaintenance::removeListedInFolder(m_model, folder, keepOne, renumber)) {
            logOperation(u"文件夹已被另外程序删除"_s, folder);
            removed = true;
        }
    }
    // The rows listed in those folders whose file is gone: deleted, or renamed away.
    QStringList gone;
    if (!present.isEmpty()) {
        for (int r = 0; r < m_model.rowCount(); ++r) {
            const QString file = m_model.isMember(r) ? withoutSlash(m_model.placeOf(r)) : m_model.fullName(r);
            if (present.contains(file.left(file.lastIndexOf(u'/'))) && !existsAt(file) && !gone.contains(file))
                gone.append(file);
        }
    }
    for (const QString& file : std::as_const(gone)) {
        if (ListMaintenance::removeListed(m_model, file, keepOne, renumber)) {
            logOperation(u"文件已被另外程序删除"_s, file);
            removed = true;
        }
    }
    if (removed)
        emit rowsRemoved(renumber);
}
