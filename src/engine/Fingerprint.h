#pragma once

class SearchState;

// The third stage: tells apart the contents of the files that share a key. The cache first (a
// key whose files are all cached reads nothing), then head-and-tail checksums where they can
// rule files out, then whole-file CRCs on several threads, then MD5 where it confirms a CRC.
void fingerprint(SearchState& state);
