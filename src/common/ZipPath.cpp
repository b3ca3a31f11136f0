#include "common/ZipPath.h"

using namespace Qt::StringLiterals;

qsizetype zipExtensionEnd(const QString& path)
{
    qsizetype at = path.indexOf(u".zip"_s, 0, Qt::CaseInsensitive);
    if (at < 0)
        at = path.indexOf(u".exe"_s, 0, Qt::CaseInsensitive);
    return at < 0 ? -1 : at + 4;
}

QString zipArchivePart(const QString& path)
{
    const qsizetype end = zipExtensionEnd(path);
    return end < 0 ? path : path.left(end);
}

QString zipMemberPart(const QString& path)
{
    const qsizetype end = zipExtensionEnd(path);
    if (end < 0)
        return path;
    // The character after the extension is the separator that begins the member's path; it is
    // skipped whatever it is, so a folder named "a.zip.old" yields "old/...". Nothing is cut:
    // a shortened name could address another member.
    return path.mid(end + 1);
}

QString zipDisplayName(const QString& path)
{
    const qsizetype end = zipExtensionEnd(path);
    if (end < 0)
        return path;
    QString rest = path.mid(end);
    if (rest == u"/"_s)
        rest.clear();
    return path.left(end) + u" --> "_s + rest;
}
