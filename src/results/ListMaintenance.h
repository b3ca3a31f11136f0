#pragma once

#include "results/IgnoreList.h"

#include <QString>
#include <optional>

class ResultsModel;

// Keeping the list in step with the disk without touching a file: rows taken off the list,
// then keep-at-least-one for each set that lost one. Each gives whether a row left the list;
// renumber is set when set numbers now have a gap.
namespace ListMaintenance {

// The marked rows (the remove-from-list command).
bool removeMarked(ResultsModel& model, bool keepOne, bool& renumber);
// The row of path, and every member row when path is an archive.
bool removeListed(ResultsModel& model, const QString& path, bool keepOne, bool& renumber);
// Every row under folder (a folder's own path compared exactly, by whole names), or inside
// the archive folder names.
bool removeListedInFolder(ResultsModel& model, const QString& folder, bool keepOne, bool& renumber);

// Why the file or member at path, a row of the list, may not be removed now: it changed since
// the search, or (with keepOne) no other copy of its set could be proven to hold the same
// bytes. Nothing when it may go, or when the list does not hold it.
std::optional<QString> refusalToRemove(const ResultsModel& model, const QString& path, bool keepOne);

// A finished search's rows with the ignore list applied (see IgnoreList::apply), the sets
// numbered again.
IgnoreList::Applied applyIgnoreList(ResultsModel& model, const IgnoreList& list);

} // namespace ListMaintenance
