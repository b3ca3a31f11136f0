#pragma once

class SearchState;

// With pictures matched by likeness, after the sets by content: every picture the walk met is
// decoded (on several threads) and hashed, and the pictures form sets around their largest, each
// row carrying its likeness to the set's first. A picture that cannot be decoded is logged.
void groupPictures(SearchState& state);
