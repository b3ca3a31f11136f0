#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;
class ResultsModel;
class BackgroundWork;

// Notices files and folders of the results list that other programs delete or rename away.
// inotify says only that a folder changed: the rows listed in the folders that changed are
// looked at again, a moment after the last change, and the rows whose files are gone leave the
// list together (with keep-at-least-one). Paused while the program's own batches run and while
// a search runs.
class DeletionWatch : public QObject
{
    Q_OBJECT

public:
    DeletionWatch(ResultsModel& model, std::function<bool()> keepOne, QObject* parent = nullptr);

    // Watches the folders that hold the list's rows now (and the folders of their archives).
    void watchList();
    void setPaused(bool paused);
    bool isActive() const { return m_active; }

signals:
    // Rows left the list; renumber tells whether set numbers now have a gap.
    void rowsRemoved(bool renumber);

private:
    struct Look;
    void folderChanged(const QString& folder);
    void lookAtChangedFolders();
    static void lookAtDisk(Look& look);
    void dropGone(const Look& look);

    ResultsModel& m_model;
    std::function<bool()> m_keepOne;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    QSet<QString> m_pending; // folders that changed and are not looked at yet
    QElapsedTimer m_burst;   // since the first of them
    BackgroundWork* m_looking;
    std::shared_ptr<Look> m_look; // what the worker thread looks at now
    bool m_active = false;
    bool m_paused = false;
    bool m_limitLogged = false;
};
