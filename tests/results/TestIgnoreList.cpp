/*
 * Tests the ignore list, which records sets of duplicates kept on purpose. A recorded set is
 * dropped from later results while its files are unchanged. It comes back with its recorded files
 * protected when a new copy joins it. A recorded file whose bytes changed counts as new. Each test
 * writes real files into a TempTree so that content can be compared. The second test saves the
 * list, loads it back and checks that a damaged entry or a file of another format is refused.
 */
#include "results/IgnoreList.h"
#include "support/ListedRow.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Renders each row as "set:file", with " protected" added for a protected row, so a whole result
// compares as one string list; set 2, file a, protected gives "2:a protected".
QStringList pathsOf(const QList<ResultRow>& rows)
{
    QStringList paths;
    for (const ResultRow& row : rows)
        paths.append(u"%1:%2%3"_s.arg(row.set).arg(row.file, row.isProtected ? u" protected"_s : QString()));
    return paths;
}

} // namespace

class TestIgnoreList : public QObject
{
    Q_OBJECT

private slots:
    // A recorded pair stays out of the list; the pair with a new copy comes back with the
    // recorded files protected; a recorded file whose content changed counts as new.
    void recordedSetsStayOutUntilTheyChange()
    {
        TempTree tree;
        const ResultRow a = listedRow(tree.file(u"a"_s, "kept on purpose"), 1, 1);
        const ResultRow b = listedRow(tree.file(u"b"_s, "kept on purpose"), 1, 2);
        const ResultRow c = listedRow(tree.file(u"c"_s, "a real copy"), 2, 1);
        const ResultRow d = listedRow(tree.file(u"d"_s, "a real copy"), 2, 2);
        IgnoreList list;
        QVERIFY(list.addSet({a, b}));
        // c and d were set 2 on input but come out as "1:…", so the sets left after dropping are
        // renumbered from 1.
        QCOMPARE(pathsOf(list.apply({a, b, c, d}).rows), (QStringList{u"1:c"_s, u"1:d"_s}));

        ResultRow n = listedRow(tree.file(u"n"_s, "kept on purpose"), 1, 3);
        // n has the same bytes as a and b, so the three form one set again, numbered 2 after c and
        // d's set; only a and b, the recorded files, are protected, which rowsProtected counts as
        // 2.
        const IgnoreList::Applied mixed = list.apply({c, d, a, b, n});
        QCOMPARE(pathsOf(mixed.rows),
                 (QStringList{u"1:c"_s, u"1:d"_s, u"2:a protected"_s, u"2:b protected"_s, u"2:n"_s}));
        QCOMPARE(mixed.setsLeft, 0);
        QCOMPARE(mixed.rowsProtected, 2);

        // Rewriting a keeps its size, so only the content comparison can tell it apart: a returns
        // unprotected while b stays protected.
        tree.file(u"a"_s, "kept on PURPOSE"); // the same size, other bytes
        QCOMPARE(pathsOf(list.apply({a, b}).rows), (QStringList{u"1:a"_s, u"1:b protected"_s}));
        // The search's own hash decides where it read the file.
        ResultRow hashed = b;
        hashed.hashKnown = true;
        hashed.hash = ContentHash{1, 2};
        QVERIFY(!list.isRecorded(hashed));
    }

    void theListIsKeptInAFile()
    {
        TempTree tree;
        const QString file = tree.path(u"ignore-list.json"_s);
        // Loading a path where no file exists yet succeeds with an empty list rather than failing.
        const Result<IgnoreList> none = IgnoreList::load(file);
        QVERIFY(none && none->isEmpty());
        IgnoreList list;
        QVERIFY(list.addSet({listedRow(tree.file(u"a"_s, "x"), 1, 1), listedRow(tree.file(u"b"_s, "x"), 1, 2)}));
        QVERIFY(list.addSet({listedRow(tree.file(u"c"_s, "y"), 2, 1), listedRow(tree.file(u"d"_s, "y"), 2, 2)}));
        list.remove({tree.path(u"a"_s)});
        QVERIFY(list.save(file));
        const Result<IgnoreList> back = IgnoreList::load(file);
        QVERIFY2(back, qPrintable(back ? QString() : back.error()));
        // b, left alone in its record, went with a: a lone file is no duplicate of anything.
        QCOMPARE(back->entries().size(), 2);
        QCOMPARE(back->entries()[0].path, tree.path(u"c"_s));
        QCOMPARE(back->entries()[1].group, 2);
        // The stored hash reads back exactly as the in-memory entry holds it.
        QCOMPARE(back->entries()[0].hash, list.entries()[0].hash);

        // The entry has no group and a short hash, and the error names it as item 1, counting from
        // one.
        tree.file(u"ignore-list.json"_s, "{\"format\": \"gemelloscan-ignore-list\", \"version\": 1, \"entries\": "
                                         "[{\"path\": \"/a\", \"hash\": \"12\"}]}");
        const Result<IgnoreList> damaged = IgnoreList::load(file);
        QVERIFY(!damaged);
        QVERIFY2(damaged.error().contains(u"第 1 项不对"_s), qPrintable(damaged.error()));
        // A file whose format tag names another kind of document is refused as well.
        tree.file(u"ignore-list.json"_s, "{\"format\": \"gemelloscan-results\"}");
        QVERIFY(!IgnoreList::load(file));
    }
};

QTEST_GUILESS_MAIN(TestIgnoreList)
#include "TestIgnoreList.moc"
