// Deleting members from whatever bytes claim to be an archive: nothing may crash or touch memory
// it does not own, and a rewrite that succeeds leaves an archive whose other members read back
// as before, with no file left beside it.

#include "common/PathAccess.h"
#include "common/UniqueFd.h"
#include "engine/ZipAccess.h"
#include "results/ZipMembers.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Member
{
    QString name;
    std::optional<QByteArray> data; // none when it cannot be read
};

// Enough of each member to tell it from another, without unpacking what claims to be huge; none
// when libzip cannot read the archive from the file's start (a program and an archive simply
// joined is found otherwise, and left to the checks for crashes and left-overs).
std::optional<QList<Member>> membersOf(const QString& path)
{
    QList<Member> members;
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!archive.zip)
        return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count && i < 256; ++i) {
        Member member{memberName(archive.zip, zip_uint64_t(i)), std::nullopt};
        if (zip_file_t* file = zip_fopen_index(archive.zip, zip_uint64_t(i), 0)) {
            QByteArray data(1 << 16, Qt::Uninitialized);
            const zip_int64_t n = zip_fread(file, data.data(), zip_uint64_t(data.size()));
            if (n >= 0)
                member.data = data.left(qsizetype(n));
            zip_fclose(file);
        }
        members.append(member);
    }
    return members;
}

int entriesIn(const QByteArray& folder)
{
    int count = 0;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.') ? 1 : 0;
        ::closedir(dir);
    }
    return count;
}

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray folder = [] {
        QByteArray pattern = qgetenv("TMPDIR").isEmpty() ? "/tmp" : qgetenv("TMPDIR");
        pattern += "/gemelloscan-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            fail("no temporary folder");
        return pattern;
    }();
    static const UniqueFd folderFd(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (size < 1)
        return 0;
    // The first byte chooses the members to delete (member i when bit i % 7 is set), and whether
    // an emptied archive goes.
    const uint8_t choice = data[0];
    const QString path = QString::fromLocal8Bit(folder) + u"/a.zip"_s;
    {
        UniqueFd out(::openat(folderFd.get(), "a.zip", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!out || !writeFully(out.get(), reinterpret_cast<const char*>(data + 1), size - 1))
            fail("cannot write the input");
    }
    const std::optional<QList<Member>> listed = membersOf(path);
    const QList<Member> before = listed.value_or(QList<Member>());
    QStringList names;
    QList<bool> drop;
    for (qsizetype i = 0; i < before.size(); ++i) {
        drop.append((choice >> (i % 7)) & 1);
        if (drop.last())
            names.append(before[i].name);
    }
    if (!listed)
        names.append(u"a.txt"_s);

    const Result<ArchiveRewrite> rewrite =
        deleteMembers(ArchiveAt{folderFd.get(), "a.zip", path}, names, nullptr, choice & 0x80);
    if (rewrite && rewrite->erased) {
        if (QFile::exists(path))
            fail("an erased archive is still there");
    } else if (rewrite && listed && before.size() < 256) {
        // The members that stay, in their order, with their data; a name two members share
        // keeps both.
        QList<Member> expected;
        for (qsizetype i = 0; i < before.size(); ++i) {
            const auto outcome = std::find_if(rewrite->members.cbegin(), rewrite->members.cend(),
                                              [&](const MemberDeletion& d) { return d.member == before[i].name; });
            if (!drop[i] || outcome == rewrite->members.cend() || outcome->outcome != MemberDeletion::Outcome::Deleted)
                expected.append(before[i]);
        }
        const QList<Member> after = membersOf(path).value_or(QList<Member>());
        if (after.size() != expected.size() || rewrite->left != after.size())
            fail("the members left are not the members kept");
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (after[i].name != expected[i].name || (expected[i].data && after[i].data != expected[i].data))
                fail("a member kept changed");
        }
    }
    if (entriesIn(folder) > 1)
        fail("a file was left beside the archive");
    ::unlinkat(folderFd.get(), "a.zip", 0);
    return 0;
}
