#include "results/ZipMembers.h"

#include "engine/ZipAccess.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

MemberRef memberOf(const ResultRow& row)
{
    return {row.archive, row.full.mid(row.archive.size() + 1)};
}

namespace {

// The index of the member whose name is exactly member, or -1.
zip_int64_t indexOf(zip_t* zip, const QString& member)
{
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (memberName(zip, zip_uint64_t(i)) == member)
            return i;
    }
    return -1;
}

} // namespace

Result<std::optional<MemberFacts>> findMember(const MemberRef& ref)
{
    QString error;
    ZipArchive archive(openArchive(ref.archive, error));
    if (!archive.zip)
        return Result<std::optional<MemberFacts>>::failure(ref.archive + u": "_s + error);
    const zip_int64_t index = indexOf(archive.zip, ref.member);
    if (index < 0)
        return std::optional<MemberFacts>();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.zip, zip_uint64_t(index), 0, &st) != 0)
        return Result<std::optional<MemberFacts>>::failure(QString::fromUtf8(zip_strerror(archive.zip)));
    MemberFacts facts;
    facts.index = zip_uint64_t(index);
    facts.size = int64_t(st.size);
    facts.crc = st.crc;
    facts.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
    return std::optional<MemberFacts>(facts);
}

MemberReader::MemberReader(const MemberRef& ref)
{
    m_zip = openArchive(ref.archive, m_error);
    if (!m_zip)
        return;
    const zip_int64_t index = indexOf(m_zip, ref.member);
    if (index < 0) {
        m_error = u"存档文件中没有这个文件"_s;
        return;
    }
    m_file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!m_file)
        m_error = QString::fromUtf8(zip_strerror(m_zip));
}

MemberReader::~MemberReader()
{
    if (m_file)
        zip_fclose(m_file);
    if (m_zip)
        zip_discard(m_zip);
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
