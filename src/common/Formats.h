#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// The number, size, time, attribute and checksum texts the user sees in the result boxes,
// the list, the status bar, the log and the exports. The thousands separator is the user's.

// Lays value out in a picture such as "###,###": "#" blanks a leading zero, "@" and "0" keep it,
// "," stands for the thousands separator. A value with more digits than the picture has
// positions shows "*" in every digit position. The result is trimmed.
QString Format_mask(int64_t value, const QString& mask);

QString Format_count(int64_t n);
QString Format_size(int64_t bytes);
QString Format_ratio(int64_t uncompressed, int64_t compressed);
QString Format_seconds(int64_t s);
QString Format_milliseconds(int64_t ms);
QString Format_crc(uint32_t checksum);

// Attribute bits as the lists show them; on Linux they are derived from file facts (FileFacts.h).
enum FileAttribute : uint16_t
{
    faReadOnly = 1,
    faHidden = 2,
    faSystem = 4,
    faArchive = 32,
    faCompressed = 2048,
};
QString Format_attributes(uint16_t bits);

// Whole seconds from stamp to now; fractions dropped.
int64_t Seconds_since(const QDateTime& stamp);
int64_t Seconds_between(const QDateTime& from, const QDateTime& to);
