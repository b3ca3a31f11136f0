#pragma once

#include "common/Result.h"
#include "engine/ResultRow.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// One member of a ZIP archive, named by its archive's path and its name as the list shows it;
// always taken from a row's own fields, never by splitting a path at ".zip".
struct MemberRef
{
    QString archive;
    QString member;
};
MemberRef memberOf(const ResultRow& row);

// What the archive's directory holds of a member now.
struct MemberFacts
{
    uint64_t index = 0; // found by its exact name; used from then on
    int64_t size = 0;
    uint32_t crc = 0;
    QDateTime modified;
};
// The member by its exact name; a failure when the archive cannot be read, and no value
// (ok, empty) when it holds no member of that name.
Result<std::optional<MemberFacts>> findMember(const MemberRef& ref);

// Reads a member's data to its end, a piece at a time; libzip checks the data against the
// stored CRC-32 at the end, so damaged data is a failure, never a short read.
class MemberReader
{
public:
    explicit MemberReader(const MemberRef& ref);
    ~MemberReader();
    MemberReader(const MemberReader&) = delete;
    MemberReader& operator=(const MemberReader&) = delete;
    bool isOpen() const { return m_file != nullptr; }
    const QString& error() const { return m_error; }
    // Bytes read into buffer (0 at the end), or -1 on failure (error() tells).
    int64_t read(char* buffer, size_t size);

private:
    struct zip* m_zip = nullptr;
    struct zip_file* m_file = nullptr;
    QString m_error;
};

// Deletes one member, found by its exact name, from its archive. The archive is rewritten
// through temporary files in its folder and replaces the original by one rename, keeping its
// mode; a self-extracting program keeps its program part, byte for byte, with the archive's
// offsets moved to match. A failure leaves the archive as it was. Gives the members left;
// with eraseEmpty an archive left with none is deleted for good. cancel stops a rewrite.
Result<int> deleteMember(const MemberRef& ref, const std::atomic<bool>* cancel, bool eraseEmpty);
