#include "options/Options.h"
#include "results/ZipMembers.h"
#include "support/ArchiveMaker.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "viewers/ArchiveBrowser.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList column(const ArchiveBrowser& browser, int column)
{
    QStringList out;
    for (int r = 0; r < browser.model()->rowCount(); ++r)
        out.append(browser.model()->cellText(r, column));
    out.sort();
    return out;
}

QStringList membersOf(const QString& archive)
{
    QStringList names;
    for (const ArchiveEntry& e : listZipArchive(archive).entries)
        names.append(e.stored);
    names.sort();
    return names;
}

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

private slots:
    void init() { m_options = Options(); }

    void membersShowNameTypeFolderRatioAndChecksum()
    {
        TempTree tree;
        const QString zip = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(zip, {{"docs/read.me.txt", QByteArray(4000, 'a')}, {"ver1.2/readme", "r"}, {"empty.dat", ""}}));
        ArchiveBrowser browser(m_options);
        QVERIFY(browser.openArchive(zip));
        QCOMPARE(column(browser, ZVC_file), QStringList({u"empty.dat"_s, u"read.me.txt"_s, u"readme"_s}));
        QCOMPARE(column(browser, ZVC_type), QStringList({QString(), u"dat"_s, u"txt"_s}));
        QCOMPARE(column(browser, ZVC_path), QStringList({QString(), u"docs/"_s, u"ver1.2/"_s}));
        QVERIFY(column(browser, ZVC_csum).contains(u"(无)"_s)); // the empty member's CRC is 0
        QCOMPARE(browser.findChild<QLabel*>(u"L_zipname"_s)->text(), zip);
        QVERIFY(!browser.isCab());

        // No archive: logged, the page keeps what it showed.
        QVERIFY(!browser.openArchive(tree.file(u"setup.exe"_s, "MZ no archive here")));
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
        browser.deleteMarked();
        QCOMPARE(prompter.texts(), QStringList{u"没有文件被标记/选定来处理！"_s});

        prompter.clear();
        select(browser, {0, 1, 2});
        browser.deleteMarked();
        QCOMPARE(prompter.texts(), QStringList{u"3 个文件将被删除。你确定吗？"_s});
        QCOMPARE(browser.model()->rowCount(), 1);
        QCOMPARE(deleted.size(), 3);
        QVERIFY(deleted.first().startsWith(zip + u'/'));
        QCOMPARE(membersOf(zip).size(), 1);

        // The last member: the emptied archive goes.
        prompter.clear();
        prompter.setAnswers({true});
        browser.model()->setMark(0, true);
        browser.deleteMarked();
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
        m_options.CB_warnzip = false;
        QVERIFY(browser.openArchive(zip));
        browser.setRefusal([](const QString& full) -> std::optional<QString> {
            if (full.endsWith(u"keep.txt"_s))
                return u"无法证明保留的副本与此文件完全相同"_s;
            return std::nullopt;
        });
        browser.model()->setAllMarks(true);
        ScriptedPrompter prompter;
        browser.deleteMarked();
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
        m_options.CB_warnzip = false;
        QVERIFY(browser.openArchive(zip));
        QStringList deleted;
        connect(&browser, &ArchiveBrowser::memberDeleted, this, [&](const QString& full) { deleted.append(full); });
        int rewrites = 0;
        archiveRewriteHook = [&] { ++rewrites; };
        for (int row = 0; row < browser.model()->rowCount(); ++row)
            browser.model()->setMark(row, browser.model()->member(row).stored != u"c.txt"_s);

        ScriptedPrompter prompter;
        browser.deleteMarked();
        archiveRewriteHook = nullptr;
        QCOMPARE(rewrites, 1);
        QCOMPARE(deleted, (QStringList{zip + u"/a.txt"_s, zip + u"/b.txt"_s}));
        QCOMPARE(membersOf(zip), (QStringList{u"c.txt"_s, u"d.txt"_s, u"d.txt"_s}));
        QCOMPARE(prompter.texts(), QStringList{u"1 个文件没有被删除:\r\n\nd.txt: 存档文件中有 2 个同名的文件"_s});
        QCOMPARE(column(browser, ZVC_file), (QStringList{u"c.txt"_s, u"d.txt"_s, u"d.txt"_s}));
        QCOMPARE(browser.model()->markedCount(), 2);
    }
};

QTEST_MAIN(TestArchiveBrowser)
#include "TestArchiveBrowser.moc"
