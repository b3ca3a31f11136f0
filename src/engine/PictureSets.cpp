#include "engine/PictureSets.h"

#include "common/ParallelWork.h"
#include "common/Text.h"
#include "engine/Fingerprint.h"
#include "engine/Grouping.h"
#include "engine/PictureLikeness.h"
#include "engine/SearchState.h"

#include <QBuffer>
#include <QSet>

#include <atomic>
#include <map>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Decoding waits on the disk as much as on a core.
constexpr size_t decodeThreadsPerCore = 2;

// Names of one file (hard links) are no copies of each other: of the items, in their order, those
// whose candidate's file was not met before.
template <typename Item, typename CandidateOf>
std::vector<Item> firstNames(const SearchState& state, const std::vector<Item>& items, CandidateOf candidateOf)
{
    QSet<std::pair<quint64, quint64>> files;
    std::vector<Item> first;
    for (const Item& item : items) {
        const FileFactsOfWalk& facts = state.candidates[candidateOf(item)].facts;
        const std::pair<quint64, quint64> file{facts.device, facts.inode};
        if (!files.contains(file)) {
            files.insert(file);
            first.push_back(item);
        }
    }
    return first;
}

// A row to list: the candidate, and for a picture found by likeness its similarity and print.
struct Listed
{
    size_t index = 0;
    int similarity = -1;
    const PicturePrint* print = nullptr;
};

// Lists rows as the next set, unless fewer than two.
void listSet(SearchState& state, const std::vector<Listed>& rows)
{
    if (rows.size() < 2)
        return;
    const int number = ++state.counts.setCount;
    int member = 0;
    for (const Listed& listed : rows) {
        const Candidate& c = state.candidates[listed.index];
        if (state.scanLogging())
            state.logScanning(listed.print ? Text::tr("相似图片", "log label") : Text::tr("重复文件", "log label"),
                              state.pathOf(c));
        ResultRow row = rowOfCandidate(state, listed.index, number, ++member);
        if (listed.print) {
            row.similarity = listed.similarity;
            row.pixelWidth = listed.print->width;
            row.pixelHeight = listed.print->height;
            if (!c.hashKnown)
                row.checksum.clear(); // not read: the likeness came from the pixels
        }
        state.rowAdded(row);
        ++state.counts.rowCount;
    }
}

// Pictures that could not be decoded, or show too little to be compared by their look, are still
// compared as any file is: a copy of a damaged picture is a copy all the same. Files of one size, CRC and 128-bit hash
// form a set.
void groupByContent(SearchState& state, const std::vector<uint32_t>& indexes)
{
    std::map<std::tuple<int64_t, uint32_t, uint64_t, uint64_t>, std::vector<uint32_t>> sets;
    for (uint32_t index : indexes) {
        Candidate& c = state.candidates[index];
        if (c.content == Candidate::Content::None)
            settleDigest(c, computeFileDigest(state.pathOf(c), &state.abort));
        if (c.hashKnown)
            sets[{c.facts.size, c.crc, c.hash.low, c.hash.high}].push_back(index);
    }
    for (const auto& [content, members] : sets) {
        std::vector<Listed> rows;
        for (uint32_t index : firstNames(state, members, [](uint32_t i) { return i; }))
            rows.push_back({index});
        listSet(state, rows);
    }
}

// The prints the cache holds for the pictures, with their checksums settled from it. A print is
// kept only with the 128-bit hash of the bytes it was taken of.
void printsFromCache(SearchState& state, const std::vector<uint32_t>& indexes,
                     std::vector<std::optional<PicturePrint>>& prints)
{
    ChecksumCache* cache = state.cache();
    if (!cache)
        return;
    askCacheInBatches(state, *cache, indexes, [&](size_t i, const std::optional<StoredChecksum>& stored) {
        if (!stored || !stored->hash || !stored->picture)
            return;
        settleStoredCrc(state.candidates[indexes[i]], *stored);
        prints[i] = stored->picture;
        ++state.stats.cacheHits;
    });
}

} // namespace

void groupPictures(SearchState& state)
{
    const std::vector<uint32_t>& indexes = state.pictures;
    if (indexes.empty() || state.aborted())
        return;
    std::vector<std::optional<PicturePrint>> prints(indexes.size());
    printsFromCache(state, indexes, prints);
    std::vector<size_t> toDecode;
    int64_t total = 0;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (!prints[i]) {
            toDecode.push_back(i);
            total += state.candidates[indexes[i]].facts.size;
        }
    }
    std::vector<QString> errors(indexes.size());
    const size_t threads = size_t(std::max(1, state.criteria.hashing.threads)) * decodeThreadsPerCore;
    // Progress as the checksums' is shown: bytes done of all the pictures' bytes, told about a
    // hundred times whatever the count.
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> told{0};
    forEachOnThreads(toDecode.size(), threads, [&](size_t k) {
        if (state.aborted())
            return;
        const size_t i = toDecode[k];
        Candidate& c = state.candidates[indexes[i]];
        // The bytes are summed as they are read and decoded from memory: the picture's checksums
        // are known at no second read, and the cache keeps its print beside them.
        QByteArray content;
        const Result<FileDigest> digest = readFileWithDigest(state.pathOf(c), content, &state.abort, c.facts.size);
        settleDigest(c, digest);
        if (digest) {
            QBuffer buffer(&content);
            buffer.open(QIODevice::ReadOnly);
            const Result<PicturePrint> print = PictureLikeness::printOf(buffer);
            if (print)
                prints[i] = *print;
            else
                errors[i] = print.error();
        } else if (digest.error() != readStopped) {
            errors[i] = digest.error();
        }
        const int64_t now = done += c.facts.size;
        int64_t last = told.load();
        if (now - last >= total / 100 && told.compare_exchange_strong(last, now))
            state.hashing(now, total);
    });
    state.stats.bytesRead += done.load();
    ChecksumCache* cache = state.cache();
    for (size_t i : toDecode) {
        const Candidate& c = state.candidates[indexes[i]];
        if (!c.hashKnown)
            continue;
        ++state.stats.crcCount;
        if (cache)
            cache->storeChecksum(state.cacheKeyOf(c), StoredChecksum{c.crc, c.hash, prints[i]});
    }
    std::vector<PictureLikeness::Picture> pictures;
    std::vector<uint32_t> candidateOf;
    std::vector<uint32_t> byContent;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const Candidate& c = state.candidates[indexes[i]];
        if (prints[i] && PictureLikeness::showsDetail(*prints[i])) {
            pictures.push_back({*prints[i], c.facts.size});
            candidateOf.push_back(indexes[i]);
        } else if (prints[i]) {
            byContent.push_back(indexes[i]); // nothing to compare but its bytes
        } else if (!errors[i].isEmpty()) {
            state.logError(Text::tr("无法解码图片"), state.pathOf(c) + u"   "_s + Text::tr("原因: ") + errors[i]);
            byContent.push_back(indexes[i]);
        }
    }
    if (state.aborted())
        return;
    groupByContent(state, byContent);
    const int maxDistance = PictureLikeness::allowedDistance(state.criteria.similarity);
    for (const PictureLikeness::LikeSet& set : PictureLikeness::likeSets(pictures, maxDistance)) {
        const size_t reference = candidateOf[set.reference];
        // 100 % always means a copy the removal can prove byte for byte: the same size, CRC and
        // 128-bit hash, from the read that decoded the picture or the cache that kept its print.
        const auto identical = [&](size_t index) {
            const Candidate& r = state.candidates[reference];
            const Candidate& c = state.candidates[index];
            return c.facts.size == r.facts.size && r.hashKnown && c.hashKnown && c.crc == r.crc && c.hash == r.hash;
        };
        // The reference first, then its members nearest first, each by its picture's index.
        std::vector<size_t> inSet{set.reference};
        inSet.insert(inSet.end(), set.members.begin(), set.members.end());
        std::vector<Listed> rows;
        for (size_t m : firstNames(state, inSet, [&](size_t m) { return candidateOf[m]; })) {
            const int d = PictureLikeness::distance(pictures[set.reference].print.hash, pictures[m].print.hash);
            const size_t index = candidateOf[m];
            const int similarity =
                m == set.reference || identical(index) ? 100 : std::min(99, PictureLikeness::similarityPercent(d));
            rows.push_back({index, similarity, &pictures[m].print});
        }
        listSet(state, rows);
    }
}
