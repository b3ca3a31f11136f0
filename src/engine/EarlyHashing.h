#pragma once

#include "engine/Checksums.h"
#include "engine/SearchState.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Hashes candidates on worker threads while the walk goes on: the walk keeps one core busy,
// the CRCs of files whose key already has a second file keep the others busy.
class EarlyHashing
{
public:
    EarlyHashing(int workers, SearchState& state);
    ~EarlyHashing();

    // A candidate the walk opened brings its descriptor; while too many wait with theirs open,
    // the calling thread hashes it at once. The path serves only a candidate without a
    // descriptor: the others are named, should reading them fail, once the walk is over.
    void submit(Candidate* candidate, const QString& path, OpenedFile opened);
    // Hashes what is left on this thread too, then waits for the workers.
    void finish();

    std::atomic<int64_t> bytesRead{0};
    std::atomic<int64_t> crcCount{0};
    // Reads through the walk's descriptor that failed, with the reason; after finish.
    const std::vector<std::pair<const Candidate*, QString>>& failures() const { return m_failures; }

private:
    struct Job
    {
        Candidate* candidate;
        QString path;
        OpenedFile opened;
    };
    std::optional<Job> next(bool wait);
    void work();
    void hash(Job job);

    SearchState& m_state;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Job> m_queue;
    std::vector<std::pair<const Candidate*, QString>> m_failures;
    const int m_openLimit;
    std::atomic<int> m_openWaiting{0};
    std::vector<std::thread> m_workers;
    bool m_closing = false;
};
