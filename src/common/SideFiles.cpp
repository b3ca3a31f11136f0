#include "SideFiles.h"

#include "ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString Side_file_folder(const QString& programDir, const QString& userDataDir)
{
    const QByteArray native = QFile::encodeName(programDir);
    if (!programDir.isEmpty() && ::access(native.constData(), W_OK) == 0)
        return programDir;
    QDir().mkpath(userDataDir);
    return userDataDir;
}

void Derive_side_file_paths(ProgramState& state, const QString& programDir, const QString& userDataDir)
{
    QString folder = QDir::cleanPath(Side_file_folder(programDir, userDataDir));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    state.Program_folder = folder;
    state.Log_file_path = folder + u"Gemelloscan.log"_s;
    state.Cache_file_path = folder + u"Gemelloscan_cache.dat"_s;
    state.Filegroups_file_path = folder + u"Gemelloscan_filegroups.txt"_s;
    state.Hints_file_path = folder + u"Gemelloscan_hints.txt"_s;
    state.Tips_file_path = folder + u"Gemelloscan_tips.txt"_s;
}

QString Side_file_path(const ProgramState& state, const QString& text)
{
    return QFileInfo(text).isAbsolute() ? text : state.Program_folder + text;
}

QString Read_text_file(const QString& path)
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

QStringList Read_text_lines(const QString& path)
{
    QString text = Read_text_file(path);
    if (text.isEmpty())
        return {};
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}
