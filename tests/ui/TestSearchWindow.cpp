/*
 * Drives the whole MainWindow the way a user would: through its criteria page, its actions and its
 * dialogs. init points the native user settings at a temporary folder and derives the side-file
 * paths (cache file, lists folder) under it. It then builds the window, restores stored state,
 * loads the options, switches checksum caching off and clears the minimum size. Tests fill in the
 * criteria controls, call startSearch(), wait for ProgramState::searching to clear, and then check
 * the results model, the status panels, the report lines and the boxes ScriptedPrompter recorded.
 * The window, the state and the cache are shared by reference, so values one test leaves in the
 * cache must be cleared by the next test that depends on them.
 */
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "engine/CacheStore.h"
#include "options/SettingsStore.h"
#include "support/Pictures.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/ActivityReport.h"
#include "ui/CriteriaPage.h"
#include "ui/Dialogs.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/ResultsActions.h"
#include "ui/ResultsPage.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SearchRunner.h"
#include "ui/StatusBarSink.h"
#include "viewers/FileViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSearchWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_config;
    // Reset in init. The window keeps a reference to it, and searching and deleting are read from
    // it by the tests.
    ProgramState m_state;
    // Not reset between tests. Tests that count cache hits or save the cache clear its dictionary
    // first.
    CacheStore m_cache;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MainWindow> m_form;
    // Points into the window's dialogs. It is valid only until m_form is reset.
    ScanProgressDialog* m_progress = nullptr;

    // Waits on the shared searching flag, and fails after 20000 ms.
    void waitForSearch() { QTRY_VERIFY_WITH_TIMEOUT(!m_state.searching, 20000); }

private slots:
    void init()
    {
        m_config = std::make_unique<TempTree>();
        // User-scope native settings are read from and written to the temporary root, so each test
        // starts from empty stored settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->root());
        m_state = ProgramState();
        // Fills cacheFilePath and the lists folder, which later tests check for files, from the
        // temporary root.
        deriveSideFilePaths(m_state, portableFolders(m_config->root()));
        m_store = std::make_unique<SettingsStore>();
        m_form = std::make_unique<MainWindow>(*m_store, m_state, m_cache);
        m_form->restoreStoredState();
        m_form->options().loadSettings(*m_store);
        // Switched off after the options are loaded, so stored settings cannot switch it back on.
        m_form->options().cacheChecksums = false;
        m_progress = &m_form->dialogs().scanProgress();
        m_form->firstShow();
        // The window reads its criteria from the controls, so the minimum size is cleared on the
        // control itself.
        m_form->criteria()->findChild<QLineEdit*>(u"Fminsize"_s)->clear();
    }
    void cleanup()
    {
        // The window refers to the store, so it is destroyed first.
        m_form.reset();
        m_store.reset();
    }

    void aSearchListsItsSetsSortedWithTheSummary()
    {
        // Two pairs of identical files plus one unique file give two sets and four rows. The
        // folders searched are the root, a, b and c, which makes four folders and five files.
        TempTree tree;
        tree.file(u"a/one.txt"_s, "same content");
        tree.file(u"b/two.txt"_s, "same content");
        tree.file(u"b/three.txt"_s, "other");
        tree.file(u"c/four.txt"_s, "other");
        tree.file(u"c/alone.txt"_s, "alone!");
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        m_form->criteria()->masks()->setCurrentText(u"*.txt"_s);
        ScriptedPrompter prompter;
        m_form->startSearch();
        QVERIFY(m_state.searching);
        QVERIFY(m_form->actions().abort->isEnabled());
        waitForSearch();

        ResultsModel* model = m_form->results()->model();
        QCOMPARE(model->rowCount(), 4);
        // Rows are grouped by set. Set 1 starts with one.txt, and the last row belongs to set 2.
        QCOMPARE(model->row(0).set, 1);
        QCOMPARE(model->row(0).file, u"one.txt"_s);
        QCOMPARE(model->row(3).set, 2);
        // Page index 1 is shown when sets were found. A search with no sets leaves index 0.
        QCOMPARE(m_form->pages()->currentIndex(), 1);
        QCOMPARE(prompter.boxes().size(), 1);
        const QString box = prompter.texts().first();
        // The summary begins with the set count, then the searched counts, then the elapsed time,
        // which rounds to 00:00 for a tree this small.
        QVERIFY2(
            box.startsWith(
                u"总计找到 2 组重复文件，一共 4 个文件。\r\n\n已搜索 4 个文件夹和 5 个文件。\r\n总计搜索时间:   00:00\r\n"_s),
            qPrintable(box));
        QVERIFY(box.contains(u"用于 CRC 的时间: "_s));
        QCOMPARE(m_form->status()->panel(1), u"搜索完成 "_s);
        QCOMPARE(m_form->status()->panel(2), u" 总计找到 2 组重复文件，一共 4 个文件。"_s);
        const QStringList report = m_form->report()->lines();
        QVERIFY(report.contains(u"----------------"_s));
        QVERIFY(report.contains(u"正在搜索文件夹  : "_s + tree.root()));
        QVERIFY(report.contains(u" - 文件类型     : *.txt"_s));
        QVERIFY(report.contains(u"已搜索          : 4 个文件夹和 5 个文件。"_s));
        // The mask just used is placed first in the mask combo's list.
        QCOMPARE(m_form->criteria()->masks()->itemText(0), u"*.txt"_s);
        // The abort action is enabled only while the search runs.
        QVERIFY(!m_form->actions().abort->isEnabled());
    }

    void noSetsReportsItAndShowsTheCriteria()
    {
        TempTree tree;
        // A single file has nothing to match against, so the search finds no set.
        tree.file(u"x.txt"_s, "x");
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        m_form->criteria()->masks()->setCurrentText(u"*.txt"_s);
        ScriptedPrompter prompter;
        m_form->startSearch();
        waitForSearch();
        QVERIFY(prompter.texts().first().startsWith(
            u"没有找到重复文件！\r\n尝试扩大搜索条件。\r\n\n已搜索 1 个文件夹和 1 个文件。"_s));
        QCOMPARE(m_form->pages()->currentIndex(), 0);
        QCOMPARE(m_form->status()->panel(2), u" 没有找到重复文件！"_s);
    }

    void refusedCriteriaLeaveTheListAlone()
    {
        // The prompter answers no to the first question it is asked.
        ScriptedPrompter prompter({false});
        m_form->criteria()->setFolders({{u"/tmp"_s, CheckItem::Checked}});
        // Turning size matching off makes startSearch ask for confirmation. The no answer leaves
        // the search unstarted.
        m_form->options().matchSize = false;
        m_form->startSearch();
        QVERIFY(!m_state.searching);
        QCOMPARE(prompter.texts(), QStringList{u"文件大小是列出真实重复必需的。你真的要继续吗？"_s});
        // With no folders, the search is refused with its message instead of a question.
        m_form->criteria()->setFolders({});
        m_form->startSearch();
        QCOMPARE(prompter.texts().last(), u"没有选择要搜索的文件夹！"_s);
    }

    void aRefusedFieldGetsTheFocus_data()
    {
        // change picks the criterion to break; control is the objectName of the widget expected to
        // get the focus.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("control");
        QTest::newRow("no folder: the folder list") << u"nofolder"_s << u"FolderList"_s;
        QTest::newRow("minimum above maximum: the minimum") << u"minmax"_s << u"Fminsize"_s;
        QTest::newRow("earliest after latest: the earliest date") << u"dates"_s << u"Fmindat"_s;
        QTest::newRow("a malformed mask: the file types") << u"mask"_s << u"Fmasks"_s;
    }
    void aRefusedFieldGetsTheFocus()
    {
        QFETCH(QString, change);
        QFETCH(QString, control);
        ScriptedPrompter prompter;
        CriteriaPage* page = m_form->criteria();
        // Only the no-folder row unchecks the folder. The other rows keep a checked folder, so the
        // intended field is the one refused.
        page->setFolders({{u"/tmp"_s, change == u"nofolder"_s ? CheckItem::Unchecked : CheckItem::Checked}});
        if (change == u"minmax"_s) {
            page->findChild<QLineEdit*>(u"Fminsize"_s)->setText(u"20"_s);
            page->findChild<QLineEdit*>(u"Fmaxsize"_s)->setText(u"10"_s);
        } else if (change == u"dates"_s) {
            page->findChild<QLineEdit*>(u"Fmindat"_s)->setText(u"2024-02-02"_s);
            page->findChild<QLineEdit*>(u"Fmaxdat"_s)->setText(u"2024-02-01"_s);
        } else if (change == u"mask"_s) {
            // A bracket that is never closed makes the mask malformed.
            page->masks()->setCurrentText(u"*.[ab"_s);
        }
        m_form->startSearch();
        QVERIFY(!m_state.searching);
        // The refusal shows one box and leaves the focus on the field at fault.
        QCOMPARE(prompter.boxes().size(), 1);
        QVERIFY(m_form->focusWidget());
        QCOMPARE(m_form->focusWidget()->objectName(), control);
    }

    void cancellingKeepsTheRowsFoundSoFar_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("the stop command ends the search with its report") << false;
        QTest::newRow("closing the window has ended the search when the close returns") << true;
    }
    void cancellingKeepsTheRowsFoundSoFar()
    {
        QFETCH(bool, closing);
        TempTree tree;
        // The same 40 slow-to-search folders as in the controller test.
        for (int i = 0; i < 40; ++i) {
            tree.file(u"d%1/a.bin"_s.arg(i, 2, 10, QChar(u'0')), QByteArray(64, char('a' + i % 3)));
        }
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        ScriptedPrompter prompter;
        m_form->startSearch();
        if (closing) {
            // close() must return true with the search already ended, not just asked to stop.
            QVERIFY(m_form->close());
            QVERIFY(!m_state.searching);
        } else {
            m_form->stopSearch();
            waitForSearch();
        }
        // A cancelled search shows no summary box. Panel 2 shows the totals reached so far
        // instead.
        QVERIFY(prompter.boxes().isEmpty());
        QCOMPARE(m_form->status()->panel(1), u"搜索被取消 "_s);
        QVERIFY(m_form->status()->panel(2).startsWith(u" 总计: "_s));
        QVERIFY(m_form->report()->lines().contains(u"搜索被取消      "_s));
    }

    void memoryCacheHitsInASecondSearchAndIsNotSaved()
    {
        TempTree tree;
        tree.file(u"a"_s, "same");
        tree.file(u"b"_s, "same");
        // The shared cache may hold entries from earlier tests, so it is cleared before the hit
        // counts are checked.
        m_cache.dict().clear();
        m_form->options().cacheChecksums = true;
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        ScriptedPrompter prompter;
        m_form->startSearch();
        waitForSearch();
        // The first search fills the memory cache. In the second search both files are found
        // there, so the last summary reports two requests and two hits.
        m_form->startSearch();
        waitForSearch();
        QVERIFY2(prompter.texts().last().contains(u"CRC 统计: 请求: 2  访问: 2 (100%)"_s),
                 qPrintable(prompter.texts().last()));
        m_form->close();
        // With the options this test leaves as loaded, closing writes no cache file.
        QVERIFY(!QFile::exists(m_state.cacheFilePath));
    }

    void keptCacheIsSavedAtClose()
    {
        m_cache.dict().clear();
        // One entry is stored directly, so the test does not depend on a search.
        m_cache.dict().store(u"x|1|y"_s, 5);
        m_form->options().cacheChecksums = true;
        m_form->options().cacheInFile = true;
        m_form->options().cacheInMemoryOnly = false;
        ScriptedPrompter prompter;
        // Closing saves the dictionary to cacheFilePath. A fresh CrcCacheDict loading that file
        // proves the entry survived with its value.
        m_form->close();
        CrcCacheDict back;
        QVERIFY(back.load(m_state.cacheFilePath).ok());
        QCOMPARE(back.lookup(u"x|1|y"_s), std::optional<uint32_t>(5));
    }

    void unreachableDatabaseFallsBackToMemory()
    {
        m_form->options().cacheChecksums = true;
        m_form->options().cacheInDatabase = true;
        m_form->options().cacheInMemoryOnly = false;
        // A connection string this test expects to fail.
        m_form->options().databaseConnection = u"postgresql://nobody@127.0.0.1:1/none"_s;
        ScriptedPrompter prompter;
        // updateUserInterface tries the database connection. The failure shows one box with its
        // reason, and the cache then reports onDisk.
        m_form->updateUserInterface();
        QCOMPARE(prompter.boxes().size(), 1);
        QVERIFY(prompter.texts().first().startsWith(u"无法连接到数据库！\r\n原因: "_s));
        QVERIFY(m_cache.onDisk());
        m_form->options().databaseConnection = u"DB_connect"_s; // the design text: no database, no question
        m_form->updateUserInterface();
        // The placeholder text makes no connection attempt, so no second box is shown.
        QCOMPARE(prompter.boxes().size(), 1);
    }

    void closingTheProgressWindowStopsTheSearch()
    {
        TempTree tree;
        tree.file(u"a"_s, "x");
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        ScriptedPrompter prompter;
        m_form->startSearch();
        // Closing the progress dialog while the search runs cancels it, as the panel text then
        // shows.
        m_progress->close();
        waitForSearch();
        QCOMPARE(m_form->status()->panel(1), u"搜索被取消 "_s);
    }

    // "不是重复文件" on a set keeps it out of the next search, with the list kept in the
    // person's lists folder; a new copy brings the set back with the recorded files protected,
    // and new content in both recorded files makes them new again.
    void aSetMarkedNoDuplicatesStaysOutOfLaterSearches()
    {
        // Two pairs of identical files form two sets.
        TempTree tree;
        tree.file(u"backup/a.txt"_s, "kept twice on purpose");
        tree.file(u"work/a.txt"_s, "kept twice on purpose");
        tree.file(u"x/1.txt"_s, "a real copy");
        tree.file(u"y/1.txt"_s, "a real copy");
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        ScriptedPrompter prompter;
        m_form->startSearch();
        waitForSearch();
        ResultsModel* model = m_form->results()->model();
        QCOMPARE(model->rowCount(), 4);
        // Selects a row of the first pair, because the action works on the current row's set.
        const int row = model->rowOfPath(tree.path(u"work/a.txt"_s));
        m_form->results()->findChild<QTableView*>(u"FileReport"_s)->setCurrentIndex(model->index(row, 2));
        // Marking the set as not duplicates removes both of its rows at once and writes the ignore
        // list into the lists folder.
        m_form->results()->actions().notDuplicates->trigger();
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(QFile::exists(m_state.folders.lists + u"ignore-list.json"_s));

        // Builds one line per row, made of the set, the path and a protected marker. The lines are
        // sorted, so comparisons do not depend on row order.
        const auto listed = [model] {
            QStringList rows;
            for (int r = 0; r < model->rowCount(); ++r)
                rows.append(u"%1 %2%3"_s.arg(model->setOf(r))
                                .arg(model->row(r).fullPath, model->isProtected(r) ? u" protected"_s : QString()));
            rows.sort();
            return rows;
        };
        m_form->startSearch();
        waitForSearch();
        QCOMPARE(listed(), (QStringList{u"1 "_s + tree.path(u"x/1.txt"_s), u"1 "_s + tree.path(u"y/1.txt"_s)}));
        // The report says one set was left unlisted and no files were protected.
        QVERIFY(m_form->report()->lines().filter(u"1 组未列出，0 个文件受保护"_s).size() == 1);

        // A third copy with the same content brings the set back. The two recorded files are
        // listed as protected and the new copy is not.
        tree.file(u"third/a.txt"_s, "kept twice on purpose");
        m_form->startSearch();
        waitForSearch();
        QStringList again = listed().filter(u"a.txt"_s);
        for (QString& line : again)
            line = line.section(u' ', 1); // the set's number follows the walk's order
        QCOMPARE(again, (QStringList{tree.path(u"backup/a.txt"_s) + u" protected"_s, tree.path(u"third/a.txt"_s),
                                     tree.path(u"work/a.txt"_s) + u" protected"_s}));
        // The third copy is removed and both recorded files get new identical content. They no
        // longer match the recorded entry, so they list again as a plain set with no protection.
        QVERIFY(QFile::remove(tree.path(u"third/a.txt"_s)));
        tree.file(u"backup/a.txt"_s, "both written anew");
        tree.file(u"work/a.txt"_s, "both written anew");
        m_form->startSearch();
        waitForSearch();
        QCOMPARE(listed().filter(u"a.txt"_s).size(), 2);
        QVERIFY(listed().filter(u"protected"_s).isEmpty());
    }

    // With "相似图片" the pictures form sets by likeness, the list shows how alike each row is,
    // and a marked similar picture is deleted with the likeness as its proof, never linked.
    void similarPicturesAreListedWithTheirLikenessAndDeletedWithProof()
    {
        TempTree tree;
        const QImage photo = scene(31, 800, 600);
        tree.file(u"a/photo.jpg"_s, encoded(photo, "jpg", 90));
        // Besides the full-size JPEG, the tree gets a half-size lower-quality JPEG of the same
        // picture, a PNG of it, and a JPEG of a different scene.
        tree.file(u"b/photo-small.jpg"_s,
                  encoded(photo.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "jpg", 70));
        tree.file(u"b/photo.png"_s, encoded(photo, "png"));
        tree.file(u"c/other.jpg"_s, encoded(scene(32, 800, 600), "jpg", 90));
        m_form->criteria()->setFolders({{tree.root(), CheckItem::Checked}});
        auto* similar = m_form->criteria()->findChild<QCheckBox*>(u"CB_similar"_s);
        auto* step = m_form->criteria()->findChild<QComboBox*>(u"Fsimilarity"_s);
        // The similarity step is enabled only while the similar-pictures box is checked.
        QVERIFY(!step->isEnabled());
        similar->setChecked(true);
        QVERIFY(step->isEnabled());
        // Selects the step whose data is 90. The small copy's likeness is later checked to be at
        // least 90 and below 100.
        step->setCurrentIndex(step->findData(90));
        ScriptedPrompter prompter;
        m_form->startSearch();
        waitForSearch();

        ResultsModel* model = m_form->results()->model();
        auto* view = m_form->results()->findChild<QTableView*>(u"FileReport"_s);
        QVERIFY(!view->isColumnHidden(ResultColumn::Similarity));
        // The three versions of one picture form a set, and the different scene is left out.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->row(0).fullPath, tree.path(u"b/photo.png"_s)); // the largest file of the largest pictures
        const int small = model->rowOfPath(tree.path(u"b/photo-small.jpg"_s));
        QVERIFY(small >= 0);
        QVERIFY(model->row(small).similarity >= 90 && model->row(small).similarity < 100);
        // The likeness column shows its value with a percent sign.
        QVERIFY(model->data(model->index(small, ResultColumn::Similarity), Qt::DisplayRole).toString().endsWith(u'%'));

        // The viewer shows a similar picture beside the one its set keeps, both sizes named.
        view->setCurrentIndex(model->index(small, 2));
        // The view action opens the FileViewer on the current row.
        m_form->findChild<QAction*>(u"PM_view"_s)->trigger();
        auto* viewer = m_form->findChild<FileViewer*>();
        QCOMPARE(viewer->viewedFile(), tree.path(u"b/photo-small.jpg"_s));
        QVERIFY(viewer->besideShown());
        const QStringList captions = viewer->besideCaptions();
        QVERIFY2(captions[0].startsWith(u"此图片: 400 x 300 像素"_s) &&
                     captions[0].contains(u"相似度: %1%"_s.arg(model->row(small).similarity)) &&
                     captions[0].contains(u"photo-small.jpg"_s),
                 qPrintable(captions[0]));
        QVERIFY2(captions[1].startsWith(u"保留的图片: 800 x 600 像素"_s) && captions[1].contains(u"photo.png"_s),
                 qPrintable(captions[1]));
        QCOMPARE(viewer->statusText(0).trimmed(), u"400 x 300  像素"_s);
        // The grabbed image is 600 high, the kept picture's height, although the viewed file is
        // 300 high.
        QCOMPARE(viewer->grabPicture().height(), 600); // the smaller copy shown at the kept one's scale
        // Beside the kept picture itself, another of its set, named as such.
        view->setCurrentIndex(model->index(0, 2));
        m_form->findChild<QAction*>(u"PM_view"_s)->trigger();
        // Viewing the kept row itself shows another member of its set beside it.
        QVERIFY(viewer->besideCaptions().value(1).startsWith(u"同组的图片: "_s));
        viewer->close();

        // Both pictures that only look like the PNG: several files, so the question is asked.
        model->setMarks({false, true, true});
        // Yes to both questions, so the deletion goes ahead.
        prompter.setAnswers({true, true});
        m_form->findChild<QAction*>(u"PM_delete"_s)->trigger();
        // Deleting runs until the deleting flag clears; then only the PNG remains on disk.
        QTRY_VERIFY_WITH_TIMEOUT(!m_state.deleting, 20000);
        QVERIFY(!prompter.texts().filter(u"其中 2 个是相似而不完全相同的图片"_s).isEmpty());
        QVERIFY(!QFile::exists(tree.path(u"b/photo-small.jpg"_s)) && !QFile::exists(tree.path(u"a/photo.jpg"_s)));
        QVERIFY(QFile::exists(tree.path(u"b/photo.png"_s)));

        // A new search without the mode compares the pictures by content: no set, no column.
        similar->setChecked(false);
        // Without the mode, the pictures are compared by content: no set forms and the likeness
        // column is hidden.
        m_form->startSearch();
        waitForSearch();
        QVERIFY(view->isColumnHidden(ResultColumn::Similarity));
    }
};

QTEST_MAIN(TestSearchWindow)
#include "TestSearchWindow.moc"
