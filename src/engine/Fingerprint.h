#pragma once

#include "engine/Checksums.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class SearchState;

// Asks the cache about the candidates at indexes, a few thousand keys at a time (keys for a
// million files at once would outweigh the files): found(k, stored) for indexes[k], in order.
void askCacheInBatches(SearchState& state, ChecksumCache& cache, const std::vector<uint32_t>& indexes,
                       const std::function<void(size_t k, const std::optional<StoredChecksum>& stored)>& found);

// The third stage: tells apart the contents of the files that share a key. The cache first (a
// key whose files are all cached reads nothing), then head-and-tail checksums where they can
// rule files out, then whole-file CRCs on several threads, then MD5 where it confirms a CRC.
void fingerprint(SearchState& state);

// The CRC and 128-bit hash of every file the walk met, whatever its size: from the cache where
// it knows them (with the hash), else read on several threads and stored in the cache. Archive
// members keep their stored CRC.
void digestEveryFile(SearchState& state);
