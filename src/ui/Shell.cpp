#include "ui/Shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

bool openDocument(const QString& fileOrUrl)
{
    if (fileOrUrl.contains(u"://"_s) || fileOrUrl.startsWith(u"mailto:"_s))
        return QDesktopServices::openUrl(QUrl(fileOrUrl));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileOrUrl).absoluteFilePath()));
}

bool openWith(const QString& program, const QString& path)
{
    if (program.isEmpty() || QStandardPaths::findExecutable(program).isEmpty())
        return openDocument(path);
    return QProcess::startDetached(program, {path});
}

bool shellProperties(const QString& file)
{
    Q_UNUSED(file);
    return false;
}

void copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
