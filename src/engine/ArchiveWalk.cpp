#include "engine/Walk.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/ZipPath.h"
#include "engine/Candidates.h"
#include "engine/Filters.h"
#include "engine/SearchState.h"

#include <QFile>
#include <QStringDecoder>

#include <iconv.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// An open archive that closes itself.
struct ZipArchive
{
    zip_t* zip = nullptr;
    ~ZipArchive()
    {
        if (zip)
            zip_discard(zip);
    }
};

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Where the archive really starts in a file that carries a program in front of it: the end
// record tells where the central directory should be; the difference is the stub's length.
std::optional<qint64> archiveStart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return std::nullopt;
    const qint64 tailSize = std::min<qint64>(file.size(), 65557);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    const qsizetype at = tail.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (at < 0 || at + 22 > tail.size())
        return std::nullopt;
    const auto le32 = [&](qsizetype offset) {
        return quint32(uchar(tail[offset])) | quint32(uchar(tail[offset + 1])) << 8 |
               quint32(uchar(tail[offset + 2])) << 16 | quint32(uchar(tail[offset + 3])) << 24;
    };
    const qint64 eocd = file.size() - tailSize + at;
    const qint64 directorySize = le32(at + 12);
    const qint64 directoryOffset = le32(at + 16);
    const qint64 start = eocd - directorySize - directoryOffset;
    if (start <= 0 || start >= file.size())
        return std::nullopt;
    return start;
}

zip_t* openArchive(const QString& path, QString& error)
{
    const QByteArray native = bytesOfName(path);
    int code = 0;
    if (zip_t* zip = zip_open(native.constData(), ZIP_RDONLY, &code))
        return zip;
    error = zipErrorText(code);
    // A self-extracting program made by plain concatenation: open from the archive's start.
    const std::optional<qint64> start = archiveStart(path);
    if (!start)
        return nullptr;
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    zip_source_t* source = zip_source_file_create(native.constData(), zip_uint64_t(*start), -1, &sourceError);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &sourceError) : nullptr;
    if (!zip && source)
        zip_source_free(source);
    if (!zip)
        error = QString::fromUtf8(zip_error_strerror(&sourceError));
    zip_error_fini(&sourceError);
    return zip;
}

QString fromLegacyCodePage(const QByteArray& raw)
{
    // Names without the UTF-8 flag come from Chinese Windows (CP936) more often than not;
    // when that fails, the ZIP standard's own code page 437.
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd != iconv_t(-1)) {
        QByteArray out(raw.size() * 4 + 4, Qt::Uninitialized);
        char* in = const_cast<char*>(raw.constData());
        size_t inLeft = size_t(raw.size());
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        iconv_close(cd);
        if (done != size_t(-1) && inLeft == 0) {
            out.truncate(out.size() - qsizetype(outLeft));
            return QString::fromUtf8(out);
        }
    }
    return QString();
}

QString memberName(zip_t* zip, zip_uint64_t index)
{
    const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return QString();
    const QByteArray bytes(raw);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8.decode(bytes);
    if (!utf8.hasError())
        return name;
    name = fromLegacyCodePage(bytes);
    if (!name.isEmpty())
        return name;
    const char* guessed = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    return guessed ? QString::fromUtf8(guessed) : QString::fromLatin1(bytes);
}

// The member's attribute bits as the lists show them: DOS attributes where the archive kept
// them, read-only from the Unix mode otherwise.
uint16_t memberAttributes(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return 0;
    if (system == ZIP_OPSYS_UNIX) {
        const uint32_t mode = attributes >> 16;
        return (mode & 0200) ? 0 : faReadOnly;
    }
    return uint16_t(attributes & (faReadOnly | faHidden | faSystem | faArchive));
}

} // namespace

void Walk::scanArchive(const QString& archive, const QString& ext, bool isProtected)
{
    const SearchCriteria& criteria = m_state.criteria;
    m_state.logScanning(u"ZIP 扫描"_s, archive);
    m_state.progress(archive);
    QString error;
    ZipArchive opened;
    opened.zip = openArchive(archive, error);
    if (!opened.zip) {
        if (ext == u"zip"_s)
            m_state.logError(u"ZIP 错误"_s, archive + u"   "_s + u"原因: "_s + error);
        return;
    }
    ++m_state.counts.folderCount;
    const zip_int64_t count = zip_get_num_entries(opened.zip, 0);
    for (zip_int64_t i = 0; i < count && !m_state.aborted(); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(opened.zip, zip_uint64_t(i), 0, &st) != 0)
            continue;
        const QString stored = memberName(opened.zip, zip_uint64_t(i));
        if (stored.isEmpty() || stored.endsWith(u'/'))
            continue; // folder entries are never listed
        const int64_t size = (st.valid & ZIP_STAT_SIZE) ? int64_t(st.size) : 0;
        const QString name = fileNamePart(stored);

        // A date the archive cannot give stands as now, in the key, the record and the row.
        QDateTime date;
        if ((st.valid & ZIP_STAT_MTIME) && st.mtime > 0)
            date = QDateTime::fromSecsSinceEpoch(st.mtime, Qt::LocalTime);
        if (!date.isValid()) {
            date = QDateTime::currentDateTime();
            m_state.logError(u"数据错误"_s, stored + u"   "_s + u"原因: 无效的日期"_s);
        }
        const uint16_t attributes = memberAttributes(opened.zip, zip_uint64_t(i));

        bool candidate = size > 0 && criteria.minSize <= size && size <= criteria.maxSize;
        if (candidate && criteria.dateFilter())
            candidate = criteria.inDateRange(date);
        if (candidate && !criteria.masks.isEmpty())
            candidate = criteria.masks.matches(name);
        if (candidate && !criteria.systemFiles)
            candidate = !(attributes & faSystem);
        if (candidate && criteria.exclusions.masksOn())
            candidate = !criteria.exclusions.isSkippedFile(name);
        if (!candidate)
            continue;

        ++m_state.counts.fileCount;
        if (m_state.counts.fileCount % 100 == 0)
            m_state.progress(QString());
        // The stored name is kept as it is: a name with "..", a leading "/" or a backslash is
        // text inside this archive's path, never a way out of it.
        const QString memberPath = archive + u'/' + stored;
        const uint32_t storedCrc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        if (storedCrc == 0 && encrypted && criteria.hashing.crc)
            continue;
        const QString key = matchKey(name, size, date, criteria.keys);
        const uint32_t crc = criteria.hashing.crc ? storedCrc : 0;
        const int64_t compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? int64_t(st.comp_size) : size;
        m_candidates.add(memberPath, FileFactsOfWalk{size, compressed, attributes}, date.toMSecsSinceEpoch(), key,
                         isProtected, stored.size(), crc);
    }
}
