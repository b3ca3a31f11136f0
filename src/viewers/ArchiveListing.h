#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// One member of an archive as the viewer lists it (folder entries are left out).
struct ArchiveEntry
{
    QString name;   // the last component of its path
    QString type;   // the extension, lower case, without the dot
    QString folder; // the folder part of its path, with a trailing "/"
    QDateTime modified;
    int64_t size = 0;
    std::optional<int64_t> packed; // not known for every format
    std::optional<uint32_t> crc;
    QString attributes;
    QString stored; // the name as the archive holds it, for finding the member again
    uint16_t dosAttributes = 0;
};

struct ArchiveListing
{
    bool recognised = false; // false: no archive format the readers know
    QList<ArchiveEntry> entries;
    QString error; // why the archive could not be read, or could be read only in part
};

// The members of the archive at path: ZIP archives (self-extracting programs too) through
// libzip, with packed sizes and CRCs; RAR, TAR, GZIP, CAB, LHA, 7z, ISO and the rest through
// libarchive, without them.
ArchiveListing listArchive(const QString& path);
// The two readers on their own: ZIP archives and self-extracting programs, and the others.
ArchiveListing listZipArchive(const QString& path);
ArchiveListing listOtherArchive(const QString& path);
// The extension rule of the member list: the text after the last dot, up to 255 characters,
// when it holds no backslash.
QString memberType(const QString& name);
// Whole percent saved by packing: 100 - packed * 100 / size, 0 for an empty member.
int packingRatio(int64_t size, int64_t packed);
