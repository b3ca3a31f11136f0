/*
 * Turns counts, sizes, ratios, durations, checksums and attribute bits into display text. Most
 * numbers pass through formatMask, which lays the digits into a picture and uses the group
 * separator of the default QLocale. formatCount and formatSize choose the pictures, and the two
 * duration functions share a helper that pads minutes and seconds with "@@". The time helpers give
 * whole seconds between QDateTime values, and decodeCodePage turns legacy bytes into a QString
 * through iconv.
 */
#include "common/Formats.h"
#include "common/Text.h"

#include <QLocale>
#include <cmath>
#include <iconv.h>

using namespace Qt::StringLiterals;

// "#" blanks a leading zero; "@" and "0" keep it.
static bool isDigitPosition(QChar c)
{
    return c == u'#' || c == u'@' || c == u'0';
}

QString formatMask(int64_t value, const QString& mask)
{
    const QString separator = QLocale().groupSeparator();
    const bool negative = value < 0;
    // Two's complement: the magnitude of INT64_MIN still fits an unsigned value.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const QString digits = QString::number(magnitude);

    // Counts the digit positions; a ',' or any other character is not a position.
    qsizetype positions = 0;
    for (QChar c : mask) {
        if (isDigitPosition(c))
            ++positions;
    }

    QString out;
    // With too many digits for the picture, every digit position becomes '*', so 1234567 in
    // "###,###" gives "***,***" with the locale's separator.
    if (digits.size() > positions) {
        for (QChar c : mask) {
            if (isDigitPosition(c))
                out += u'*';
            else if (c == u',')
                out += separator;
            else
                out += c;
        }
        return out.trimmed();
    }

    // Walk the picture from the left; position p holds the digit of weight (positions - 1 - p).
    const qsizetype leadingZeros = positions - digits.size();
    // Example: 1234 in "###,###" gives leadingZeros 2, so p 0 and 1 give blanks and the comma
    // before any digit gives a blank. Then come 1, the separator and 234, and trimming leaves
    // "1,234".
    qsizetype p = 0;
    bool started = false; // a significant digit, or a forced zero, has been shown
    for (QChar c : mask) {
        if (isDigitPosition(c)) {
            const bool isLast = p == positions - 1;
            if (p < leadingZeros) {
                if (c != u'#' || isLast) {
                    out += u'0';
                    started = true;
                } else {
                    out += u' ';
                }
            } else {
                out += digits.at(p - leadingZeros);
                started = true;
            }
            ++p;
        } else if (c == u',') {
            // A separator appears only after something has been shown, so the blanks before the
            // number carry no stray separator.
            out += started ? separator : u" "_s;
        } else {
            out += c;
        }
    }
    out = out.trimmed();
    // The sign is added after trimming, so it sits right against the first digit.
    if (negative)
        out.prepend(u'-');
    return out;
}

QString formatCount(int64_t n)
{
    return formatMask(n, u"###,###,###"_s);
}

QString formatSize(int64_t bytes)
{
    // Below 99999 bytes the exact count is shown. Below 20971520 (20 × 1024 × 1024) whole
    // kilobytes are shown, truncated, so 150000 gives "146 kb". From there on, whole megabytes are
    // shown.
    if (bytes < 99999)
        return formatMask(bytes, u"###,###"_s) + Text::tr(" 字节");
    if (bytes < 20971520)
        return formatMask(bytes / 1024, u"###,###"_s) + u" kb"_s;
    return formatMask(bytes / 1024 / 1024, u"###,###"_s) + u" Mb"_s;
}

QString formatRatio(int64_t uncompressed, int64_t compressed)
{
    // A size of zero or below gives 0% instead of dividing by zero.
    if (uncompressed <= 0 || compressed <= 0)
        return u"0%"_s;
    // The share saved: 1000 uncompressed and 400 compressed give 60. A larger compressed size goes
    // negative, so 1000 and 1500 give -50.
    const double percent = (1.0 - double(compressed) / double(uncompressed)) * 100.0;
    // nearbyint follows the default rounding mode: halves go to the even neighbour.
    return QString::number(int64_t(std::nearbyint(percent))) + u'%';
}

static QString hoursMinutesSeconds(int64_t h, int64_t s)
{
    QString out;
    if (h != 0)
        out = formatMask(h, u"@"_s) + u':';
    // Minutes and seconds always show two digits: h 1 with s 125 gives "1:02:05", and h 0 with s
    // 65 gives "01:05".
    return out + formatMask(s / 60, u"@@"_s) + u':' + formatMask(s % 60, u"@@"_s);
}

QString formatSeconds(int64_t s)
{
    if (s <= 0)
        return u"00:00"_s;
    const int64_t h = s / 3600;
    // Only when hours are shown are the seconds cut to the part within the hour; below an hour, s
    // already is that part.
    if (h != 0)
        s %= 3600;
    return hoursMinutesSeconds(h, s);
}

QString formatMilliseconds(int64_t ms)
{
    if (ms <= 0)
        return u"00:00"_s;
    // Under two seconds, the exact milliseconds are shown with a translated unit.
    if (ms < 2000)
        return QString::number(ms) + Text::tr(" 毫秒");
    const int64_t h = ms / 3600000;
    // Example: 3725000 ms gives h 1 and s 3725, cut to 125, which shows as "1:02:05".
    int64_t s = ms / 1000;
    if (h != 0)
        s %= 3600;
    return hoursMinutesSeconds(h, s);
}

QString formatCrc(uint32_t checksum)
{
    if (checksum == 0)
        return u"(无)"_s;
    // A row of every listed file has one: written digit by digit, no formatting.
    char16_t hex[8];
    // Fills from the right, one hex digit per nibble, so 0x1A2B gives "00001A2B".
    for (int i = 7; i >= 0; --i, checksum >>= 4)
        hex[i] = u"0123456789ABCDEF"[checksum & 15];
    return QString(reinterpret_cast<const QChar*>(hex), 8);
}

QString formatAttributes(uint16_t bits)
{
    // The letters come in a fixed order, H S R C A, so faReadOnly|faArchive gives "RA".
    QString out;
    if (bits & faHidden)
        out += u'H';
    if (bits & faSystem)
        out += u'S';
    if (bits & faReadOnly)
        out += u'R';
    if (bits & faCompressed)
        out += u'C';
    if (bits & faArchive)
        out += u'A';
    return out;
}

int64_t secondsBetween(const QDateTime& from, const QDateTime& to)
{
    // Whole seconds of the difference; a partial second does not count.
    return from.msecsTo(to) / 1000;
}

int64_t secondsSince(const QDateTime& stamp)
{
    return secondsBetween(stamp, QDateTime::currentDateTime());
}

std::optional<QString> decodeCodePage(const QByteArray& raw, const char* codePage)
{
    iconv_t cd = iconv_open("UTF-8", codePage);
    if (cd == iconv_t(-1))
        return std::nullopt;
    // Room for four output bytes for each input byte, plus four.
    QByteArray out(raw.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(raw.constData());
    size_t inLeft = size_t(raw.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A failed call, or input left over such as an incomplete sequence at the end, gives nothing
    // rather than part of the text.
    if (done == size_t(-1) || inLeft != 0)
        return std::nullopt;
    // outLeft is the room iconv did not use, so this keeps only the bytes written.
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}
