#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

// The number, size, time, attribute and checksum texts the user sees in the result boxes,
// the list, the status bar, the log and the exports. The thousands separator is the user's.

// Lays value out in a picture such as "###,###": "#" blanks a leading zero, "@" and "0" keep it,
// "," stands for the thousands separator. A value with more digits than the picture has
// positions shows "*" in every digit position. The result is trimmed.
QString formatMask(int64_t value, const QString& mask);

QString formatCount(int64_t n);
QString formatSize(int64_t bytes);
QString formatRatio(int64_t uncompressed, int64_t compressed);
QString formatSeconds(int64_t s);
QString formatMilliseconds(int64_t ms);
QString formatCrc(uint32_t checksum);

// Attribute bits as the lists show them; on Linux they are derived from file facts (FileFacts.h).
enum FileAttribute : uint16_t
{
    faReadOnly = 1,
    faHidden = 2,
    faSystem = 4,
    faArchive = 32,
    faCompressed = 2048,
};
QString formatAttributes(uint16_t bits);

// Whole seconds from stamp to now; fractions dropped.
int64_t secondsSince(const QDateTime& stamp);
int64_t secondsBetween(const QDateTime& from, const QDateTime& to);

// Text in a legacy code page ("CP936", "CP1252" ...), through iconv; nothing when the code page
// is unknown or the bytes are not valid in it.
std::optional<QString> decodeCodePage(const QByteArray& raw, const char* codePage);
