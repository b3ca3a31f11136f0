/*
 * Exercises the main window as start-up builds it, with stored state restored and dialog options
 * loaded. The tests cover side files, menus, toolbar, status bar, help, archive browser, viewer,
 * find-empty, tools and export as a person would meet them. init gives every test a fresh config
 * tree for QSettings and a side tree for the log, cache and data files, and resets the shared
 * ProgramState. Modal flows are driven from zero-delay timers queued before the blocking trigger.
 * ScriptedPrompter records every box, and UrlRecorder takes the file URLs the desktop would be
 * asked to open.
 */
#include "app/Application.h"
#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "engine/CacheStore.h"
#include "engine/Checksums.h"
#include "engine/ResultRow.h"
#include "log/Log.h"
#include "options/SettingsStore.h"
#include "results/FileCommands.h"
#include "results/ModelExportRows.h"
#include "results/ResultsModel.h"
#include "support/ArchiveMaker.h"
#include "support/ListedRow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "tools/FindEmptyDialog.h"
#include "tools/VersionCheckDialog.h"
#include "ui/ActivityReport.h"
#include "ui/CriteriaPage.h"
#include "ui/ExportCommand.h"
#include "ui/ExportWizard.h"
#include "ui/FileCommandHost.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/ResultsActions.h"
#include "ui/ResultsPage.h"
#include "ui/StatusBarSink.h"
#include "ui/ToolCommands.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"
#include <QTextBrowser>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Takes the URLs the desktop would be asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in arrival order.
    QList<QUrl> urls;
public slots:
    // The slot QDesktopServices calls for the handled scheme; it records the URL and opens
    // nothing.
    void open(const QUrl& url) { urls.append(url); }
};

QAction* action(const MainWindow& form, const QString& name)
{
    // Returns null when no action has that object name, and callers dereference it directly.
    return form.findChild<QAction*>(name);
}

// Runs find empty on folder, its dialog answered once it is open.
void findEmptyIn(MainWindow& form, const QString& folder)
{
    // Queued before findEmpty blocks in its dialog. A failing QVERIFY here returns only from the
    // lambda, though the test is still marked failed.
    QTimer::singleShot(0, &form, [&form, folder] {
        auto* dialog = form.findChild<FindEmptyDialog*>();
        QVERIFY(dialog);
        dialog->setFolder(folder);
        dialog->search();
    });
    form.tools().findEmpty();
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_config;
    std::unique_ptr<TempTree> m_side;
    // Shared by every form; reset in init and changed directly by tests to stand for searching,
    // deleting and command-line input.
    ProgramState m_state;
    CacheStore m_cache;

    // A main window as start-up makes it: created, stored state restored, dialog options loaded.
    std::unique_ptr<MainWindow> makeForm(SettingsStore& store)
    {
        // Restores the stored state first, then loads the options from the same store. firstShow
        // is left to the tests that need command-line input, the log check or tips.
        auto form = std::make_unique<MainWindow>(store, m_state, m_cache);
        form->restoreStoredState();
        form->options().loadSettings(store);
        return form;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<TempTree>();
        m_side = std::make_unique<TempTree>();
        // Native user settings go to this test's config tree.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->root());
        m_state = ProgramState();
        // Side file paths are derived as for a portable install rooted in the side tree.
        deriveSideFilePaths(m_state, portableFolders(m_side->root()));
    }

    void firstStartShowsTheDefaults()
    {
        SettingsStore store;
        auto form = makeForm(store);
        QVERIFY(form->findChildren<QDialog*>().isEmpty()); // each dialog is made when first needed
        QCOMPARE(form->criteria()->folderList()->count(), 0);
        // Four mask presets, with none chosen.
        QCOMPARE(form->criteria()->masks()->count(), 4);
        QCOMPARE(form->criteria()->masks()->currentText(), QString());
        QVERIFY(form->options().skipFolders.isEmpty() && form->options().skipFileMasks.isEmpty());
        QCOMPARE(form->options().programFileMasks.size(), 22);
        QVERIFY(action(*form, u"M_showreport"_s)->isChecked());
        QVERIFY(!action(*form, u"M_showzip"_s)->isChecked());
        QCOMPARE(form->windowTitle(), u"Gemelloscan - 查找重复文件"_s);
        QCOMPARE(action(*form, u"M_about"_s)->text(), u"&关于 Gemelloscan..."_s);
        // Panel 1 holds the ready state and panel 2 the hint to enter criteria.
        QCOMPARE(form->status()->panel(1), u"就绪"_s);
        QCOMPARE(form->status()->panel(2), u" 输入搜索条件然后按开始按钮"_s);
    }

    void folderListKeepsItsThreeStates()
    {
        const CheckList folders = {{u"/srv/a"_s, CheckItem::Checked},
                                   {u"/srv/b"_s, CheckItem::Unchecked},
                                   {u"/srv/c"_s, CheckItem::Protected}};
        {
            // In its own scope, so the form is destroyed and the list written before it is read
            // back.
            SettingsStore store;
            auto form = makeForm(store);
            form->criteria()->setFolders(folders);
        } // destruction writes the list
        SettingsStore store;
        // Each item's state is stored under ItemNs; an unchecked item stores no state key at all.
        QCOMPARE(store.read(u"Folderlist.Items"_s, u"Item0s"_s).value(), u"Checked"_s);
        QVERIFY(!store.read(u"Folderlist.Items"_s, u"Item1s"_s).has_value());
        QCOMPARE(store.read(u"Folderlist.Items"_s, u"Item2s"_s).value(), u"Protected"_s);
        // A new form restores all three states, Protected included.
        auto form = makeForm(store);
        QCOMPARE(form->criteria()->folders(), folders);
    }

    void aFolderListStoredEmptyStaysEmpty()
    {
        {
            SettingsStore store;
            // Count 0 with a leftover Item0: the count decides, and the leftover is not loaded.
            store.write(u"Folderlist.Items"_s, u"Count"_s, u"0"_s);
            store.write(u"Folderlist.Items"_s, u"Item0"_s, u"/left/over"_s);
        }
        SettingsStore store;
        auto form = makeForm(store);
        QCOMPARE(form->criteria()->folderList()->count(), 0);
    }

    void folderFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("folder"); // relative to the side tree; empty: /nonexistent
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a new folder goes first and alone is checked")
            << u"new"_s << QStringList{u"new:C"_s, u"Old:U"_s, u"keep:U"_s};
        QTest::newRow("a folder in the list is checked, the others lose checks and protection")
            << u"keep"_s << QStringList{u"Old:U"_s, u"keep:C"_s};
        QTest::newRow("another letter case is another folder on Linux")
            << u"old"_s << QStringList{u"old:C"_s, u"Old:U"_s, u"keep:U"_s};
        QTest::newRow("a path that is no folder leaves the list untouched")
            << QString() << QStringList{u"Old:C"_s, u"keep:P"_s};
    }
    void folderFromTheCommandLine()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        // All four folders exist, so only the row's choice decides the outcome.
        for (const QString& name : {u"new"_s, u"Old"_s, u"old"_s, u"keep"_s})
            m_side->folder(name);
        SettingsStore store;
        auto form = makeForm(store);
        form->criteria()->setFolders(
            {{m_side->path(u"Old"_s), CheckItem::Checked}, {m_side->path(u"keep"_s), CheckItem::Protected}});
        ProgramState& state = m_state;
        state.cmdlineFolder = true;
        // A trailing slash is added, as a command line may give it; the empty row uses a path that
        // does not exist.
        state.cmdlineFolderPath = folder.isEmpty() ? u"/nonexistent/gemello"_s : m_side->path(folder) + u'/';
        // firstShow applies the command-line folder to the list.
        form->firstShow();
        QStringList shown;
        for (const CheckItem& item : form->criteria()->folders()) {
            // Each state becomes one letter: C checked, P protected, U unchecked.
            const char16_t* mark = item.state == CheckItem::Checked     ? u"C"
                                   : item.state == CheckItem::Protected ? u"P"
                                                                        : u"U";
            // Strips the side root and its slash, so <root>/new becomes "new".
            shown.append(item.text.mid(m_side->root().size() + 1) + u':' + QString::fromUtf16(mark));
        }
        QCOMPARE(shown, expected);
    }

    void logSizeCheckAtFirstShow_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("kept");
        // 104857600 bytes is exactly 100 MiB; the offer starts at one byte more.
        QTest::newRow("exactly 100 MiB is not offered") << qint64(104857600) << true << false << true;
        QTest::newRow("one byte more is offered and deleted on Yes") << qint64(104857601) << true << true << false;
        QTest::newRow("No keeps it") << qint64(104857601) << false << true << true;
    }
    void logSizeCheckAtFirstShow()
    {
        QFETCH(qint64, size);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, kept);
        const QString log = m_side->file(u"Gemelloscan.log"_s);
        QFile file(log);
        QVERIFY(file.resize(size)); // sparse: costs no disk space
        // The one answer goes to the clear question, when it is asked.
        ScriptedPrompter prompter({answer});
        SettingsStore store;
        auto form = makeForm(store);
        form->firstShow();
        QCOMPARE(prompter.boxes().size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(prompter.texts().first().startsWith(
                u"日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。\r\n当前大小为: 100 Mb.  你现在要清除吗？"_s));
        QCOMPARE(QFile::exists(log), kept);
    }

    void closeAsksOnlyWhenConfigured()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        ScriptedPrompter prompter({false});
        // warnExit is set after show, so close asks, and No keeps the window open.
        form->options().warnExit = true;
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QCOMPARE(prompter.texts(), QStringList{u"你现在要退出 Gemelloscan 吗？"_s});
        QVERIFY(!form->options().firstRun);
        form->options().warnExit = false;
        QVERIFY(form->close());
        // With warnExit off, close asks nothing more: the box count stays at one.
        QCOMPARE(prompter.boxes().size(), 1);
        // A close that goes through stores FirstRun as False.
        QCOMPARE(store.read(u"Settings"_s, u"FirstRun.Checked"_s).value(), u"False"_s);
    }

    void freedSpaceSummaryAtClose()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        ScriptedPrompter prompter;
        // Nothing deleted: no box and no report line.
        QVERIFY(form->close());
        QVERIFY(prompter.boxes().isEmpty());
        QVERIFY(form->report()->lines().isEmpty());

        form->show();
        m_state.deletedFileCount = 3;
        // 3 MiB freed reads "3,072 kb": 3145728 bytes divided by 1024, with a thousands separator.
        m_state.freedByteCount = 3 * 1024 * 1024;
        QVERIFY(form->close());
        // The same summary goes to the activity report and, in a box, to the person.
        QCOMPARE(form->report()->lines(),
                 QStringList{u"结束            : 3 个文件在此期间被删除。  磁盘空间总共释放: 3,072 kb"_s});
        QCOMPARE(prompter.texts(), QStringList{u"3 个文件在此期间被删除。\r\n\n磁盘空间总共释放: 3,072 kb"_s});
    }

    void viewingTheLogFileReportsWhatIsMissing()
    {
        SettingsStore store;
        auto form = makeForm(store);
        ScriptedPrompter prompter;
        // An empty path and a missing file give two different warnings, in that order.
        m_state.logFilePath.clear();
        form->showLogFile();
        m_state.logFilePath = u"/nonexistent/g.log"_s;
        form->showLogFile();
        QCOMPARE(prompter.texts(), (QStringList{u"没有定义日志文件。请查看设置中的进程标签。"_s,
                                                u"此日志文件  /nonexistent/g.log 不存在！"_s}));
    }

    void theLogIsOpenedAsADocumentNeverRun()
    {
        // A log file with the execute bit (a script put where the log was) is handed to the
        // desktop as a document: nothing runs it.
        SettingsStore store;
        auto form = makeForm(store);
        const QString marker = m_side->path(u"ran"_s);
        // The log holds a script that would create the marker if it were run.
        m_state.logFilePath = m_side->file(u"Gemelloscan.log"_s, "#!/bin/sh\ntouch " + marker.toUtf8() + "\n");
        QFile::setPermissions(m_state.logFilePath, QFile::permissions(m_state.logFilePath) | QFile::ExeOwner);
        UrlRecorder opener;
        // File URLs go to the recorder instead of the desktop; the guard unsets the handler even
        // on failure.
        QDesktopServices::setUrlHandler(u"file"_s, &opener, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"file"_s); });
        form->showLogFile();
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(m_state.logFilePath)});
        // Gives a run, had one started, time to create the marker.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));
    }

    void hidingTheToolbarShowsTopline()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        // Applies the stored settings to the toolbar and its icons.
        form->updateUserInterface();
        auto* toolbar = form->findChild<QToolBar*>(u"ToolBar"_s);
        auto* topline = form->findChild<QFrame*>(u"Topline"_s);
        // 56 pixels with the default icons, 64 with large ones.
        QCOMPARE(toolbar->height(), 56);
        QVERIFY(topline->isHidden());
        // Hiding the toolbar shows the Topline frame in its place.
        action(*form, u"M_toolbar"_s)->trigger();
        QVERIFY(toolbar->isHidden());
        QVERIFY(!topline->isHidden());
        // Shown again before the icon size changes, so its height can be measured.
        action(*form, u"M_toolbar"_s)->trigger();
        action(*form, u"M_largeicons"_s)->trigger();
        QCOMPARE(toolbar->height(), 64);
    }

    void theListFollowsItsFont()
    {
        // Rows take their height from the list's current font, however it was set, so a large
        // font never clips underscores; the date column shows a whole date and time.
        SettingsStore store;
        auto form = makeForm(store);
        auto* view = form->findChild<QTableView*>(u"FileReport"_s);
        QFont large = view->font();
        large.setPointSize(16);
        form->results()->setListFont(large);
        // setListFont makes rows at least as tall as the font.
        QVERIFY(view->verticalHeader()->defaultSectionSize() >= QFontMetrics(large).height());
        QFont small = large;
        small.setPointSize(7);
        // Setting the view's font directly also resizes rows, to the font height plus 6 pixels.
        view->setFont(small);
        QCOMPARE(view->verticalHeader()->defaultSectionSize(), QFontMetrics(small).height() + 6);

        auto* model = form->results()->model();
        ResultRow row;
        row.set = 1;
        // A time with seconds checks that the date column shows the whole time, not only hours and
        // minutes.
        row.date = QDateTime(QDate(2022, 11, 13), QTime(22, 41, 7));
        model->appendRows({row});
        const QString shown = model->data(model->index(0, ResultColumn::Date), Qt::DisplayRole).toString();
        QVERIFY2(shown.contains(u"22:41:07"_s), qPrintable(shown));
        // columns at their default width follow the font; one a person widened stays.
        view->setColumnWidth(ResultColumn::Path, 333);
        form->results()->setListFont(large);

        // After the font change the date column fits the whole date and time, and the file column
        // is wider than 180.
        QVERIFY(view->columnWidth(ResultColumn::Date) >= QFontMetrics(large).horizontalAdvance(shown));
        QVERIFY(view->columnWidth(ResultColumn::File) > 180);
        QCOMPARE(view->columnWidth(ResultColumn::Path), 333);
    }

    void f1OpensThePagesTopic_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("topic");
        QTest::newRow("criteria") << 0 << u"Criteria"_s;
        QTest::newRow("results") << 1 << u"FileReport"_s;
    }
    void f1OpensThePagesTopic()
    {
        QFETCH(int, page);
        QFETCH(QString, topic);
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        form->findChild<QTabWidget*>()->setCurrentIndex(page);
        // F1 goes to the widget that has focus on each page: the criteria page or the results
        // table.
        QWidget* focus =
            page == 0 ? static_cast<QWidget*>(form->criteria()) : form->findChild<QTableView*>(u"FileReport"_s);
        QTest::keyClick(focus, Qt::Key_F1);
        QCOMPARE(HelpWindow::instance().topic(), topic);
        QVERIFY(HelpWindow::instance().isVisible());
        // Hidden because the help window is a singleton shared with later tests.
        HelpWindow::instance().hide();
    }

    void helpFromAModalDialogAnswers()
    {
        QDialog modal;
        modal.setModal(true);
        modal.show();
        QVERIFY(QApplication::activeModalWidget() == &modal);
        // Help asked for while a modal dialog is up.
        showHelpTopic(u"Criteria"_s);
        // Above the dialog and taking input: the help is the modal window now.
        QCOMPARE(QApplication::activeModalWidget(), &HelpWindow::instance());
        HelpWindow::instance().hide();
        // Hiding help gives modality back to the dialog.
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        modal.hide();
        // With no modal window up, help opens non-modal.
        showHelpTopic(u"Criteria"_s);
        QCOMPARE(HelpWindow::instance().windowModality(), Qt::NonModal);
        HelpWindow::instance().hide();
    }

    void hintsOffMeansNoTooltips()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        // The toolbar button for the find action.
        QWidget* button = form->findChild<QToolBar*>(u"ToolBar"_s)->widgetForAction(action(*form, u"TB_find"_s));
        QVERIFY(button);
        // Sends a tooltip event at the button and reports whether QToolTip took any text.
        const auto tooltipShown = [&] {
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(button, &help);
            return !QToolTip::text().isEmpty();
        };
        // Off first: a tooltip once shown keeps its text while it fades.
        action(*form, u"M_hints"_s)->setChecked(false);
        QVERIFY(!tooltipShown());
        action(*form, u"M_hints"_s)->setChecked(true);
        QVERIFY(tooltipShown());
        QToolTip::hideText();
    }

    void ctrlAMarksAllAndNeverSelectsWhenDisabled()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->show();
        auto* model = form->results()->model();
        ResultRow row;
        row.set = 1;
        model->appendRows({row, row});
        auto* view = form->findChild<QTableView*>(u"FileReport"_s);
        QAction* markAll = form->results()->actions().markAll;
        // With markAll disabled, Ctrl+A must neither mark rows nor fall back to the view's
        // select-all.
        markAll->setEnabled(false);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(view->selectionModel()->selectedRows().isEmpty()); // not "select all" instead
        QCOMPARE(model->markedCount(), 0);
        markAll->setEnabled(true);
        // Enabled, Ctrl+A marks both rows and still selects none.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(model->markedCount(), 2);
    }

    void commandsDuringASearchAndADeleteBatch()
    {
        SettingsStore store;
        auto form = makeForm(store);
        ProgramState& state = m_state;
        const auto enabled = [&](const QString& name) { return action(*form, name)->isEnabled(); };
        form->enableButtons();
        QVERIFY(enabled(u"M_settings"_s) && enabled(u"M_select"_s) && !enabled(u"TB_abort"_s) &&
                !enabled(u"M_abort"_s));
        // During a search, settings and selection are off, both abort commands are on, and the
        // criteria box is disabled.
        state.searching = true;
        form->enableButtons();
        QVERIFY(!enabled(u"M_settings"_s) && !enabled(u"M_select"_s));
        QVERIFY(enabled(u"TB_abort"_s) && enabled(u"M_abort"_s));
        QVERIFY(!form->criteria()->findChild<QGroupBox*>(u"GB_criteria"_s)->isEnabled());
        state.searching = false;
        // During a delete batch only the toolbar abort is enabled, not the menu one.
        state.deleting = true;
        form->enableButtons();
        QVERIFY(enabled(u"TB_abort"_s) && !enabled(u"M_abort"_s));
        state.deleting = false;
        form->enableButtons();
        // Once both flags are clear, the criteria box is enabled again.
        QVERIFY(form->criteria()->findChild<QGroupBox*>(u"GB_criteria"_s)->isEnabled());
    }

    void sideFilesAtFirstShow()
    {
        // A criteria file named on the command line, and a tips file in UTF-16 with a byte-order mark.
        m_side->file(u"c.ini"_s,
                     "[Criteria]\nFmasks.Text=*.iso\n[Folderlist.Items]\nCount=1\nItem0=/srv\nItem0s=Protected\n");
        // UTF-16 big-endian with a byte-order mark, so the tips reader has to detect the encoding
        // from the mark.
        QStringEncoder utf16(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        const QByteArray tips = utf16.encode(u"第一条提示\r\n<b>第二条</b>\r\n"_s);
        m_side->file(u"Gemelloscan_tips.txt"_s, tips);
        // The command-line criteria file is read at first show, over the defaults.
        m_state.cmdlineCriteriaFile = m_side->path(u"c.ini"_s);
        SettingsStore store;
        auto form = makeForm(store);
        form->firstShow();
        QCOMPARE(form->criteria()->masks()->currentText(), u"*.iso"_s);
        QCOMPARE(form->criteria()->folders(), (CheckList{{u"/srv"_s, CheckItem::Protected}}));
        // CRLF-separated lines become separate tips, with their markup kept.
        QCOMPARE(form->tips(), (QStringList{u"第一条提示"_s, u"<b>第二条</b>"_s}));
    }

    void sideFilesGoToTheirFolders_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("logName");
        QTest::addColumn<QString>("cacheName");
        QTest::addColumn<QString>("logAt");
        QTest::addColumn<QString>("cacheAt");
        QTest::addColumn<QString>("dataAt");
        // Paths relative to the side tree: XDG state, XDG cache, and the shared data folder.
        const QString state = u"xdg/state/gemelloscan/"_s;
        const QString cache = u"xdg/cache/gemelloscan/"_s;
        const QString data = u"share/gemelloscan/"_s;
        QTest::newRow("an installed program logs to the state folder and caches in the cache folder")
            << false << u"Gemelloscan.log"_s << QString() << state + u"Gemelloscan.log"_s
            << cache + u"Gemelloscan_cache.dat"_s << data;
        QTest::newRow("bare names in the options are taken in the state and cache folders")
            << false << u"run.log"_s << u"crc.dat"_s << state + u"run.log"_s << cache + u"crc.dat"_s << data;
        // @ stands for the side root and is replaced before the options are set.
        QTest::newRow("absolute paths in the options stay as they are")
            << false << u"@/kept/run.log"_s << u"@/kept/crc.dat"_s << u"kept/run.log"_s << u"kept/crc.dat"_s << data;
        // A file named portable beside the program sends every side file into bin.
        QTest::newRow("a portable install keeps everything beside the program")
            << true << u"run.log"_s << QString() << u"bin/run.log"_s << u"bin/Gemelloscan_cache.dat"_s << u"bin/"_s;
        QTest::newRow("a portable install keeps absolute paths as they are")
            << true << u"@/kept/run.log"_s << u"@/kept/crc.dat"_s << u"kept/run.log"_s << u"kept/crc.dat"_s
            << u"bin/"_s;
    }
    void sideFilesGoToTheirFolders()
    {
        QFETCH(bool, portable);
        QFETCH(QString, logName);
        QFETCH(QString, cacheName);
        QFETCH(QString, logAt);
        QFETCH(QString, cacheAt);
        QFETCH(QString, dataAt);
        // XDG folders under the side tree, so no real one is touched; the guard clears them and
        // resets the log gate.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_side->path(u"xdg/state"_s)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_side->path(u"xdg/cache"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_side->path(u"xdg/data"_s)));
        const auto restore = qScopeGuard([] {
            Log::setGate({});
            qunsetenv("XDG_STATE_HOME");
            qunsetenv("XDG_CACHE_HOME");
            qunsetenv("XDG_DATA_HOME");
        });
        const QString program = m_side->path(u"bin"_s);
        QVERIFY(QDir().mkpath(program));
        if (portable)
            m_side->file(u"bin/portable"_s);
        // The tips file goes only into the folder the row expects, so finding it proves the data
        // folder.
        m_side->file(dataAt + u"Gemelloscan_tips.txt"_s, "installed tip\n");
        QVERIFY(QDir().mkpath(m_side->path(u"kept"_s))); // a folder the person names is there already
        m_state = ProgramState();
        // sideFolders rather than portableFolders, so the bin/portable marker decides the layout.
        deriveSideFilePaths(m_state, sideFolders(program));
        m_state.cmdlineDebug = true; // the first show writes a line to the log
        // No daily tip during the test.
        m_state.tipsPending = false;
        SettingsStore store;
        auto form = makeForm(store);
        form->options().logFileName = QString(logName).replace(u"@"_s, m_side->root());
        form->options().cacheFileOverride = QString(cacheName).replace(u"@"_s, m_side->root());
        // Checksums are cached to a file, so close writes the cache file.
        form->options().cacheChecksums = true;
        form->options().cacheInFile = true;
        // The program folder's files before the run, to compare with afterwards.
        const QStringList programFiles = QDir(program).entryList(QDir::Files);
        QVERIFY2(!QFileInfo::exists(m_side->path(u"xdg"_s)), "nothing is made before a file is written");

        // firstShow writes the log line; close writes the cache.
        form->firstShow();
        QVERIFY(form->close());
        QVERIFY2(QFile(m_side->path(logAt)).size() > 0, qPrintable(logAt));
        QVERIFY2(QFileInfo::exists(m_side->path(cacheAt)), qPrintable(cacheAt));
        QCOMPARE(form->tips(), QStringList{u"installed tip"_s});
        // None of these group or other bits may be set on an XDG folder made for a side file.
        const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;
        for (const QString& made : {logAt, cacheAt}) {
            if (made.startsWith(u"xdg/"_s))
                QCOMPARE(QFile::permissions(QFileInfo(m_side->path(made)).path()) & othersMay,
                         QFileDevice::Permissions());
        }
        // An installed program writes nothing beside itself.
        if (!portable)
            QCOMPARE(QDir(program).entryList(QDir::Files), programFiles);
        QVERIFY(!QFileInfo::exists(m_side->path(u"xdg/data"_s))); // kept for later, made by nothing yet
    }

    void placementIsRestoredOnlyAtTheSamePixelDensity_data()
    {
        QTest::addColumn<int>("ppiOffset");
        QTest::addColumn<bool>("restored");
        QTest::newRow("saved at this density") << 0 << true;
        QTest::newRow("saved at another density") << 24 << false;
    }
    void placementIsRestoredOnlyAtTheSamePixelDensity()
    {
        QFETCH(int, ppiOffset);
        QFETCH(bool, restored);
        // Rounded to a whole number to match the stored density.
        const int ppi = int(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
        {
            SettingsStore store;
            WindowPlacement placement;
            placement.normalRect = QRect(40, 30, 700, 600);
            placement.pixelsPerInch = ppi + ppiOffset;
            // Written through a store that is gone before the form reads it.
            PropertyCodec::writePlacement(store, u"Settings"_s, placement);
        }
        SettingsStore store;
        auto form = makeForm(store);
        // The 700x600 size comes back only when the stored density matches.
        QCOMPARE(form->geometry().size() == QSize(700, 600), restored);
    }

    void narrowWindowHidesTheGettingStartedPanel()
    {
        SettingsStore store;
        auto form = makeForm(store);
        m_state.tipsPending = false; // no daily tip over the test
        form->show();
        form->resize(1000, 600);
        // QTRY, since visibility follows the resize once layout events have run.
        QTRY_VERIFY(form->criteria()->firstHelp()->isVisible());
        // The minimum width is cleared before and after widening the folder list, which may raise
        // it, so the window can shrink to 560.
        form->setMinimumWidth(0);
        action(*form, u"M_widefolder"_s)->trigger(); // the wide list leaves the panel little room
        form->setMinimumWidth(0);
        form->resize(560, 600);
        QTRY_VERIFY(!form->criteria()->firstHelp()->isVisible());
    }

    void thirtyTipsUnlessTheTipsFileSaysOtherwise()
    {
        SettingsStore store;
        auto form = makeForm(store);
        // With no tips file, 30 built-in tips.
        QCOMPARE(form->tips().size(), 30);
    }

    void exceptionsAreShownOnlyOutsideASearch()
    {
        ScriptedPrompter prompter;
        // Outside a search the exception gets a box; while searching, the second one shows none.
        handleException(u"boom"_s, m_state);
        m_state.searching = true;
        handleException(u"quiet"_s, m_state);
        QCOMPARE(prompter.texts(), QStringList{u"异常错误: \r\n\nboom"_s});
    }

    // The archive browser and the results list stay in step: a member deleted in the browser
    // leaves the list (with its proof); the viewer and the browser let go of what the list's
    // commands remove.
    void theBrowserAndTheListStayInStep()
    {
        SettingsStore store;
        auto form = makeForm(store);
        TempTree tree;
        // A disk file with the member's content, so the two rows form one set.
        const QString disk = tree.file(u"report.txt"_s, "member data");
        const QString archive = tree.path(u"old.zip"_s);
        QVERIFY(makeZip(archive, {{"docs/report.txt", "member data"}, {"other.txt", "x"}}));
        ResultRow kept = listedRow(disk, 1, 1);
        ResultRow member;
        member.set = 1;
        member.memberNumber = 2;
        member.isArchiveMember = true;
        member.archive = archive;
        member.fullPath = archive + u"/docs/report.txt"_s;
        member.path = archive + u"/docs/"_s;
        member.file = u"report.txt"_s;
        member.size = member.diskSize = 11;
        // CRC-32 of the member data, started from all ones and inverted at the end.
        member.checksum = formatCrc(~crc32Update(0xFFFFFFFF, "member data", 11));
        member.date = QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0));
        placeRow(member);
        ResultsModel* model = form->results()->model();
        model->appendRows({kept, member});

        // No warning box before an archive is changed.
        form->options().warnArchive = false;
        form->options().useTrash = false; // never the user's own Trash
        ArchiveBrowser* browser = form->archiveBrowser();
        QVERIFY(browser->openArchive(archive));
        // Opening an archive shows the browser, page 2 of the main pages.
        QCOMPARE(form->pages()->currentIndex(), 2);
        // Marks only report.txt.
        for (int r = 0; r < browser->model()->rowCount(); ++r)
            browser->model()->setMark(r, browser->model()->member(r).name == u"report.txt"_s);
        QSignalSpy rewritten(browser, &ArchiveBrowser::busyChanged);
        // The delete may rewrite the archive in the background; if it is still busy, busyChanged
        // is awaited for up to 60 seconds.
        browser->deleteMarked();
        QVERIFY(!browser->isBusy() || rewritten.wait(60000));
        QCOMPARE(browser->model()->rowCount(), 1);
        QCOMPARE(model->rowCount(), 0); // the member left, and its set with it
        // The disk copy is untouched.
        QCOMPARE(tree.read(u"report.txt"_s), QByteArray("member data"));

        // The viewer shows a file; the list's own removal of it clears the viewer.
        form->viewer()->viewFile(disk);
        QCOMPARE(form->viewer()->viewedFile(), disk);
        // The command host tells the window that a file was removed.
        form->findChild<FileCommandHost*>()->fileRemoved(disk);
        QVERIFY(form->viewer()->viewedFile().isEmpty());
        // The archive's absolute path removed closes it in the browser.
        form->findChild<FileCommandHost*>()->fileRemoved(QFileInfo(archive).absoluteFilePath());
        QVERIFY(browser->archive().isEmpty());
    }

    // "打开存档文件" shows a member's archive, and a ZIP archive or a self-extracting program
    // listed as a file of its own; other rows do not offer it.
    void anArchiveOpensFromItsRow_data()
    {
        QTest::addColumn<QString>("current"); // the full name's end of the current row
        QTest::addColumn<QString>("opened");  // the archive shown; empty: not offered
        QTest::newRow("a member's row opens its archive") << u"a.zip/docs/x.txt"_s << u"a.zip"_s;
        QTest::newRow("a ZIP archive's own row opens it") << u"b.zip"_s << u"b.zip"_s;
        QTest::newRow("a self-extracting program's own row opens it") << u"setup.exe"_s << u"setup.exe"_s;
        QTest::newRow("a text file's row does not offer it") << u"note.txt"_s << QString();
    }
    void anArchiveOpensFromItsRow()
    {
        QFETCH(QString, current);
        QFETCH(QString, opened);
        SettingsStore store;
        auto form = makeForm(store);
        TempTree tree;
        QVERIFY(makeZip(tree.path(u"a.zip"_s), {{"docs/x.txt", "member data"}}));
        QVERIFY(makeZip(tree.path(u"b.zip"_s), {{"docs/x.txt", "member data"}}));
        // A self-extracting program: a stub followed by b.zip.
        QVERIFY(makeSfx(tree.path(u"setup.exe"_s), "#!stub\n", tree.path(u"b.zip"_s), true));
        tree.file(u"note.txt"_s, "member data");
        ResultsModel* model = form->results()->model();
        model->appendRows({listedRow(tree.path(u"a.zip"_s), 1, 1), listedRow(tree.path(u"b.zip"_s), 1, 2),
                           listedRow(tree.path(u"setup.exe"_s), 2, 1), listedRow(tree.path(u"note.txt"_s), 3, 1),
                           listedMember(tree.path(u"a.zip"_s), u"docs/x.txt"_s, "member data", 3, 2)});
        // Ends the search so the results commands reflect the list.
        form->results()->endSearch(3, true);
        int row = 0;
        // Finds the row whose full name ends with "/" plus the row's name.
        while (row < model->rowCount() && !model->fullName(row).endsWith(u'/' + current))
            ++row;
        QVERIFY(row < model->rowCount());
        form->findChild<QTableView*>(u"FileReport"_s)->selectRow(row);
        // Both the toolbar state and the list popup are refreshed for the selected row.
        form->results()->updateButtons();
        form->results()->updateListPopup();
        const ResultsActions& a = form->results()->actions();
        QCOMPARE(a.tbOpenZip->isEnabled(), !opened.isEmpty());
        QCOMPARE(a.openZip->isVisible(), !opened.isEmpty());
        if (opened.isEmpty())
            return;
        ScriptedPrompter prompter;
        a.openZip->trigger();
        // Opening shows no box.
        QVERIFY(prompter.texts().isEmpty());
        QCOMPARE(form->archiveBrowser()->archive(), tree.path(opened));
        QCOMPARE(form->pages()->currentIndex(), 2);
        // The browser lists the archive's one member.
        QCOMPARE(form->archiveBrowser()->model()->rowCount(), 1);
    }

    void theViewerComesBackWhereItWas()
    {
        {
            SettingsStore store;
            // A stored autoview check, in a store closed before the form reads it.
            store.write(u"Settings"_s, u"TB_autoview.Checked"_s, u"True"_s);
        }
        {
            SettingsStore store;
            auto form = makeForm(store);
            QVERIFY(form->results()->findChild<QCheckBox*>(u"TB_autoview"_s)->isChecked()); // shows what is on
        }
        const QRect where(50, 60, 500, 400);
        {
            SettingsStore store;
            auto form = makeForm(store);
            QVERIFY(!form->viewer()->placement().isValid()); // never shown: centred when it first is
            form->viewer()->place(where);
            // Saved explicitly, then read back by a fresh form.
            form->saveStoredState();
        }
        SettingsStore store;
        auto form = makeForm(store);
        QCOMPARE(form->viewer()->placement(), where);
    }

    // Find empty: the walk runs off the window thread and its items become an empty-items list.
    void emptyItemsBecomeTheList()
    {
        SettingsStore store;
        auto form = makeForm(store);
        // No result box, so findEmpty returns without a question.
        form->options().showResultBox = false;
        TempTree tree;
        // An empty folder a/b, an empty file and a non-empty file; a is not listed, since it holds
        // b.
        tree.folder(u"a/b"_s);
        tree.file(u"zero.txt"_s);
        tree.file(u"one.txt"_s, "1");
        findEmptyIn(*form, tree.root());
        ResultsModel* model = form->results()->model();
        QCOMPARE(model->listKind(), ListKind::Empty);
        QCOMPARE(model->rowCount(), 2);
        // Sorted, since the walk's order is not fixed.
        QStringList listed = {model->fullName(0), model->fullName(1)};
        listed.sort();
        QCOMPARE(listed, QStringList({tree.path(u"a/b"_s), tree.path(u"zero.txt"_s)}));
        // The searching flag is clear again after the walk.
        QVERIFY(!m_state.searching);
    }

    // The walk's end leaves the window as a search's does: the commands back on, the total in
    // the status line, the list on show, or the criteria again once the box said nothing was found.
    void findEmptyEndsOnThePageThatFits_data()
    {
        QTest::addColumn<bool>("withEmptyFile");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("an empty file found stays on show in the list") << true << 1 << u"总计找到 1 空 项目 被找到"_s;
        QTest::newRow("nothing found goes back to the criteria") << false << 0 << u"没有找到空白文件/文件夹！"_s;
    }
    void findEmptyEndsOnThePageThatFits()
    {
        QFETCH(bool, withEmptyFile);
        QFETCH(int, page);
        QFETCH(QString, box);
        SettingsStore store;
        auto form = makeForm(store);
        form->options().showResultBox = true;
        ScriptedPrompter prompter;
        TempTree tree;
        tree.file(u"one.txt"_s, "1");
        if (withEmptyFile)
            tree.file(u"zero.txt"_s);
        findEmptyIn(*form, tree.root());
        // Page 1 is the list and page 0 the criteria.
        QCOMPARE(form->pages()->currentIndex(), page);
        QCOMPARE(prompter.boxes().size(), 1);
        QVERIFY2(prompter.boxes().first().text.startsWith(box), qPrintable(prompter.boxes().first().text));
        const int rows = withEmptyFile ? 1 : 0;
        // The status line shows the total, 0 or 1 items.
        QCOMPARE(form->status()->panel(2), u" 总计: "_s + QString::number(rows) + u" 项目"_s);
        QVERIFY(action(*form, u"M_find"_s)->isEnabled() && action(*form, u"M_findempty"_s)->isEnabled());
        // The results toolbar is enabled only when something was found.
        QCOMPARE(form->results()->toolbar()->isEnabled(), withEmptyFile);
    }

    // While find-empty walks, status panel 0 counts the seconds as it does for a search.
    void findEmptyShowsItsElapsedTime_data()
    {
        QTest::addColumn<bool>("showElapsed");
        QTest::newRow("with the option on, the time shows") << true;
        QTest::newRow("with the option off, the panel stays empty") << false;
    }
    void findEmptyShowsItsElapsedTime()
    {
        QFETCH(bool, showElapsed);
        SettingsStore store;
        auto form = makeForm(store);
        m_state.tipsPending = false;
        form->options().showResultBox = false;
        form->options().showElapsedTime = showElapsed;
        TempTree tree;
        tree.file(u"zero.txt"_s);
        // The window's elapsed-time timer.
        auto* timer = form->findChild<QTimer*>(u"ScanTimer"_s);
        QVERIFY(timer);
        QString shownWhileWalking = u"(not reached)"_s;
        // The first rows reach the list while the walk still counts as running: a tick then,
        // as the timer's next second would bring it.
        connect(
            form->results()->model(), &QAbstractItemModel::rowsInserted, this,
            [&] {
                // Delivers one timer event by hand, as the next second would, so the panel updates
                // now.
                if (timer->isActive()) {
                    QTimerEvent tick(timer->timerId());
                    QCoreApplication::sendEvent(timer, &tick);
                }
                // Read once, at the first insertion, while the walk still counts as running.
                shownWhileWalking = form->status()->panel(0);
            },
            Qt::SingleShotConnection);
        findEmptyIn(*form, tree.root());
        QCOMPARE(form->results()->model()->rowCount(), 1);
        if (showElapsed)
            QVERIFY2(shownWhileWalking.startsWith(u"00:"_s), qPrintable(shownWhileWalking)); // minutes and seconds
        else
            QCOMPARE(shownWhileWalking, QString());
        QCOMPARE(form->status()->panel(0), QString()); // cleared when the walk ends
    }

    void toolsShowOnlyWhenTheirProgramIsSet()
    {
        SettingsStore store;
        auto form = makeForm(store);
        form->options().backupProgram.clear();
        form->options().fileManager = u"dolphin"_s;
        QMenu* tools = form->menuBar()->findChild<QMenu*>(u"M_tools"_s);
        QVERIFY(tools);
        // Invoking aboutToShow runs the menu's update, which hides tools that have no program.
        QMetaObject::invokeMethod(tools, "aboutToShow");
        QVERIFY(!form->actions().toolBackup->isVisible());
        QVERIFY(form->actions().toolExplore->isVisible());
        ScriptedPrompter prompter;
        // Hidden but still triggerable, the backup tool warns that no program is set.
        form->actions().toolBackup->trigger();
        QCOMPARE(prompter.texts(), QStringList{u"没有定义程序作为此功能！请看设置中的工具项。"_s});
    }

    // The folder-menu entry: the box says what happened on disk, and so does the check mark.
    void integratingSaysWhenItCannotWrite()
    {
        // The data home goes under the side tree and is unset afterwards.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_side->path(u"data"_s)));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        // A plain file where the service-menu folder must go makes the write fail.
        m_side->file(u"data/kio"_s, "a plain file where the folder would go");
        SettingsStore store;
        auto form = makeForm(store);
        QAction* integrate = form->actions().integrate;
        ScriptedPrompter prompter;
        integrate->trigger();
        QCOMPARE(prompter.texts().size(), 1);
        QVERIFY2(prompter.texts().first().startsWith(u"无法集成到文件管理器的文件夹弹出菜单:\r\n"_s),
                 qPrintable(prompter.texts().first()));
        // The failed write leaves the entry unchecked.
        QVERIFY(!integrate->isChecked());

        // With the file gone, the second trigger writes the entry and checks it.
        QFile::remove(m_side->path(u"data/kio"_s));
        integrate->trigger();
        QCOMPARE(prompter.texts().last(), u"Gemelloscan 现在已集成到文件管理器的文件夹弹出菜单"_s);
        QVERIFY(integrate->isChecked());
        QVERIFY(QFileInfo::exists(m_side->path(u"data/kio/servicemenus/gemelloscan-search.desktop"_s)));
    }

    // A build without site addresses sends nothing: links and the check say so. The check
    // dialog's choices are kept however it closes.
    void withoutSiteAddressesNothingIsSent()
    {
        SettingsStore store;
        auto form = makeForm(store);
        ScriptedPrompter prompter;
        // A build without site addresses only says so.
        form->actions().support->trigger();
        QCOMPARE(prompter.texts(), QStringList{u"这个版本没有设置网站地址。"_s});
        // The version check dialog is modal: the timer sets its choices, then cancels it.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = form->findChild<VersionCheckDialog*>();
            QVERIFY(dialog);
            dialog->findChild<QRadioButton*>(u"RB_weekly"_s)->setChecked(true);
            dialog->findChild<QLineEdit*>(u"Proxy"_s)->setText(u"proxy.lan:8080"_s);
            dialog->reject();
        });
        form->actions().checkUpdates->trigger();
        // Its choices are stored even though the dialog was rejected.
        QCOMPARE(store.read(u"VersionCheck"_s, u"RB_weekly.Checked"_s), u"True"_s);
        QCOMPARE(store.read(u"VersionCheck"_s, u"Proxy.Text"_s), u"proxy.lan:8080"_s);
        QCOMPARE(prompter.texts().size(), 1); // closed, not "check now": nothing asked
    }

    // With the window's commands set as at first show, the readme, the site links and the
    // update check answer: a build without site addresses says so.
    void helpAndSiteCommandsAnswer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("readmeBeside");
        QTest::addColumn<QString>("said"); // the box shown; empty: the readme was opened
        const QString noSite = u"这个版本没有设置网站地址。"_s;
        // Seven site commands share one row pattern.
        for (const char* name :
             {"M_support", "M_onlinehelp", "M_feedback", "M_manual", "M_faqpage", "M_producer", "M_recommended"})
            QTest::addRow("%s says the build has no site address", name)
                << QString::fromLatin1(name) << false << noSite;
        QTest::newRow("M_readme opens the installed Readme.htm") << u"M_readme"_s << true << QString();
        QTest::newRow("M_readme without a Readme.htm turns to the site") << u"M_readme"_s << false << noSite;
        QTest::newRow("M_checkupdates opens the version dialog, and its check says it cannot check")
            << u"M_checkupdates"_s << false << u"这个版本没有设置网站地址，无法检查更新。"_s;
    }
    void helpAndSiteCommandsAnswer()
    {
        QFETCH(QString, command);
        QFETCH(bool, readmeBeside);
        QFETCH(QString, said);
        // The readme is looked for in the side tree's data folder.
        const QString readme = m_state.folders.data + u"Readme.htm"_s;
        if (readmeBeside) {
            QFile file(readme);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0);
        }
        SettingsStore store;
        auto form = makeForm(store);
        // Commands enabled as at first show.
        form->enableButtons();
        UrlRecorder opener;
        QDesktopServices::setUrlHandler(u"file"_s, &opener, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"file"_s); });
        ScriptedPrompter prompter;
        // The check dialog is modal, so the timer presses check-now inside its loop.
        if (command == u"M_checkupdates"_s) {
            QTimer::singleShot(0, this, [&] {
                auto* dialog = form->findChild<VersionCheckDialog*>();
                QVERIFY(dialog && dialog->isVisible());
                dialog->findChild<QAbstractButton*>(u"B_checknow"_s)->click();
            });
        }
        QAction* entry = action(*form, command);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QCOMPARE(prompter.texts(), said.isEmpty() ? QStringList() : QStringList{said});
        // Only the readme row hands a URL to the desktop.
        QCOMPARE(opener.urls, readmeBeside ? QList<QUrl>{QUrl::fromLocalFile(readme)} : QList<QUrl>());
        // The preview and printer entries stay hidden.
        for (const QString& hidden : {u"M_preview"_s, u"M_printer"_s})
            QVERIFY(!action(*form, hidden)->isVisible());
    }

    // The language is chosen in a box of its own, kept with the settings and taken at the next
    // start; a cancelled box changes nothing.
    void theLanguageIsChosenForTheNextStart()
    {
        SettingsStore store;
        auto form = makeForm(store);
        QCOMPARE(form->options().language, u"system"_s);
        // Three rounds: cancelled English leaves "system", accepted English stores "en", accepted
        // Chinese stores "zh".
        for (const auto& [button, accept, stored] :
             {std::tuple{u"RB_language_en"_s, false, u"system"_s}, std::tuple{u"RB_language_en"_s, true, u"en"_s},
              std::tuple{u"RB_language_zh"_s, true, u"zh"_s}}) {
            QTimer::singleShot(0, this, [&] {
                auto* dialog = form->findChild<QDialog*>(u"LanguageDialog"_s);
                QVERIFY(dialog && dialog->isVisible());
                dialog->findChild<QAbstractButton*>(button)->click();
                accept ? dialog->accept() : dialog->reject();
            });
            action(*form, u"M_language"_s)->trigger();
            QCOMPARE(form->options().language, stored);
        }
        // Saved and synced; value_or makes a missing key fail the compare.
        form->options().saveMainWindowState(store);
        store.sync();
        QCOMPARE(store.read(u"Settings"_s, u"M_language.Value"_s).value_or(u"nothing"_s), u"zh"_s);
    }

    void theToolsMenuKeepsItsOrder()
    {
        SettingsStore store;
        auto form = makeForm(store);
        QStringList entries;
        // Separators show as "-", the other entries by object name.
        for (const QAction* entry : form->menuBar()->findChild<QMenu*>(u"M_tools"_s)->actions())
            entries.append(entry->isSeparator() ? u"-"_s : entry->objectName());
        QCOMPARE(entries, (QStringList{u"M_checksum"_s, u"M_findempty"_s, u"-"_s, u"M_toolbackup"_s, u"M_toolburn"_s,
                                       u"M_toolexplore"_s, u"M_toolfind"_s, u"M_toolview"_s, u"M_tooledit"_s,
                                       u"M_toolzip"_s, u"M_toolsdef"_s, u"-"_s, u"M_recommended"_s}));
    }

    // A long list is exported beside the window thread: the window answers meanwhile, the
    // list's commands wait and the file has no name until it is whole; then it holds what the
    // export writes anywhere else.
    void aLongListIsExportedWhileTheWindowAnswers()
    {
        SettingsStore store;
        auto form = makeForm(store);
        ResultsModel& model = *form->results()->model();
        QList<ResultRow> rows;
        // One row over backgroundRows, the count that moves the export off the window thread; the
        // box reports 5,001.
        for (int i = 0; i < ExportCommand::backgroundRows + 1; ++i) {
            ResultRow row;
            // Rows pair up: rows 0 and 1 are set 1, members 1 and 2.
            row.set = i / 2 + 1;
            row.memberNumber = i % 2 + 1;
            row.path = u"/srv/%1/"_s.arg(i);
            // Angle brackets in the name, which the HTML must escape.
            row.file = u"<%1>.txt"_s.arg(i / 2);
            row.fullPath = row.path + row.file;
            row.type = u"txt"_s;
            row.size = row.diskSize = i / 2;
            row.checksum = u"0A0B0C0D"_s;
            rows.append(row);
        }
        model.appendRows(rows);
        TempTree tree;
        const QString out = tree.path(u"列表.htm"_s);
        struct Tick
        {
            bool held;
            bool commandsOff;
            qint64 named; // the size of what has the file's name, -1 for nothing
        };
        QList<Tick> ticks;
        QTimer probe;
        // Each tick records whether commands are held, whether export and find are off, and the
        // size of any file under the output name.
        connect(&probe, &QTimer::timeout, this, [&] {
            ticks.append({m_state.deleting && refuseWhileCommandRuns(m_state),
                          !action(*form, u"M_export"_s)->isEnabled() && !action(*form, u"M_find"_s)->isEnabled(),
                          QFile::exists(out) ? QFileInfo(out).size() : -1});
        });
        QTimer::singleShot(0, this, [&] {
            auto* wizard = form->findChild<ExportWizard*>();
            QVERIFY(wizard);
            wizard->findChild<QRadioButton*>(u"RG_format_1"_s)->setChecked(true);
            while (wizard->page() != ExportWizard::Output)
                wizard->next();
            wizard->findChild<QLineEdit*>(u"Fexlabel"_s)->setText(out);
            wizard->findChild<QRadioButton*>(u"RG_exafter_0"_s)->setChecked(true);
            // Started just before the final step with interval 0, so it fires on each turn of the
            // event loop.
            probe.start(0);
            wizard->next();
        });
        ScriptedPrompter prompter;
        // Returns when the export has ended.
        action(*form, u"M_export"_s)->trigger();
        probe.stop();

        QCOMPARE(prompter.texts(), QStringList{out + u"\r\n\n导出的记录总数: 5,001"_s});
        const auto whileHeld = std::count_if(ticks.cbegin(), ticks.cend(), [](const Tick& t) { return t.held; });
        QVERIFY2(whileHeld > 0, "the window answered nothing while the file was written");
        for (const Tick& tick : std::as_const(ticks)) {
            // While held, the commands are off and the name is either absent or holds the finished
            // file.
            if (tick.held) {
                QVERIFY(tick.commandsOff);
                QVERIFY(tick.named == -1 || tick.named == QFileInfo(out).size());
            }
        }
        QVERIFY(!m_state.deleting);
        QVERIFY(action(*form, u"M_export"_s)->isEnabled() && action(*form, u"M_find"_s)->isEnabled());
        const ExportSettings settings =
            form->findChild<ExportWizard*>()->choices().settings(form->options().alternateColors);
        // The file equals what exportBytes writes for the same rows and settings.
        QCOMPARE(tree.read(u"列表.htm"_s), exportBytes(ModelExportRows(model), settings));
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
