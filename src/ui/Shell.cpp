#include "ui/Shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

using namespace Qt::StringLiterals;

void shellOpen(const QString& file, const QString& parameters)
{
    if (file.contains(u"://"_s) || file.startsWith(u"mailto:"_s)) {
        QDesktopServices::openUrl(QUrl(file));
        return;
    }
    const QFileInfo info(file);
    if (info.isFile() && info.isExecutable()) {
        QProcess::startDetached(file, QProcess::splitCommand(parameters));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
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
