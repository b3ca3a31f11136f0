#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <optional>

class HeldFile;

// What the file acts share, for the files that hold them (the removal and the Trash).
namespace RemovalParts {

// Runs the test seam beforeRemovalAct, when set, right before an act.
void runHook();
// The refusal when the file is no longer the listed one, or its folder could not be held.
Result<void> notAsListed(const HeldFile& file);
// The outcome of an act on a file that is no longer as listed: done when its folder says it is
// gone, refused when it changed; nothing while it is as listed.
std::optional<Result<void>> settledBefore(const HeldFile& file);
// "name (k).ext" for k >= 2; a name starting with its only dot has no extension.
QByteArray numberedName(const QByteArray& name, int k);

} // namespace RemovalParts
