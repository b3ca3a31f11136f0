/*
 * Checks how rows leave the results list: removing marked rows, rows naming a deleted file or
 * archive, and rows under a deleted folder, each with and without keep-at-least-one, which also
 * drops a row left alone in its set. The helpers build ResultRow lists from short text specs and
 * read the model back as names or as set-and-name pairs. setsFoundAsListed compares the model's
 * set and row-id lookups against a full scan. The second test runs it after every sort, filter,
 * renumbering, removal and clear, so a step that moved rows without keeping those lookups in step
 * shows up.
 */
#include "log/Log.h"
#include "results/ListMaintenance.h"
#include "results/ResultsModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "set:path", or "set:archive|member" for an archive member; "*" in front marks the row.
QList<ResultRow> rowsOf(const QStringList& specs)
{
    QList<ResultRow> rows;
    // memberNumber counts across all specs, not within a set, so the sixteen rows of the second
    // test get 1 to 16.
    int memberNumber = 0;
    // Each spec is a copy, so the leading star can be cut off without touching the caller's list.
    for (QString spec : specs) {
        ResultRow r;
        r.mark = spec.startsWith(u'*');
        // Only one leading star is dropped; the rest of the spec stays as written.
        spec.remove(0, r.mark ? 1 : 0);
        r.set = spec.section(u':', 0, 0).toInt();
        r.memberNumber = ++memberNumber;
        const QString where = spec.section(u':', 1);
        // A spec "2:/c/x/old.zip|m/b" gives archive "/c/x/old.zip", fullPath "/c/x/old.zip/m/b",
        // path "/c/x/old.zip/m/" and file "b".
        if (where.contains(u'|')) {
            r.isArchiveMember = true;
            r.archive = where.section(u'|', 0, 0);
            r.fullPath = r.archive + u'/' + where.section(u'|', 1);
        } else {
            r.fullPath = where;
        }
        r.path = r.fullPath.left(r.fullPath.lastIndexOf(u'/') + 1);
        r.file = r.fullPath.mid(r.fullPath.lastIndexOf(u'/') + 1);
        // Every row gets the same checksum, so nothing but the set number in the spec tells the
        // sets apart.
        r.checksum = u"00000001"_s;
        rows.append(r);
    }
    return rows;
}

QStringList listed(const ResultsModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.fullName(r));
    return out;
}

// "set:path" of every row, in list order.
QStringList listedWithSets(const ResultsModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(QString::number(model.setOf(r)) + u':' + model.fullName(r));
    return out;
}

// Whether each set number finds exactly the rows that carry it, in list order, and each row's
// id leads back to it.
bool setsFoundAsListed(const ResultsModel& model)
{
    // bySet collects each set's row indexes in ascending order, which is the list order rowsOfSet
    // must give back.
    QMap<int, QList<int>> bySet;
    for (int r = 0; r < model.rowCount(); ++r) {
        bySet[model.setOf(r)].append(r);
        if (model.rowOf(model.idOf(r)) != r)
            return false;
    }
    for (auto it = bySet.cbegin(); it != bySet.cend(); ++it) {
        // The second argument is passed as 1 and the answer compared with just the first listed
        // row of that set.
        if (model.rowsOfSet(it.key()) != it.value() || model.rowsOfSet(it.key(), 1) != it.value().mid(0, 1))
            return false;
    }
    // One past the highest set must find nothing; on an empty model that is set 1.
    return model.rowsOfSet(bySet.isEmpty() ? 1 : bySet.lastKey() + 1).isEmpty();
}

} // namespace

class TestListMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void rowsLeaveTheListWithKeepAtLeastOne_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("keepOne");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("renumber");
        // all lists the seven rows in the order rowsOf builds them below; all.mid(0, 5) is sets 1
        // and 2.
        const QStringList all = {u"/c/x/a"_s,           u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/b"_s,
                                 u"/c/x/old.zip/m/b"_s, u"/d/c"_s,    u"/e/c"_s};
        QTest::newRow("all three marked rows of a set leave, their files stay")
            << u"marked"_s << QString() << true << QStringList{u"/d/b"_s, u"/c/x/old.zip/m/b"_s, u"/d/c"_s, u"/e/c"_s}
            << true;
        // Removing /d/c leaves /e/c alone in set 3, so keep-at-least-one drops it too.
        QTest::newRow("a deleted file takes the last row of its set with it")
            << u"listed"_s << u"/d/c"_s << true << all.mid(0, 5) << true;
        QTest::newRow("without keep-at-least-one a set of one stays")
            << u"listed"_s << u"/d/c"_s << false
            << QStringList{u"/c/x/a"_s, u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/b"_s, u"/c/x/old.zip/m/b"_s, u"/e/c"_s}
            << true;
        // /c/x takes /c/x/a, /c/x/sub/b and the member /c/x/old.zip/m/b but not /c/xy/a. The
        // survivors /c/xy/a of set 1 and /d/b of set 2 are then alone and leave as well, so only
        // set 3 remains.
        QTest::newRow("a deleted folder takes its subfolders and archives, not its namesake")
            << u"folder"_s << u"/c/x"_s << true << QStringList{u"/d/c"_s, u"/e/c"_s} << true;
        // Only the member row lies inside the archive's path; /d/b, then alone in set 2, follows
        // it.
        QTest::newRow("a deleted archive takes its members, and the copy left alone")
            << u"listed"_s << u"/c/x/old.zip"_s << true
            << QStringList{u"/c/x/a"_s, u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/c"_s, u"/e/c"_s} << true;
        // renumber is expected true in every case where a row left and false only here, where none
        // did.
        QTest::newRow("a folder holding nothing listed changes nothing")
            << u"folder"_s << u"/f"_s << true << all << false;
    }
    void rowsLeaveTheListWithKeepAtLeastOne()
    {
        QFETCH(QString, command);
        QFETCH(QString, path);
        QFETCH(bool, keepOne);
        QFETCH(QStringList, left);
        QFETCH(bool, renumber);
        ResultsModel model;
        // Set 1: three marked rows; set 2: a disk file and an archive member; set 3: two files.
        const QList<ResultRow> rows = rowsOf({u"*1:/c/x/a"_s, u"*1:/c/xy/a"_s, u"*1:/c/x/sub/b"_s, u"2:/d/b"_s,
                                              u"2:/c/x/old.zip|m/b"_s, u"3:/d/c"_s, u"3:/e/c"_s});
        model.appendRows(rows);
        bool gap = false;
        bool removed = false;
        if (command == u"marked"_s)
            removed = ListMaintenance::removeMarked(model, keepOne, gap);
        else if (command == u"listed"_s)
            removed = ListMaintenance::removeListed(model, path, keepOne, gap);
        else
            removed = ListMaintenance::removeListedInFolder(model, path, keepOne, gap);
        QCOMPARE(listed(model), left);
        // removed must be true exactly when the list shrank.
        QCOMPARE(removed, left.size() != rows.size());
        QCOMPARE(gap, renumber);
        // The marked count left must equal the number of remaining rows that were marked in the
        // specs; here only set 1 carries marks.
        QCOMPARE(model.markedCount(), int(std::count_if(left.begin(), left.end(), [&](const QString& p) {
                     return std::any_of(rows.begin(), rows.end(),
                                        [&](const ResultRow& r) { return r.fullPath == p && r.mark; });
                 })));
    }

    void theOrphanRuleAfterABatchRemove_data()
    {
        QTest::addColumn<bool>("keepOne");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("keptOne");
        QTest::newRow("rows left alone in their sets leave too, the sets close up in order")
            << true << QStringList{u"2:/3/a"_s, u"3:/6/a"_s, u"1:/2/b"_s, u"2:/3/b"_s, u"3:/6/b"_s, u"1:/2/c"_s}
            << QStringList{u"/5/b"_s, u"/1/c"_s};
        QTest::newRow("without keep-at-least-one the rows left alone stay, renumbered")
            << false << QStringList{u"3:/3/a"_s, u"5:/6/a"_s, u"2:/2/b"_s, u"3:/3/b"_s,
                                    u"4:/5/b"_s, u"5:/6/b"_s, u"1:/1/c"_s, u"2:/2/c"_s}
            << QStringList();
    }
    // Marked rows of many sets leave in one step: keep-at-least-one is applied once to every
    // set that lost a row, and the sets are found by their numbers through sorts, the filter,
    // renumbering and later removals.
    void theOrphanRuleAfterABatchRemove()
    {
        QFETCH(bool, keepOne);
        QFETCH(QStringList, left);
        QFETCH(QStringList, keptOne);
        QTemporaryDir dir;
        const QString log = dir.filePath(u"g.log"_s);
        // Routes the debug log into g.log in the temporary folder, which is read back after the
        // removal.
        Log::setGate({true, false, false, true, log});
        ResultsModel model;
        // Set 1 keeps one unmarked row, set 2 two, set 3 and 6 all, set 4 none, set 5 one.
        model.appendRows(rowsOf({u"*1:/1/a"_s, u"*1:/1/b"_s, u"1:/1/c"_s, u"*2:/2/a"_s, u"2:/2/b"_s, u"2:/2/c"_s,
                                 u"3:/3/a"_s, u"3:/3/b"_s, u"*4:/4/a"_s, u"*4:/4/b"_s, u"*5:/5/a"_s, u"5:/5/b"_s,
                                 u"*5:/5/c"_s, u"*5:/5/d"_s, u"6:/6/a"_s, u"6:/6/b"_s}));
        model.sortByColumn(ResultColumn::File); // each set's rows apart, all the "a" files first
        QVERIFY(setsFoundAsListed(model));

        bool gap = false;
        // Marked rows go: /1/a, /1/b, /2/a, both rows of set 4, and /5/a, /5/c, /5/d. With
        // keep-at-least-one, /5/b and /1/c are then alone and leave too, so sets 1, 4 and 5
        // vanish.
        QVERIFY(ListMaintenance::removeMarked(model, keepOne, gap));
        QVERIFY(gap);
        QCOMPARE(model.markedCount(), 0);
        QVERIFY(setsFoundAsListed(model));
        // 6 is the highest set number listed before the removal. With keep-at-least-one, sets 2, 3
        // and 6 become 1, 2 and 3; without it, sets 1, 2, 3, 5 and 6 become 1 to 5. This gives the
        // two expected lists.
        model.renumberSets(6);
        QCOMPARE(listedWithSets(model), left);
        QVERIFY(setsFoundAsListed(model));
        // The debug log names each row kept-at-least-one off the list, in list order.
        QStringList logged;
        if (QFile file(log); file.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
                logged.append(line.mid(line.indexOf(u"Keeping one"_s)));
        }
        QStringList expected;
        for (const QString& path : keptOne)
            expected.append(Log::fileLineBody(u"Keeping one"_s, path));
        QCOMPARE(logged, expected);
        // The gate goes back to a default-constructed one before the model is used further.
        Log::setGate({});

        model.sortByColumn(ResultColumn::Set);
        QVERIFY(setsFoundAsListed(model));
        // The filter keeps whole sets. /3/a and /3/b form one set in both cases: set 2 with
        // keep-at-least-one and set 3 without.
        model.setFilter(u"/3/"_s);
        QCOMPARE(listed(model), (QStringList{u"/3/a"_s, u"/3/b"_s}));
        QVERIFY(setsFoundAsListed(model));
        model.setFilter(QString());
        QVERIFY(setsFoundAsListed(model));

        // Set 2 now names the old set 3 (or still the old set 2): one row leaves, the other too.
        const QList<int> second = model.rowsOfSet(2);
        QCOMPARE(second.size(), 2);
        // Passing true applies keep-at-least-one, so the second row, now alone, leaves with the
        // first: rows is 2 and set 2 is empty.
        const ResultsModel::Removal removal = model.removeIds({model.idOf(second.first())}, true);
        QCOMPARE(removal.rows, 2);
        QVERIFY(removal.gap);
        QVERIFY(model.rowsOfSet(2).isEmpty());
        QVERIFY(setsFoundAsListed(model));

        // After clear, set 2 must find nothing, and rows appended afterwards must be found again
        // from row 0.
        model.clear();
        QVERIFY(model.rowsOfSet(2).isEmpty());
        model.appendRows(rowsOf({u"2:/x/a"_s, u"2:/y/a"_s}));
        QCOMPARE(model.rowsOfSet(2), (QList<int>{0, 1}));
        QVERIFY(setsFoundAsListed(model));
    }
};

QTEST_GUILESS_MAIN(TestListMaintenance)
#include "TestListMaintenance.moc"
