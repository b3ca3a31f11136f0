/*
 * Builds results rows and their checksum text: MD5 text wins over the CRC, and makeRow splits a
 * path into folder, name and lower-case extension, showing an archive member's folder in its
 * display form.
 */
#include "engine/Rows.h"

#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/ZipPath.h"
#include "engine/Filters.h"

QString formatChecksum(uint32_t checksum, const QString& md5)
{
    return md5.isEmpty() ? formatCrc(checksum) : md5;
}

ResultRow makeRow(const QString& path, bool member, int64_t size, int64_t onDisk, uint16_t attributes,
                  const QDateTime& date, const QString& checksum, bool isProtected, int set, int inum)
{
    ResultRow row;
    row.set = set;
    row.path = member ? zipDisplayName(folderPart(path)) : folderPart(path);
    row.file = fileNamePart(path);
    row.type = justExtension(path).toLower();
    row.size = size;
    // An unknown size on disk (0) shows the file's size instead.
    row.diskSize = onDisk != 0 ? onDisk : size;
    row.date = date;
    row.checksum = checksum;
    row.attributes = formatAttributes(attributes);
    row.fullPath = path;
    row.isArchiveMember = member;
    row.isProtected = isProtected;
    row.memberNumber = inum;
    return row;
}
