/*
 * Hashes candidate files on a pool of worker threads fed by a shared queue under one mutex. submit
 * queues a job, or hashes it at once on the caller's thread when too many queued jobs already hold
 * open descriptors. finish closes the queue, drains what remains on the calling thread alongside
 * the workers, and joins them; the destructor calls it. Each job's digest is settled into its
 * candidate; failures of pre-opened files are collected, others logged.
 */
#include "engine/EarlyHashing.h"
#include "common/Text.h"

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Example: a soft limit of 1024 gives 256, 600 gives 150; a failed query or no limit gives 256.
int openLimit()
{
    // A quarter of what the process may hold open, at most 256: the walk, the cache and the
    // window keep theirs.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 256;
    return int(std::min<rlim_t>(256, limit.rlim_cur / 4));
}

} // namespace

EarlyHashing::EarlyHashing(int workers, SearchState& state) : m_state(state), m_openLimit(openLimit())
{
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { work(); });
}

EarlyHashing::~EarlyHashing()
{
    finish();
}

void EarlyHashing::submit(Candidate* candidate, const QString& path, OpenedFile opened)
{
    // The relaxed read outside the lock makes the limit approximate; hashing inline keeps
    // descriptors from piling up in the queue.
    if (opened.fd && m_openWaiting.load(std::memory_order_relaxed) >= m_openLimit) {
        hash({candidate, path, std::move(opened)});
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (opened.fd)
            ++m_openWaiting;
        m_queue.push_back({candidate, path, std::move(opened)});
    }
    m_ready.notify_one();
}

void EarlyHashing::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_ready.notify_all();
    // next(false) never waits, so the caller empties the queue while workers leave once it is
    // empty and closing is set.
    while (std::optional<Job> job = next(false))
        hash(std::move(*job));
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
}

std::optional<EarlyHashing::Job> EarlyHashing::next(bool wait)
{
    std::unique_lock lock(m_mutex);
    // After closing, queued jobs are still handed out until the queue is empty.
    if (wait)
        m_ready.wait(lock, [this] { return m_closing || !m_queue.empty(); });
    if (m_queue.empty())
        return std::nullopt;
    Job job = std::move(m_queue.front());
    m_queue.pop_front();
    if (job.opened.fd)
        --m_openWaiting;
    return job;
}

void EarlyHashing::work()
{
    while (std::optional<Job> job = next(true))
        hash(std::move(*job));
}

void EarlyHashing::hash(Job job)
{
    // Aborted jobs settle no digest.
    if (m_state.aborted())
        return; // the descriptor closes with the job
    const bool opened = job.opened.fd.isOpen();
    const Result<FileDigest> digest =
        opened ? computeOpenedFileDigest(std::move(job.opened), &m_state.abort, &bytesRead)
               : computeFileDigest(job.path, &m_state.abort, &bytesRead, job.candidate->facts.size);
    // Every attempt is counted, failed ones included.
    crcCount++;
    settleDigest(*job.candidate, digest);
    // readStopped means the read was cut off by abort and is not reported.
    if (digest || digest.error() == readStopped)
        return;
    // The failure list is shared with the other workers, hence the lock; failures by path are
    // logged at once.
    if (opened) {
        std::lock_guard lock(m_mutex);
        m_failures.push_back({job.candidate, digest.error()});
    } else {
        m_state.logError(Text::tr("CRC 错误"), job.path + u"   "_s + Text::tr("原因: ") + digest.error());
    }
}
