// Saves pictures of the program's windows and dialogs, for a person to look at.
// Run under xvfb-run: gs_screens OUTDIR
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "engine/CacheStore.h"
#include "options/SettingsStore.h"
#include "tools/ChecksumDialog.h"
#include "tools/FindEmptyDialog.h"
#include "tools/SearchWizard.h"
#include "tools/VersionCheckDialog.h"
#include "ui/AboutBox.h"
#include "ui/ConnectionDialog.h"
#include "ui/CriteriaPage.h"
#include "ui/DailyTipsDialog.h"
#include "ui/Dialogs.h"
#include "ui/ExportWizard.h"
#include "ui/FolderPicker.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxPrompter.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultsPage.h"
#include "ui/SettingsDialog.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"
#include <QListWidget>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
void save(QWidget* widget, const QString& path)
{
    widget->grab().save(path);
}

// Shows a modal dialog, saves its picture once it is on screen, and closes it.
void shoot(QDialog* dialog, const QString& path)
{
    QTimer::singleShot(700, dialog, [dialog, path] {
        save(dialog, path);
        dialog->reject();
    });
    dialog->exec();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(GEMELLOSCAN_VERSION));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(out);
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    ProgramState state;
    CacheStore cache;
    deriveSideFilePaths(state, portableFolders(config.path()));

    MessageBoxPrompter prompter;
    SettingsStore store;
    MainWindow form(store, state, cache);
    form.restoreStoredState();
    form.options().loadSettings(store);
    SettingsDialog& settings = form.dialogs().settings();
    FolderPicker& picker = form.dialogs().folderPicker();
    AboutBox& about = form.dialogs().about();
    form.criteria()->setFolders({{u"/home"_s, CheckItem::Checked},
                                 {u"/srv/archive"_s, CheckItem::Protected},
                                 {u"/mnt/old disk"_s, CheckItem::Unchecked}});
    form.show();
    QTimer::singleShot(500, &form, [&] {
        save(&form, out + u"/main.png"_s);
        form.pages()->setCurrentIndex(4);
        save(&form, out + u"/report.png"_s);
        for (int page = 1; page <= 8; ++page) {
            settings.selectPage(page);
            settings.loadControls();
            shoot(&settings, out + u"/settings%1.png"_s.arg(page));
        }
        QuickPickDialog quick(&form);
        quick.list()->setCurrentRow(4);
        shoot(&quick, out + u"/quickpick.png"_s);
        shoot(&form.dialogs().tips(), out + u"/tips.png"_s);
        ConnectionDialog connection(&form);
        connection.setConnection(u"postgresql://ann@db.example:5432/gemello"_s);
        shoot(&connection, out + u"/connection.png"_s);
        picker.setFolder(u"/usr/share"_s);
        picker.setWindowTitle(u"选择要搜索的文件夹"_s);
        shoot(&picker, out + u"/picker.png"_s);
        QMessageBox box(QMessageBox::Warning, u"警告"_s, u"你现在要退出 Gemelloscan 吗？"_s);
        QPushButton* yes = box.addButton(u"是(&Y)"_s, QMessageBox::YesRole);
        box.addButton(u"否(&N)"_s, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        QTimer::singleShot(400, &box, [&] {
            save(&box, out + u"/question.png"_s);
            box.reject();
        });
        box.exec();
        form.firstShow();
        shoot(&about, out + u"/about.png"_s);
        ChecksumDialog checksum(&form);
        checksum.setFile(u"/usr/share/common-licenses/GPL-3"_s);
        checksum.paste(u"3972DC9744F6499F0F9B2DBF76696F2AE7AD8AF9B23DDE66D6AF86C9DFB36986"_s);
        shoot(&checksum, out + u"/checksum.png"_s);
        VersionCheckDialog versionCheck(store, &form);
        shoot(&versionCheck, out + u"/versioncheck.png"_s);
        FindEmptyDialog findEmpty(&form);
        findEmpty.setFolder(u"/home"_s);
        shoot(&findEmpty, out + u"/findempty.png"_s);
        SearchWizard wizard(&form);
        wizard.begin({{u"/usr/share"_s, CheckItem::Checked}}, form.options());
        wizard.show();
        for (int page = 0; page < 5; ++page) {
            QApplication::processEvents();
            save(&wizard, out + u"/wizard%1.png"_s.arg(page + 1));
            wizard.next();
        }
        wizard.hide();

        // A search of a small tree: the results page and the summary box.
        static QTemporaryDir tree;
        const QList<std::pair<QString, QByteArray>> files = {
            {u"照片/2023/IMG_0001.jpg"_s, QByteArray(40000, 'a')}, {u"备份/IMG_0001.jpg"_s, QByteArray(40000, 'a')},
            {u"文档/报告.pdf"_s, QByteArray(25000, 'b')},          {u"备份/报告 (1).pdf"_s, QByteArray(25000, 'b')},
            {u"备份/旧/报告.pdf"_s, QByteArray(25000, 'b')},       {u"音乐/song.mp3"_s, QByteArray(90000, 'c')},
            {u"下载/song.mp3"_s, QByteArray(90000, 'c')},          {u"下载/other.mp3"_s, QByteArray(90000, 'd')}};
        for (const auto& [name, data] : files) {
            const QString path = tree.filePath(name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(data);
        }
        form.criteria()->setFolders({{tree.path(), CheckItem::Checked}});
        auto* watcher = new QTimer(&form);
        QObject::connect(watcher, &QTimer::timeout, &form, [&, watcher] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                watcher->stop();
                QTimer::singleShot(300, box, [&, box] {
                    save(box, out + u"/summary.png"_s);
                    box->accept();
                    QTimer::singleShot(300, &form, [&] {
                        save(&form, out + u"/results.png"_s);
                        // Mark by rules: the dialog, then the list with its kept rows in bold,
                        // then the list filtered.
                        QTimer::singleShot(700, &form, [&] {
                            if (auto* rules = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                                save(rules, out + u"/keeprules.png"_s);
                                rules->accept();
                            }
                        });
                        form.results()->markByRules();
                        QApplication::processEvents();
                        save(&form, out + u"/results-kept.png"_s);
                        form.results()->applyFilter(u"备份"_s);
                        QApplication::processEvents();
                        save(&form, out + u"/results-filtered.png"_s);

                        // The file viewer with each kind of file.
                        static QTemporaryDir files;
                        QImage picture(480, 320, QImage::Format_RGB32);
                        QPainter painter(&picture);
                        painter.fillRect(picture.rect(), QColor(90, 140, 200));
                        painter.fillRect(QRect(40, 180, 400, 120), QColor(60, 160, 80));
                        painter.setBrush(QColor(250, 220, 60));
                        painter.drawEllipse(QPoint(380, 80), 50, 50);
                        painter.end();
                        picture.save(files.filePath(u"照片.png"_s));
                        QFile text(files.filePath(u"说明.txt"_s));
                        if (text.open(QIODevice::WriteOnly))
                            text.write(
                                u"第一行\n访问 https://example.com/gemelloscan 了解更多\n\tTab 缩进\n最后一行\n"_s
                                    .toUtf8());
                        text.close();
                        QFile binary(files.filePath(u"data.bin"_s));
                        if (binary.open(QIODevice::WriteOnly)) {
                            QByteArray bytes("Hello, world!\r\n\0", 16);
                            for (int i = 0; i < 200; ++i)
                                bytes += char(i * 7);
                            binary.write(bytes);
                        }
                        binary.close();
                        QFile rtf(files.filePath(u"报告.rtf"_s));
                        if (rtf.open(QIODevice::WriteOnly))
                            rtf.write("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}{\\fs36\\b "
                                      "\\'b1\\'a8\\'b8\\'e6}\\par "
                                      "Plain text, {\\b bold}, {\\i italic} and {\\ul underlined}.\\par "
                                      "\\u20013?\\u25991? Unicode.\\par}");
                        rtf.close();
                        QProcess::execute(u"zip"_s,
                                          {u"-qj"_s, files.filePath(u"包.zip"_s), files.filePath(u"说明.txt"_s),
                                           files.filePath(u"data.bin"_s), files.filePath(u"照片.png"_s)});
                        form.options().lineNumbers = true;
                        form.options().highlightUrls = true;
                        form.options().showHexDump = true;
                        FileViewer* viewer = form.viewer();
                        viewer->updateUserInterface();
                        viewer->resize(720, 460);
                        viewer->show();
                        for (const auto& [name, shot] :
                             QList<std::pair<QString, QString>>{{u"照片.png"_s, u"viewer-picture"_s},
                                                                {u"说明.txt"_s, u"viewer-text"_s},
                                                                {u"data.bin"_s, u"viewer-hex"_s},
                                                                {u"报告.rtf"_s, u"viewer-rtf"_s},
                                                                {u"包.zip"_s, u"viewer-archive"_s}}) {
                            viewer->viewFile(files.filePath(name));
                            QApplication::processEvents();
                            save(viewer, out + u"/"_s + shot + u".png"_s);
                        }
                        viewer->close();
                        // The archive page with two members marked.
                        form.archiveBrowser()->openArchive(files.filePath(u"包.zip"_s));
                        form.archiveBrowser()->model()->setMark(0, true);
                        form.archiveBrowser()->model()->setMark(2, true);
                        QApplication::processEvents();
                        save(&form, out + u"/archive-page.png"_s);
                        // The export wizard's five pages, for the web page format.
                        auto* wizard = new ExportWizard(store, &form);
                        wizard->begin(0, false);
                        wizard->findChild<QRadioButton*>(u"RG_format_1"_s)->setChecked(true);
                        wizard->show();
                        auto* step = new QTimer(&form);
                        QObject::connect(step, &QTimer::timeout, &form, [&, wizard, step] {
                            const int page = wizard->page();
                            save(wizard, out + u"/export%1.png"_s.arg(page + 1));
                            if (page == ExportWizard::Output) {
                                step->stop();
                                app.quit();
                                return;
                            }
                            wizard->next();
                            if (wizard->page() == ExportWizard::Framing)
                                wizard->findChild<QPushButton*>(u"B_template"_s)->click();
                        });
                        step->start(400);
                    });
                });
            }
        });
        watcher->start(100);
        form.startSearch();
    });
    return QApplication::exec();
}
