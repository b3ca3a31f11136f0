#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Makes ZIP archives for tests with libzip.
struct ArchiveMember
{
    QByteArray name;    // stored as given: UTF-8, or raw bytes when legacy is set
    QByteArray content; // ignored for folder entries (names ending in "/")
    QDateTime modified = QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0));
    bool encrypted = false;  // AES-256 with the password "secret"
    bool legacy = false;     // no UTF-8 flag: the name's bytes in an old code page
    bool zeroCrc = false;    // the directory keeps CRC 0, as AE-2 encryption does
    QByteArray comment = {}; // the member's comment in the directory, raw bytes
};

// Writes the archive, with the archive comment given; returns false when libzip refuses.
bool makeZip(const QString& path, const QList<ArchiveMember>& members, const QByteArray& comment = {});

// A self-extracting program: stub followed by the archive. With adjust, the offsets in the
// central directory and its end record are moved by the stub's length, as builders of
// self-extracting programs do; without it, a plain concatenation.
bool makeSfx(const QString& path, const QByteArray& stub, const QString& zipPath, bool adjust);
