/*
 * Builds ZIP archives for tests through libzip, then patches the written bytes where libzip has no
 * option. makeZip adds and configures each member, closes the archive, and only then lets zeroCrcs
 * clear CRC fields, which exist once zip_close has written them. makeSfx prepends a stub and can
 * shift the archive's stored offsets by the stub's length.
 */
#include "support/ArchiveMaker.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

// Little-endian, as ZIP stores numbers: bytes 01 02 03 04 read as 0x04030201.
quint32 read32(const QByteArray& data, qsizetype at)
{
    return quint32(uchar(data[at])) | quint32(uchar(data[at + 1])) << 8 | quint32(uchar(data[at + 2])) << 16 |
           quint32(uchar(data[at + 3])) << 24;
}

quint32 read16(const QByteArray& data, qsizetype at)
{
    return quint32(uchar(data[at])) | quint32(uchar(data[at + 1])) << 8;
}

// Sets the CRC of the members asked for to 0 in the central directory and the local headers.
bool zeroCrcs(const QString& path, const QList<ArchiveMember>& members)
{
    QList<QByteArray> names;
    for (const ArchiveMember& member : members) {
        if (member.zeroCrc)
            names.append(member.name);
    }
    // With nothing to zero, the file is not even opened.
    if (names.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    // The end record, found from the back, holds the entry count at offset 10 and the central
    // directory's start at 16.
    const qsizetype eocd = data.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (eocd < 0)
        return false;
    qsizetype at = qsizetype(read32(data, eocd + 16));
    for (quint32 i = 0, n = read16(data, eocd + 10); i < n; ++i) {
        // Central directory header: CRC at 16, name, extra and comment lengths at 28, 30 and 32,
        // local header offset at 42, name from 46.
        const quint32 nameLength = read16(data, at + 28);
        if (names.contains(data.mid(at + 46, nameLength))) {
            data.replace(at + 16, 4, QByteArray(4, '\0'));
            // The local header's copy of the CRC sits 14 bytes into it, so both copies become 0.
            data.replace(qsizetype(read32(data, at + 42)) + 14, 4, QByteArray(4, '\0'));
        }
        // A name of 5, extra of 9 and comment of 0 bytes put the next header 60 bytes on.
        at += 46 + qsizetype(nameLength + read16(data, at + 30) + read16(data, at + 32));
    }
    // The size is unchanged, so overwriting from the start needs no truncation.
    file.seek(0);
    return file.write(data) == data.size();
}

} // namespace

bool makeZip(const QString& path, const QList<ArchiveMember>& members, const QByteArray& comment)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    bool ok = true;
    for (const ArchiveMember& member : members) {
        const zip_flags_t nameFlags = member.legacy ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_UTF_8;
        zip_int64_t index = -1;
        if (member.name.endsWith('/')) {
            index = zip_dir_add(zip, member.name.constData(), nameFlags);
        } else {
            // libzip reads the buffer only at zip_close, and frees this copy then.
            void* copy = std::malloc(size_t(std::max<qsizetype>(member.content.size(), 1)));
            std::memcpy(copy, member.content.constData(), size_t(member.content.size()));
            zip_source_t* source = zip_source_buffer(zip, copy, zip_uint64_t(member.content.size()), 1);
            index = source ? zip_file_add(zip, member.name.constData(), source, nameFlags) : -1;
            // A failed add leaves the source with the caller, and freeing it frees the copy too.
            if (index < 0 && source)
                zip_source_free(source);
        }
        if (index < 0) {
            ok = false;
            break;
        }
        zip_file_set_mtime(zip, zip_uint64_t(index), time_t(member.modified.toSecsSinceEpoch()), 0);
        if (member.encrypted)
            ok = ok && zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, "secret") == 0;
        if (!member.comment.isEmpty())
            ok = ok && zip_file_set_comment(zip, zip_uint64_t(index), member.comment.constData(),
                                            zip_uint16_t(member.comment.size()), ZIP_FL_ENC_GUESS) == 0;
    }
    if (!comment.isEmpty())
        ok = ok && zip_set_archive_comment(zip, comment.constData(), zip_uint16_t(comment.size())) == 0;
    if (!ok) {
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) != 0)
        return false;
    return zeroCrcs(path, members);
}

bool makeSfx(const QString& path, const QByteArray& stub, const QString& zipPath, bool adjust)
{
    QFile in(zipPath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray archive = in.readAll();
    // Without adjust the bytes are copied as they are, so the offsets still count from the
    // archive's own start.
    if (adjust) {
        const qsizetype eocd = archive.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
        if (eocd < 0)
            return false;
        const auto read32 = [&](qsizetype at) {
            return quint32(uchar(archive[at])) | quint32(uchar(archive[at + 1])) << 8 |
                   quint32(uchar(archive[at + 2])) << 16 | quint32(uchar(archive[at + 3])) << 24;
        };
        const auto write32 = [&](qsizetype at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                archive[at + i] = char((value >> (8 * i)) & 0xFF);
        };
        const auto read16 = [&](qsizetype at) {
            return quint32(uchar(archive[at])) | quint32(uchar(archive[at + 1])) << 8;
        };
        const quint32 entries = read16(eocd + 10);
        qsizetype at = qsizetype(read32(eocd + 16));
        for (quint32 i = 0; i < entries; ++i) {
            // Each local header offset grows by the stub's length: 0 becomes 512 behind a 512-byte
            // stub.
            write32(at + 42, read32(at + 42) + quint32(stub.size()));
            at += 46 + qsizetype(read16(at + 28) + read16(at + 30) + read16(at + 32));
        }
        // The directory's start in the end record moves by the same amount.
        write32(eocd + 16, read32(eocd + 16) + quint32(stub.size()));
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(stub);
    out.write(archive);
    return true;
}
