/*
 * Converts Linux file names between bytes and QString without losing bytes that are not valid
 * UTF-8. nameFromBytes decodes valid sequences and turns each stray byte b into U+DC00+b;
 * bytesOfName reverses that, and displayName writes the same bytes as \xNN. All of them count a
 * unit in U+DC80..U+DCFF as a byte only when it does not follow a high surrogate.
 */
#include "common/FileName.h"

using namespace Qt::StringLiterals;

namespace {

// Bytes below 0x80 are always ASCII, so only 0x80..0xFF are escaped: byte 0xFF becomes U+DCFF.
constexpr char16_t escapeBase = 0xDC00;

bool isEscape(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at data[i], or 0 when its first byte starts none.
int sequenceLength(const unsigned char* data, qsizetype i, qsizetype size)
{
    const unsigned char lead = data[i];
    int length = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the name is a stray byte too.
    if (i + length > size)
        return 0;
    // Keep the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. So E0 80 80
    // gives 0, below 0x800, and ED A0 80 gives U+D800; both are rejected.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((data[i + k] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (data[i + k] & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString nameFromBytes(const QByteArray& bytes)
{
    // A wholly valid name is decoded in one step.
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString name;
    name.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            name += QChar(char16_t(data[i]));
            ++i;
            continue;
        }
        const int length = sequenceLength(data, i, size);
        if (length == 0) {
            // Only the lead byte is escaped; the bytes after it are tested again on their own.
            name += QChar(char16_t(escapeBase + data[i]));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return name;
}

bool hasRawBytes(QStringView name)
{
    // U+10080 is the pair D800 DC80, whose DC80 is no raw byte.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A low surrogate after a high one is half of an ordinary character.
        if (isEscape(c) && (i == 0 || !name[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

QByteArray bytesOfName(QStringView name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    // Each UTF-16 unit gives at most three UTF-8 bytes.
    bytes.reserve(name.size() * 3);
    qsizetype run = 0; // the start of the ordinary text not yet written
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!isEscape(c) || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        // Text between escapes is converted in runs, so surrogate pairs inside it stay together.
        bytes += name.mid(run, i - run).toUtf8();
        bytes += char(c - escapeBase);
        run = i + 1;
    }
    bytes += name.mid(run).toUtf8();
    return bytes;
}

QString displayName(const QString& name)
{
    if (!hasRawBytes(name))
        return name;
    QString shown;
    shown.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Two lower-case hex digits: byte 0xAB shows as \xab.
        if (isEscape(c) && (i == 0 || !name[i - 1].isHighSurrogate()))
            shown += u"\\x%1"_s.arg(int(c - escapeBase), 2, 16, QChar(u'0'));
        else
            shown += name[i];
    }
    return shown;
}
