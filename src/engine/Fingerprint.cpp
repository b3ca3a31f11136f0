#include "engine/Fingerprint.h"

#include "common/Text.h"
#include "engine/Checksums.h"
#include "engine/Filters.h"
#include "engine/SearchState.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Runs job(i) for i in [0, count) on up to threads threads, the calling one included; the
// calling thread reports progress every 100 ms.
template <typename Job, typename Report>
void parallelFor(size_t count, int threads, const std::atomic<bool>& abort, Job job, Report report)
{
    std::atomic<size_t> next{0};
    const auto work = [&](bool reporter) {
        QElapsedTimer timer;
        timer.start();
        for (size_t i = next++; i < count && !abort.load(std::memory_order_relaxed); i = next++) {
            job(i);
            if (reporter && timer.elapsed() >= 100) {
                report();
                timer.restart();
            }
        }
    };
    std::vector<std::thread> helpers;
    const int extra = std::max(0, std::min<int>(threads, int(count)) - 1);
    for (int t = 0; t < extra; ++t)
        helpers.emplace_back(work, false);
    work(true);
    for (std::thread& helper : helpers)
        helper.join();
    report();
}

StoredChecksum storedOf(const Candidate& c)
{
    return {c.crc, c.hashKnown ? std::optional<ContentHash>(c.hash) : std::nullopt};
}

// Asks the cache about the candidates at indexes, and settles what it knows; fromCache marks
// them.
void askCache(SearchState& state, ChecksumCache& cache, const std::vector<uint32_t>& indexes,
              std::vector<char>& fromCache)
{
    askCacheInBatches(state, cache, indexes, [&](size_t k, const std::optional<StoredChecksum>& cached) {
        Candidate& c = state.candidates[indexes[k]];
        c.cacheMissed = !cached;
        if (cached) {
            state.stats.cacheHits += 1;
            settleStoredCrc(c, *cached);
            fromCache[indexes[k]] = 1;
        }
    });
}

// The disk files of a shared key whose CRC came without a hash while another disk file of the
// key has the same CRC. Archive members never have a hash: reading a file again for them
// would change nothing.
std::vector<uint32_t> filesToConfirm(const SearchState& state, const std::vector<std::vector<uint32_t>>& groups)
{
    std::vector<uint32_t> confirm;
    QHash<uint32_t, int> sameCrc;
    for (const std::vector<uint32_t>& group : groups) {
        const auto counts = [&](const Candidate& c) { return !c.member && c.content == Candidate::Content::Known; };
        bool unconfirmed = false;
        for (uint32_t i : group) {
            const Candidate& c = state.candidates[i];
            unconfirmed = unconfirmed || (counts(c) && !c.hashKnown);
        }
        if (!unconfirmed)
            continue;
        sameCrc.clear();
        for (uint32_t i : group) {
            if (counts(state.candidates[i]))
                sameCrc[state.candidates[i].crc] += 1;
        }
        for (uint32_t i : group) {
            const Candidate& c = state.candidates[i];
            if (counts(c) && !c.hashKnown && sameCrc.value(c.crc) > 1)
                confirm.push_back(i);
        }
    }
    return confirm;
}

// What the steps of one fingerprint share: the files of every key that more than one candidate
// shares, by key, and the counters the hashing threads add to.
struct Fingerprinting
{
    SearchState& state;
    const int threads;
    const std::vector<std::vector<uint32_t>> groups;
    std::atomic<int64_t> hashed{0};
    int64_t toHash = 0;
    std::atomic<int64_t> crcCount{0};
    std::atomic<int64_t> bytesRead{0};

    void report() { state.hashing(hashed.load(), toHash); }
    void crcOf(Candidate& c)
    {
        const QString path = state.pathOf(c);
        const Result<FileDigest> digest = computeFileDigest(path, &state.abort, &bytesRead, c.facts.size);
        crcCount++;
        hashed += c.facts.size;
        settleDigest(c, digest);
        if (!digest && digest.error() != readStopped)
            state.logError(Text::tr("CRC 错误"), path + u"   "_s + Text::tr("原因: ") + digest.error());
    }
};

// What the CRC step does with each file of a shared key.
struct CrcWork
{
    std::vector<size_t> misses;    // read whole
    std::vector<size_t> headCheck; // first told apart by head and tail
    std::vector<uint32_t> toStore; // CRCs the cache is given
};

std::vector<std::vector<uint32_t>> groupsOfSharedKeys(const SearchState& state)
{
    const BlockList<Candidate>& candidates = state.candidates;
    std::vector<std::vector<uint32_t>> groups(state.keyGroupSizes.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        if (state.keyGroupSizes[g] > 1)
            groups[g].reserve(size_t(state.keyGroupSizes[g]));
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (state.keyGroupSizes[size_t(candidates[i].keyGroup)] > 1)
            groups[size_t(candidates[i].keyGroup)].push_back(uint32_t(i));
    }
    return groups;
}

// The cache first: a key whose files are all cached reads nothing. Marks the files it knew.
std::vector<char> askCacheForGroups(Fingerprinting& run, ChecksumCache* cache)
{
    std::vector<char> fromCache(cache ? run.state.candidates.size() : 0, 0);
    if (cache) {
        std::vector<uint32_t> ask;
        for (const std::vector<uint32_t>& group : run.groups) {
            for (uint32_t i : group) {
                if (!run.state.candidates[i].member && !run.state.candidates[i].hashedEarly)
                    ask.push_back(i);
            }
        }
        askCache(run.state, *cache, ask, fromCache);
    }
    return fromCache;
}

void sortOutGroups(const Fingerprinting& run, ChecksumCache* cache, const std::vector<char>& fromCache, CrcWork& work)
{
    const BlockList<Candidate>& candidates = run.state.candidates;
    for (const std::vector<uint32_t>& group : run.groups) {
        if (group.empty())
            continue;
        bool anyMember = false;
        bool anyCached = false;
        std::vector<size_t> groupMisses;
        for (size_t i : group) {
            const Candidate& c = candidates[i];
            if (c.member) {
                anyMember = true;
                continue;
            }
            if (c.hashedEarly) {
                // Known already; its head was never taken, so it counts as cached here.
                anyCached = true;
                if (c.content == Candidate::Content::Known && c.cacheMissed && c.crc != crcUnreadable)
                    work.toStore.push_back(i);
                continue;
            }
            if (cache && fromCache[i]) {
                anyCached = true;
            } else {
                groupMisses.push_back(i);
            }
        }
        // A file whose head-and-tail checksum differs from every other file of its key
        // cannot be a copy. Members and cached files show no head, so then all is read.
        const bool headsDecide = !anyMember && !anyCached && groupMisses.size() > 1;
        for (size_t i : groupMisses) {
            if (headsDecide && candidates[i].facts.size >= run.state.criteria.hashing.headDecisionMinSize)
                work.headCheck.push_back(i);
            else
                work.misses.push_back(i);
        }
    }
}

// Head-and-tail checksums; the files whose head another file of their key shares are read whole.
void ruleOutByHeads(Fingerprinting& run, CrcWork& work)
{
    BlockList<Candidate>& candidates = run.state.candidates;
    const std::vector<size_t>& headCheck = work.headCheck;
    std::vector<std::optional<uint32_t>> heads(headCheck.size());
    parallelFor(
        headCheck.size(), run.threads, run.state.abort,
        [&](size_t k) {
            const Candidate& c = candidates[headCheck[k]];
            if (const Result<uint32_t> head = headAndTailCrc(run.state.pathOf(c), c.facts.size, &run.bytesRead))
                heads[k] = *head;
        },
        [] {});
    run.state.stats.headCrcCount += int64_t(headCheck.size());
    QHash<std::pair<int, uint32_t>, int> headUse;
    for (size_t k = 0; k < headCheck.size(); ++k) {
        if (heads[k])
            headUse[{candidates[headCheck[k]].keyGroup, *heads[k]}] += 1;
    }
    for (size_t k = 0; k < headCheck.size(); ++k) {
        Candidate& c = candidates[headCheck[k]];
        if (heads[k] && headUse.value({c.keyGroup, *heads[k]}) == 1)
            c.content = Candidate::Content::Unique; // nothing else can be equal
        else
            work.misses.push_back(headCheck[k]);
    }
}

// Whole CRCs on several threads.
void readWholeFiles(Fingerprinting& run, ChecksumCache* cache, CrcWork& work)
{
    BlockList<Candidate>& candidates = run.state.candidates;
    const std::vector<size_t>& misses = work.misses;
    for (size_t i : misses)
        run.toHash += candidates[i].facts.size;
    parallelFor(
        misses.size(), run.threads, run.state.abort, [&](size_t k) { run.crcOf(candidates[misses[k]]); },
        [&] { run.report(); });
    for (size_t i : misses) {
        const Candidate& c = candidates[i];
        if (run.state.scanLogging())
            run.state.logScanning(Text::tr("文件 CRC"), run.state.pathOf(c));
        // FFFFFFFF in the cache stands for "unreadable": a file whose real CRC it is must
        // not be stored, or its next search would take it for unreadable.
        if (c.content == Candidate::Content::Known && cache && c.cacheMissed && c.crc != crcUnreadable)
            work.toStore.push_back(uint32_t(i));
    }
}

// A CRC the cache kept without its 128-bit hash never makes a set alone: a file whose key and
// CRC another file shares is read again, and its entry takes the hash. MD5 confirms such files
// anyway when it is on.
void confirmCachedCrcs(Fingerprinting& run, ChecksumCache* cache, CrcWork& work)
{
    BlockList<Candidate>& candidates = run.state.candidates;
    const std::vector<uint32_t> confirm = cache && !run.state.criteria.hashing.md5 && !run.state.aborted()
                                              ? filesToConfirm(run.state, run.groups)
                                              : std::vector<uint32_t>();
    if (confirm.empty())
        return;
    run.toHash = 0;
    run.hashed = 0;
    for (uint32_t i : confirm)
        run.toHash += candidates[i].facts.size;
    parallelFor(
        confirm.size(), run.threads, run.state.abort, [&](size_t k) { run.crcOf(candidates[confirm[k]]); },
        [&] { run.report(); });
    for (uint32_t i : confirm) {
        const Candidate& c = candidates[i];
        if (c.content == Candidate::Content::Known && c.crc != crcUnreadable)
            work.toStore.push_back(i);
    }
}

// The cache, then head-and-tail checksums where they can rule files out, then whole CRCs, and
// the new CRCs to the cache.
void compareCrcs(Fingerprinting& run)
{
    ChecksumCache* const cache = run.state.cache();
    CrcWork work;
    const std::vector<char> fromCache = askCacheForGroups(run, cache);
    sortOutGroups(run, cache, fromCache, work);
    ruleOutByHeads(run, work);
    readWholeFiles(run, cache, work);
    confirmCachedCrcs(run, cache, work);
    // Stored in the walk's order, which the next search asks in: a cache file keeps its
    // entries in the order they came, so those look-ups read it front to back.
    std::sort(work.toStore.begin(), work.toStore.end());
    for (uint32_t i : work.toStore)
        cache->storeChecksum(run.state.cacheKeyOf(run.state.candidates[i]), storedOf(run.state.candidates[i]));
}

// MD5 confirms only files whose key and CRC another file shares.
std::vector<size_t> filesForMd5(const Fingerprinting& run)
{
    const BlockList<Candidate>& candidates = run.state.candidates;
    const bool crc = run.state.criteria.hashing.crc;
    QHash<std::pair<int, uint32_t>, int> sameCrc;
    for (const std::vector<uint32_t>& group : run.groups) {
        for (size_t i : group) {
            const Candidate& c = candidates[i];
            if (!c.member && (c.content == Candidate::Content::Known || !crc))
                sameCrc[{c.keyGroup, c.crc}] += 1;
        }
    }
    std::vector<size_t> md5Needed;
    for (const std::vector<uint32_t>& group : run.groups) {
        for (size_t i : group) {
            const Candidate& c = candidates[i];
            if (!c.member && (c.content == Candidate::Content::Known || !crc) && sameCrc.value({c.keyGroup, c.crc}) > 1)
                md5Needed.push_back(i);
        }
    }
    return md5Needed;
}

void confirmByMd5(Fingerprinting& run)
{
    SearchState& state = run.state;
    const std::vector<size_t> md5Needed = filesForMd5(run);
    state.md5s.assign(state.candidates.size(), QString());
    QElapsedTimer md5Timer;
    md5Timer.start();
    run.hashed = 0;
    run.toHash = 0;
    for (size_t i : md5Needed)
        run.toHash += state.candidates[i].facts.size;
    parallelFor(
        md5Needed.size(), run.threads, state.abort,
        [&](size_t k) {
            const size_t index = md5Needed[k];
            Candidate& c = state.candidates[index];
            const QString path = state.pathOf(c);
            const Result<QByteArray> digest = computeFileMd5(path, &state.abort, &run.bytesRead, c.facts.size);
            run.hashed += c.facts.size;
            if (digest) {
                state.md5s[index] = QString::fromLatin1(digest->toHex().toUpper());
            } else {
                state.logError(Text::tr("MD5 错误"), path + u"   "_s + Text::tr("原因: ") + digest.error());
                state.md5s[index] = md5Failed;
            }
        },
        [&] { run.report(); });
    state.stats.md5TimeMs += md5Timer.elapsed();
}

} // namespace

void askCacheInBatches(SearchState& state, ChecksumCache& cache, const std::vector<uint32_t>& indexes,
                       const std::function<void(size_t k, const std::optional<StoredChecksum>& stored)>& found)
{
    constexpr size_t batch = 4096;
    std::vector<QString> keys;
    for (size_t start = 0; start < indexes.size() && !state.aborted(); start += batch) {
        const size_t end = std::min(indexes.size(), start + batch);
        keys.clear();
        for (size_t k = start; k < end; ++k)
            keys.push_back(state.cacheKeyOf(state.candidates[indexes[k]]));
        const std::vector<std::optional<StoredChecksum>> stored = cache.lookupMany(keys);
        state.stats.cacheRequests += int64_t(end - start);
        for (size_t k = start; k < end; ++k)
            found(k, stored[k - start]);
    }
}

void digestEveryFile(SearchState& state)
{
    BlockList<Candidate>& candidates = state.candidates;
    std::vector<uint32_t> unknown;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (!c.member && !c.hashKnown && c.content != Candidate::Content::Unique)
            unknown.push_back(uint32_t(i));
    }
    ChecksumCache* cache = state.cache();
    std::vector<char> fromCache(candidates.size(), 0);
    if (cache)
        askCache(state, *cache, unknown, fromCache);
    // A CRC cached without its hash is read again: the catalogue groups by the hash.
    std::vector<size_t> misses;
    for (uint32_t i : unknown) {
        if (!candidates[i].hashKnown)
            misses.push_back(i);
    }
    Fingerprinting run{state, std::max(1, state.criteria.hashing.threads), {}};
    for (size_t i : misses)
        run.toHash += candidates[i].facts.size;
    parallelFor(
        misses.size(), run.threads, state.abort, [&](size_t k) { run.crcOf(candidates[misses[k]]); },
        [&] { run.report(); });
    run.report();
    if (cache) {
        // What was read here, and what the walk's early hashing read after the cache missed.
        std::vector<char> read(candidates.size(), 0);
        for (size_t i : misses)
            read[i] = 1;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            if (!c.member && c.hashKnown && (read[i] || c.cacheMissed))
                cache->storeChecksum(state.cacheKeyOf(c), storedOf(c));
        }
    }
    state.stats.crcCount += run.crcCount.load();
    state.stats.bytesRead += run.bytesRead.load();
}

void fingerprint(SearchState& state)
{
    const HashPolicy& hashing = state.criteria.hashing;
    Fingerprinting run{state, std::max(1, hashing.threads), groupsOfSharedKeys(state)};
    QElapsedTimer crcTimer;
    crcTimer.start();
    if (hashing.crc)
        compareCrcs(run);
    state.stats.crcTimeMs += crcTimer.elapsed();
    state.stats.crcCount += run.crcCount.load();
    if (hashing.md5 && !state.aborted())
        confirmByMd5(run);
    state.stats.bytesRead += run.bytesRead.load();
}
