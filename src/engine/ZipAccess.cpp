#include "engine/ZipAccess.h"

#include "common/FileName.h"
#include "common/Formats.h"

#include <QFile>
#include <QStringDecoder>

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

static QString fromLegacyCodePage(const QByteArray& raw)
{
    // Names without the UTF-8 flag come from Chinese Windows (CP936) more often than not;
    // when that fails, the ZIP standard's own code page 437.
    return decodeCodePage(raw, "CP936").value_or(QString());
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
