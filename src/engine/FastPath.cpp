#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/ZipPath.h"
#include "engine/HashPipeline.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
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

QString hexCrc(uint32_t crc)
{
    return u"%1"_s.arg(crc, 8, 16, QChar(u'0')).toUpper();
}

} // namespace

bool SearchEngine::Impl::hashEarly(Candidate& c, OpenedFile opened)
{
    const auto unused = [&] {
        if (opened.fd >= 0)
            ::close(opened.fd);
        return false;
    };
    // Only disk files below the head bound: larger ones wait until every file of their key is
    // known, so that their head and tail can decide.
    if (c.member || c.hashedEarly || !m_options.CB_checkcrc || c.facts.size >= m_settings.headDecisionMinSize)
        return unused();
    c.hashedEarly = true;
    // The path text is made only when something needs it, and then once.
    QString path;
    const auto text = [&]() -> const QString& {
        if (path.isNull())
            path = pathOf(c);
        return path;
    };
    if (m_checksums.CB_cachecrc && m_checksums.cache) {
        const QString key = cacheKey(text(), c.facts.size, dateText(c.date()));
        m_stats.cacheRequests += 1;
        if (const std::optional<uint32_t> cached = m_checksums.cache->lookup(key)) {
            m_stats.cacheHits += 1;
            c.crc = *cached;
            c.content = *cached == crcUnreadable ? Candidate::Content::Unique : Candidate::Content::Known;
            return unused();
        }
        m_earlyCacheKeys.insert(&c, key);
    }
    if (!m_pipeline)
        m_pipeline = std::make_unique<HashPipeline>(std::max(0, m_settings.threads - 1), m_abort);
    if (Log::scanning())
        logScanning(u"文件 CRC"_s, text());
    m_pipeline->submit(&c, opened.fd >= 0 ? QString() : text(), opened);
    return true;
}

void SearchEngine::Impl::collect(const QString& path, const FileFactsOfWalk& facts, qint64 modifiedMs,
                                 const QString& key, bool isProtected, bool member, uint32_t memberCrc,
                                 OpenedFile opened)
{
    const auto groupOf = [this](auto& groups, const auto& value) {
        auto it = groups.constFind(value);
        if (it != groups.cend())
            return *it;
        const int group = int(m_keyGroupSizes.size());
        groups.insert(value, group);
        m_keyGroupSizes.push_back(0);
        return group;
    };
    const int group = m_sizeOnlyKey ? groupOf(m_sizeGroups, facts.size) : groupOf(m_keyGroups, key.toCaseFolded());
    ++m_keyGroupSizes[size_t(group)];
    Candidate c;
    c.path = m_paths.add(path);
    c.modifiedMs = modifiedMs;
    c.facts = facts;
    c.keyGroup = group;
    c.isProtected = isProtected;
    c.member = member;
    c.crc = memberCrc;
    if (member)
        c.content = memberCrc == crcUnreadable ? Candidate::Content::Unique : Candidate::Content::Known;
    m_candidates.push_back(std::move(c));
    // The second file of a key makes both worth hashing, and every later one too.
    if (size_t(group) >= m_firstOfKey.size())
        m_firstOfKey.resize(size_t(group) + 1, -1);
    const int count = m_keyGroupSizes[size_t(group)];
    bool read = false;
    if (count == 1) {
        m_firstOfKey[size_t(group)] = qsizetype(m_candidates.size() - 1);
    } else {
        if (count == 2)
            hashEarly(m_candidates[size_t(m_firstOfKey[size_t(group)])]);
        read = hashEarly(m_candidates.back(), opened);
        opened.fd = -1;
    }
    if (opened.fd >= 0)
        ::close(opened.fd);
    if (!member) {
        m_walkFilesRead += read ? 1 : 0;
        if (++m_walkFiles == 64) {
            m_openInWalk = m_walkFilesRead * 2 >= m_walkFiles;
            m_walkFiles = 0;
            m_walkFilesRead = 0;
        }
    }
}

void SearchEngine::Impl::fingerprint()
{
    const int threads = std::max(1, m_settings.threads);
    if (m_pipeline) {
        m_pipeline->finish();
        for (const auto& [c, error] : m_pipeline->failures())
            logDebug(u"CRC 错误"_s, pathOf(*c) + u"   "_s + u"原因: "_s + error);
        m_stats.bytesRead += m_pipeline->bytesRead.load();
        m_stats.crcCount += m_pipeline->crcCount.load();
        m_pipeline.reset();
    }
    // The files of every key that more than one candidate shares, by key.
    std::vector<std::vector<uint32_t>> groups(m_keyGroupSizes.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        if (m_keyGroupSizes[g] > 1)
            groups[g].reserve(size_t(m_keyGroupSizes[g]));
    }
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        if (m_keyGroupSizes[size_t(m_candidates[i].keyGroup)] > 1)
            groups[size_t(m_candidates[i].keyGroup)].push_back(uint32_t(i));
    }
    std::atomic<int64_t> hashed{0};
    int64_t toHash = 0;
    const auto report = [&] { m_observer.hashing(hashed.load(), toHash); };
    std::atomic<int64_t> crcCount{0};
    std::atomic<int64_t> bytesRead{0};
    const auto crcOf = [&](Candidate& c) {
        const QString path = pathOf(c);
        const CrcResult result = computeFileCrc(path, &m_abort, &bytesRead);
        crcCount++;
        hashed += c.facts.size;
        if (result.ok) {
            c.crc = result.crc;
            c.content = Candidate::Content::Known;
        } else {
            if (!result.aborted)
                logDebug(u"CRC 错误"_s, path + u"   "_s + u"原因: "_s + result.error);
            c.crc = crcUnreadable;
            c.content = Candidate::Content::Unique;
        }
    };

    QElapsedTimer crcTimer;
    crcTimer.start();
    if (m_options.CB_checkcrc) {
        // The cache first: a key whose files are all cached reads nothing.
        std::vector<size_t> misses;
        const bool useCache = m_checksums.CB_cachecrc && m_checksums.cache;
        std::vector<QString> cacheKeys(useCache ? m_candidates.size() : 0);
        std::vector<size_t> headCheck;
        for (const std::vector<uint32_t>& group : groups) {
            if (group.empty())
                continue;
            bool anyMember = false;
            bool anyCached = false;
            std::vector<size_t> groupMisses;
            for (size_t i : group) {
                Candidate& c = m_candidates[i];
                if (c.member) {
                    anyMember = true;
                    continue;
                }
                if (c.hashedEarly) {
                    // Known already; its head was never taken, so it counts as cached here.
                    anyCached = true;
                    const auto key = m_earlyCacheKeys.constFind(&c);
                    if (c.content == Candidate::Content::Known && key != m_earlyCacheKeys.cend())
                        m_checksums.cache->store(*key, c.crc);
                    continue;
                }
                m_stats.cacheRequests += 1;
                std::optional<uint32_t> cached;
                if (m_checksums.CB_cachecrc && m_checksums.cache) {
                    cacheKeys[i] = cacheKey(pathOf(c), c.facts.size, dateText(c.date()));
                    cached = m_checksums.cache->lookup(cacheKeys[i]);
                }
                if (cached) {
                    m_stats.cacheHits += 1;
                    c.crc = *cached;
                    c.content = *cached == crcUnreadable ? Candidate::Content::Unique : Candidate::Content::Known;
                    anyCached = true;
                } else {
                    groupMisses.push_back(i);
                }
            }
            // A file whose head-and-tail checksum differs from every other file of its key
            // cannot be a copy. Members and cached files show no head, so then all is read.
            const bool headsDecide = !anyMember && !anyCached && groupMisses.size() > 1;
            for (size_t i : groupMisses) {
                if (headsDecide && m_candidates[i].facts.size >= m_settings.headDecisionMinSize)
                    headCheck.push_back(i);
                else
                    misses.push_back(i);
            }
        }

        // Head-and-tail checksums, then full CRCs only where a head is shared.
        std::vector<std::optional<uint32_t>> heads(headCheck.size());
        parallelFor(
            headCheck.size(), threads, m_abort,
            [&](size_t k) {
                const Candidate& c = m_candidates[headCheck[k]];
                heads[k] = headAndTailCrc(pathOf(c), c.facts.size, &bytesRead);
            },
            [] {});
        m_stats.headCrcCount += int64_t(headCheck.size());
        QHash<std::pair<int, uint32_t>, int> headUse;
        for (size_t k = 0; k < headCheck.size(); ++k) {
            if (heads[k])
                headUse[{m_candidates[headCheck[k]].keyGroup, *heads[k]}] += 1;
        }
        for (size_t k = 0; k < headCheck.size(); ++k) {
            Candidate& c = m_candidates[headCheck[k]];
            if (heads[k] && headUse.value({c.keyGroup, *heads[k]}) == 1)
                c.content = Candidate::Content::Unique; // nothing else can be equal
            else
                misses.push_back(headCheck[k]);
        }

        for (size_t i : misses)
            toHash += m_candidates[i].facts.size;
        parallelFor(
            misses.size(), threads, m_abort, [&](size_t k) { crcOf(m_candidates[misses[k]]); }, report);
        for (size_t i : misses) {
            const Candidate& c = m_candidates[i];
            if (Log::scanning())
                logScanning(u"文件 CRC"_s, pathOf(c));
            if (c.content == Candidate::Content::Known && useCache && !cacheKeys[i].isEmpty())
                m_checksums.cache->store(cacheKeys[i], c.crc);
        }
    }
    m_stats.crcTimeMs += crcTimer.elapsed();
    m_stats.crcCount += crcCount.load();

    if (m_run.useMd5 && !aborted()) {
        // MD5 confirms only files whose key and CRC another file shares.
        QHash<std::pair<int, uint32_t>, int> sameCrc;
        for (const std::vector<uint32_t>& group : groups) {
            for (size_t i : group) {
                const Candidate& c = m_candidates[i];
                if (!c.member && (c.content == Candidate::Content::Known || !m_options.CB_checkcrc))
                    sameCrc[{c.keyGroup, c.crc}] += 1;
            }
        }
        m_md5s.assign(m_candidates.size(), QString());
        std::vector<size_t> md5Needed;
        for (const std::vector<uint32_t>& group : groups) {
            for (size_t i : group) {
                const Candidate& c = m_candidates[i];
                if (!c.member && (c.content == Candidate::Content::Known || !m_options.CB_checkcrc) &&
                    sameCrc.value({c.keyGroup, c.crc}) > 1)
                    md5Needed.push_back(i);
            }
        }
        QElapsedTimer md5Timer;
        md5Timer.start();
        hashed = 0;
        toHash = 0;
        for (size_t i : md5Needed)
            toHash += m_candidates[i].facts.size;
        parallelFor(
            md5Needed.size(), threads, m_abort,
            [&](size_t k) {
                const size_t index = md5Needed[k];
                Candidate& c = m_candidates[index];
                QString error;
                const QString path = pathOf(c);
                const std::optional<QByteArray> digest = computeFileMd5(path, &m_abort, error, &bytesRead);
                hashed += c.facts.size;
                if (digest) {
                    m_md5s[index] = QString::fromLatin1(digest->toHex().toUpper());
                } else {
                    logDebug(u"MD5 错误"_s, path + u"   "_s + u"原因: "_s + error);
                    m_md5s[index] = md5Failed;
                }
            },
            report);
        m_stats.md5TimeMs += md5Timer.elapsed();
    }
    m_stats.bytesRead += bytesRead.load();
}

ResultRow SearchEngine::Impl::rowOfCandidate(size_t index, int set, int inum) const
{
    const Candidate& c = m_candidates[index];
    const uint32_t crc = m_options.CB_checkcrc ? c.crc : 0;
    return makeRow(pathOf(c), c.member, c.facts.size, c.facts.onDisk, c.facts.attributes, c.date(),
                   c.member ? formatCrc(crc) : formatChecksum(crc, md5Of(index)), c.isProtected, set, inum);
}

void SearchEngine::Impl::replay()
{
    // Detection in walk order with every fingerprint known: files group by key and content,
    // a set is numbered when its second file arrives, rows come in the order files came.
    struct Group
    {
        size_t reference = 0;
        int set = 0;
        int members = 0;
    };
    std::vector<qsizetype> firstOfKey(m_keyGroupSizes.size(), -1);
    // Content is the CRC, or the MD5 text when MD5 confirms: the common case keys groups by
    // number, which keeps the table small on millions of files.
    QHash<quint64, Group> byCrc;
    QHash<QString, Group> byText;
    // Also after a stop: the sets whose files were fingerprinted in time are listed.
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        const Candidate& c = m_candidates[i];
        if (m_keyGroupSizes[size_t(c.keyGroup)] < 2)
            continue;
        qsizetype& first = firstOfKey[size_t(c.keyGroup)];
        if (first < 0)
            first = qsizetype(i);
        else if (m_paths.same(m_candidates[size_t(first)].path, c.path))
            continue; // the same file reached again
        // A file no other can equal (unreadable, or alone with its head and tail) starts a
        // group nobody joins: it needs no entry.
        const QString md5 = md5Of(i);
        if (c.content == Candidate::Content::Unique || md5 == md5Failed)
            continue;
        // A file a stop left without its fingerprint is compared with nothing.
        if (m_options.CB_checkcrc && c.content == Candidate::Content::None)
            continue;
        const bool byMd5 = m_run.useMd5 && !c.member;
        if (byMd5 && md5.isEmpty())
            continue;
        Group& group =
            byMd5
                ? byText[QString::number(c.keyGroup) + u'|' + (m_options.CB_checkcrc ? hexCrc(c.crc) : QString()) + md5]
                : byCrc[(quint64(uint32_t(c.keyGroup)) << 32) | (m_options.CB_checkcrc ? c.crc : 0)];
        if (group.members == 0) {
            group.reference = i;
            group.members = 1;
            continue;
        }
        if (m_paths.same(m_candidates[group.reference].path, c.path))
            continue;
        if (group.set == 0)
            group.set = ++m_run.setCount;
        if (group.members == 1) {
            if (Log::scanning())
                logScanning(u"重复文件"_s, pathOf(m_candidates[group.reference]));
            m_observer.rowAdded(rowOfCandidate(group.reference, group.set, 1));
            ++m_run.rowCount;
        }
        ++group.members;
        if (Log::scanning())
            logScanning(u"重复文件"_s, pathOf(c));
        m_observer.rowAdded(rowOfCandidate(i, group.set, group.members));
        ++m_run.rowCount;
    }
}
