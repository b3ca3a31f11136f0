#pragma once

#include "common/Result.h"
#include "options/CheckList.h"

#include <QString>

struct Options;

// Saved search criteria: a plain INI file in UTF-8 with the sections "Criteria" (the criteria
// page's fields), "Settings" (the matching and scope options) and "Folderlist.Items".
namespace CriteriaFile {

// Writes the three sections in that order.
Result<void> save(const QString& path, Options& options, const CheckList& folders);

// Reads the file into options and folders. An item missing in the file leaves its option as it
// was; the folder list is replaced, and is empty when the file has no "Folderlist.Items".
// Returns false when the file cannot be read (the options then stay as they were, the folder
// list becomes empty).
bool load(const QString& path, Options& options, CheckList& folders);

inline const QString defaultFileName = QStringLiteral("Gemelloscan.ini");

} // namespace CriteriaFile
