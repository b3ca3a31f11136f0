#pragma once

#include "engine/SearchCriteria.h"
#include "engine/SearchObserver.h"

#include <atomic>

// The duplicate search: walk -> candidates by key -> fingerprint -> group -> rows. Synchronous
// and free of any event loop; the window's worker thread, the CLI and tests call it directly.
// The same tree and criteria give the same rows, set numbers and order, whatever the threads.
class SearchEngine
{
public:
    // abort is tested after every entry and every block read; a stopped search still lists the
    // sets whose files were fingerprinted in time.
    SearchEngine(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort);

    SearchCounts run();
    const SearchStats& stats() const { return m_stats; }

private:
    const SearchCriteria& m_criteria;
    SearchObserver& m_observer;
    const std::atomic<bool>& m_abort;
    SearchStats m_stats;
};
