/*
 * Checks ResultsModel on its own: sort orders with and without the advanced tie-breaks, set and
 * text colours, renumbering of set numbers, marking a selection, and storage of every row field.
 * It also covers possible savings, cell texts, the set-preserving filter and batch removal by row
 * id. row builds a ResultRow from a set, an item number and a full path, and order reads the list
 * back as "set.item" strings, the form most results are compared in. Several tests chain steps on
 * one model, so later checks rely on the state earlier calls left, such as marks carried through
 * sorts or sets renumbered while one is hidden.
 */
#include "results/ResultsModel.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ResultRow row(int set, int inum, const QString& full, int64_t size = 100)
{
    ResultRow r;
    r.set = set;
    r.memberNumber = inum;
    r.fullPath = full;
    r.path = full.left(full.lastIndexOf(u'/') + 1);
    r.file = full.mid(full.lastIndexOf(u'/') + 1);
    // type is everything after the last dot; a name without a dot gives the whole name.
    r.type = r.file.section(u'.', -1);
    r.size = size;
    r.diskSize = size;
    r.checksum = u"00000001"_s;
    return r;
}

QStringList order(const ResultsModel& model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out.append(u"%1.%2"_s.arg(model.row(i).set).arg(model.row(i).memberNumber));
    return out;
}

} // namespace

class TestResultsModel : public QObject
{
    Q_OBJECT

private slots:

    void sortingWithTieBreaks_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        // Rows as found: 1.1 /b/Y.txt 3 GiB, 1.2 /a1/x.txt 3 GiB, 2.1 /a/x.TXT 1 GiB, 2.2 /a/b.txt 1 GiB.
        QTest::newRow("size orders real sizes, equal sizes by set and item")
            << true << int(ResultColumn::Size) << QStringList{u"2.1"_s, u"2.2"_s, u"1.1"_s, u"1.2"_s};
        // Folded, x.txt and x.TXT are equal, and set 1 goes before set 2; b.txt sorts first and
        // Y.txt last.
        QTest::newRow("name folds ASCII letters, ties by set")
            << true << int(ResultColumn::File) << QStringList{u"2.2"_s, u"1.2"_s, u"2.1"_s, u"1.1"_s};
        QTest::newRow("path puts a folder before its longer-named sibling")
            << true << int(ResultColumn::Path) << QStringList{u"2.1"_s, u"2.2"_s, u"1.2"_s, u"1.1"_s};
        QTest::newRow("full path keeps /a/x before /a1/x")
            << true << int(ResultColumn::FullPath) << QStringList{u"2.2"_s, u"2.1"_s, u"1.2"_s, u"1.1"_s};
        // Case counts here: the "TXT" of 2.1 sorts before the three "txt", which then follow set
        // and item.
        QTest::newRow("type compares letter case")
            << true << int(ResultColumn::Type) << QStringList{u"2.1"_s, u"1.1"_s, u"1.2"_s, u"2.2"_s};
        // The plain sort keeps 1.2 before 2.1 because they were appended in that order, which here
        // matches the set tie-break.
        QTest::newRow("without advanced sort, names ignore case and equal ones keep their order")
            << false << int(ResultColumn::File) << QStringList{u"2.2"_s, u"1.2"_s, u"2.1"_s, u"1.1"_s};
        QTest::newRow("without advanced sort, equal sizes keep their order")
            << false << int(ResultColumn::Size) << QStringList{u"2.1"_s, u"2.2"_s, u"1.1"_s, u"1.2"_s};
    }
    void sortingWithTieBreaks()
    {
        QFETCH(bool, advanced);
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        ResultsModel model;
        ListLook look;
        look.advancedSort = advanced;
        model.setLook(look);
        const int64_t gib = int64_t(1) << 30;
        model.appendRows({row(1, 1, u"/b/Y.txt"_s, 3 * gib), row(1, 2, u"/a1/x.txt"_s, 3 * gib),
                          row(2, 1, u"/a/x.TXT"_s, gib), row(2, 2, u"/a/b.txt"_s, gib)});
        model.sortByColumn(column);
        QCOMPARE(order(model), ascending);
        // Sorting the same column again reverses the list exactly, ties included: descending by
        // size gives 1.2, 1.1, 2.2, 2.1.
        model.sortByColumn(column);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(order(model), descending);
        QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
    }

    void sortingBySetAfterOtherOrders_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("bySet");
        // Within a set the advanced sort restores the item order; without it the name order
        // the list had stays.
        QTest::newRow("advanced") << true << QStringList{u"1.1"_s, u"1.2"_s, u"1.3"_s, u"2.1"_s,
                                                         u"2.2"_s, u"2.3"_s, u"3.1"_s, u"3.2"_s};
        QTest::newRow("plain") << false << QStringList{u"1.3"_s, u"1.2"_s, u"1.1"_s, u"2.2"_s,
                                                       u"2.1"_s, u"2.3"_s, u"3.2"_s, u"3.1"_s};
    }
    void sortingBySetAfterOtherOrders()
    {
        QFETCH(bool, advanced);
        QFETCH(QStringList, bySet);
        ResultsModel model;
        ListLook look;
        look.advancedSort = advanced;
        model.setLook(look);
        // In walk order, as a search lists them: a set's later files come after other sets.
        model.appendRows({row(1, 1, u"/h"_s), row(1, 2, u"/g"_s), row(2, 1, u"/f"_s), row(2, 2, u"/e"_s),
                          row(1, 3, u"/d"_s), row(3, 1, u"/c"_s), row(2, 3, u"/z"_s), row(3, 2, u"/a"_s)});
        // Sorted by name, the list reads 3.2, 3.1, 1.3, 2.2, 2.1, 1.2, 1.1, 2.3 (from /a to /z);
        // the plain set sort keeps that order inside each set.
        model.sortAscending(ResultColumn::File);
        model.sortAscending(ResultColumn::Set);
        QCOMPARE(order(model), bySet);
        // Marks follow their rows through sorts.
        model.setMark(0, true);
        const QString marked = model.fullName(0);
        model.sortAscending(ResultColumn::File);
        // Sorting by the mark column ascending puts the one marked row last, where firstMarked
        // from row 0 must find it.
        model.sortAscending(ResultColumn::Mark);
        QCOMPARE(model.fullName(model.rowCount() - 1), marked);
        QVERIFY(model.row(model.rowCount() - 1).mark);
        QCOMPARE(model.firstMarked(0), model.rowCount() - 1);
    }

    void setColoursFollowTheSortColumn()
    {
        ResultsModel model; // alternating colours are on by default
        model.appendRows({row(5, 1, u"/x/a"_s), row(8, 1, u"/x/b"_s), row(8, 2, u"/x/c"_s)});
        model.sortAscending(ResultColumn::Set);
        QVERIFY(model.setColorsOn());
        QCOMPARE(model.backgroundOf(0), QColor(0xFF, 0xFF, 0xD5)); // set 5: colour 1
        QCOMPARE(model.backgroundOf(1), QColor(0xE3, 0xF0, 0xE3)); // set 8: colour 4
        // A marked row's background replaces its set colour.
        model.setMark(2, true);
        QCOMPARE(model.backgroundOf(2), QColor(0xC0, 0xC0, 0xC0));
        // Sorting by a column other than Set turns set colours off and alternating rows on.
        model.sortByColumn(ResultColumn::File);
        QVERIFY(!model.setColorsOn());
        QCOMPARE(model.backgroundOf(0), QColor(Qt::white)); // alternating: even rows colour 3
        QCOMPARE(model.backgroundOf(1), QColor(0xD5, 0xD5, 0xFF));
        model.sortByColumn(ResultColumn::Set);
        QVERIFY(model.setColorsOn());
    }

    void textColours()
    {
        ResultsModel model;
        ResultRow member = row(1, 1, u"/a.zip/x"_s);
        member.isArchiveMember = true;
        ResultRow compressed = row(1, 2, u"/c/y"_s);
        compressed.attributes = u"C"_s;
        ResultRow protectedMember = member;
        protectedMember.isProtected = true;
        model.appendRows({member, compressed, protectedMember});
        QCOMPARE(model.textColorOf(0), QColor(0x80, 0, 0));
        QCOMPARE(model.textColorOf(1), QColor(0, 0, 0x80));
        // The protected member gets its own colour instead of the archive member colour.
        QCOMPARE(model.textColorOf(2), QColor(0x80, 0x80, 0x80));
    }

    void renumbering_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // Each number present becomes its rank among the numbers present: 1, 3, 4 and 7 become 1,
        // 2, 3 and 4.
        QTest::newRow("gaps close in order") << QList<int>{1, 1, 3, 4, 4, 7} << QList<int>{1, 1, 2, 3, 3, 4};
        QTest::newRow("a lost middle set") << QList<int>{1, 1, 3, 3} << QList<int>{1, 1, 2, 2};
        // Numbers are not reassigned by first appearance: 2 still precedes 1, and both stay
        // because 1 and 2 leave no gap.
        QTest::newRow("no gaps, nothing moves") << QList<int>{2, 1, 2, 1} << QList<int>{2, 1, 2, 1};
        QTest::newRow("an empty list") << QList<int>{} << QList<int>{};
    }
    void renumbering()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        std::vector<ResultRow> rows;
        for (int set : before)
            rows.push_back(row(set, 1, u"/x"_s));
        renumberSets(rows, 7);
        QList<int> sets;
        for (const ResultRow& r : rows)
            sets.append(r.set);
        QCOMPARE(sets, after);
    }

    void totalMarkedMarksOrAsks()
    {
        ResultsModel model;
        for (int i = 0; i < 6; ++i)
            model.appendRows({row(i / 2 + 1, i % 2 + 1, u"/f%1"_s.arg(i))});
        ScriptedPrompter prompter({true, false});
        QCOMPARE(model.totalMarked({}).marked, 0);
        const ResultsModel::Total three = model.totalMarked({0, 1, 2});
        QCOMPARE(three.marked, 3);
        // The first call, on a list with no marks, asks nothing and reports the selection cleared.
        QVERIFY(three.selectionCleared);
        QVERIFY(prompter.boxes().isEmpty());
        // With three rows marked, marking rows 3 and 4 asks; the scripted Yes marks them, giving
        // 5.
        QCOMPARE(model.totalMarked({3, 4}).marked, 5); // Yes
        model.unmarkItem(3);
        model.unmarkItem(4);
        // After unmarking them, the question comes again and the No leaves the count at 3.
        QCOMPARE(model.totalMarked({3, 4}).marked, 3); // No
        QCOMPARE(prompter.texts(), (QStringList{u"你还要标记选定的文件吗？"_s, u"你还要标记选定的文件吗？"_s}));
        // A negative start searches from row 0, which is marked. From row 3 no mark follows, and a
        // start past the end finds nothing.
        QCOMPARE(model.firstMarked(-5), 0);
        QCOMPARE(model.firstMarked(3), -1);
        QCOMPARE(model.firstMarked(99), -1);
        // Row 0 loses its mark and row 5 gains one, so the count stays 3.
        model.toggleRows({0, 5});
        QCOMPARE(model.markedCount(), 3);
        QCOMPARE(model.fullName(-1), QString());
    }

    void rowsComeBackAsTheyWereGiven()
    {
        // The list keeps rows compactly: every field must come back exactly.
        ResultRow file = row(1, 1, u"/d/报告 final.txt"_s, 12);
        file.type = u"txt"_s;
        // The values reach the edges of each field: a leap-day time with milliseconds, a large
        // 64-bit mtime, a negative ctime, two attribute letters and a non-ASCII name with a space.
        file.date = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::LocalTime);
        file.checksum = u"0BADF00D"_s;
        file.attributes = u"HR"_s;
        file.device = 2049;
        file.inode = 77;
        file.links = 2;
        file.mtimeNs = 1709251198123456789;
        file.ctimeNs = -5;
        file.isProtected = true;
        // The name ends in a lone surrogate code unit, which must come back unchanged while the
        // File column shows it as \xe9. This row also carries a 32-digit checksum and an empty
        // type.
        ResultRow md5 = row(1, 2, u"/d/caf"_s + QChar(char16_t(0xDCE9)), 12);
        md5.type = QString();
        md5.checksum = u"900150983CD24FB0D6963F7D28E17F72"_s;
        md5.mark = true;
        ResultRow member = row(2, 1, u"/z/pack.zip/in/x.txt"_s, 5);
        member.isArchiveMember = true;
        member.archive = u"/z/pack.zip"_s;
        member.path = u"/z/pack.zip/in/"_s;
        member.type = u"txt"_s;
        member.checksum = u"00000000"_s;
        // A folder row has a full path ending in a slash, size 0 and no checksum.
        ResultRow folder = row(3, 1, u"/e/empty/"_s, 0);
        folder.path = u"/e/"_s;
        folder.file = u"empty"_s;
        folder.type = u"[folder]"_s;
        folder.checksum = QString();
        const QList<ResultRow> rows = {file, md5, member, folder};
        ResultsModel model;
        model.appendRows(rows);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(model.row(i), rows[i]);
        // Only md5 is marked.
        QCOMPARE(model.markedCount(), 1);
        QCOMPARE(model.data(model.index(1, ResultColumn::File), Qt::DisplayRole).toString(), u"caf\\xe9"_s);
    }

    void savingsCountAllButTheFirstOfEachSet()
    {
        ResultsModel model;
        model.appendRows({row(1, 1, u"/a"_s, 10), row(1, 2, u"/b"_s, 10), row(1, 3, u"/c"_s, 10), row(2, 1, u"/d"_s, 5),
                          row(2, 2, u"/e"_s, 5)});
        // Set 1 frees 2 × 10 and set 2 frees 1 × 5: 25.
        QCOMPARE(model.possibleDiskSpaceSavings(), 25);
        QCOMPARE(model.setCount(), 2);

        // Names of one file free nothing when one goes: each file counts once.
        const auto named = [&](int set, int inum, const QString& full, uint64_t inode) {
            ResultRow r = row(set, inum, full, 10);
            r.device = 1;
            r.inode = inode;
            r.links = 2;
            return r;
        };
        ResultsModel links;
        links.appendRows({named(1, 1, u"/a"_s, 7), named(1, 2, u"/a-link"_s, 7), named(1, 3, u"/b"_s, 8),
                          named(1, 4, u"/b-link"_s, 8), named(1, 5, u"/c"_s, 9)});
        // Five names of three files (inodes 7, 8 and 9): keeping one file frees the other two, so
        // 2 × 10 = 20.
        QCOMPARE(links.possibleDiskSpaceSavings(), 20);
    }

    void cellTexts()
    {
        ResultsModel model;
        ResultRow r = row(1, 1, u"/a/b.txt"_s, 1234567);
        model.appendRows({r});
        // The size is shown with the locale's digit grouping.
        QCOMPARE(model.data(model.index(0, ResultColumn::Size), Qt::DisplayRole).toString(),
                 QLocale().toString(1234567));
        QCOMPARE(model.headerData(ResultColumn::DiskSize, Qt::Horizontal, Qt::DisplayRole).toString(),
                 u"占用空间(字节)"_s);
        QCOMPARE(model.data(model.index(0, ResultColumn::Mark), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Checking the Mark column through setData returns true and marks the row.
        QVERIFY(model.setData(model.index(0, ResultColumn::Mark), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.markedCount(), 1);
    }

    // The filter shows whole sets whose paths hold the text; the rest wait aside with their
    // marks and come back in the list's order; set numbers stay unique across both.
    void theFilterKeepsSetsWhole()
    {
        ResultsModel model;
        QList<ResultRow> rows;
        for (const auto& [set, full] : QList<std::pair<int, QString>>{{1, u"/photos/a.jpg"_s},
                                                                      {1, u"/backup/a.jpg"_s},
                                                                      {2, u"/music/b.mp3"_s},
                                                                      {2, u"/backup/b.mp3"_s},
                                                                      {3, u"/docs/c.pdf"_s},
                                                                      {3, u"/Photos old/c.pdf"_s}}) {
            ResultRow r;
            r.set = set;
            r.memberNumber = int(rows.size());
            r.fullPath = full;
            r.path = full.left(full.lastIndexOf(u'/') + 1);
            r.file = full.mid(full.lastIndexOf(u'/') + 1);
            // Only the two /backup rows start marked.
            r.mark = full.startsWith(u"/backup"_s);
            rows.append(r);
        }
        model.appendRows(rows);
        // Sorting by file gives a.jpg, a.jpg, b.mp3, b.mp3, c.pdf, c.pdf, and the rows the filter
        // shows appear in that order.
        model.sortByColumn(ResultColumn::File);
        const auto listed = [&] {
            QStringList out;
            for (int r = 0; r < model.rowCount(); ++r)
                out.append(model.fullName(r));
            return out;
        };
        // Matching ignores case: PHOTOS finds /photos/ in set 1 and /Photos old/ in set 3, and
        // each brings its whole set; set 2 goes aside.
        model.setFilter(u"PHOTOS"_s);
        QCOMPARE(listed(),
                 QStringList({u"/photos/a.jpg"_s, u"/backup/a.jpg"_s, u"/docs/c.pdf"_s, u"/Photos old/c.pdf"_s}));
        QCOMPARE(model.hiddenCount(), 2);
        QCOMPARE(model.markedCount(), 1); // the hidden set's mark does not count
        QCOMPARE(model.setCount(), 2);
        // Set 1 leaves while set 2 is hidden; renumbering with 3 then turns the hidden set 2 into
        // 1 and the shown set 3 into 2.
        model.removeRowsWhere([&](int r) { return model.setOf(r) == 1; });
        model.renumberSets(3);
        QCOMPARE(model.setOf(0), 2); // set 3 is now 2: the hidden set 2 became 1
        // Clearing the filter brings set 2's rows back ahead of set 3, and its marked
        // /backup/b.mp3 counts again.
        model.setFilter(QString());
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.markedCount(), 1);
        QCOMPARE(listed(),
                 QStringList({u"/music/b.mp3"_s, u"/backup/b.mp3"_s, u"/docs/c.pdf"_s, u"/Photos old/c.pdf"_s}));
        QCOMPARE(model.setCount(), 2);
        QCOMPARE(model.setOf(0), 1);
        // A text that no path holds hides every row.
        model.setFilter(u"nothing like it"_s);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.hiddenCount(), 4);
    }

    void rowsLeaveTogether_data()
    {
        QTest::addColumn<int>("every");
        QTest::newRow("a few runs of rows") << 13;
        // Every 2nd row gives twenty runs of one row each; every 13th removes rows 0, 13, 26 and
        // 39.
        QTest::newRow("many runs of rows") << 2;
    }
    // Forty rows in sets of four, marked in turn; every n-th row leaves in one step, and the
    // rest keep their order, marks and ids.
    void rowsLeaveTogether()
    {
        QFETCH(int, every);
        ResultsModel model;
        QList<ResultRow> rows;
        for (int i = 0; i < 40; ++i) {
            rows.append(row(i / 4 + 1, i % 4 + 1, u"/d/%1"_s.arg(i)));
            // Rows 0, 3, 6 and so on up to 39 are marked: 14 in all.
            rows.last().mark = i % 3 == 0;
        }
        model.appendRows(rows);
        QList<ResultsModel::RowId> ids;
        QStringList left;
        int marked = 0;
        for (int i = 0; i < 40; ++i) {
            if (i % every == 0) {
                ids.append(model.idOf(i));
            } else {
                left.append(rows[i].fullPath);
                marked += rows[i].mark ? 1 : 0;
            }
        }
        // With false, rows left alone in their set stay, so exactly the given ids go.
        const ResultsModel::Removal removal = model.removeIds(ids, false);
        QCOMPARE(removal.rows, ids.size());
        QStringList listed;
        for (int r = 0; r < model.rowCount(); ++r) {
            listed.append(model.fullName(r));
            QCOMPARE(model.rowOf(model.idOf(r)), r);
        }
        QCOMPARE(listed, left);
        // With every 13th, rows 0 and 39 are marked and leave, so 12 marks remain; with every 2nd,
        // the seven odd multiples of 3 remain marked.
        QCOMPARE(model.markedCount(), marked);
        for (ResultsModel::RowId id : ids)
            QCOMPARE(model.rowOf(id), -1);
    }
};

QTEST_GUILESS_MAIN(TestResultsModel)
#include "TestResultsModel.moc"
