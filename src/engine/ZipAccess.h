#pragma once

#include <QString>
#include <optional>
#include <zip.h>

// Opening ZIP archives and naming their members, shared by the walk that lists members and the
// commands that compare, read and delete them.

// An open archive that closes itself without writing.
struct ZipArchive
{
    zip_t* zip = nullptr;
    ZipArchive() = default;
    explicit ZipArchive(zip_t* z) : zip(z) {}
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive()
    {
        if (zip)
            zip_discard(zip);
    }
};

QString zipErrorText(int code);
// Where the archive really starts in a file that carries a program in front of it, when its
// offsets count from the archive's start (a plain concatenation); nothing otherwise.
std::optional<qint64> archiveStart(const QString& path);
// Opens an archive read-only, also a self-extracting program; null with error set otherwise.
zip_t* openArchive(const QString& path, QString& error);
// A member's name as the lists show it: UTF-8, else the legacy Chinese code page, else as
// libzip guesses.
QString memberName(zip_t* zip, zip_uint64_t index);
