/*
 * Checks the marking commands on ResultsModel: marking all but the first row of each set, marking
 * by parsed keep rules, marking one folder, clearing, and marking everything behind a confirmation
 * question. Rows are built from short specs with set and item numbers, a leading star for a mark
 * and a trailing bang for protection. Results are read as the marked full names in list order. The
 * cases show that the commands never mark a protected row but leave a hand-set mark on one, and
 * that the list's current order decides which row counts as first.
 */
#include "results/KeepRules.h"
#include "results/Marking.h"
#include "results/ResultsModel.h"
#include "support/ScriptedPrompter.h"

#include <QFont>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows written "set.item:path", a trailing "!" for a protected row, a leading "*" for a marked one.
QList<ResultRow> rowsOf(const QStringList& specs)
{
    QList<ResultRow> rows;
    for (QString spec : specs) {
        ResultRow r;
        r.mark = spec.startsWith(u'*');
        r.isProtected = spec.endsWith(u'!');
        // Every star and bang is removed wherever it stands before the numbers and path are read.
        spec.remove(u'*').remove(u'!');
        const QString numbers = spec.section(u':', 0, 0);
        r.set = numbers.section(u'.', 0, 0).toInt();
        // The item number comes from the spec, so rows can be given out of item order.
        r.memberNumber = numbers.section(u'.', 1, 1).toInt();
        r.fullPath = spec.section(u':', 1);
        r.path = r.fullPath.left(r.fullPath.lastIndexOf(u'/') + 1);
        r.file = r.fullPath.mid(r.fullPath.lastIndexOf(u'/') + 1);
        r.checksum = u"00000001"_s;
        rows.append(r);
    }
    return rows;
}

QString marked(const ResultsModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.isMarked(r))
            out.append(model.fullName(r));
    }
    return out.join(u' ');
}

} // namespace

class TestMarking : public QObject
{
    Q_OBJECT

private slots:
    void allButFirstKeepsOneRowOfEverySet_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("sortColumn"); // -1: as listed
        QTest::addColumn<QString>("marked");
        QTest::newRow("by set: the first found stays")
            << QStringList{u"1.1:/a/A"_s, u"1.2:/a/B"_s, u"1.3:/a/C"_s} << -1 << u"/a/B /a/C"_s;
        // Two sorts by name give the descending order C, B, A, so /a/C stays and the marks read in
        // list order: /a/B, then /a/A.
        QTest::newRow("sorted by name descending: the first in that order stays")
            << QStringList{u"1.1:/a/A"_s, u"1.2:/a/B"_s, u"1.3:/a/C"_s} << int(ResultColumn::File) << u"/a/B /a/A"_s;
        QTest::newRow("a protected first row is the kept copy")
            << QStringList{u"2.1:/p/D!"_s, u"2.2:/a/E"_s} << -1 << u"/a/E"_s;
        // /a/D is first and stays; /p/E is protected, so nothing is marked.
        QTest::newRow("a protected second row is never marked")
            << QStringList{u"2.1:/a/D"_s, u"2.2:/p/E!"_s} << -1 << QString();
        QTest::newRow("a protected row marked by hand stays marked")
            << QStringList{u"3.1:/a/F"_s, u"*3.2:/p/G!"_s} << -1 << u"/p/G"_s;
        // The hand-made mark on /a/H is cleared because it is the first row, and /a/I gets marked.
        QTest::newRow("a marked first row loses its mark")
            << QStringList{u"*4.1:/a/H"_s, u"4.2:/a/I"_s} << -1 << u"/a/I"_s;
        QTest::newRow("an empty list stays as it is") << QStringList{} << -1 << QString();
    }
    void allButFirstKeepsOneRowOfEverySet()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, sortColumn);
        QFETCH(QString, marked);
        ResultsModel model;
        model.appendRows(rowsOf(rows));
        if (sortColumn >= 0) {
            model.sortByColumn(sortColumn);
            // A second sort on the same column turns the order around.
            model.sortByColumn(sortColumn); // descending
        }
        Marking::allButFirst(model);
        QCOMPARE(::marked(model), marked);
    }

    // In every set the rules' choice stays, in bold; protected rows are never marked; the
    // list's order breaks ties. Dates: a row's item number is its age rank (1 oldest).
    void byRulesKeepsTheRankedRowOfEverySet_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("kept");
        // Dates are set from item numbers below, so in set 1 /a/deep/x is oldest, /p/x next and
        // /b/x newest; /p/x is protected and is never marked.
        const QStringList rows = {u"1.3:/b/x"_s, u"1.1:/a/deep/x"_s, u"1.2:/p/x!"_s, u"2.2:/b/y"_s, u"2.1:/a/y"_s};
        QTest::newRow("oldest") << u"oldest"_s << rows << u"/b/x /b/y"_s << u"/a/deep/x /a/y"_s;
        QTest::newRow("newest, a protected row never marked")
            << u"newest"_s << rows << u"/a/deep/x /a/y"_s << u"/b/x /b/y"_s;
        // Set 1 keeps its protected /p/x. Set 2 has no protected row, /b/y and /a/y lie equally
        // deep, and the list puts /b/y first, so it stays.
        QTest::newRow("protected first") << u"protected,shallowest"_s << rows << u"/b/x /a/deep/x /a/y"_s
                                         << u"/p/x /b/y"_s;
        // /a/deep/x lies below /a and counts as inside that folder; /p/x is left unmarked because
        // it is protected.
        QTest::newRow("a folder, then the list's order")
            << u"folder:/a"_s << rows << u"/b/x /b/y"_s << u"/a/deep/x /a/y"_s;
        QTest::newRow("a disk file before an archive member")
            << u"disk-first"_s << QStringList{u"3.1:/z.zip/x"_s, u"3.2:/d/x"_s} << u"/z.zip/x"_s << u"/d/x"_s;
    }
    void byRulesKeepsTheRankedRowOfEverySet()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, rows);
        QFETCH(QString, marked);
        QFETCH(QString, kept);
        QList<ResultRow> listed = rowsOf(rows);
        for (ResultRow& row : listed) {
            // Item 1 dates to 1 January, item 2 to 2 January and so on, all at noon.
            row.date = QDateTime(QDate(2020, 1, row.memberNumber), QTime(12, 0));
            // A ".zip/" in the path is all that makes a row an archive member here.
            row.isArchiveMember = row.fullPath.contains(u".zip/"_s);
        }
        ResultsModel model;
        model.appendRows(listed);
        Marking::byRules(model, *KeepRules::parse(rules));
        QCOMPARE(::marked(model), marked);
        QStringList bold;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QVariant font = model.data(model.index(r, ResultColumn::File), Qt::FontRole);
            // The kept rows must be exactly the ones whose file name is drawn bold.
            QCOMPARE(model.isKept(r), font.isValid() && font.value<QFont>().bold());
            if (model.isKept(r))
                bold.append(model.fullName(r));
        }
        QCOMPARE(bold.join(u' '), kept);
        // A kept row marked by hand is no longer drawn as the one that stays.
        model.setMark(0, true);
        QVERIFY(!model.isKept(0));
    }

    void markFolderComparesTheFolderExactly()
    {
        ResultsModel model;
        model.appendRows(rowsOf({u"1.1:/c/a/x"_s, u"1.2:/c/a/b/x"_s, u"2.1:/c/A/y"_s, u"2.2:/c/a/y"_s}));
        // Row 0 lies in /c/a/, so /c/a/x and /c/a/y get marked; /c/a/b/x is in a subfolder and
        // /c/A/y differs in letter case.
        Marking::markFolder(model, 0);
        QCOMPARE(marked(model), u"/c/a/x /c/a/y"_s);
        Marking::markFolder(model, -1); // no current row: nothing changes
        QCOMPARE(marked(model), u"/c/a/x /c/a/y"_s);
        Marking::clearAll(model);
        QCOMPARE(marked(model), QString());
        QCOMPARE(model.markedCount(), 0);
    }

    void markAllAsksWhenEveryCopyMayGo()
    {
        ResultsModel model;
        model.appendRows(rowsOf({u"1.1:/a/x"_s, u"1.2:/b/x"_s}));
        // The prompter answers the first question No and the second Yes.
        ScriptedPrompter prompter({false, true});
        // With keep-at-least-one off, markAll asks first; the No makes it return false and mark
        // nothing.
        QVERIFY(!Marking::markAll(model, false));
        QCOMPARE(model.markedCount(), 0);
        QVERIFY(Marking::markAll(model, false));
        QCOMPARE(model.markedCount(), 2);
        QCOMPARE(prompter.boxes().size(), 2);
        QVERIFY(prompter.boxes().first().question);
        // The question text is compared exactly, the \r\n line break included.
        QCOMPARE(prompter.boxes().first().text,
                 u"设置项 \"至少保留一个\" 没有选中！\r\n所有选中要删除的文件将被删除掉。确定要继续吗？"_s);
        Marking::clearAll(model);
        QVERIFY(Marking::markAll(model, true)); // keep-at-least-one on: no question
        // No new box appeared, so the count of two is still that of the earlier questions.
        QCOMPARE(prompter.boxes().size(), 2);
        QCOMPARE(model.markedCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestMarking)
#include "TestMarking.moc"
