#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// Where the parts of a ZIP archive lie in its file, read from its own records rather than
// through libzip, so a rewrite can copy the archive without some members and keep everything
// else byte for byte.

// Why an archive was refused: its directory is damaged, or cannot be told apart.
QString zipDamagedText();
QString zipUnknownText();

// Little-endian fields of an archive's records. Every caller checks its bounds first; out of
// bounds these read 0 and write nothing rather than touch memory outside the bytes.
uint64_t readLe(const QByteArray& bytes, qsizetype at, int size);
void writeLe(QByteArray& bytes, qsizetype at, int size, uint64_t value);

// size bytes of fd from at; a failure when the file holds fewer.
Result<QByteArray> readAt(int fd, int64_t at, int64_t size);

// One record of the central directory.
struct DirectoryEntry
{
    qsizetype at = 0;          // where the record starts in the directory's bytes
    qsizetype length = 0;      // the record with its name, extra field and comment
    qsizetype offsetField = 0; // where it records its local header's offset
    int offsetSize = 4;        // 4, or 8 in the zip64 extra field
    int64_t local = 0;         // true position of its local header
    uint32_t crc = 0;
    uint64_t packedSize = 0;
};

// Where an archive's parts lie in its file.
struct ZipLayout
{
    int64_t fileSize = 0;
    int64_t shift = 0;      // true position = recorded offset + shift (a plain concatenation)
    int64_t firstLocal = 0; // the first member's local header: a program part ends here
    int64_t directoryStart = 0;
    QByteArray directory;
    QList<DirectoryEntry> entries; // in the directory's order, which is libzip's index order
    QByteArray zip64Record;        // empty when the archive has no zip64 records
    QByteArray zip64Locator;
    int64_t endPos = 0;
    QByteArray endRecord;      // with the archive's comment
    int64_t trailingStart = 0; // whatever follows the end record, kept as it is
};

// The archive in the file: its end record is the last signature, within the reach of a
// comment from the end, that leads to a sound directory (and one accept takes).
Result<ZipLayout> layoutOf(int fd, int64_t fileSize, const std::function<bool(const ZipLayout&)>& accept = {});
