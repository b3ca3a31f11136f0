#pragma once

class SearchState;

// The third stage: tells apart the contents of the files that share a key. The cache first (a
// key whose files are all cached reads nothing), then head-and-tail checksums where they can
// rule files out, then whole-file CRCs on several threads, then MD5 where it confirms a CRC.
void fingerprint(SearchState& state);

// The CRC and 128-bit hash of every file the walk met, whatever its size: from the cache where
// it knows them (with the hash), else read on several threads and stored in the cache. Archive
// members keep their stored CRC.
void digestEveryFile(SearchState& state);
