/*
 * Provides the checksum logic behind the dialog: the hex length and display name of each kind,
 * computing a file's value as upper-case hex, and finding a file's known value in a checksum list
 * in its folder. pickUpKnownValue uses listIn to choose the list and leadingDigest to read a value
 * at the start of a line, falling back to a mode set by the list's name and its "hash:" lines.
 * sumsLine writes sha*sum-style lines, escaping the name through sumsName, and parseSums reads
 * such lines and undoes that escaping. kindNamed and kindNames map lower-case names to Kind by
 * list position.
 */
#include "tools/ChecksumTool.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "engine/Checksums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ChecksumTool {

// Lengths are in hex digits, one digit per four bits (e.g. SHA-1's 160 bits give 40); Md5 falls
// through to 32.
int lengthOf(Kind kind)
{
    switch (kind) {
    case Sha1:
        return 40;
    case Crc32:
        return 8;
    case Sha256:
        return 64;
    case Md5:
        break;
    }
    return 32;
}

std::optional<Kind> kindOfLength(qsizetype length)
{
    // Each kind has a different length, so at most one kind matches; 32 gives Md5 and 10 gives
    // nullopt.
    for (Kind kind : {Md5, Sha1, Crc32, Sha256}) {
        if (lengthOf(kind) == length)
            return kind;
    }
    return std::nullopt;
}

bool isHex(const QString& text)
{
    // Only upper-case hex digits pass, so callers upper-case the text before checking it.
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); });
}

QString nameOf(Kind kind)
{
    switch (kind) {
    case Sha1:
        return u"SHA-1"_s;
    case Crc32:
        return u"CRC"_s;
    case Sha256:
        return u"SHA-256"_s;
    case Md5:
        break;
    }
    return u"MD5"_s;
}

Result<QString> compute(const QString& path, Kind kind, const std::atomic<bool>* cancel)
{
    if (kind == Crc32) {
        // CRC32 is handled separately because it yields a number rather than a digest byte array.
        const Result<uint32_t> crc = computeFileCrc(path, cancel);
        if (!crc)
            return Result<QString>::failure(crc.error());
        return formatCrc(*crc);
    }
    const FileHash hash = kind == Sha1 ? FileHash::Sha1 : kind == Sha256 ? FileHash::Sha256 : FileHash::Md5;
    const Result<QByteArray> digest = computeFileHash(path, hash, cancel);
    if (!digest)
        return Result<QString>::failure(digest.error());
    // Each digest byte becomes two hex digits (16 MD5 bytes give 32), upper-cased to match the
    // upper-cased known field.
    return QString::fromLatin1(digest->toHex().toUpper());
}

namespace {

// Lists in the order they are looked for; the first that exists is read.
const QStringList& listNames()
{
    // The MD5 names come first, so a folder holding both md5sum.txt and sha256sum.txt uses
    // md5sum.txt.
    static const QStringList names = {u"md5sum.txt"_s,    u"md5sums.txt"_s,    u"md5sum"_s,    u"md5sums"_s,
                                      u"sha1sum.txt"_s,   u"sha1sums.txt"_s,   u"sha1sum"_s,   u"sha1sums"_s,
                                      u"sha256sum.txt"_s, u"sha256sums.txt"_s, u"sha256sum"_s, u"sha256sums"_s,
                                      u"SHA256SUMS"_s};
    return names;
}

QString listIn(const QDir& folder, const QString& fileName)
{
    for (const QString& name : listNames()) {
        if (QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    }
    // A sums file named after the file, or any one of the folder's *.sha256 files.
    const QString own = folder.filePath(fileName + u".sha256"_s);
    if (QFileInfo(own).isFile())
        return own;
    // The *.sha256 files are sorted by name and the first one is used.
    const QStringList others = folder.entryList({u"*.sha256"_s}, QDir::Files, QDir::Name);
    return others.isEmpty() ? QString() : folder.filePath(others.first());
}

// A SHA-1 or SHA-256 value that opens a line as its first field (as sha1sum and sha256sum
// write them), upper case; empty for any other line. Its length names its kind whatever the
// list is called, so a longer value is never cut to an MD5's 32 digits.
QString leadingDigest(const QString& line)
{
    // Takes the text before the first space or tab, so "da39… *file" gives "DA39…"; a leading
    // backslash (an escaped-name marker) is then dropped.
    const QString first = line.section(u' ', 0, 0).section(u'\t', 0, 0).toUpper();
    const QString value = first.startsWith(u'\\') ? first.mid(1) : first;
    // 32-digit values are left out here and are read through the MD5 mode in pickUpKnownValue.
    return (value.size() == 40 || value.size() == 64) && isHex(value) ? value : QString();
}

} // namespace

std::optional<KnownValue> pickUpKnownValue(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    // Both the name and each line are lower-cased, so the name is found case-insensitively,
    // anywhere in the line.
    const QString name = file.fileName().toLower();
    const QString list = listIn(file.dir(), file.fileName());
    if (list.isEmpty())
        return std::nullopt;
    const qint64 size = QFileInfo(list).size();
    // Lists shorter than 32 bytes, or 10240 bytes and longer, are ignored.
    if (size < 32 || size >= 10240)
        return std::nullopt;
    QFile in(list);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    // The list's own name tells its kind (sha1sum writes no "hash:" line); the folder's never does.
    const QString listName = QFileInfo(list).fileName().toLower();
    enum Mode
    {
        ModeMd5,
        ModeSha1,
        ModeSha256
    } mode = listName.contains(u"sha256"_s)      ? ModeSha256
             : listName.startsWith(u"sha1sum"_s) ? ModeSha1
                                                 : ModeMd5;
    QString candidate;
    std::optional<KnownValue> known;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.toLower();
        // A "hash:" line switches the mode for that line and every line after it.
        if (line.contains(u"hash: sha1"_s))
            mode = ModeSha1;
        if (line.contains(u"hash: sha256"_s))
            mode = ModeSha256;
        const qsizetype at = line.indexOf(name);
        if (at >= 0) {
            // A SHA value at the start of the line is taken whatever the mode is.
            if (const QString first = leadingDigest(line); !first.isEmpty()) {
                candidate = first;
            } else if (mode == ModeMd5) {
                // Looks up to 50 characters past the name for ": " and takes the 32 characters
                // after it ("name: value"); without a colon it takes the first 32 characters of
                // the line ("value  name").
                const QString rest = line.mid(at + name.size(), 50);
                const qsizetype colon = rest.indexOf(u": "_s);
                candidate = (colon >= 0 ? rest.mid(colon + 2, 32) : line.left(32)).toUpper();
                if (candidate.isEmpty() && line.startsWith(u"md5: "_s))
                    candidate = line.mid(5, 32).toUpper();
            } else {
                const int length = mode == ModeSha1 ? 40 : 64;
                // The name stands after the value (1-based position beyond it).
                if (at + 1 > length)
                    candidate = line.left(length).toUpper();
            }
        }
        // candidate persists across lines, so the last matching line whose value is valid decides
        // the result.
        if ((candidate.size() == 32 || candidate.size() == 40 || candidate.size() == 64) && isHex(candidate))
            known = KnownValue{candidate, *kindOfLength(candidate.size())};
    }
    return known;
}

QByteArray sumsName(const QString& path, bool& escaped)
{
    QByteArray name = bytesOfName(path);
    // Backslashes are doubled before newlines and CRs are replaced, so the backslashes added for
    // them are not doubled again; "a\b" becomes "a\\b" with escaped set.
    escaped = name.contains('\\') || name.contains('\n') || name.contains('\r');
    if (escaped)
        name.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
    return name;
}

QByteArray sumsLine(const QString& value, const QString& path)
{
    bool escaped = false;
    const QByteArray name = sumsName(path, escaped);
    // A leading backslash marks an escaped name; the value is lower case and is followed by two
    // spaces, the text-mode separator.
    return (escaped ? "\\" : "") + value.toLower().toLatin1() + "  " + name + "\n";
}

QList<SumsEntry> parseSums(const QByteArray& text)
{
    QList<SumsEntry> entries;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const bool escaped = line.startsWith('\\');
        if (escaped)
            line.remove(0, 1);
        const qsizetype blank = line.indexOf(' ');
        // Skips lines with no space, a space in the first position, or nothing after the space.
        if (blank <= 0 || blank + 1 >= line.size())
            continue;
        const QString value = QString::fromLatin1(line.left(blank)).toUpper();
        // The value must be hex of a known length, so 8-digit CRC values are accepted too.
        if (!isHex(value) || !kindOfLength(value.size()))
            continue;
        // "value  name" (text mode) or "value *name" (binary mode).
        QByteArray name = line.mid(blank + 1);
        if (name.startsWith(' ') || name.startsWith('*'))
            name.remove(0, 1);
        if (escaped) {
            QByteArray plain;
            for (qsizetype i = 0; i < name.size(); ++i) {
                // A trailing lone backslash is kept, and any other escaped character stands for
                // itself, e.g. "\x" gives "x".
                if (name[i] == '\\' && i + 1 < name.size()) {
                    const char next = name[++i];
                    plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
                } else {
                    plain += name[i];
                }
            }
            name = plain;
        }
        entries.append({value, nameFromBytes(name)});
    }
    return entries;
}

std::optional<Kind> kindNamed(const QString& name)
{
    // Matching is case-insensitive and the list position is the Kind, so "SHA256" gives Sha256 and
    // an unknown name gives nullopt.
    const qsizetype at = kindNames().indexOf(name.toLower());
    return at < 0 ? std::nullopt : std::optional(Kind(at));
}

QStringList kindNames()
{
    return {u"md5"_s, u"sha1"_s, u"crc32"_s, u"sha256"_s};
}

} // namespace ChecksumTool
