#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <set>
#include <sys/types.h>
#include <thread>
#include <vector>

// Lists folders ahead of the walk on a few threads and takes the stat of their entries in inode
// order, so that on a cold cache the walk finds directory blocks and inodes in the kernel's
// caches instead of waiting for the disk one lookup at a time. It only warms caches: the walk
// keeps its own order and makes every decision itself. Where the caches are warm already it
// lists folders and leaves their entries alone.
class FolderPrefetch
{
public:
    // wanted(path, name, isFolder): whether the walk would look at this entry (a folder it would
    // enter, a file it would take the stat of); path is the entry's whole path.
    using Wanted = std::function<bool(const QString& path, const QByteArray& name, bool isFolder)>;

    FolderPrefetch(int threads, Wanted wanted);
    ~FolderPrefetch();

    // The selected folders, in the order the walk takes them; an empty path is a root not to warm.
    void addRoots(const QStringList& paths);
    // Where the walk is, in its order: the folder of the root-th selected folder reached through
    // the names in order (each followed by a zero byte), which it has just listed, with this many
    // entries; cold when the walk's last folder made it wait for the disk. The prefetch may go
    // that much further, and leaves what the walk has passed. Returns whether the prefetch is
    // at work: then the walk names the folder's subfolders with addSubfolders.
    bool walked(int root, const QByteArray& order, size_t entries, bool cold);
    void addSubfolders(int root, const QByteArray& order, const QString& folder, const std::vector<QByteArray>& names);

    // Whether the thread that asks has read from the disk since it last asked.
    static bool readFromDisk(int64_t& blocksBefore);

private:
    struct Task
    {
        QByteArray order; // the walk's order: the root's number, then the names, each after a 0
        QString path;     // with a trailing "/"
        bool operator<(const Task& other) const { return order > other.order; } // the first on top
    };
    void work();
    void prefetch(const Task& task);
    void push(std::vector<Task> tasks);
    void settle(bool cold); // with the mutex held

    Wanted m_wanted;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::priority_queue<Task> m_queue; // the next folder in the walk's order on top
    std::set<QByteArray> m_queued;
    std::set<std::pair<dev_t, ino_t>> m_seen;
    QByteArray m_walkAt; // the walk's last folder: anything before it in order is passed
    int64_t m_ahead = 0; // entries listed by the prefetch less those the walk has listed
    int m_coldLeft;      // folders still to prefetch after the last one that needed the disk
    bool m_closing = false;
    std::atomic<bool> m_stop{false}; // ends a folder's stats early when the walk is over
    std::vector<std::thread> m_threads;
};
