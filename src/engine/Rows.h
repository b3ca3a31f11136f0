#pragma once

#include "engine/ResultRow.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// The checksum column: the MD5 text when there is one, else the CRC in eight hex digits.
QString formatChecksum(uint32_t checksum, const QString& md5);

// A results row for a file or an archive member; the size on disk stands in by the size when
// it is unknown (0).
ResultRow makeRow(const QString& path, bool member, int64_t size, int64_t onDisk, uint16_t attributes,
                  const QDateTime& date, const QString& checksum, bool isProtected, int set, int inum);
