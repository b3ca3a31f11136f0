/*
 * Runs a search from start to end and holds what its stages share. SearchState carries the
 * criteria, abort flag, checksum cache and observer, and run passes it through the walk,
 * fingerprinting, content grouping and, when asked, picture likeness. Every observer call is
 * serialised by one mutex, as decoding and hashing threads report through it.
 */
#include "engine/SearchEngine.h"

#include "common/Text.h"
#include "engine/Candidates.h"
#include "engine/Fingerprint.h"
#include "engine/Grouping.h"
#include "engine/PictureSets.h"
#include "engine/SearchState.h"
#include "engine/Walk.h"

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

void setUpHashing(HashPolicy& hashing, int threads, std::optional<int64_t> headDecisionMinSize, ChecksumCache* cache,
                  const QString& cacheDatabase)
{
    // 0 or less means one per core; hardware_concurrency may report 0, so at least one thread is
    // kept.
    hashing.threads = threads > 0 ? threads : std::max(1, int(std::thread::hardware_concurrency()));
    if (headDecisionMinSize)
        hashing.headDecisionMinSize = *headDecisionMinSize;
    hashing.useCache = cache || !cacheDatabase.isEmpty();
    hashing.cache = cache;
    hashing.cacheDatabase = cacheDatabase;
}

SearchEngine::SearchEngine(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort)
    : m_criteria(criteria), m_observer(observer), m_abort(abort)
{}

SearchCounts SearchEngine::run()
{
    SearchState state(m_criteria, m_observer, m_abort);
    walkIntoCandidates(state);
    if (!state.aborted())
        fingerprint(state);
    // Also after a stop: the sets whose files were fingerprinted in time are listed.
    groupDuplicates(state);
    // Picture sets follow the content sets, so their set numbers come after those; groupPictures
    // itself returns at once when stopped.
    if (m_criteria.similarPictures)
        groupPictures(state);
    // Stats are copied out for stats(), as the state and any cache connection it opened end here.
    m_stats = state.stats;
    return state.counts;
}

void walkIntoCandidates(SearchState& state)
{
    CandidateList candidates(state);
    Walk(state, candidates).run();
    candidates.finishEarlyHashing();
}

SearchState::SearchState(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort)
    : criteria(criteria), abort(abort), m_observer(observer), m_scanLogging(observer.scanLogging()),
      m_pathsOnly(observer.pathsOnly())
{
    if (!criteria.hashing.useCache)
        return;
    // The caller's cache is the default; a connection text that opens replaces it, and one that
    // fails is logged, leaving the caller's cache (or none) in use.
    m_cache = criteria.hashing.cache;
    if (!criteria.hashing.cacheDatabase.isEmpty()) {
        m_database = std::make_unique<CacheDatabase>();
        const Result<void> opened = m_database->open(criteria.hashing.cacheDatabase);
        if (opened) {
            m_database->setStoreErrorHandler([this](const QString& text) { warning(u"Database error: "_s + text); });
            m_cache = m_database.get();
        } else {
            logError(Text::tr("CRC 缓存"),
                     Text::tr("无法连接到数据库！") + u"   "_s + Text::tr("原因: ") + opened.error());
            m_database.reset();
        }
    }
}

SearchState::~SearchState() = default;

void settleDigest(Candidate& c, const Result<FileDigest>& digest)
{
    // A failed read is marked crcUnreadable and Unique, with no known hash.
    if (digest) {
        c.crc = digest->crc;
        c.hash = digest->hash;
        c.hashKnown = true;
        c.content = Candidate::Content::Known;
    } else {
        c.crc = crcUnreadable;
        c.hashKnown = false;
        c.content = Candidate::Content::Unique;
    }
}

void settleStoredCrc(Candidate& c, const StoredChecksum& stored)
{
    // A cached crcUnreadable settles as a failed read.
    if (stored.crc == crcUnreadable) {
        settleDigest(c, Result<FileDigest>::failure(QString()));
        return;
    }
    settleDigest(c, FileDigest{stored.crc, stored.hash.value_or(ContentHash())});
    // Must follow settleDigest, which sets hashKnown: an entry stored with a CRC but no hash
    // settles its CRC only.
    c.hashKnown = stored.hash.has_value();
}

void SearchState::logError(const QString& label, const QString& data)
{
    std::lock_guard lock(m_observerMutex);
    m_observer.logLine(SearchObserver::LogKind::Error, label, data);
}

void SearchState::logScanning(const QString& label, const QString& data)
{
    // Checked before locking, so disabled scan logging costs no lock.
    if (!m_scanLogging)
        return;
    std::lock_guard lock(m_observerMutex);
    m_observer.logLine(SearchObserver::LogKind::Scanning, label, data);
}

void SearchState::warning(const QString& text)
{
    std::lock_guard lock(m_observerMutex);
    m_observer.warning(text);
}

void SearchState::rowAdded(const ResultRow& row)
{
    std::lock_guard lock(m_observerMutex);
    m_observer.rowAdded(row);
}

void SearchState::hashing(int64_t done, int64_t total)
{
    std::lock_guard lock(m_observerMutex);
    m_observer.hashing(done, total);
}

void SearchState::progress(const QString& folderText)
{
    std::lock_guard lock(m_observerMutex);
    m_observer.progress(counts, folderText);
}
