#pragma once

#include <cstddef>

class SearchState;
struct ResultRow;

// The row of the candidate at index, as set's member'th file.
ResultRow rowOfCandidate(const SearchState& state, size_t index, int set, int member);

// The last stages: files group by key and content in walk order, a set is numbered when its
// second file arrives, and each file of a set becomes a row in the order the files came.
// After a stop, a file left without its fingerprint is compared with nothing.
void groupDuplicates(SearchState& state);
