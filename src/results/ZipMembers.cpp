#include "results/ZipMembers.h"

#include "common/PathAccess.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "engine/ZipAccess.h"
#include "results/FileRemoval.h"
#include "results/ZipArchiveFile.h"
#include "results/ZipLayout.h"

#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

MemberRef memberOf(const ResultRow& row)
{
    return {row.archive, row.fullPath.mid(row.archive.size() + 1)};
}

namespace {

// libzip as everything here sees an archive: from the file's start, else, for a program and an
// archive simply joined, from where the archive starts.
zip_t* openView(int fd, int64_t fileSize, QString& error)
{
    if (zip_t* zip = openZip(fd, 0, error))
        return zip;
    const Result<ZipLayout> layout = layoutOf(fd, fileSize);
    if (!layout || layout->shift == 0)
        return nullptr;
    return openZip(fd, layout->shift, error);
}

// The archive looked into last, open for reading, with its members by name. A command asks one
// archive about each of its members in turn, and opening a large archive costs milliseconds:
// it is opened once for all of them, while it is the same file, unchanged (its change time
// too, which no one can set back). Proofs run one at a time, so one open archive serves them.
struct OpenArchive
{
    ArchiveStamp stamp;
    int64_t ctimeNs = -1;
    std::shared_ptr<zip_t> zip;
    QHash<QString, QList<zip_uint64_t>> byName;
};
std::mutex openArchiveMutex;
std::shared_ptr<OpenArchive> lastOpened;

std::shared_ptr<OpenArchive> openForReading(const ArchiveAt& archive, QString& error)
{
    struct stat st
    {
    };
    Result<UniqueFd> fd = openArchiveFile(archive, st);
    if (!fd) {
        error = fd.error();
        return nullptr;
    }
    const ArchiveStamp stamp = stampOf(st);
    const int64_t ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    const std::lock_guard lock(openArchiveMutex);
    if (lastOpened && lastOpened->stamp == stamp && lastOpened->ctimeNs == ctimeNs)
        return lastOpened;
    zip_t* zip = openView(fd->get(), st.st_size, error);
    if (!zip)
        return nullptr;
    auto opened = std::make_shared<OpenArchive>();
    opened->stamp = stamp;
    opened->ctimeNs = ctimeNs;
    opened->zip = std::shared_ptr<zip_t>(zip, zip_discard);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        opened->byName[memberName(zip, zip_uint64_t(i))].append(zip_uint64_t(i));
    lastOpened = opened;
    return opened;
}

// A member's data reaches the list only by a name that is its alone: of two members of one
// name, which one the list showed cannot be told.
Result<std::optional<zip_uint64_t>> uniqueIndex(const OpenArchive& archive, const QString& member)
{
    const QList<zip_uint64_t> found = archive.byName.value(member);
    if (found.size() > 1)
        return Result<std::optional<zip_uint64_t>>::failure(sameNameText(found.size()));
    return found.isEmpty() ? std::optional<zip_uint64_t>() : std::optional<zip_uint64_t>(found.first());
}

} // namespace

Result<std::optional<MemberFacts>> findMember(const ArchiveAt& archive, const QString& member)
{
    using R = Result<std::optional<MemberFacts>>;
    QString error;
    const std::shared_ptr<OpenArchive> opened = openForReading(archive, error);
    if (!opened)
        return R::failure(archive.path + u": "_s + error);
    zip_t* zip = opened->zip.get();
    const Result<std::optional<zip_uint64_t>> index = uniqueIndex(*opened, member);
    if (!index)
        return R::failure(archive.path + u": "_s + index.error());
    if (!index->has_value())
        return std::optional<MemberFacts>();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, **index, 0, &st) != 0)
        return R::failure(QString::fromUtf8(zip_strerror(zip)));
    MemberFacts facts;
    facts.index = **index;
    facts.size = int64_t(st.size);
    facts.crc = st.crc;
    facts.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
    facts.archive = opened->stamp;
    return std::optional<MemberFacts>(facts);
}

Result<std::optional<MemberFacts>> findMember(const MemberRef& ref)
{
    const ArchivePath archive(ref.archive);
    if (!archive.folder.fd)
        return Result<std::optional<MemberFacts>>::failure(ref.archive + u": "_s + errnoText(errno));
    return findMember(archive.at, ref.member);
}

MemberReader::MemberReader(const ArchiveAt& archive, const QString& member)
{
    open(archive, member);
}

MemberReader::MemberReader(const MemberRef& ref)
{
    const ArchivePath archive(ref.archive);
    if (!archive.folder.fd)
        m_error = errnoText(errno);
    else
        open(archive.at, ref.member);
}

void MemberReader::open(const ArchiveAt& archive, const QString& member)
{
    const std::shared_ptr<OpenArchive> opened = openForReading(archive, m_error);
    if (!opened)
        return;
    m_zip = opened->zip;
    m_stamp = opened->stamp;
    const Result<std::optional<zip_uint64_t>> index = uniqueIndex(*opened, member);
    if (!index || !index->has_value()) {
        m_error = index ? missingText() : index.error();
        return;
    }
    m_file = zip_fopen_index(m_zip.get(), **index, 0);
    if (!m_file)
        m_error = QString::fromUtf8(zip_strerror(m_zip.get()));
}

MemberReader::~MemberReader()
{
    if (m_file)
        zip_fclose(m_file);
}

int64_t MemberReader::read(char* buffer, size_t size)
{
    if (!m_file)
        return -1;
    const zip_int64_t n = zip_fread(m_file, buffer, size);
    if (n < 0)
        m_error = QString::fromUtf8(zip_file_strerror(m_file));
    return n;
}
