#pragma once

#include "engine/ResultRow.h"

#include <QString>

// A results row for the disk file at path, as a search would list it now: its names, size,
// modification time, device, inode and link count. The checksum column holds a placeholder.
ResultRow listedRow(const QString& path, int set = 1, int inum = 1);
