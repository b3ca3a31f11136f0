#pragma once

#include "common/PathAccess.h"
#include "common/Result.h"
#include "common/UniqueFd.h"
#include "results/ZipMembers.h"

#include <QString>
#include <cstdint>
#include <sys/stat.h>
#include <zip.h>

// What reading an archive's members and rewriting it without some share: the archive file
// opened in its folder, what it was then, libzip over it, and the texts of their refusals.

QString missingText();
QString changedText();
QString sameNameText(qsizetype count);

ArchiveStamp stampOf(const struct stat& st);

// libzip over a duplicate of the archive's descriptor, reading from where the archive starts.
zip_t* openZip(int fd, int64_t start, QString& error);

// The archive file, opened in its folder without following a link (nor waiting on a FIFO put in
// its place), and what it was then.
Result<UniqueFd> openArchiveFile(const ArchiveAt& archive, struct stat& st);

// An archive named by its path, its folder held open while it is used.
struct ArchivePath
{
    ParentFolder folder;
    ArchiveAt at;
    explicit ArchivePath(const QString& path) : folder(openParent(path)), at{folder.fd.get(), folder.name, path} {}
};
