#include "common/SideFiles.h"

#include "common/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString sideFileFolder(const QString& programDir, const QString& userDataDir)
{
    const QByteArray native = QFile::encodeName(programDir);
    if (!programDir.isEmpty() && ::access(native.constData(), W_OK) == 0)
        return programDir;
    QDir().mkpath(userDataDir);
    return userDataDir;
}

void deriveSideFilePaths(ProgramState& state, const QString& programDir, const QString& userDataDir)
{
    QString folder = QDir::cleanPath(sideFileFolder(programDir, userDataDir));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    state.programFolder = folder;
    state.logFilePath = folder + u"Gemelloscan.log"_s;
    state.cacheFilePath = folder + u"Gemelloscan_cache.dat"_s;
    state.filegroupsFilePath = folder + u"Gemelloscan_filegroups.txt"_s;
    state.hintsFilePath = folder + u"Gemelloscan_hints.txt"_s;
    state.tipsFilePath = folder + u"Gemelloscan_tips.txt"_s;
}

QString sideFilePath(const ProgramState& state, const QString& text)
{
    return QFileInfo(text).isAbsolute() ? text : state.programFolder + text;
}

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

QStringList readTextLines(const QString& path)
{
    QString text = readTextFile(path);
    if (text.isEmpty())
        return {};
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}
