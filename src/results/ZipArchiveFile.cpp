/*
 * Shared pieces for reading an archive and rewriting it without some members: the refusal texts, a
 * stamp of what the archive file was, libzip opened over the archive's descriptor, and the archive
 * file opened in its folder. openArchiveFile fills the stat that stampOf turns into the stamp, and
 * its descriptor is what openZip reads.
 */
#include "results/ZipArchiveFile.h"

#include "common/Text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString missingText()
{
    return Text::tr("存档文件中没有这个文件");
}

QString changedText()
{
    return Text::tr("存档文件在更新时被修改");
}

QString sameNameText(qsizetype count)
{
    return Text::tr("存档文件中有 %n 个同名的文件", nullptr, int(count));
}

ArchiveStamp stampOf(const struct stat& st)
{
    // The time is counted in nanoseconds, so a change within the same second still alters the
    // stamp: 2 s and 5 ns give 2000000005.
    return {uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

zip_t* openZip(int fd, int64_t start, QString& error)
{
    UniqueFd copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    FILE* file = copy ? ::fdopen(copy.get(), "rb") : nullptr;
    if (!file) {
        error = errnoText(errno);
        return nullptr;
    }
    // The FILE now owns the duplicate; until fdopen succeeds, UniqueFd closes it on failure, and
    // the caller's descriptor always stays open.
    copy.release();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_filep_create(file, zip_uint64_t(start), -1, &zipError);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    // Exactly one owner closes the FILE: this code when no source was made, the freed source when
    // opening failed, and the zip_t otherwise.
    if (!source)
        std::fclose(file);
    else if (!zip)
        zip_source_free(source); // closes the file
    if (!zip)
        error = QString::fromUtf8(zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return zip;
}

Result<UniqueFd> openArchiveFile(const ArchiveAt& archive, struct stat& st)
{
    UniqueFd fd(::openat(archive.folderFd, archive.name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd)
        return Result<UniqueFd>::failure(errnoText(errno));
    if (::fstat(fd.get(), &st) != 0)
        return Result<UniqueFd>::failure(errnoText(errno));
    if (!S_ISREG(st.st_mode))
        return Result<UniqueFd>::failure(Text::tr("不是普通文件"));
    return fd;
}
