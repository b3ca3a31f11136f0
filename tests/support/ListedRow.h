#pragma once

#include "engine/ResultRow.h"
#include "results/FileRemoval.h"

#include <QString>

// A results row for the disk file at path, as a search of root would list it now: its names,
// size, modification time, device, inode and link count, and its folder's device and inode.
// The checksum column holds a placeholder. root defaults to the temporary folder (or "/" for a
// path outside it).
ResultRow listedRow(const QString& path, int set = 1, int inum = 1, const QString& root = QString());

// A row of set for the member name of archive holding content, as a search lists it.
ResultRow listedMember(const QString& archive, const QString& name, const QByteArray& content, int set = 1,
                       int inum = 1);
// Records the folder that holds row's file (a member's: its archive) as a search of root would.
void placeRow(ResultRow& row, const QString& root = QString());

// What a search of root would record of the file (or, with folder, the empty folder) at path now.
ListedFile listedFile(const QString& path, const QString& root = QString(), bool folder = false);
