#include "tools/FileManagerMenu.h"

#include "common/Text.h"
#include "results/ListExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace FileManagerMenu {

namespace {

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

Result<void> writeExecutable(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Result<void>::failure(Text::tr("无法创建文件夹 ") + QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return Result<void>::failure(path + u": "_s + file.errorString());
    // File managers run only entries their owner may execute.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return {};
}

} // namespace

QString dolphinFile()
{
    return dataHome() + u"/kio/servicemenus/gemelloscan-search.desktop"_s;
}

QString nautilusFile()
{
    return dataHome() + u"/nautilus/scripts/搜索重复文件..."_s;
}

bool isIntegrated()
{
    return QFileInfo::exists(dolphinFile());
}

QString desktopExecArgument(const QString& argument)
{
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    if (!std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    // Inside double quotes ", `, $ and \ are escaped with a backslash; in a .desktop file the
    // backslash itself is then written twice.
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u"\\\\"_s;
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

Result<void> integrate(const QString& program)
{
    const QString dolphin = u"[Desktop Entry]\n"
                            u"Type=Service\n"
                            u"MimeType=inode/directory;\n"
                            u"X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                            u"Actions=gemelloscanSearch;\n"
                            u"\n"
                            u"[Desktop Action gemelloscanSearch]\n"
                            u"Name="_s +
                            // The menu item's name, in the language of whoever set it up.
                            Text::tr("搜索重复文件...") +
                            u"\nIcon=gemelloscan\n"
                            // %f stands alone: the file manager quotes the folder itself.
                            u"Exec="_s +
                            desktopExecArgument(program) + u" /F %f\n"_s;
    const QString nautilus = u"#!/bin/sh\n"
                             u"# Gemelloscan: 在文件管理器中选中的文件夹 (或当前文件夹) 里搜索重复文件。\n"
                             u"folder=${1:-.}\n"
                             u"exec "_s +
                             shellQuoted(program) + u" /F \"$(cd -- \"$folder\" && pwd)\"\n"_s;
    if (const Result<void> written = writeExecutable(dolphinFile(), dolphin.toUtf8()); !written)
        return written;
    return writeExecutable(nautilusFile(), nautilus.toUtf8());
}

Result<void> remove()
{
    for (const QString& path : {dolphinFile(), nautilusFile()}) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return Result<void>::failure(Text::tr("无法删除文件 ") + path);
    }
    return {};
}

} // namespace FileManagerMenu
