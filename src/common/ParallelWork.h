#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Calls work(i) once for every i below count, on up to threads threads (the calling one among
// them), each taking the next index as it is free; returns once all are done. For work that
// mostly waits (on the disk), where more threads than cores pay.
template <typename Work> void forEachOnThreads(size_t count, size_t threads, Work work)
{
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads && t < count; ++t)
        pool.emplace_back(run);
    run();
    for (std::thread& thread : pool)
        thread.join();
}
