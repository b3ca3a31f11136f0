// Saves pictures of the program's windows and dialogs, for a person to look at, in the language
// of the environment (GEMELLOSCAN_LANGUAGE=zh|en, else the locale's).
// Run under xvfb-run: gs_screens OUTDIR
// With --check, it also reads every text the windows show (titles, labels, buttons, tabs,
// headers, tooltips, menus) and fails on a text that is not in the language shown: a CJK
// character in English, an English word in Chinese other than names and the few texts the
// program gives in English in both.
#include "common/Language.h"
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "common/Text.h"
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
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxPrompter.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultListCommands.h"
#include "ui/ResultsPage.h"
#include "ui/SettingsDialog.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"
#include <QListWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The texts read with --check: where each was seen, and the text.
QList<std::pair<QString, QString>> g_texts;
// Set from --check. When false, save only writes pictures and g_texts stays empty.
bool g_check = false;

void keep(const QString& where, const QString& text)
{
    // Blank or whitespace-only texts are dropped, so an empty tooltip or title adds nothing to the
    // count that main compares with 100.
    if (!text.trimmed().isEmpty())
        g_texts.append({where, text});
}

// What a person reads of a widget and its visible children; never the data it shows (list
// cells, edited text, a viewed file).
void readTexts(QWidget* widget, const QString& where)
{
    // The title is read once here. The widget itself is then prepended to its children so its own
    // tooltip and text are read with theirs.
    keep(where, widget->windowTitle());
    QList<QWidget*> parts = widget->findChildren<QWidget*>();
    parts.prepend(widget);
    static const QRegularExpression tags(u"<[^>]*>"_s);
    for (QWidget* part : std::as_const(parts)) {
        // Children hidden relative to the grabbed widget are skipped, such as the pages of a stack
        // that are not on show.
        if (part != widget && !part->isVisibleTo(widget))
            continue;
        keep(where, part->toolTip());
        if (auto* label = qobject_cast<QLabel*>(part)) {
            // Tags are stripped from rich-text labels and three entities are turned back into
            // characters, so "<b>Size</b> &gt; 0" is read as "Size > 0". &amp; is replaced last,
            // so "&amp;gt;" ends as "&gt;" rather than ">".
            keep(where, QString(label->text())
                            .remove(tags)
                            .replace(u"&gt;"_s, u">"_s)
                            .replace(u"&lt;"_s, u"<"_s)
                            .replace(u"&amp;"_s, u"&"_s));
        } else if (auto* button = qobject_cast<QAbstractButton*>(part))
            keep(where, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(part))
            keep(where, group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(part))
            keep(where, edit->placeholderText());
        // Tab bars, headers and combo boxes are checked outside the if-chain above, since a widget
        // of those kinds also has its tooltip read.
        if (auto* tabs = qobject_cast<QTabBar*>(part)) {
            for (int i = 0; i < tabs->count(); ++i)
                keep(where, tabs->tabText(i));
        }
        // Only sections not hidden are read, taking their text from the model's header data in the
        // header's own orientation.
        if (auto* header = qobject_cast<QHeaderView*>(part); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    keep(where, header->model()->headerData(i, header->orientation()).toString());
            }
        }
        // Editable combo boxes are skipped because their entries count as data, like edited text.
        if (auto* combo = qobject_cast<QComboBox*>(part); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                keep(where, combo->itemText(i));
        }
    }
}

// Menus are walked recursively. Each submenu's texts are filed under its parent's place plus " > "
// and the submenu's text, as in "menu > File".
void readMenu(const QList<QAction*>& actions, const QString& where)
{
    for (QAction* action : actions) {
        // Hidden actions are skipped, along with any submenu they hold.
        if (!action->isVisible())
            continue;
        keep(where, action->text());
        keep(where, action->toolTip());
        keep(where, action->statusTip());
        if (action->menu())
            readMenu(action->menu()->actions(), where + u" > "_s + action->text());
    }
}

// English words the Chinese interface shows: names, units, abbreviations, key names, the words
// of the export templates' fields, and the texts the program gives in English whatever the
// language (" items").
bool allowedInChinese(const QString& word)
{
    // Matched case-insensitively, so "Hash", "HASH" and "hash" all pass.
    static const QStringList allowed = {
        u"Gemelloscan"_s, u"Tovrel"_s, u"Windows"_s, u"SQLite"_s, u"PostgreSQL"_s, u"PGPASSWORD"_s, // names
        u"KB"_s,          u"Mb"_s,     u"CRC"_s,     u"MD5"_s,    u"hash"_s,       u"ZIP"_s,
        u"EXE"_s,         u"CD"_s,     u"HTML"_s,    u"XML"_s,    u"BAT"_s,        u"Ctrl"_s, // abbreviations and keys
        u"DATA"_s,        u"CLASS"_s,  u"SHPATH"_s,  u"ALIGN"_s,  u"header"_s,     u"none"_s,
        u"sh"_s,          u"items"_s};
    return allowed.contains(word, Qt::CaseInsensitive);
}

// The texts read that are not in the language shown, each with where it was seen.
QStringList foreignTexts(Language language)
{
    // Matches CJK punctuation, ideographs and full-width forms.
    static const QRegularExpression cjk(u"[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"_s);
    // A word of letters alone: paths, file names, masks and addresses are data, not words.
    static const QRegularExpression word(u"(?<![\\w./*:@-])[A-Za-z]{2,}(?![\\w./*:@-])"_s);
    QStringList found;
    for (const auto& [where, text] : std::as_const(g_texts)) {
        bool foreign = false;
        if (language == Language::English) {
            // In English, a single CJK character anywhere marks the whole text.
            foreign = text.contains(cjk);
        } else {
            for (const QRegularExpressionMatch& m : word.globalMatch(text))
                foreign = foreign || !allowedInChinese(m.captured());
        }
        if (foreign)
            found.append(where + u": "_s + text);
    }
    // The same text seen at the same place more than once is reported once, and the count printed
    // in main is taken after this.
    found.removeDuplicates();
    return found;
}

void save(QWidget* widget, const QString& path)
{
    // The texts are filed under the picture's base name, so ".../settings3.png" reads as
    // "settings3".
    widget->grab().save(path);
    if (g_check)
        readTexts(widget, QFileInfo(path).completeBaseName());
}

// Shows a modal dialog, saves its picture once it is on screen, and closes it.
void shoot(QDialog* dialog, const QString& path)
{
    // The timer is set before exec because exec blocks until the dialog closes. After 700 ms the
    // dialog is on screen, and reject ends exec. Parenting the timer to the dialog ties it to the
    // dialog's lifetime.
    QTimer::singleShot(700, dialog, [dialog, path] {
        save(dialog, path);
        dialog->reject();
    });
    dialog->exec();
}
} // namespace

int main(int argc, char** argv)
{
    // The language is chosen before QApplication is built, and Qt's own catalogue is loaded once
    // the application exists.
    const Language language = useLanguage(Language::System);
    QApplication app(argc, argv);
    useQtCatalogue(language);
    // English help topics are asked for with "en". Any other language passes an empty string.
    HelpWindow::setTopicLanguage(language == Language::English ? u"en"_s : QString());
    QApplication::setApplicationVersion(QString::fromLatin1(GEMELLOSCAN_VERSION));
    QStringList arguments = QApplication::arguments().mid(1);
    // removeAll drops every --check, so the first remaining argument is the output folder. With
    // none left, the current folder is used.
    g_check = arguments.removeAll(u"--check"_s) > 0;
    const QString out = arguments.isEmpty() ? u"."_s : arguments.front();
    const bool english = language == Language::English;
    QDir().mkpath(out);
    QTemporaryDir config;
    // User settings are redirected into a temporary folder that lives until main returns, so the
    // run neither reads nor writes the user's own settings.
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
    // Each of the three folders has a different check state, so the criteria page shows all three.
    form.criteria()->setFolders({{u"/home"_s, CheckItem::Checked},
                                 {u"/srv/archive"_s, CheckItem::Protected},
                                 {u"/mnt/old disk"_s, CheckItem::Unchecked}});
    form.show();
    // The whole session runs inside this one timer, 500 ms after the window is shown. Each
    // dialog's exec runs a nested event loop within it.
    QTimer::singleShot(500, &form, [&] {
        save(&form, out + u"/main.png"_s);
        form.pages()->setCurrentIndex(4);
        save(&form, out + u"/report.png"_s);
        // Pages 1 to 8 are each selected and loaded into the controls before the dialog is shot.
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
        picker.setWindowTitle(Text::tr("选择要搜索的文件夹"));
        shoot(&picker, out + u"/picker.png"_s);
        // The message box is driven by hand with its own 400 ms timer. The timer saves it and
        // rejects it, which ends box.exec().
        QMessageBox box(QMessageBox::Warning, Text::tr("警告"), Text::tr("你现在要退出 Gemelloscan 吗？"));
        QPushButton* yes = box.addButton(Text::tr("是(&Y)"), QMessageBox::YesRole);
        box.addButton(Text::tr("否(&N)"), QMessageBox::NoRole);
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
        // The wizard is shown without exec. For each of five pages, events are processed so it
        // paints, the page is saved, and next() moves on.
        for (int page = 0; page < 5; ++page) {
            QApplication::processEvents();
            save(&wizard, out + u"/wizard%1.png"_s.arg(page + 1));
            wizard.next();
        }
        wizard.hide();

        // A search of a small tree: the results page and the summary box.
        static QTemporaryDir tree;
        // A person's own files, named in the language shown.
        // Static: the later steps' timers read it after this one has returned.
        static const QString backup = english ? u"Backup"_s : u"备份"_s;
        const QString report = english ? u"Report"_s : u"报告"_s;
        // Files of equal bytes form the duplicate sets: two photos of 'a', three reports of 'b'
        // and two songs of 'c'. other.mp3 has the songs' 90000-byte size but different bytes.
        const QList<std::pair<QString, QByteArray>> files = {
            {(english ? u"Photos"_s : u"照片"_s) + u"/2023/IMG_0001.jpg"_s, QByteArray(40000, 'a')},
            {backup + u"/IMG_0001.jpg"_s, QByteArray(40000, 'a')},
            {(english ? u"Documents/"_s : u"文档/"_s) + report + u".pdf"_s, QByteArray(25000, 'b')},
            {backup + u"/"_s + report + u" (1).pdf"_s, QByteArray(25000, 'b')},
            {backup + (english ? u"/Old/"_s : u"/旧/"_s) + report + u".pdf"_s, QByteArray(25000, 'b')},
            {(english ? u"Music"_s : u"音乐"_s) + u"/song.mp3"_s, QByteArray(90000, 'c')},
            {(english ? u"Downloads"_s : u"下载"_s) + u"/song.mp3"_s, QByteArray(90000, 'c')},
            {(english ? u"Downloads"_s : u"下载"_s) + u"/other.mp3"_s, QByteArray(90000, 'd')}};
        // Missing folders are made first. A file that cannot be opened is left out.
        for (const auto& [name, data] : files) {
            const QString path = tree.filePath(name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(data);
        }
        // From here the search covers only the tree.
        form.criteria()->setFolders({{tree.path(), CheckItem::Checked}});
        // The watcher polls every 100 ms for a modal message box, which is how the search's
        // summary box is caught. It stops at the first one found.
        auto* watcher = new QTimer(&form);
        QObject::connect(watcher, &QTimer::timeout, &form, [&, watcher] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                watcher->stop();
                // The box is given 300 ms to paint, then saved and accepted. The results page is
                // saved 300 ms after that.
                QTimer::singleShot(300, box, [&, box] {
                    save(box, out + u"/summary.png"_s);
                    box->accept();
                    QTimer::singleShot(300, &form, [&] {
                        save(&form, out + u"/results.png"_s);
                        // Mark by rules: the dialog, then the list with its kept rows in bold,
                        // then the list filtered.
                        QTimer::singleShot(700, &form, [&] {
                            // This timer is set before markByRules, which blocks in a modal
                            // dialog. The timer fires inside that dialog, saves it and accepts it,
                            // and markByRules then goes on. If no dialog is modal when it fires,
                            // nothing is saved.
                            if (auto* rules = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                                save(rules, out + u"/keeprules.png"_s);
                                rules->accept();
                            }
                        });
                        form.results()->markByRules();
                        QApplication::processEvents();
                        // processEvents lets the list repaint before it is grabbed.
                        save(&form, out + u"/results-kept.png"_s);
                        // Filtering on the backup folder's name narrows the list, and an empty
                        // filter then restores it.
                        form.results()->applyFilter(backup);
                        QApplication::processEvents();
                        save(&form, out + u"/results-filtered.png"_s);
                        form.results()->applyFilter(QString());

                        // The File menu; the list saved, one file changed since, opened again;
                        // a set recorded as not duplicates and the dialog that lists the records.
                        QMenu* fileMenu = form.menuBar()->findChild<QMenu*>(u"M_file"_s);
                        // The menu pops up at a fixed point inside the window so that it is on
                        // screen to be grabbed.
                        fileMenu->popup(form.mapToGlobal(QPoint(8, 24)));
                        QApplication::processEvents();
                        save(fileMenu, out + u"/menu-file.png"_s);
                        fileMenu->hide();
                        ResultListCommands& lists = form.resultLists();
                        const QString savedList = tree.filePath(u"list.gsresults"_s);
                        // chooseFile is replaced so that every mode gets the same path back
                        // without a file dialog.
                        lists.chooseFile = [savedList](ResultListCommands::Mode, const QString&) { return savedList; };
                        lists.saveResults();
                        // One song is appended to after the list is saved, so the reopened list
                        // holds a file that has changed since.
                        QFile song(tree.filePath((english ? u"Music"_s : u"音乐"_s) + u"/song.mp3"_s));
                        if (song.open(QIODevice::Append))
                            song.write("changed");
                        song.close();
                        QTimer::singleShot(600, &form, [&] {
                            // Set before openResultsFile, which may show a box. That box is saved
                            // and accepted after 600 ms.
                            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                                save(box, out + u"/reopened-box.png"_s);
                                box->accept();
                            }
                        });
                        lists.openResultsFile(savedList);
                        QApplication::processEvents();
                        save(&form, out + u"/results-reopened.png"_s);
                        // The first set is recorded as not duplicates. The dialog listing the
                        // records is then shot by the timer set before editIgnoreList.
                        lists.notDuplicates(0);
                        QTimer::singleShot(700, &form, [&] {
                            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                                save(dialog, out + u"/ignorelist.png"_s);
                                dialog->reject();
                            }
                        });
                        lists.editIgnoreList();

                        // The file viewer with each kind of file.
                        static QTemporaryDir files;
                        QImage picture(480, 320, QImage::Format_RGB32);
                        QPainter painter(&picture);
                        painter.fillRect(picture.rect(), QColor(90, 140, 200));
                        painter.fillRect(QRect(40, 180, 400, 120), QColor(60, 160, 80));
                        painter.setBrush(QColor(250, 220, 60));
                        painter.drawEllipse(QPoint(380, 80), 50, 50);
                        painter.end();
                        const QString pictureName = english ? u"photo.png"_s : u"照片.png"_s;
                        const QString textName = english ? u"notes.txt"_s : u"说明.txt"_s;
                        const QString rtfName = english ? u"report.rtf"_s : u"报告.rtf"_s;
                        const QString zipName = english ? u"bundle.zip"_s : u"包.zip"_s;
                        picture.save(files.filePath(pictureName));
                        QFile text(files.filePath(textName));
                        if (text.open(QIODevice::WriteOnly))
                            text.write((english ? u"First line\nSee https://example.com/gemelloscan for more\n"
                                                  u"\tIndented by a tab\nLast line\n"_s
                                                : u"第一行\n访问 https://example.com/gemelloscan 了解更多\n\tTab "
                                                  u"缩进\n最后一行\n"_s)
                                           .toUtf8());
                        text.close();
                        QFile binary(files.filePath(u"data.bin"_s));
                        if (binary.open(QIODevice::WriteOnly)) {
                            // The length argument keeps the NUL as the 16th byte. Then 200 bytes
                            // of i*7 follow, wrapped to eight bits, so i=40 gives 280 and stores
                            // 24.
                            QByteArray bytes("Hello, world!\r\n\0", 16);
                            for (int i = 0; i < 200; ++i)
                                bytes += char(i * 7);
                            binary.write(bytes);
                        }
                        binary.close();
                        QFile rtf(files.filePath(rtfName));
                        if (rtf.open(QIODevice::WriteOnly))
                            rtf.write("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}{\\fs36\\b "
                                      "\\'b1\\'a8\\'b8\\'e6}\\par "
                                      "Plain text, {\\b bold}, {\\i italic} and {\\ul underlined}.\\par "
                                      "\\u20013?\\u25991? Unicode.\\par}");
                        rtf.close();
                        // -j stores each file under its name alone, without its folder, and -q
                        // silences zip's output.
                        QProcess::execute(u"zip"_s, {u"-qj"_s, files.filePath(zipName), files.filePath(textName),
                                                     files.filePath(u"data.bin"_s), files.filePath(pictureName)});
                        // The options are set before updateUserInterface so the viewer picks them
                        // up.
                        form.options().lineNumbers = true;
                        form.options().highlightUrls = true;
                        form.options().showHexDump = true;
                        FileViewer* viewer = form.viewer();
                        viewer->updateUserInterface();
                        viewer->resize(720, 460);
                        viewer->show();
                        for (const auto& [name, shot] :
                             QList<std::pair<QString, QString>>{{pictureName, u"viewer-picture"_s},
                                                                {textName, u"viewer-text"_s},
                                                                {u"data.bin"_s, u"viewer-hex"_s},
                                                                {rtfName, u"viewer-rtf"_s},
                                                                {zipName, u"viewer-archive"_s}}) {
                            // Each file is viewed in turn, painted and saved under its own picture
                            // name.
                            viewer->viewFile(files.filePath(name));
                            QApplication::processEvents();
                            save(viewer, out + u"/"_s + shot + u".png"_s);
                        }
                        // A smaller copy found by likeness, beside the picture its set keeps.
                        const QString smallName = english ? u"photo-small.jpg"_s : u"照片-小.jpg"_s;
                        // A 240 by 160 JPEG copy at quality 60 is made from the picture drawn
                        // above.
                        picture.scaled(240, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .save(files.filePath(smallName), "JPG", 60);
                        viewer->viewFile(files.filePath(smallName), {}, 0,
                                         PictureBeside{files.filePath(pictureName), 94, true});
                        QApplication::processEvents();
                        save(viewer, out + u"/viewer-beside.png"_s);
                        viewer->close();
                        // The archive page with two members marked.
                        form.archiveBrowser()->openArchive(files.filePath(zipName));
                        // Members 0 and 2 are marked before the page is grabbed.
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
                        // Every 400 ms the current page is saved as export<page+1>. At the Output
                        // page the timer stops and the application quits, ending
                        // QApplication::exec. On reaching Framing, the template button is clicked.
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
        // The watcher is started before startSearch, so it is already polling when the summary box
        // becomes modal.
        watcher->start(100);
        form.startSearch();
    });
    const int result = QApplication::exec();
    if (!g_check)
        return result;
    // Menus are read after the event loop ends and only with --check. They are not children that
    // readTexts would reach.
    readMenu(form.menuBar()->actions(), u"menu"_s);
    const QStringList foreign = foreignTexts(language);
    for (const QString& text : foreign)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fprintf(stderr, "%lld texts read, %lld not in the language shown\n", qlonglong(g_texts.size()),
                 qlonglong(foreign.size()));
    // The run fails on a nonzero exit, on any foreign text, or when fewer than 100 texts were
    // read. For example, 120 texts read with none foreign and a clean exit return 0.
    return result != 0 || !foreign.isEmpty() || g_texts.size() < 100 ? 1 : 0;
}
