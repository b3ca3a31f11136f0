/*
 * Works out where the program's log, cache, lists and data live: one portable folder, or the XDG
 * folders. From these it fills the side-file paths of a ProgramState. Folders are kept cleaned
 * with a trailing '/', so file names are appended directly. makeFolderFor creates missing folders
 * before a write, and readTextFile and readTextLines decode text files by their byte-order mark.
 */
#include "common/SideFiles.h"

#include "common/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString asFolder(const QString& path)
{
    // cleanPath drops trailing slashes, so "/opt/app/../share/" becomes "/opt/share", and then
    // exactly one '/' is added.
    QString folder = QDir::cleanPath(path);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Qt 6.4 has no StateLocation. The XDG rule: a relative value is ignored.
QString stateHome()
{
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(set) ? set : QDir::homePath() + u"/.local/state"_s;
}

} // namespace

SideFolders portableFolders(const QString& programDir)
{
    const QString folder = asFolder(programDir);
    return {folder, folder, folder, folder};
}

SideFolders sideFolders(const QString& programDir)
{
    if (QFileInfo::exists(programDir + u"/portable"_s))
        return portableFolders(programDir);
    const QString own = u"/gemelloscan"_s;
    // The order follows SideFolders: log, cache, lists, data. A program in "/usr/bin" gets the
    // data folder "/usr/share/gemelloscan/".
    return {asFolder(stateHome() + own),
            asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + own),
            asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + own),
            asFolder(programDir + u"/../share"_s + own)};
}

void deriveSideFilePaths(ProgramState& state, const SideFolders& folders)
{
    state.folders = folders;
    state.logFilePath = folders.log + u"Gemelloscan.log"_s;
    state.cacheFilePath = folders.cache + u"Gemelloscan_cache.dat"_s;
    state.filegroupsFilePath = folders.data + u"Gemelloscan_filegroups.txt"_s;
    state.hintsFilePath = folders.data + u"Gemelloscan_hints.txt"_s;
    state.tipsFilePath = folders.data + u"Gemelloscan_tips.txt"_s;
}

QString sideFilePath(const QString& folder, const QString& text)
{
    return QFileInfo(text).isAbsolute() ? text : folder + text;
}

Result<void> makeFolderFor(const QString& filePath)
{
    QStringList missing;
    // Climbs from the file's folder to the first folder that exists, prepending as it goes, so the
    // missing folders are made from the top down. At the root, path() returns itself and the climb
    // stops.
    for (QString at = QFileInfo(filePath).absolutePath(); !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    for (const QString& folder : std::as_const(missing)) {
        // EEXIST is accepted, for example when another process made the folder meanwhile. The
        // umask can take further bits off 0700.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return Result<void>::failure(folder + u": "_s + QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

QString readTextFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty text as an empty file.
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
    // Only one final line end is dropped, so "a\nb\n" gives "a","b" while "a\n\n" keeps an empty
    // last line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}
