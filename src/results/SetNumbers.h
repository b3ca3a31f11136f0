#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

// Closes the gaps of set numbers in rows, keeping their order: sets {1, 3, 4, 7} become
// {1, 2, 3, 4}. forEach(f) calls f on every row. Gives whether any number moved.
template <typename ForEach> bool renumberSetsOf(ForEach forEach, int groupCount)
{
    // Every set number moves to its rank among the numbers in use, so the numbers run from 1
    // without holes and the sets keep their relative order.
    std::vector<int> used;
    used.reserve(size_t(std::max<int>(groupCount, 0)));
    forEach([&used](auto& row) { used.push_back(row.set); });
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    if (used.empty() || used.back() == int(used.size()))
        return false;
    forEach(
        [&used](auto& row) { row.set = int(std::lower_bound(used.begin(), used.end(), row.set) - used.begin()) + 1; });
    return true;
}

template <typename Row> void renumberSets(std::vector<Row>& rows, int groupCount)
{
    renumberSetsOf(
        [&rows](auto f) {
            for (Row& row : rows)
                f(row);
        },
        groupCount);
}

// Numbers the sets of rows from 1 in the order each first appears: a list read back keeps its
// order and loses the gaps left by sets that went. forEach(f) calls f on every row.
template <typename ForEach> void numberSetsInOrder(ForEach forEach)
{
    std::unordered_map<int, int> numbers;
    forEach([&numbers](auto& row) { row.set = numbers.try_emplace(row.set, int(numbers.size()) + 1).first->second; });
}
