/*
 * Lists an archive's members as ArchiveEntry rows, trying libzip first and falling back to
 * libarchive for every other format. listArchive calls listOtherArchive only when the ZIP reader
 * did not recognise the file, and listOtherArchive gives a general error text when libarchive
 * recognised nothing and gave no reason. Both readers fill the same ArchiveListing (recognised,
 * entries, error) and leave folder entries out. entryOf turns each stored path into name, folder
 * and lowercased type.
 */
#include "viewers/ArchiveListing.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Text.h"
#include "engine/ZipAccess.h"

#include <archive.h>
#include <archive_entry.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Splits at the last '/': "docs/a.txt" gives name "a.txt" and folder "docs/" with its slash;
// "a.txt" gives an empty folder.
ArchiveEntry entryOf(const QString& path, const QDateTime& modified, int64_t size)
{
    ArchiveEntry entry;
    const qsizetype slash = path.lastIndexOf(u'/');
    entry.name = path.mid(slash + 1);
    entry.folder = slash < 0 ? QString() : path.left(slash + 1);
    entry.type = memberType(entry.name);
    entry.modified = modified;
    entry.size = size;
    return entry;
}

bool listZip(const QString& path, ArchiveListing& listing)
{
    QString error;
    ZipArchive archive(openArchive(path, error));
    // When the file does not open as ZIP, recognised stays false, so listArchive goes on to the
    // other readers.
    if (!archive.zip) {
        listing.error = error;
        return false;
    }
    listing.recognised = true;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A member that libzip cannot stat is left out; the rest of the listing goes on.
        if (zip_stat_index(archive.zip, zip_uint64_t(i), 0, &st) != 0)
            continue;
        const QString name = memberName(archive.zip, zip_uint64_t(i));
        if (name.isEmpty() || name.endsWith(u'/'))
            continue;
        // Fields that libzip marks invalid keep ArchiveEntry's defaults; a missing time is a null
        // QDateTime.
        const QDateTime modified = (st.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(st.mtime) : QDateTime();
        ArchiveEntry entry = entryOf(name, modified, int64_t(st.size));
        if (st.valid & ZIP_STAT_COMP_SIZE)
            entry.packed = int64_t(st.comp_size);
        if (st.valid & ZIP_STAT_CRC)
            entry.crc = st.crc;
        entry.stored = name;
        zip_uint8_t system = 0;
        zip_uint32_t external = 0;
        // The DOS attribute bits are the low byte of the external attributes.
        if (zip_file_get_external_attributes(archive.zip, zip_uint64_t(i), 0, &system, &external) == 0)
            entry.dosAttributes = uint16_t(external & 0xFF);
        entry.attributes = formatAttributes(entry.dosAttributes);
        listing.entries.append(entry);
    }
    return true;
}

void listWithLibarchive(const QString& path, ArchiveListing& listing)
{
    std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    // A single compressed file (.gz) is an archive of one member too.
    archive_read_support_format_raw(reader.get());
    // 65536 is the read block size in bytes.
    if (archive_read_open_filename(reader.get(), bytesOfName(path).constData(), 65536) != ARCHIVE_OK) {
        listing.error = QString::fromUtf8(archive_error_string(reader.get()) ? archive_error_string(reader.get()) : "");
        return;
    }
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    bool any = false;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        // The raw format takes any file: it counts only behind a compression filter.
        if (archive_format(reader.get()) == ARCHIVE_FORMAT_RAW && archive_filter_count(reader.get()) <= 1)
            return;
        any = true;
        listing.recognised = true;
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        const char* utf8 = archive_entry_pathname_utf8(entry);
        QString name = utf8 ? QString::fromUtf8(utf8) : nameFromBytes(QByteArray(archive_entry_pathname(entry)));
        if (name == u"data"_s && archive_format(reader.get()) == ARCHIVE_FORMAT_RAW) {
            // The member of a compressed single file is the file without its extension.
            name = path.mid(path.lastIndexOf(u'/') + 1);
            // Example: for "/x/notes.txt.gz" the member becomes "notes.txt".
            name.truncate(std::max<qsizetype>(name.lastIndexOf(u'.'), 1));
        }
        const QDateTime modified =
            archive_entry_mtime_is_set(entry) ? QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry)) : QDateTime();
        ArchiveEntry member =
            entryOf(name, modified, archive_entry_size_is_set(entry) ? int64_t(archive_entry_size(entry)) : 0);
        member.stored = name;
        listing.entries.append(member);
        // Skips the member's data so that the next header can be read.
        archive_read_data_skip(reader.get());
    }
    // When the first header already fails, no error is set here, and listOtherArchive then
    // supplies its general text.
    if (status != ARCHIVE_EOF && any)
        listing.error = QString::fromUtf8(archive_error_string(reader.get()) ? archive_error_string(reader.get()) : "");
}

} // namespace

QString memberType(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return QString();
    // The type is cut to 255 characters; a backslash after the last dot means the dot lay in a
    // folder name, as in "a.b\c", so there is no type.
    const QString type = name.mid(dot + 1, 255);
    return type.contains(u'\\') ? QString() : type.toLower();
}

int packingRatio(int64_t size, int64_t packed)
{
    if (size <= 0)
        return 0;
    // Integer division truncates: size 200 and packed 50 give 100 - 25 = 75; a packed size above
    // the size gives a negative ratio.
    return int(100 - packed * 100 / size);
}

ArchiveListing listArchive(const QString& path)
{
    ArchiveListing listing = listZipArchive(path);
    // The ZIP listing, error included, is kept once libzip has opened the file, even when it holds
    // no members.
    return listing.recognised ? listing : listOtherArchive(path);
}

ArchiveListing listZipArchive(const QString& path)
{
    ArchiveListing listing;
    listZip(path, listing);
    return listing;
}

ArchiveListing listOtherArchive(const QString& path)
{
    ArchiveListing listing;
    listWithLibarchive(path, listing);
    if (!listing.recognised && listing.error.isEmpty())
        listing.error = Text::tr("不是可以识别的存档文件");
    return listing;
}
