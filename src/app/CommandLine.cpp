/*
 * Splits the arguments into switches and one path argument, and fills a CommandLine. Switch
 * letters are compared in upper case, and /M sets the head-CRC threshold in bytes. Every other
 * argument is joined back into one path. That path becomes the criteria file when its extension is
 * .ini; otherwise it becomes the folder path, but only with /F.
 */
#include "app/CommandLine.h"
#include "common/Text.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

CommandLine CommandLine::parse(const QStringList& arguments, const QString& workingDir)
{
    static const QRegularExpression sizeSwitch(u"^/[mM]([0-9]{1,8})$"_s);
    CommandLine line;
    QStringList words;
    for (const QString& argument : arguments) {
        const QString upper = argument.toUpper();
        if (upper == u"/F"_s)
            line.folder = true;
        else if (upper == u"/S"_s)
            line.start = true;
        else if (upper == u"/Q"_s)
            line.quiet = true;
        else if (upper == u"/P"_s)
            line.print = true;
        else if (upper == u"/C"_s)
            line.close = true;
        else if (upper == u"/D"_s)
            line.debug = true;
        else if (const QRegularExpressionMatch m = sizeSwitch.match(argument); m.hasMatch()) {
            const uint64_t kilobytes = m.captured(1).toULongLong();
            // Eight digits at most keep kilobytes * 1024 far inside 64 bits. /M4194304 gives
            // 4294967296, one past UINT32_MAX, so it only adds a warning and leaves headCrcMinSize
            // unset.
            if (kilobytes * 1024 > UINT32_MAX)
                line.warnings.append(
                    Text::tr("/M%1: %2 KB × 1024 超出 32 位范围，已忽略").arg(m.captured(1)).arg(kilobytes));
            else
                line.headCrcMinSize = uint32_t(kilobytes * 1024);
        } else
            words.append(argument);
    }

    // Unquoted paths with blanks arrive as several arguments: join them back.
    QString joined = words.join(u' ');
    if (joined.startsWith(u'"')) {
        joined = joined.mid(1, 999);
        if (joined.endsWith(u'"'))
            joined.chop(1);
    }
    if (joined.isEmpty())
        return line;
    // A dot counts only after the last slash: in /a.b/notes the dot at 2 comes before the slash at
    // 4, so there is no extension.
    const qsizetype dot = joined.lastIndexOf(u'.');
    const qsizetype slash = joined.lastIndexOf(u'/');
    const QString extension = dot > slash ? joined.mid(dot).toLower() : QString();
    if (extension == u".ini"_s)
        line.criteriaFile = QDir::cleanPath(QDir(workingDir).absoluteFilePath(joined));
    else if (line.folder && QDir::isRelativePath(joined))
        // The folder list keeps it: relative, it would name another folder at the next start.
        line.folderPath = QDir::cleanPath(QDir(workingDir).absoluteFilePath(joined));
    else if (line.folder)
        line.folderPath = joined;
    return line;
}
