/*
 * Makes the viewer's widget-free decisions. stagesFor picks display ways from the lower-cased
 * extension of the last path component. isTextFile and hexDump read the file through a descriptor
 * opened from the name's bytes with O_CLOEXEC, using readFully in fixed-size blocks. The zoom
 * steps round half to even and then snap values near 100 and 50.
 */
#include "viewers/ViewerContent.h"

#include "common/FileName.h"
#include "common/PathAccess.h"
#include "common/Text.h"
#include "common/UniqueFd.h"

#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ViewerContent {

namespace {

QString extensionOf(const QString& path)
{
    // Only the last path component is searched: "a.b/c" has no extension, "x.TAR.GZ" gives ".gz"
    // and ".bashrc" gives ".bashrc".
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

UniqueFd openForReading(const QString& path)
{
    return UniqueFd(::open(bytesOfName(path).constData(), O_RDONLY | O_CLOEXEC));
}

QString hex(unsigned value, int digits)
{
    // Upper case, zero-padded to at least digits: hex(255, 2) is "FF", hex(32, 4) is "0020".
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

int roundHalfEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode takes a half to the even neighbour
}

int caught(int percent)
{
    // Snaps 96..104 to 100 and 48..52 to 50.
    if (percent >= 96 && percent <= 104)
        return 100;
    if (percent >= 48 && percent <= 52)
        return 50;
    return percent;
}

} // namespace

bool isPictureExtension(const QString& extension)
{
    static const QSet<QString> extensions = {u".bmp"_s,  u".jpg"_s,  u".jpeg"_s,  u".gif"_s, u".png"_s, u".tif"_s,
                                             u".tiff"_s, u".crw"_s,  u".pcx"_s,   u".dcx"_s, u".cur"_s, u".dib"_s,
                                             u".rle"_s,  u".tga"_s,  u".targa"_s, u".vda"_s, u".icb"_s, u".vst"_s,
                                             u".pix"_s,  u".pbm"_s,  u".pgm"_s,   u".ppm"_s, u".ico"_s, u".wmf"_s,
                                             u".emf"_s,  u".exif"_s, u".webp"_s,  u".svg"_s};
    return extensions.contains(extension);
}

bool isArchiveExtension(const QString& extension)
{
    static const QSet<QString> extensions = {u".zip"_s,  u".rar"_s, u".arc"_s, u".jar"_s, u".ace"_s, u".arj"_s,
                                             u".lhz"_s,  u".lha"_s, u".pak"_s, u".zoo"_s, u".bh"_s,  u".cab"_s,
                                             u".gzip"_s, u".tar"_s, u".exe"_s, u".7z"_s,  u".iso"_s, u".gz"_s,
                                             u".tgz"_s,  u".xz"_s,  u".bz2"_s};
    return extensions.contains(extension);
}

QList<Stage> stagesFor(const QString& path)
{
    const QString extension = extensionOf(path);
    QList<Stage> stages;
    // Order of trial: picture, rich text, archive, then text. ".rtf" gets RichText then Text; an
    // unknown extension gets Text alone.
    if (isPictureExtension(extension))
        stages.append(Stage::Picture);
    if (extension == u".rtf"_s)
        stages.append(Stage::RichText);
    if (isArchiveExtension(extension))
        stages.append(Stage::Archive);
    stages.append(Stage::Text);
    return stages;
}

bool isTextFile(const QString& path)
{
    const UniqueFd fd = openForReading(path);
    if (!fd.isOpen())
        return false;
    char block[1024];
    int64_t lines = 0;
    int64_t binary = 0;
    // At most ten 1024-byte blocks (10 KB), stopping early once 100 non-text bytes are seen or a
    // short read marks the end.
    for (int n = 0; n < 10 && binary < 100; ++n) {
        const ssize_t got = readFully(fd.get(), block, sizeof block);
        if (got < 0)
            return false;
        for (ssize_t i = 0; i < got; ++i) {
            const auto c = static_cast<unsigned char>(block[i]);
            if (c == 10)
                ++lines;
            // Non-text means a control byte other than tab, LF, CR and 26; bytes from 128 up count
            // as text.
            if (!(c == 9 || c == 10 || c == 13 || c == 26 || c >= 32))
                ++binary;
        }
        if (got < ssize_t(sizeof block))
            break;
    }
    // Text with no newline counts as one line.
    if (lines == 0)
        lines = 1;
    // Integer division: 30 lines with 59 non-text bytes gives 1 (text), with 60 gives 2 (not
    // text).
    return binary / lines < 2;
}

QStringList hexDump(const QString& path)
{
    QStringList lines;
    const UniqueFd fd = openForReading(path);
    if (!fd.isOpen()) {
        lines.append(Text::tr("无法打开文件 ") + displayName(path));
        return lines;
    }
    char record[16];
    bool ended = false;
    // 512 lines of 16 bytes make the 8192-byte limit.
    for (int line = 0; line < hexDumpLines; ++line) {
        const ssize_t got = readFully(fd.get(), record, sizeof record);
        if (got < 0) {
            lines.append(Text::tr("无法打开文件 ") + displayName(path));
            return lines;
        }
        if (got == 0) {
            ended = true;
            break;
        }
        // Offset as four hexadecimal digits; the last line of a full dump shows "1FF0".
        QString text = hex(unsigned(line * 16), 4) + u"  "_s;
        QString characters;
        for (ssize_t i = 0; i < got; ++i) {
            const auto c = static_cast<unsigned char>(record[i]);
            text += hex(c, 2) + u' ';
            // A byte above 126 is no character of its own in UTF-8.
            characters += c >= 32 && c <= 126 ? QChar(char16_t(c)) : QChar(u'.');
        }
        lines.append(text + u"  *"_s + characters + u'*');
        // A short read means the end was reached.
        if (got < ssize_t(sizeof record)) {
            ended = true;
            break;
        }
    }
    if (!ended) {
        char probe;
        // After 512 full lines, one more byte tells a file of exactly 8192 bytes from a longer
        // one; a read error counts as not ended, so the note appears.
        ended = readFully(fd.get(), &probe, 1) == 0;
    }
    if (!ended) {
        lines.append(QString());
        lines.append(Text::tr("十六进制显示截断。只有显示开始 8 KB 。"));
    }
    return lines;
}

bool sameContent(const QString& shownKey, int64_t shownSize, const QString& key, int64_t size)
{
    // An empty key or a size of 0 never matches, so a call without a key, and an empty file,
    // always load again.
    return !shownKey.isEmpty() && shownKey == key && shownSize > 0 && shownSize == size;
}

int zoomIn(int percent)
{
    // 100 gives 150, 150 gives 225, and 225 gives 337.5, rounded to 338; 67 gives 100.5, rounded
    // to 100.
    return std::min(caught(roundHalfEven(percent * 1.5)), 12000);
}

int zoomOut(int percent)
{
    // 100 gives 66.7, rounded to 67; 75 gives 50; 1 gives 0.67, rounded to 1.
    return std::max(caught(roundHalfEven(percent / 1.5)), 1);
}

int fontLarger(int size)
{
    return std::clamp(size + 1, 6, 32);
}

int fontSmaller(int size)
{
    // Only a floor here, so a size above 32 shrinks one step at a time.
    return std::max(size - 1, 6);
}

} // namespace ViewerContent
