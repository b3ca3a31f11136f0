#include "results/DeletionWatch.h"

#include "common/PathAccess.h"
#include "log/Log.h"
#include "results/ListMaintenance.h"
#include "results/ResultsModel.h"

#include <QFileSystemWatcher>

using namespace Qt::StringLiterals;

namespace {

QString withoutSlash(const QString& folder)
{
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

} // namespace

DeletionWatch::DeletionWatch(ResultsModel& model, std::function<bool()> keepOne, QObject* parent)
    : QObject(parent), m_model(model), m_keepOne(std::move(keepOne)), m_watcher(new QFileSystemWatcher(this))
{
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
        logDebug(u"异常"_s, u"无法监视 "_s + QString::number(failed.size()) + u" 个文件夹的删除 (inotify 的监视数已用完?): "_s +
                               failed.first());
    }
    m_active = true;
}

void DeletionWatch::setPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        return;
    const QSet<QString> pending = std::exchange(m_pending, {});
    for (const QString& folder : pending)
        folderChanged(folder);
}

void DeletionWatch::folderChanged(const QString& folder)
{
    if (m_paused) {
        m_pending.insert(folder);
        return;
    }
    bool renumber = false;
    bool removed = false;
    const bool keepOne = m_keepOne();
    if (!existsAt(folder)) {
        if (ListMaintenance::removeListedInFolder(m_model, folder, keepOne, renumber)) {
            logOperation(u"文件夹已被另外程序删除"_s, folder);
            removed = true;
        }
    } else {
        // The rows listed in this folder whose file is gone: deleted, or renamed away.
        const QString prefix = folder + u'/';
        QStringList gone;
        for (int r = 0; r < m_model.rowCount(); ++r) {
            const QString place = m_model.placeOf(r);
            const QString file = m_model.isMember(r) ? withoutSlash(place) : m_model.fullName(r);
            if (file.startsWith(prefix) && file.indexOf(u'/', prefix.size()) < 0 && !existsAt(file) &&
                !gone.contains(file))
                gone.append(file);
        }
        for (const QString& file : std::as_const(gone)) {
            if (ListMaintenance::removeListed(m_model, file, keepOne, renumber)) {
                logOperation(u"文件已被另外程序删除"_s, file);
                removed = true;
            }
        }
    }
    if (removed)
        emit rowsRemoved(renumber);
}
