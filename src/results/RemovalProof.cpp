#include "results/RemovalProof.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/PathAccess.h"
#include "common/Text.h"
#include "engine/PictureLikeness.h"
#include "results/ZipMembers.h"

#include <QFile>
#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t pieceSize = 1 << 20;

// The data of a disk file or of an archive member, read a piece at a time; a disk file through
// its held folder, checked to be the listed file.
class DataReader
{
public:
    DataReader(const ResultRow& row, const HeldFile& held)
    {
        if (row.isArchiveMember) {
            m_member = std::make_unique<MemberReader>(archiveAt(held), memberOf(row).member);
            if (!m_member->isOpen())
                m_error = m_member->error();
            return;
        }
        m_fd = held.openForReading(&m_error);
    }
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // Fills buffer but at the end; -1 on failure.
    int64_t read(char* buffer, size_t size)
    {
        if (!m_member) {
            const ssize_t n = readFully(m_fd.get(), buffer, size);
            if (n < 0)
                m_error = errnoText(errno);
            return n;
        }
        size_t done = 0;
        while (done < size) {
            const int64_t n = m_member->read(buffer + done, size - done);
            if (n < 0) {
                m_error = m_member->error();
                return -1;
            }
            if (n == 0)
                break;
            done += size_t(n);
        }
        return int64_t(done);
    }

private:
    std::unique_ptr<MemberReader> m_member;
    UniqueFd m_fd;
    QString m_error;
};

bool sameFile(const ResultRow& a, const ResultRow& b)
{
    return !a.isArchiveMember && !b.isArchiveMember && a.device == b.device && a.inode == b.inode;
}

// How a row compares with the list, its file (a member: its archive) reached through held;
// for a member, stamp gets the archive file its directory was read from.
// why gets what an archive that could not be read said of it.
FileState stateOf(const ResultRow& row, const HeldFile& held, std::optional<ArchiveStamp>* stamp = nullptr,
                  QString* why = nullptr)
{
    if (!row.isArchiveMember || !held.isOpen())
        return held.state();
    const Result<std::optional<MemberFacts>> found = findMember(archiveAt(held), memberOf(row).member);
    if (!found) {
        if (why)
            *why = found.error();
        struct stat st
        {
        };
        const bool there =
            ::fstatat(held.folder(), held.name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
        return there ? FileState::Changed : FileState::Gone;
    }
    if (!found->has_value())
        return FileState::Gone;
    const MemberFacts& facts = **found;
    if (stamp)
        *stamp = facts.archive;
    const bool same = facts.size == row.size && formatCrc(facts.crc) == row.checksum &&
                      facts.modified.toSecsSinceEpoch() == row.date.toSecsSinceEpoch();
    return same ? FileState::Unchanged : FileState::Changed;
}

Result<bool> sameDataHeld(const ResultRow& a, const HeldFile& heldA, const ResultRow& b, const HeldFile& heldB)
{
    DataReader readerA(a, heldA);
    if (!readerA.ok())
        return Result<bool>::failure(a.fullPath + u": "_s + readerA.error());
    DataReader readerB(b, heldB);
    if (!readerB.ok())
        return Result<bool>::failure(b.fullPath + u": "_s + readerB.error());
    std::unique_ptr<char[]> bufferA(new char[pieceSize]);
    std::unique_ptr<char[]> bufferB(new char[pieceSize]);
    for (;;) {
        const int64_t n = readerA.read(bufferA.get(), pieceSize);
        if (n < 0)
            return Result<bool>::failure(a.fullPath + u": "_s + readerA.error());
        const int64_t m = readerB.read(bufferB.get(), pieceSize);
        if (m < 0)
            return Result<bool>::failure(b.fullPath + u": "_s + readerB.error());
        if (n != m || std::memcmp(bufferA.get(), bufferB.get(), size_t(n)) != 0)
            return false;
        if (n == 0)
            return true;
    }
}

// Whether two pictures, each decoded through its held folder, lie within maxDistance bits.
Result<bool> alikeHeld(const ResultRow& a, const HeldFile& heldA, const ResultRow& b, const HeldFile& heldB,
                       int maxDistance)
{
    const auto printOf = [](const ResultRow& row, const HeldFile& held) -> Result<PicturePrint> {
        const int fd = ::openat(held.folder(), held.name().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return Result<PicturePrint>::failure(row.fullPath + u": "_s + errnoText(errno));
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return Result<PicturePrint>::failure(row.fullPath + u": "_s + file.errorString());
        }
        const Result<PicturePrint> print = PictureLikeness::printOf(file);
        if (!print)
            return Result<PicturePrint>::failure(row.fullPath + u": "_s + print.error());
        return print;
    };
    const Result<PicturePrint> printA = printOf(a, heldA);
    if (!printA)
        return Result<bool>::failure(printA.error());
    const Result<PicturePrint> printB = printOf(b, heldB);
    if (!printB)
        return Result<bool>::failure(printB.error());
    return PictureLikeness::distance(printA->hash, printB->hash) <= maxDistance;
}

} // namespace

ArchiveAt archiveAt(const HeldFile& archive)
{
    return {archive.folder(), archive.name(), archive.path()};
}

ListedFile listedFileOf(const ResultRow& row)
{
    ListedFile file;
    file.path = row.isArchiveMember ? row.archive : row.fullPath;
    file.size = row.size;
    file.mtimeNs = row.mtimeNs;
    file.device = row.device;
    file.inode = row.inode;
    file.root = row.root;
    file.folderDevice = row.folderDevice;
    file.folderInode = row.folderInode;
    file.folder = row.type == u"[folder]"_s;
    return file;
}

FileState rowState(const ResultRow& row)
{
    return stateOf(row, HeldFile(listedFileOf(row)));
}

FileState RowStates::of(const ResultRow& row)
{
    m_last = HeldFile(listedFileOf(row), m_last);
    return stateOf(row, m_last);
}

Result<bool> sameData(const ResultRow& a, const ResultRow& b)
{
    return sameDataHeld(a, HeldFile(listedFileOf(a)), b, HeldFile(listedFileOf(b)));
}

Proof proveRemoval(const ResultRow& row, const QList<ResultRow>& keptCandidates, bool needCopy, int likenessStep)
{
    const bool byLikeness = row.lookalike() && !row.isArchiveMember;
    Proof proof;
    // A file of another machine is never acted on from here, whatever its protection says.
    if (row.remote) {
        proof.verdict = Proof::NoCopy;
        proof.reason = row.fullPath + Text::tr(": 在另一台机器上");
        return proof;
    }
    proof.file = HeldFile(listedFileOf(row));
    QString why;
    switch (stateOf(row, proof.file, &proof.archiveStamp, &why)) {
    case FileState::Gone:
        proof.verdict = Proof::Gone;
        return proof;
    case FileState::Changed:
        proof.verdict = Proof::Changed;
        // The verdict says the file changed; the reason only what it does not say itself.
        proof.reason = proof.file.isOpen() ? why : proof.file.error();
        return proof;
    case FileState::Unchanged:
        break;
    }
    if (!needCopy)
        return proof;
    const auto refuse = [&proof](const QString& reason) {
        proof.verdict = Proof::NoCopy;
        proof.reason = reason;
        return proof;
    };
    for (const ResultRow& kept : keptCandidates) {
        // A copy on another machine cannot be read from here: it proves nothing.
        if (kept.remote)
            continue;
        HeldFile held(listedFileOf(kept));
        if (stateOf(kept, held) != FileState::Unchanged)
            continue;
        proof.keptPath = kept.fullPath;
        // Another name of the same file: its data stays whatever this name does.
        if (sameFile(row, kept)) {
            proof.keptIsSameFile = true;
            proof.kept = held;
            return proof;
        }
        const bool alike = byLikeness && !kept.isArchiveMember;
        const Result<bool> same =
            alike ? alikeHeld(row, proof.file, kept, held, PictureLikeness::allowedDistance(likenessStep))
                  : sameDataHeld(row, proof.file, kept, held);
        if (!same)
            return refuse(same.error());
        if (!*same)
            return refuse(kept.fullPath + (alike ? Text::tr(": 图片已不相似") : Text::tr(": 内容不同")));
        // Either file could have changed while it was read: both are checked again, and the
        // one that changed is named.
        std::optional<ArchiveStamp> stampAfter;
        if (stateOf(row, proof.file, &stampAfter) != FileState::Unchanged || stampAfter != proof.archiveStamp)
            return refuse(row.fullPath + Text::tr(": 读取时被修改"));
        if (stateOf(kept, held) != FileState::Unchanged)
            return refuse(kept.fullPath + Text::tr(": 读取时被修改"));
        proof.kept = held;
        return proof;
    }
    proof.keptPath.clear();
    const bool onlyElsewhere = !keptCandidates.isEmpty() && std::all_of(keptCandidates.cbegin(), keptCandidates.cend(),
                                                                        [](const ResultRow& k) { return k.remote; });
    return refuse(onlyElsewhere ? Text::tr("保留的副本都在其他机器上，无法在此证明")
                                : Text::tr("没有保留的副本仍然未改变"));
}
