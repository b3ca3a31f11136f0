#pragma once

#include "engine/Checksums.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Hashes candidates on worker threads while the walk goes on: the walk keeps one core busy,
// the CRCs of files whose key already has a second file keep the others busy.
class HashPipeline
{
public:
    HashPipeline(int workers, const std::atomic<bool>& abort) : m_abort(abort)
    {
        for (int i = 0; i < workers; ++i)
            m_workers.emplace_back([this] { work(); });
    }
    ~HashPipeline() { finish(); }

    // A candidate the walk opened brings its descriptor; while too many wait with theirs open,
    // the calling thread hashes it at once.
    // The path serves only a candidate without a descriptor: the others are named, should
    // reading them fail, once the walk is over (see failures).
    void submit(Candidate* candidate, const QString& path, OpenedFile opened = {})
    {
        if (opened.fd >= 0 && m_openWaiting.load(std::memory_order_relaxed) >= m_openLimit) {
            hash({candidate, path, opened});
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            if (opened.fd >= 0)
                ++m_openWaiting;
            m_queue.push_back({candidate, path, opened});
        }
        m_ready.notify_one();
    }

    // Hashes what is left on this thread too, then waits for the workers.
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_ready.notify_all();
        while (const std::optional<Job> job = next(false))
            hash(*job);
        for (std::thread& worker : m_workers)
            worker.join();
        m_workers.clear();
    }

    std::atomic<int64_t> bytesRead{0};
    std::atomic<int64_t> crcCount{0};
    // Files read through the walk's descriptor that failed, with the reason; after finish.
    const std::vector<std::pair<const Candidate*, QString>>& failures() const { return m_failures; }

private:
    struct Job
    {
        Candidate* candidate;
        QString path; // the walk goes on adding paths: the hashing threads get theirs here
        OpenedFile opened;
    };
    std::optional<Job> next(bool wait)
    {
        std::unique_lock lock(m_mutex);
        if (wait)
            m_ready.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty())
            return std::nullopt;
        const Job job = m_queue.front();
        m_queue.pop_front();
        if (job.opened.fd >= 0)
            --m_openWaiting;
        return job;
    }
    void work()
    {
        while (const std::optional<Job> job = next(true))
            hash(*job);
    }
    static int openLimit()
    {
        // A quarter of what the process may hold open, at most 256: the walk, the cache and
        // the window keep theirs.
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            return 256;
        return int(std::min<rlim_t>(256, limit.rlim_cur / 4));
    }
    void hash(const Job& job)
    {
        Candidate& c = *job.candidate;
        if (m_abort.load(std::memory_order_relaxed)) {
            if (job.opened.fd >= 0)
                ::close(job.opened.fd);
            return;
        }
        const CrcResult result = job.opened.fd >= 0 ? computeOpenedFileCrc(job.opened, &m_abort, &bytesRead)
                                                    : computeFileCrc(job.path, &m_abort, &bytesRead);
        crcCount++;
        if (result.ok) {
            c.crc = result.crc;
            c.content = Candidate::Content::Known;
        } else {
            if (!result.aborted && job.opened.fd >= 0) {
                std::lock_guard lock(m_mutex);
                m_failures.push_back({&c, result.error});
            } else if (!result.aborted) {
                logDebug(QStringLiteral("CRC 错误"),
                         job.path + QStringLiteral("   ") + QStringLiteral("原因: ") + result.error);
            }
            c.crc = crcUnreadable;
            c.content = Candidate::Content::Unique;
        }
    }

    const std::atomic<bool>& m_abort;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Job> m_queue;
    std::vector<std::pair<const Candidate*, QString>> m_failures;
    const int m_openLimit = openLimit();
    std::atomic<int> m_openWaiting{0};
    std::vector<std::thread> m_workers;
    bool m_closing = false;
};
