#include "engine/FolderPrefetch.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/UniqueFd.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How far the prefetch may run ahead of the walk, in entries: enough to keep the disk busy,
// little enough that what it brings in is still cached when the walk gets there.
constexpr int64_t aheadLimit = 8192;
// The prefetch works while folders need the disk, and stops this many folders after the last
// such one: on warm caches it would only double the walk's work.
constexpr int coldFolders = 32;

struct Entry
{
    ino_t inode;
    unsigned char type;
    QByteArray name;
};

QByteArray rootOrder(int root)
{
    return QByteArray(1, char(root >> 8)) + char(root & 0xFF);
}

} // namespace

bool FolderPrefetch::readFromDisk(int64_t& blocksBefore)
{
    // The kernel counts the blocks each thread has asked the disk for; cached reads count none.
    // Unlike a time, this does not mistake waiting for a core for waiting for the disk.
    rusage usage{};
    if (::getrusage(RUSAGE_THREAD, &usage) != 0)
        return true;
    const bool read = usage.ru_inblock != blocksBefore;
    blocksBefore = usage.ru_inblock;
    return read;
}

FolderPrefetch::FolderPrefetch(int threads, Wanted wanted) : m_wanted(std::move(wanted)), m_coldLeft(coldFolders)
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

FolderPrefetch::~FolderPrefetch()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_stop = true;
    m_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void FolderPrefetch::addRoots(const QStringList& paths)
{
    std::vector<Task> tasks;
    for (int i = 0; i < int(paths.size()) && i < 0x10000; ++i) {
        if (paths[i].isEmpty())
            continue;
        tasks.push_back({rootOrder(i), paths[i].endsWith(u'/') ? paths[i] : paths[i] + u'/'});
    }
    push(std::move(tasks));
}

bool FolderPrefetch::walked(int root, const QByteArray& order, size_t entries, bool cold)
{
    bool working = false;
    {
        std::lock_guard lock(m_mutex);
        m_walkAt = rootOrder(root) + order;
        m_ahead -= int64_t(entries);
        settle(cold);
        working = m_coldLeft > 0;
    }
    if (working)
        m_ready.notify_all();
    return working;
}

void FolderPrefetch::addSubfolders(int root, const QByteArray& order, const QString& folder,
                                   const std::vector<QByteArray>& names)
{
    const QByteArray at = rootOrder(root) + order;
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    std::vector<Task> tasks;
    for (const QByteArray& name : names)
        tasks.push_back({at + name + '\0', base + nameFromBytes(name) + u'/'});
    push(std::move(tasks));
}

void FolderPrefetch::settle(bool cold)
{
    if (cold) {
        m_coldLeft = coldFolders;
    } else if (m_coldLeft > 0 && --m_coldLeft == 0) {
        // Warm: what is queued is dropped; the walk names new folders once it needs the disk.
        m_queue = {};
    }
}

void FolderPrefetch::push(std::vector<Task> tasks)
{
    if (tasks.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        for (Task& task : tasks) {
            if (m_queued.insert(task.order).second)
                m_queue.push(std::move(task));
        }
    }
    m_ready.notify_all();
}

void FolderPrefetch::work()
{
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            for (;;) {
                m_ready.wait(
                    lock, [this] { return m_closing || (m_coldLeft > 0 && !m_queue.empty() && m_ahead < aheadLimit); });
                if (m_closing)
                    return;
                task = m_queue.top();
                m_queue.pop();
                // A folder the walk has passed is listed already, and its subfolders are queued.
                if (task.order > m_walkAt)
                    break;
            }
        }
        prefetch(task);
    }
}

void FolderPrefetch::prefetch(const Task& task)
{
    // Only caches are warmed here, so a path is enough; still never through a link at its end.
    UniqueFd fd(::open(bytesOfName(task.path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    if (!fd || ::fstat(fd.get(), &st) != 0 || onPseudoFileSystem(fd.get()))
        return;
    {
        std::lock_guard lock(m_mutex);
        if (!m_seen.insert({st.st_dev, st.st_ino}).second)
            return;
    }
    int64_t blocks = 0;
    readFromDisk(blocks);

    std::vector<Entry> entries;
    {
        UniqueFd listFd(::dup(fd.get()));
        DIR* dir = listFd ? ::fdopendir(listFd.get()) : nullptr;
        if (!dir)
            return;
        listFd.release(); // closedir closes it
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                entries.push_back({entry->d_ino, entry->d_type, QByteArray(entry->d_name)});
        }
        ::closedir(dir);
    }
    {
        std::lock_guard lock(m_mutex);
        m_ahead += int64_t(entries.size());
    }

    // In inode order the inode table is read front to back, in few and large steps.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.inode < b.inode; });
    std::vector<Task> tasks;
    for (const Entry& entry : entries) {
        if (m_stop.load(std::memory_order_relaxed))
            return;
        if (entry.type == DT_LNK)
            continue; // never followed, never a candidate
        const QString path = task.path + nameFromBytes(entry.name);
        const bool folder = entry.type == DT_DIR;
        if (!m_wanted(path, entry.name, folder) && entry.type != DT_UNKNOWN)
            continue;
        struct statx sx
        {
        };
        const bool ok =
            ::statx(fd.get(), entry.name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) == 0;
        if (ok && S_ISDIR(sx.stx_mode) && (folder || m_wanted(path, entry.name, true)))
            tasks.push_back({task.order + entry.name + '\0', path + u'/'});
    }
    const bool cold = readFromDisk(blocks);
    {
        std::lock_guard lock(m_mutex);
        settle(cold);
    }
    push(std::move(tasks));
}
