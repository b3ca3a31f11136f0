#include "engine/PictureSets.h"

#include "common/ParallelWork.h"
#include "common/Text.h"
#include "engine/Grouping.h"
#include "engine/PictureLikeness.h"
#include "engine/SearchState.h"

#include <QSet>

#include <atomic>
#include <map>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Decoding waits on the disk as much as on a core.
constexpr size_t decodeThreadsPerCore = 2;

// Pictures that could not be decoded are still compared as any file is: a copy of a damaged
// picture is a copy all the same. Files of one size, CRC and 128-bit hash form a set; names of
// one file (hard links) are no copies of each other.
void groupByContent(SearchState& state, const std::vector<uint32_t>& indexes)
{
    std::map<std::tuple<int64_t, uint32_t, uint64_t, uint64_t>, std::vector<uint32_t>> sets;
    for (uint32_t index : indexes) {
        Candidate& c = state.candidates[index];
        settleDigest(c, computeFileDigest(state.pathOf(c), &state.abort));
        if (c.hashKnown)
            sets[{c.facts.size, c.crc, c.hash.low, c.hash.high}].push_back(index);
    }
    for (const auto& [content, members] : sets) {
        QSet<std::pair<quint64, quint64>> files;
        std::vector<uint32_t> rows;
        for (uint32_t index : members) {
            const Candidate& c = state.candidates[index];
            if (!files.contains({c.facts.device, c.facts.inode})) {
                files.insert({c.facts.device, c.facts.inode});
                rows.push_back(index);
            }
        }
        if (rows.size() < 2)
            continue;
        const int number = ++state.counts.setCount;
        int member = 0;
        for (uint32_t index : rows) {
            state.rowAdded(rowOfCandidate(state, index, number, ++member));
            ++state.counts.rowCount;
        }
    }
}

} // namespace

void groupPictures(SearchState& state)
{
    const std::vector<uint32_t>& indexes = state.pictures;
    if (indexes.empty() || state.aborted())
        return;
    std::vector<std::optional<PicturePrint>> prints(indexes.size());
    std::vector<QString> errors(indexes.size());
    const size_t threads = size_t(std::max(1, state.criteria.hashing.threads)) * decodeThreadsPerCore;
    // Progress as the checksums' is shown: bytes done of all the pictures' bytes, told about a
    // hundred times whatever the count.
    int64_t total = 0;
    for (uint32_t index : indexes)
        total += state.candidates[index].facts.size;
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> told{0};
    forEachOnThreads(indexes.size(), threads, [&](size_t i) {
        if (state.aborted())
            return;
        const Candidate& c = state.candidates[indexes[i]];
        const Result<PicturePrint> print = PictureLikeness::printOfFile(state.pathOf(c));
        if (print)
            prints[i] = *print;
        else
            errors[i] = print.error();
        const int64_t now = done += c.facts.size;
        int64_t last = told.load();
        if (now - last >= total / 100 && told.compare_exchange_strong(last, now))
            state.hashing(now, total);
    });
    state.stats.bytesRead += done.load();
    std::vector<PictureLikeness::Picture> pictures;
    std::vector<uint32_t> candidateOf;
    std::vector<uint32_t> undecoded;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const Candidate& c = state.candidates[indexes[i]];
        if (prints[i]) {
            pictures.push_back({*prints[i], c.facts.size});
            candidateOf.push_back(indexes[i]);
        } else if (!errors[i].isEmpty()) {
            state.logError(Text::tr("无法解码图片"), state.pathOf(c) + u"   "_s + Text::tr("原因: ") + errors[i]);
            undecoded.push_back(indexes[i]);
        }
    }
    if (state.aborted())
        return;
    groupByContent(state, undecoded);
    const int maxDistance = PictureLikeness::allowedDistance(state.criteria.similarity);
    for (const PictureLikeness::LikeSet& set : PictureLikeness::likeSets(pictures, maxDistance)) {
        const size_t reference = candidateOf[set.reference];
        // A picture of the reference's size may be the same bytes: both are read to be sure, so
        // that 100 % always means a copy the removal can prove byte for byte.
        bool referenceRead = false;
        const auto identical = [&](size_t index) {
            Candidate& r = state.candidates[reference];
            Candidate& c = state.candidates[index];
            if (c.facts.size != r.facts.size)
                return false;
            if (!referenceRead) {
                settleDigest(r, computeFileDigest(state.pathOf(r), &state.abort));
                referenceRead = true;
            }
            if (!r.hashKnown)
                return false;
            settleDigest(c, computeFileDigest(state.pathOf(c), &state.abort));
            return c.hashKnown && c.crc == r.crc && c.hash == r.hash;
        };
        // Names of one file (hard links) are no copies of each other: the first name stands.
        QSet<std::pair<quint64, quint64>> files{
            {state.candidates[reference].facts.device, state.candidates[reference].facts.inode}};
        // (candidate, similarity, its print)
        std::vector<std::tuple<size_t, int, const PicturePrint*>> rows{
            {reference, 100, &pictures[set.reference].print}};
        for (size_t m : set.members) {
            const size_t index = candidateOf[m];
            const Candidate& c = state.candidates[index];
            const std::pair<quint64, quint64> file{c.facts.device, c.facts.inode};
            if (files.contains(file))
                continue;
            files.insert(file);
            const int d = PictureLikeness::distance(pictures[set.reference].print.hash, pictures[m].print.hash);
            rows.emplace_back(index, identical(index) ? 100 : std::min(99, PictureLikeness::similarityPercent(d)),
                              &pictures[m].print);
        }
        if (rows.size() < 2)
            continue;
        const int number = ++state.counts.setCount;
        int member = 0;
        for (const auto& [index, similarity, print] : rows) {
            if (state.scanLogging())
                state.logScanning(Text::tr("相似图片", "log label"), state.pathOf(state.candidates[index]));
            ResultRow row = rowOfCandidate(state, index, number, ++member);
            row.similarity = similarity;
            row.pixelWidth = print->width;
            row.pixelHeight = print->height;
            if (!state.candidates[index].hashKnown)
                row.checksum.clear(); // not read: the likeness came from the pixels
            state.rowAdded(row);
            ++state.counts.rowCount;
        }
    }
}
