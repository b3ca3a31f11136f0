/*
 * Opens files and addresses with the desktop's handlers and starts configured programs without a
 * shell. openDocument is the base: addresses go to QDesktopServices unchanged, and anything else
 * becomes an absolute local file URL. openDocumentOrSay prefers to run xdg-open itself, so a
 * non-zero exit can be reported. openWith falls back to openDocument when no usable program is
 * named.
 */
#include "ui/Shell.h"

#include "common/Prompter.h"
#include "common/Text.h"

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
    // A "://" anywhere or a leading "mailto:" marks an address; any other text, such as
    // "notes.txt", is first made absolute against the working directory.
    if (fileOrUrl.contains(u"://"_s) || fileOrUrl.startsWith(u"mailto:"_s))
        return QDesktopServices::openUrl(QUrl(fileOrUrl));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileOrUrl).absoluteFilePath()));
}

void openDocumentOrSay(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty()) {
        if (!openDocument(file))
            showError(Text::tr("无法打开: ") + file);
        return;
    }
    // xdg-open ends with a failure when it finds no program for the file. It is watched, not
    // owned: the program it starts may outlive this one, so it is never killed at exit.
    auto* process = new QProcess;
    // The process is freed once it ends; a crash or a non-zero exit code is reported together with
    // that code.
    QObject::connect(process, &QProcess::finished, process, [process, file](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            showError(Text::tr("无法打开: ") + file +
                      Text::tr("\r\n\n没有程序可以打开此文件 (xdg-open 退出码 %1)").arg(code));
    });
    // FailedToStart brings no finished signal, so the process is freed here; other errors still
    // end in finished and are handled there.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, file](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        showError(Text::tr("无法打开: ") + file);
    });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {QUrl::fromLocalFile(file).toString()});
}

bool openWith(const QString& program, const QString& path)
{
    if (program.isEmpty() || QStandardPaths::findExecutable(program).isEmpty())
        return openDocument(path);
    return QProcess::startDetached(program, {path});
}

void copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
