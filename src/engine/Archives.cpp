/*
 * Opens ZIP archives, including ones with a program in front of them, and turns their members into
 * the search engine's entries. openArchive tries a plain open first; failing that, it reopens from
 * the start that archiveStart derives from the end record. memberName decodes stored names as
 * UTF-8, then CP936, then by libzip's guess. SearchEngine::Impl::scanArchive filters each member
 * with the run's settings and then either hands it to collect or matches it against FileDict by
 * key. The CRC confirms a match, and SplitFileDict keeps same-key files with other CRCs apart.
 * addArchiveDuplicate emits the result rows for each confirmed duplicate.
 */
#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/ZipPath.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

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
        // zip_discard closes the archive without writing anything back; the null left by a failed
        // open is skipped.
        if (zip)
            zip_discard(zip);
    }
};

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a QString before zip_error_fini releases the error.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Where the archive really starts in a file that carries a program in front of it: the end
// record tells where the central directory should be; the difference is the stub's length.
std::optional<qint64> archiveStart(const QString& path)
{
    QFile file(path);
    // 22 bytes is the end record with no comment, the smallest a ZIP file can be.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return std::nullopt;
    // The end record lies within the last 22 + 65535 bytes: its own size plus the longest comment
    // it can carry.
    const qint64 tailSize = std::min<qint64>(file.size(), 65557);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    // The last signature is taken, since the end record is the one nearest the file's end.
    const qsizetype at = tail.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (at < 0 || at + 22 > tail.size())
        return std::nullopt;
    const auto le32 = [&](qsizetype offset) {
        return quint32(uchar(tail[offset])) | quint32(uchar(tail[offset + 1])) << 8 |
               quint32(uchar(tail[offset + 2])) << 16 | quint32(uchar(tail[offset + 3])) << 24;
    };
    const qint64 eocd = file.size() - tailSize + at;
    // At offsets 12 and 16 the end record gives the central directory's size and the offset
    // written into the archive. Example: a 1000-byte program in front, a directory recorded at
    // 5000 and 300 bytes long, and the end record found at 6300 give start = 6300 − 300 − 5000 =
    // 1000.
    const qint64 directorySize = le32(at + 12);
    const qint64 directoryOffset = le32(at + 16);
    const qint64 start = eocd - directorySize - directoryOffset;
    // A start of 0 means the recorded offsets already fit the file, so there is nothing to retry.
    // A negative start or one past the end comes from numbers that cannot fit.
    if (start <= 0 || start >= file.size())
        return std::nullopt;
    return start;
}

zip_t* openArchive(const QString& path, QString& error)
{
    const QByteArray native = QFile::encodeName(path);
    int code = 0;
    if (zip_t* zip = zip_open(native.constData(), ZIP_RDONLY, &code))
        return zip;
    // This message is the one returned if no start is found; a failed retry below replaces it.
    error = zipErrorText(code);
    // A self-extracting program made by plain concatenation: open from the archive's start.
    const std::optional<qint64> start = archiveStart(path);
    if (!start)
        return nullptr;
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    // The source runs from the computed start to the end of the file (length -1).
    zip_source_t* source = zip_source_file_create(native.constData(), zip_uint64_t(*start), -1, &sourceError);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &sourceError) : nullptr;
    // A source that no archive took is freed here. One that opened belongs to the archive and goes
    // with zip_discard.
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
        // Four output bytes are reserved per input byte, plus four more.
        QByteArray out(raw.size() * 4 + 4, Qt::Uninitialized);
        char* in = const_cast<char*>(raw.constData());
        size_t inLeft = size_t(raw.size());
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        iconv_close(cd);
        // Only a conversion that used every input byte counts. A failed or partial one gives an
        // empty string, which memberName takes as a cue to try the next way.
        if (done != size_t(-1) && inLeft == 0) {
            out.truncate(out.size() - qsizetype(outLeft));
            return QString::fromUtf8(out);
        }
    }
    return QString();
}

QString memberName(zip_t* zip, zip_uint64_t index)
{
    // ZIP_FL_ENC_RAW gives the bytes as stored, so the decoding is chosen below rather than by
    // libzip.
    const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return QString();
    const QByteArray bytes(raw);
    // Stateless decoding followed by hasError() tells whether the bytes as a whole are valid
    // UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8.decode(bytes);
    if (!utf8.hasError())
        return name;
    name = fromLegacyCodePage(bytes);
    if (!name.isEmpty())
        return name;
    // Last resorts: libzip's own guess, then Latin-1, which accepts any byte.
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
        // The owner's write bit decides: a mode of 0644 gives 0, while 0444 gives read-only.
        return (mode & 0200) ? 0 : faReadOnly;
    }
    return uint16_t(attributes & (faReadOnly | faHidden | faSystem | faArchive));
}

} // namespace

void SearchEngine::Impl::scanArchive(const QString& archive, const QString& ext, bool isProtected)
{
    logScanning(u"ZIP 扫描"_s, archive);
    showScanProgress(archive);
    QString error;
    ZipArchive opened;
    opened.zip = openArchive(archive, error);
    if (!opened.zip) {
        if (ext == u"zip"_s)
            logDebug(u"ZIP 错误"_s, archive + u"   "_s + u"原因: "_s + error);
        return;
    }
    ++m_run.folderCount;
    const zip_int64_t count = zip_get_num_entries(opened.zip, 0);
    for (zip_int64_t i = 0; i < count && !aborted(); ++i) {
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
            logDebug(u"数据错误"_s, stored + u"   "_s + u"原因: 无效的日期"_s);
        }
        const uint16_t attributes = memberAttributes(opened.zip, zip_uint64_t(i));

        // A member of zero or unknown size is never a candidate.
        bool candidate = size > 0 && m_run.minSize <= size && size <= m_run.maxSize;
        if (candidate && m_run.dateFilter)
            candidate = (!m_run.minDate.isValid() || m_run.minDate <= date) && date <= m_run.maxDate;
        if (candidate && m_run.maskFilter)
            candidate = m_masks.matches(name);
        if (candidate && !m_run.includeSystem)
            candidate = !(attributes & faSystem);
        if (candidate && m_exclusions.masksOn())
            candidate = !m_exclusions.isSkippedFile(name);
        if (!candidate)
            continue;

        ++m_run.fileCount;
        if (m_run.fileCount % 100 == 0)
            showScanProgress(QString());
        // The stored name is kept as it is: a name with "..", a leading "/" or a backslash is
        // text inside this archive's path, never a way out of it.
        const QString memberPath = archive + u'/' + stored;
        const uint32_t storedCrc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        // An encrypted member with no stored CRC is dropped while CRCs are checked, after it has
        // been counted.
        if (storedCrc == 0 && encrypted && m_options.CB_checkcrc)
            continue;
        const QString key = matchKey(name, size, date, m_options);
        // w is the CRC used for matching: the stored CRC when CRC checking is on, otherwise 0.
        const uint32_t w = m_options.CB_checkcrc ? storedCrc : 0;
        const int64_t compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? int64_t(st.comp_size) : size;
        // While collecting, the member goes to collect and none of the dictionary matching below
        // runs.
        if (m_collecting) {
            collect(memberPath, FileFactsOfWalk{size, compressed, attributes}, date.toMSecsSinceEpoch(), key,
                    isProtected, true, w);
            continue;
        }

        const auto newMember = [&](uint32_t checksum) {
            auto record = std::make_unique<TFileDictRec>();
            record->Path = memberPath;
            record->Attributes = attributes;
            record->Size = size;
            record->sizeOnDisk = compressed;
            record->Modified = date;
            record->Checksum = checksum;
            record->inArchive = true;
            record->Protected = isProtected;
            return record;
        };
        Member member{memberPath, size, compressed, date, attributes, w};

        // FileDict holds the first file seen for each key, and any later file with that key is
        // checked against it.
        TFileDictRec* R = FileDict.find(key);
        if (!R) {
            FileDict.add(key, newMember(w));
            continue;
        }
        // The same member met again under the same path is not its own duplicate.
        if (R->Path == memberPath)
            continue;
        // A reference file outside any archive gets its CRC only here, the first time another file
        // shares its key.
        if (R->Checksum == 0 && !R->inArchive)
            R->Checksum = fileCrc(R->Path, dateText(R->Modified), R->Size, m_checksums);
        // Equal CRCs make a duplicate, except when both hold crcUnreadable.
        if (R->Checksum == w && R->Checksum != crcUnreadable) {
            addArchiveDuplicate(*R, member, isProtected);
            continue;
        }
        // When the key matches but the CRC differs, the member is filed under the key plus its CRC
        // as 8 upper-case hex digits. For example, CRC 0x1a2b appends "00001A2B", so later files
        // with both the same key and the same CRC still meet in SplitFileDict.
        const QString key2 = key + Key_separator + u"%1"_s.arg(w, 8, 16, QChar(u'0')).toUpper();
        if (TFileDictRec* S = SplitFileDict.find(key2)) {
            if (S->Path != memberPath && S->Checksum != crcUnreadable)
                addArchiveDuplicate(*S, member, isProtected);
        } else {
            SplitFileDict.add(key2, newMember(w));
        }
    }
}

void SearchEngine::Impl::addArchiveDuplicate(TFileDictRec& R, const Member& member, bool isProtected)
{
    // A set gets its number at its first duplicate, taken from the run's running set count.
    if (R.setNumber == 0)
        R.setNumber = ++m_run.setCount;
    // With Members at 1 only the reference is known, so its row is emitted once, with its CRC,
    // ahead of the first duplicate's row.
    if (R.Members == 1) {
        logScanning(u"重复文件"_s, R.Path);
        ResultRow reference = rowOf(R);
        reference.csum = formatCrc(R.Checksum);
        m_observer.rowAdded(reference);
        ++m_run.rowCount;
    }
    // Members becomes the new row's place in the set: the first duplicate is 2, the next is 3.
    R.Members += 1;
    logScanning(u"重复文件"_s, member.path);
    const ResultRow row = makeRow(member.path, true, member.size, member.compressed, member.attributes, member.date,
                                  formatCrc(member.crc), isProtected, R.setNumber, R.Members);
    m_observer.rowAdded(row);
    ++m_run.rowCount;
    // The progress display is refreshed after each duplicate row.
    showScanProgress(QString());
}
