#include "results/RemovalProof.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/PathAccess.h"
#include "results/ZipMembers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t pieceSize = 1 << 20;

ListedFile listedFileOf(const ResultRow& row)
{
    return {row.full, row.size, row.mtimeNs, row.device, row.inode};
}

// The data of a disk file or of an archive member, read a piece at a time.
class DataReader
{
public:
    explicit DataReader(const ResultRow& row)
    {
        if (row.izip) {
            m_member = std::make_unique<MemberReader>(memberOf(row));
            if (!m_member->isOpen())
                m_error = m_member->error();
            return;
        }
        const ParentFolder parent = openParent(row.full);
        if (parent.fd)
            m_fd = UniqueFd(
                ::openat(parent.fd.get(), parent.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat st
        {
        };
        if (!m_fd)
            m_error = errnoText(errno);
        else if (::fstat(m_fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            m_error = u"不是普通文件"_s;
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
    return !a.izip && !b.izip && a.device == b.device && a.inode == b.inode;
}

Proof refusal(Proof::Verdict verdict, const QString& reason)
{
    Proof proof;
    proof.verdict = verdict;
    proof.reason = reason;
    return proof;
}

} // namespace

FileState rowState(const ResultRow& row)
{
    if (!row.izip)
        return fileState(listedFileOf(row));
    const Result<std::optional<MemberFacts>> found = findMember(memberOf(row));
    if (!found)
        return existsAt(row.archive) ? FileState::Changed : FileState::Gone;
    if (!found->has_value())
        return FileState::Gone;
    const MemberFacts& facts = **found;
    const bool same = facts.size == row.size && formatCrc(facts.crc) == row.csum &&
                      facts.modified.toSecsSinceEpoch() == row.date.toSecsSinceEpoch();
    return same ? FileState::Unchanged : FileState::Changed;
}

Result<bool> sameData(const ResultRow& a, const ResultRow& b)
{
    DataReader readerA(a);
    if (!readerA.ok())
        return Result<bool>::failure(a.full + u": "_s + readerA.error());
    DataReader readerB(b);
    if (!readerB.ok())
        return Result<bool>::failure(b.full + u": "_s + readerB.error());
    std::unique_ptr<char[]> bufferA(new char[pieceSize]);
    std::unique_ptr<char[]> bufferB(new char[pieceSize]);
    for (;;) {
        const int64_t n = readerA.read(bufferA.get(), pieceSize);
        if (n < 0)
            return Result<bool>::failure(a.full + u": "_s + readerA.error());
        const int64_t m = readerB.read(bufferB.get(), pieceSize);
        if (m < 0)
            return Result<bool>::failure(b.full + u": "_s + readerB.error());
        if (n != m || std::memcmp(bufferA.get(), bufferB.get(), size_t(n)) != 0)
            return false;
        if (n == 0)
            return true;
    }
}

Proof proveRemoval(const ResultRow& row, const QList<ResultRow>& keptCandidates, bool needCopy)
{
    switch (rowState(row)) {
    case FileState::Gone:
        return refusal(Proof::Gone, QString());
    case FileState::Changed:
        return refusal(Proof::Changed, u"此文件在搜索后已被修改"_s);
    case FileState::Unchanged:
        break;
    }
    if (!needCopy)
        return {};
    for (const ResultRow& kept : keptCandidates) {
        if (rowState(kept) != FileState::Unchanged)
            continue;
        // Another name of the same file: its data stays whatever this name does.
        if (sameFile(row, kept))
            return {Proof::Proven, QString(), kept.full, true};
        const Result<bool> same = sameData(row, kept);
        if (!same)
            return refusal(Proof::NoCopy, same.error());
        if (!*same)
            return refusal(Proof::NoCopy, kept.full + u": 内容不同"_s);
        // The kept copy could have changed while it was read: checked again afterwards.
        if (rowState(kept) != FileState::Unchanged || rowState(row) != FileState::Unchanged)
            return refusal(Proof::NoCopy, kept.full + u": 读取时被修改"_s);
        return {Proof::Proven, QString(), kept.full, false};
    }
    return refusal(Proof::NoCopy, u"没有保留的副本仍然未改变"_s);
}
