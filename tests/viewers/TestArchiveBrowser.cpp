/*
 * Tests for ArchiveBrowser, each run on a zip made in a TempTree and opened in a browser built
 * with fresh Options. Deletions go through deleteMarked, which waits for busyChanged when a
 * rewrite runs beside the window thread. ScriptedPrompter answers every box and records its text,
 * so the checks can compare the exact questions and summaries. archiveRewriteHook counts rewrites,
 * and one test uses it to act from the window thread while the archive is being written. Results
 * are checked three ways: the model's columns, the memberDeleted signals, and the archive re-read
 * from disk, plus the Trash inside a scratch XDG_DATA_HOME.
 */
#include "options/Options.h"
#include "results/ZipMembers.h"
#include "support/ArchiveMaker.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "viewers/ArchiveBrowser.h"

#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Reads one column's cell text for every model row and sorts it, so comparisons do not depend on
// the order the browser lists members in. For example, the File column of three members compares
// against a sorted three-name list.
QStringList column(const ArchiveBrowser& browser, int column)
{
    QStringList out;
    for (int r = 0; r < browser.model()->rowCount(); ++r)
        out.append(browser.model()->cellText(r, column));
    out.sort();
    return out;
}

// Lists the stored names from the file on disk with listZipArchive, not from the browser's model,
// so a check sees what a rewrite really left. Duplicate names stay in the result, and it comes
// back sorted.
QStringList membersOf(const QString& archive)
{
    QStringList names;
    for (const ArchiveEntry& e : listZipArchive(archive).entries)
        names.append(e.stored);
    names.sort();
    return names;
}

// Deletes the marked members and waits for the rewrite beside the window thread to end.
bool deleteMarked(ArchiveBrowser& browser)
{
    // The spy is made before the call so that a busyChanged emitted while deleteMarked runs is not
    // missed.
    QSignalSpy busy(&browser, &ArchiveBrowser::busyChanged);
    browser.deleteMarked();
    // If deleteMarked started no rewrite (nothing marked, a No answer, or every member refused),
    // isBusy is already false and this returns true at once. Otherwise it waits up to 60 s for the
    // next busyChanged, taken as the end of the rewrite.
    return !browser.isBusy() || busy.wait(60000);
}

// Adds whole rows to the selection through their column-1 index with Select|Rows, so earlier
// selections stay. Selected rows count toward what deleteMarked and totalMarked act on, next to
// the marks.
void select(ArchiveBrowser& browser, const QList<int>& rows)
{
    for (int r : rows)
        browser.view()->selectionModel()->select(browser.model()->index(r, 1),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestArchiveBrowser : public QObject
{
    Q_OBJECT

    Options m_options;
    // Scratch data folder for the whole test case; initTestCase points XDG_DATA_HOME at it, so
    // every Trash path below lies under m_data.path().
    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        // The Trash of these tests lies in a scratch folder, never the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }
    void init()
    {
        // Options are reset to their defaults for each test, since tests change useTrash and
        // warnArchive. withTheTrashTheArchiveAsItWasGoesThere relies on the default having
        // useTrash on.
        m_options = Options();
        // The Trash is emptied so that a check of Trash/files/x.zip sees only this test's archive
        // and not one left by an earlier test.
        QDir(m_data.path() + u"/Trash"_s).removeRecursively();
    }

    // With no layout of a person's own, the columns stand as the form puts them: the sizes and
    // the ratio before the date, then the CRC, the attributes and the path last.
    void columnsStartWhereTheFormPutsThem_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("width"); // 0: left to the contents
        QTest::newRow("the mark first, 22 wide") << int(ArchiveColumn::Mark) << 0 << 22;
        QTest::newRow("the name second, 200 wide") << int(ArchiveColumn::File) << 1 << 200;
        QTest::newRow("the type third, 60 wide") << int(ArchiveColumn::Type) << 2 << 60;
        QTest::newRow("the size after the type") << int(ArchiveColumn::Size) << 3 << 0;
        QTest::newRow("the packed size after the size") << int(ArchiveColumn::DiskSize) << 4 << 0;
        QTest::newRow("the ratio after the sizes, 50 wide") << int(ArchiveColumn::Ratio) << 5 << 50;
        QTest::newRow("the date after the ratio, 120 wide") << int(ArchiveColumn::Date) << 6 << 120;
        QTest::newRow("the CRC after the date") << int(ArchiveColumn::Crc) << 7 << 0;
        QTest::newRow("the attributes after the CRC, 60 wide") << int(ArchiveColumn::Attributes) << 8 << 60;
        QTest::newRow("the path last, 250 wide") << int(ArchiveColumn::Path) << 9 << 250;
    }
    void columnsStartWhereTheFormPutsThem()
    {
        QFETCH(int, column);
        QFETCH(int, position);
        QFETCH(int, width);
        // No stored layout exists in the fresh settings, so restoreColumnLayout falls back to the
        // form's order and widths checked below.
        ArchiveBrowser browser(m_options);
        browser.restoreColumnLayout();
        QCOMPARE(browser.view()->horizontalHeader()->visualIndex(column), position);
        if (width > 0)
            QCOMPARE(browser.view()->columnWidth(column), width);
    }

    void membersShowNameTypeFolderRatioAndChecksum()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        // Members chosen to test how a path splits into name, type and folder. "docs/read.me.txt"
        // gives name read.me.txt, type txt, path docs/. "ver1.2/readme" gives an empty type,
        // because the dot lies in the folder. "empty.dat" has no folder and a CRC of 0.
        QVERIFY(makeZip(zip, {{"docs/read.me.txt", QByteArray(4000, 'a')}, {"ver1.2/readme", "r"}, {"empty.dat", ""}}));
        ArchiveBrowser browser(m_options);
        QVERIFY(browser.openArchive(zip));
        QCOMPARE(column(browser, ArchiveColumn::File), QStringList({u"empty.dat"_s, u"read.me.txt"_s, u"readme"_s}));
        QCOMPARE(column(browser, ArchiveColumn::Type), QStringList({QString(), u"dat"_s, u"txt"_s}));
        QCOMPARE(column(browser, ArchiveColumn::Path), QStringList({QString(), u"docs/"_s, u"ver1.2/"_s}));
        QVERIFY(column(browser, ArchiveColumn::Crc).contains(u"(无)"_s)); // the empty member's CRC is 0
        QCOMPARE(browser.findChild<QLabel*>(u"L_zipname"_s)->text(), zip);
        QVERIFY(!browser.isCab());

        // No archive: logged, the page keeps what it showed.
        QVERIFY(!browser.openArchive(tree.file(u"setup.exe"_s, "MZ no archive here")));
        // The failed open left the earlier archive in place.
        QCOMPARE(browser.archive(), zip);
        // The reader goes by the extension, whatever the letter case: X.CAB is read as a
        // cabinet, which can be marked but not changed.
        QFile::copy(zip, tree.path(u"X.CAB"_s));
        QVERIFY(browser.openArchive(tree.path(u"X.CAB"_s)));
        QVERIFY(browser.isCab());
        QVERIFY(!browser.findChild<QAction*>(u"TB_zipdelete"_s)->isEnabled());
        browser.closeArchive();
        QCOMPARE(browser.findChild<QLabel*>(u"L_zipname"_s)->text(), u"(无存档文件选定)"_s);
    }

    void deletingAsksMarksTheSelectionAndRewritesTheArchive()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}}));
        ArchiveBrowser browser(m_options);
        QVERIFY(browser.openArchive(zip));
        QStringList deleted;
        connect(&browser, &ArchiveBrowser::memberDeleted, this, [&](const QString& full) { deleted.append(full); });

        ScriptedPrompter prompter({true});
        // With nothing marked or selected, deleteMarked asks nothing and shows only one notice.
        // The scripted true answer is never used.
        QVERIFY(deleteMarked(browser));
        QCOMPARE(prompter.texts(), QStringList{u"没有文件被标记/选定来处理！"_s});

        // Without the Trash the members go for good, and the question says nothing more.
        m_options.useTrash = false;
        prompter.clear();
        // Rows 0 to 2 are only selected, not marked; the selection alone becomes the set to
        // delete.
        select(browser, {0, 1, 2});
        QVERIFY(deleteMarked(browser));
        QCOMPARE(prompter.texts(), QStringList{u"3 个文件将被删除。你确定吗？"_s});
        QCOMPARE(browser.model()->rowCount(), 1);
        QCOMPARE(deleted.size(), 3);
        // memberDeleted names a member as the archive path, a slash, then the stored name.
        QVERIFY(deleted.first().startsWith(zip + u'/'));
        QCOMPARE(membersOf(zip).size(), 1);

        // The last member: the emptied archive goes.
        prompter.clear();
        prompter.setAnswers({true});
        // Marking the one row left empties the archive, so the file itself is erased and the
        // browser drops it.
        browser.model()->setMark(0, true);
        QVERIFY(deleteMarked(browser));
        // Emptying the archive erases it: the question says so.
        QCOMPARE(
            prompter.texts(),
            QStringList{u"你真的要删除此文件？\r\n\n存档文件中的所有文件都将被删除，存档文件本身也将被永久删除。"_s});
        QVERIFY(!QFile::exists(zip));
        QVERIFY(browser.archive().isEmpty());
    }

    void markedAndSelectedRowsAsk()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}}));
        ArchiveBrowser browser(m_options);
        QVERIFY(browser.openArchive(zip));
        browser.model()->setMark(2, true);
        browser.model()->setMark(3, true);
        ScriptedPrompter prompter({false});
        // One selected row beside two marks raises no question and still counts 2. A second
        // selected row raises the question: a false answer keeps the count at 2, and after
        // answering true the call counts 2 marks plus 2 selected rows, giving 4.
        select(browser, {0});
        QCOMPARE(browser.totalMarked(), 2); // one row selected: no question
        QVERIFY(prompter.texts().isEmpty());
        select(browser, {1});
        QCOMPARE(browser.totalMarked(), 2); // No: the marks stay as they were
        QCOMPARE(prompter.texts(), QStringList{u"你还要标记选定的文件吗？"_s});
        prompter.setAnswers({true});
        QCOMPARE(browser.totalMarked(), 4);
    }

    void aRefusedMemberStays()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"keep.txt", "k"}, {"go.txt", "g"}}));
        ArchiveBrowser browser(m_options);
        // With the archive warning off, the refusal summary is the only box expected.
        m_options.warnArchive = false;
        QVERIFY(browser.openArchive(zip));
        // The refusal callback receives each member's full path. Returning a reason keeps that
        // member and puts the reason in the summary; nullopt lets the member go.
        browser.setRefusal([](const QString& full) -> std::optional<QString> {
            if (full.endsWith(u"keep.txt"_s))
                return u"无法证明保留的副本与此文件完全相同"_s;
            return std::nullopt;
        });
        browser.model()->setAllMarks(true);
        ScriptedPrompter prompter;
        QVERIFY(deleteMarked(browser));
        QCOMPARE(prompter.texts(),
                 QStringList{u"1 个文件没有被删除:\r\n\nkeep.txt: 无法证明保留的副本与此文件完全相同"_s});
        QCOMPARE(membersOf(zip), QStringList{u"keep.txt"_s});
        QCOMPARE(browser.model()->rowCount(), 1);
    }
    void theMarkedMembersGoInOneRewrite()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}, {"e.txt", "e"}}));
        // Two members of one name: which of them a row means cannot be told.
        tree.file(u"x.zip"_s, tree.read(u"x.zip"_s).replace("e.txt", "d.txt"));
        ArchiveBrowser browser(m_options);
        m_options.warnArchive = false;
        QVERIFY(browser.openArchive(zip));
        QStringList deleted;
        connect(&browser, &ArchiveBrowser::memberDeleted, this, [&](const QString& full) { deleted.append(full); });
        int rewrites = 0;
        // Counts each rewrite of the archive. It is cleared after the delete so a later test does
        // not run it against a destroyed counter.
        archiveRewriteHook = [&] { ++rewrites; };
        // Every member but c.txt is marked: a, b and both d.txt rows. a and b go in a single
        // rewrite, and both d rows are refused, so they stay marked, giving the markedCount of 2.
        for (int row = 0; row < browser.model()->rowCount(); ++row)
            browser.model()->setMark(row, browser.model()->member(row).stored != u"c.txt"_s);

        ScriptedPrompter prompter;
        QVERIFY(deleteMarked(browser));
        archiveRewriteHook = nullptr;
        QCOMPARE(rewrites, 1);
        QCOMPARE(deleted, (QStringList{zip + u"/a.txt"_s, zip + u"/b.txt"_s}));
        QCOMPARE(membersOf(zip), (QStringList{u"c.txt"_s, u"d.txt"_s, u"d.txt"_s}));
        QCOMPARE(prompter.texts(), QStringList{u"1 个文件没有被删除:\r\n\nd.txt: 存档文件中有 2 个同名的文件"_s});
        QCOMPARE(column(browser, ArchiveColumn::File), (QStringList{u"c.txt"_s, u"d.txt"_s, u"d.txt"_s}));
        QCOMPARE(browser.model()->markedCount(), 2);
    }

    void theRewriteRunsBesideTheWindowAndCancelLeavesTheArchive_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the marked members leave in one rewrite while the window answers") << false;
        QTest::newRow("Cancel leaves the archive byte for byte as it was") << true;
    }
    void theRewriteRunsBesideTheWindowAndCancelLeavesTheArchive()
    {
        QFETCH(bool, cancel);
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}}));
        const QByteArray before = tree.read(u"x.zip"_s);
        ArchiveBrowser browser(m_options);
        m_options.warnArchive = false;
        m_options.useTrash = false;
        QVERIFY(browser.openArchive(zip));
        QStringList deleted;
        connect(&browser, &ArchiveBrowser::memberDeleted, this, [&](const QString& full) { deleted.append(full); });
        // a, b and c are marked and d.txt is left unmarked, so a finished rewrite leaves only
        // d.txt.
        for (int row = 0; row < browser.model()->rowCount(); ++row)
            browser.model()->setMark(row, browser.model()->member(row).stored != u"d.txt"_s);
        int rewrites = 0;
        bool besideTheWindow = false;
        bool commandsOff = false;
        // The hook runs on the thread doing the rewrite. BlockingQueuedConnection runs the lambda
        // on the window thread and holds the rewrite until the lambda returns, so every check
        // inside happens mid-rewrite. Run from the window thread itself, this call would deadlock.
        archiveRewriteHook = [&] {
            ++rewrites;
            besideTheWindow = QThread::currentThread() != browser.thread();
            // The window thread answers while the archive is written; the page's commands are
            // off meanwhile, its Cancel is not.
            QMetaObject::invokeMethod(
                &browser,
                [&] {
                    const QModelIndex mark = browser.model()->index(3, ArchiveColumn::Mark);
                    // While busy, setData on a mark cell must refuse the change, and each listed
                    // action must be disabled.
                    commandsOff = browser.isBusy() && !browser.model()->setData(mark, Qt::Checked, Qt::CheckStateRole);
                    for (const QString& name : {u"TB_zipsel"_s, u"TB_zipclose"_s, u"TB_zipdelete"_s, u"ZV_delete"_s,
                                                u"ZV_markall"_s, u"ZV_clearall"_s})
                        commandsOff = commandsOff && !browser.findChild<QAction*>(name)->isEnabled();
                    browser.deleteMarked(); // a second one started inside the first does nothing
                    // Cancel is clicked while the rewrite is held. When the hook returns, the
                    // rewrite must stop and leave the file as it was.
                    if (cancel)
                        browser.findChild<QPushButton*>(u"B_cancel"_s)->click();
                },
                Qt::BlockingQueuedConnection);
        };

        ScriptedPrompter prompter;
        QVERIFY(deleteMarked(browser));
        archiveRewriteHook = nullptr;
        QCOMPARE(rewrites, 1);
        QVERIFY(besideTheWindow);
        QVERIFY(commandsOff);
        QVERIFY(!browser.isBusy());
        QVERIFY(browser.findChild<QAction*>(u"TB_zipdelete"_s)->isEnabled());
        QVERIFY(!browser.findChild<QDialog*>(u"TDeleteProgress"_s)->isVisible());
        QVERIFY(prompter.texts().isEmpty()); // a cancel the person asked for needs no box
        // After a cancel the model is unchanged: all four rows remain, with a, b and c still
        // marked.
        if (cancel) {
            QCOMPARE(tree.read(u"x.zip"_s), before);
            QVERIFY(deleted.isEmpty());
            QCOMPARE(browser.model()->rowCount(), 4);
            QCOMPARE(browser.model()->markedCount(), 3);
        } else {
            QCOMPARE(membersOf(zip), QStringList{u"d.txt"_s});
            QCOMPARE(deleted, (QStringList{zip + u"/a.txt"_s, zip + u"/b.txt"_s, zip + u"/c.txt"_s}));
            QCOMPARE(column(browser, ArchiveColumn::File), QStringList{u"d.txt"_s});
        }
        // In both cases only x.zip remains in the folder, so no temporary or partial file of the
        // rewrite is left beside it.
        QCOMPARE(QDir(tree.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"x.zip"_s});
    }

    void withTheTrashTheArchiveAsItWasGoesThere_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("a member deleted: the new archive in its place")
            << QStringList{u"a.txt"_s} << u"你真的要删除此文件？\r\n\n原来的存档文件将被移到回收站。"_s
            << QStringList{u"b.txt"_s};
        QTest::newRow("every member deleted: the emptied archive in the Trash")
            << QStringList{u"a.txt"_s, u"b.txt"_s}
            << u"2 个文件将被删除。你确定吗？\r\n\n存档文件中的所有文件都将被删除，存档文件本身将被移到回收站。"_s
            << QStringList{};
    }
    void withTheTrashTheArchiveAsItWasGoesThere()
    {
        QFETCH(QStringList, marked);
        QFETCH(QString, question);
        QFETCH(QStringList, left);
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const QByteArray before = tree.read(u"x.zip"_s);
        ArchiveBrowser browser(m_options);
        // The default Options keep the Trash on; this test depends on that default.
        QVERIFY(m_options.useTrash);
        QVERIFY(browser.openArchive(zip));
        for (int row = 0; row < browser.model()->rowCount(); ++row)
            browser.model()->setMark(row, marked.contains(browser.model()->member(row).stored));

        ScriptedPrompter prompter({true});
        QVERIFY(deleteMarked(browser));
        QCOMPARE(prompter.texts(), QStringList{question});
        // The Trash follows the freedesktop layout under XDG_DATA_HOME: files/ holds the archive's
        // bytes as they were before the delete, and info/ holds its .trashinfo record.
        const QString trashed = m_data.path() + u"/Trash/files/x.zip"_s;
        QFile old(trashed);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
        QVERIFY(QFile::exists(m_data.path() + u"/Trash/info/x.zip.trashinfo"_s));
        // An empty expected list means every member was deleted, so the emptied archive itself
        // must be gone and the browser closed.
        if (left.isEmpty()) {
            QVERIFY(!QFile::exists(zip));
            QVERIFY(browser.archive().isEmpty());
        } else {
            QCOMPARE(membersOf(zip), left);
        }
    }
};

QTEST_MAIN(TestArchiveBrowser)
#include "TestArchiveBrowser.moc"
