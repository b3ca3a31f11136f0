#pragma once

#include "common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

// The checksum calculator's work without its dialog: the four checksums as the dialog shows
// them, the checks of a known value, and picking a known value up from a checksum list.
namespace ChecksumTool {

enum Kind
{
    Md5,
    Sha1,
    Crc32,
    Sha256
};

// Hexadecimal digits in upper case: 32, 40, 8 and 64.
int lengthOf(Kind kind);
// The kind a hexadecimal value of that length names; nothing for another length.
std::optional<Kind> kindOfLength(qsizetype length);
// Only "0123456789ABCDEF" (an empty text counts).
bool isHex(const QString& text);
QString nameOf(Kind kind); // "MD5", "SHA-1", "CRC", "SHA-256"

// The checksum text, upper-case hexadecimal; a CRC-32 of 0 is "(无)". A failure is the
// reason; cancel stops the read.
Result<QString> compute(const QString& path, Kind kind, const std::atomic<bool>* cancel = nullptr);

struct KnownValue
{
    QString value; // upper case
    Kind kind = Md5;
};
// The known checksum of the file at path from a checksum list in its folder (md5sum.txt ...,
// sha1sums ..., and sha256 lists), by the list rules; nothing when none gives one.
std::optional<KnownValue> pickUpKnownValue(const QString& path);

// A line of a sums file as md5sum and sha256sum write and read it: the value in lower case,
// two blanks, the name; a name holding a backslash or a line break is escaped and the line
// starts with a backslash.
QByteArray sumsLine(const QString& value, const QString& path);
// The name as a sums line holds it; escaped tells whether the line needs its backslash.
QByteArray sumsName(const QString& path, bool& escaped);
struct SumsEntry
{
    QString value; // upper case
    QString path;
};
// The lines of a sums file ("value  name" or "value *name", escaped names too); other lines
// are left out.
QList<SumsEntry> parseSums(const QByteArray& text);
std::optional<Kind> kindNamed(const QString& name); // md5, sha1, sha256, crc32
QStringList kindNames();                            // in the order of Kind: md5, sha1, crc32, sha256

} // namespace ChecksumTool
