#pragma once

#include "Checksums.h"
#include "Log.h"
#include "SearchEngineImpl.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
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

    void submit(Candidate* candidate)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(candidate);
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
        while (Candidate* candidate = next(false))
            hash(*candidate);
        for (std::thread& worker : m_workers)
            worker.join();
        m_workers.clear();
    }

    std::atomic<int64_t> bytesRead{0};
    std::atomic<int64_t> crcCount{0};

private:
    Candidate* next(bool wait)
    {
        std::unique_lock lock(m_mutex);
        if (wait)
            m_ready.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty())
            return nullptr;
        Candidate* candidate = m_queue.front();
        m_queue.pop_front();
        return candidate;
    }
    void work()
    {
        while (Candidate* candidate = next(true))
            hash(*candidate);
    }
    void hash(Candidate& c)
    {
        if (m_abort.load(std::memory_order_relaxed))
            return;
        const CrcResult result = Compute_file_crc(c.path, &m_abort, &bytesRead);
        crcCount++;
        if (result.ok) {
            c.crc = result.crc;
            c.content = Candidate::Content::Known;
        } else {
            if (!result.aborted)
                Log_debug(QStringLiteral("CRC 错误"),
                          c.path + QStringLiteral("   ") + QStringLiteral("原因: ") + result.error);
            c.crc = Crc_unreadable;
            c.content = Candidate::Content::Unique;
        }
    }

    const std::atomic<bool>& m_abort;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Candidate*> m_queue;
    std::vector<std::thread> m_workers;
    bool m_closing = false;
};
