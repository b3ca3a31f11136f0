#pragma once

class CacheStore;
struct Options;
struct ProgramState;

// Keeps the checksum cache between runs: reads the kept file at start (offering to clear one
// older than 30 days), writes it at exit, and chooses the store (memory or database) for the
// options in force.
class CacheKeeper
{
public:
    CacheKeeper(const Options& options, const ProgramState& state, CacheStore& cache);

    void load();
    void save();
    // The database when it is configured and connects; a failed connection shows its error
    // and leaves the in-memory store in charge.
    void selectStore();

private:
    const Options& m_options;
    const ProgramState& m_state;
    CacheStore& m_cache;
};
