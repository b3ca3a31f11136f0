#pragma once

#include "common/Result.h"
#include "engine/FileCatalogue.h"
#include "engine/SearchCriteria.h"
#include "engine/SearchObserver.h"

#include <atomic>
#include <functional>
#include <vector>

// Walks the criteria's folders as a search does and gives every file the criteria take, with
// its CRC and 128-bit hash (from the cache where it knows them), to publish: one call for each
// folder, in the criteria's order, with the files found under it. A host cannot know which
// sizes another host will share, so every file is hashed, not only those of a shared size.
// Stops at the first publish that returns false, or at a stop (failing with readStopped).
Result<void>
walkForCatalogue(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort,
                 const std::function<bool(int folder, const std::vector<CatalogueEntry>& entries)>& publish,
                 SearchStats* stats = nullptr);
