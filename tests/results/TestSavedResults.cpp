#include "common/FileName.h"
#include "common/ZipPath.h"
#include "engine/Filters.h"
#include "results/RemovalProof.h"
#include "results/SavedResults.h"
#include "support/ListedRow.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSavedResults : public QObject
{
    Q_OBJECT

private slots:
    // Every fact of every row comes back exactly: marks, protection, members, raw names.
    void aListComesBackAsItWasSaved()
    {
        TempTree tree;
        ResultRow a = listedRow(tree.file(u"a/one.txt"_s, "same"), 1, 1);
        a.hash = ContentHash{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
        a.hashKnown = true;
        a.kept = true;
        ResultRow b = listedRow(tree.file(u"b/one.txt"_s, "same"), 1, 2);
        b.mark = true;
        b.isProtected = true;
        b.attributes = u"R"_s;
        ResultRow member = listedMember(tree.path(u"z.zip"_s), u"dir/one.txt"_s, "same", 1, 3);
        member.path = zipDisplayName(folderPart(member.fullPath)); // as the search shows it
        member.type = u"txt"_s;
        // A name in bytes that are no UTF-8, and characters JSON escapes.
        ResultRow raw = listedRow(tree.file(u"c/x"_s, "same"), 1, 4);
        raw.fullPath = nameFromBytes(QFile::encodeName(tree.path(u"c/"_s)) + "caf\xe9 \"q\"\t.txt");
        raw.path = tree.path(u"c/"_s);
        raw.file = raw.fullPath.mid(raw.path.size());
        raw.type = u"txt"_s;
        SavedResults saved;
        saved.rows = {a, b, member, raw};
        saved.criteria = QJsonObject{{u"md5"_s, true}};
        saved.saved = QDateTime(QDate(2026, 12, 14), QTime(20, 0, 0, 123));
        const QString file = tree.path(u"list.json"_s);
        QVERIFY(saveResults(file, saved));
        const Result<SavedResults> back = loadResults(file);
        QVERIFY2(back, qPrintable(back ? QString() : back.error()));
        QCOMPARE(back->rows, saved.rows);
        QCOMPARE(back->criteria, saved.criteria);
        QCOMPARE(back->saved, saved.saved);
    }

    // What is no saved list, or a list this program cannot read, is refused with its reason.
    void aForeignOrDamagedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("{\"format\": \"gemelloscan-results\", \"rows\": [") << u"文件已损坏"_s;
        QTest::newRow("another program's JSON")
            << QByteArray("{\"sets\": []}") << u"这不是 Gemelloscan 保存的结果列表"_s;
        QTest::newRow("a later version") << QByteArray(
                                                "{\"format\": \"gemelloscan-results\", \"version\": 9, \"rows\": []}")
                                         << u"结果列表的版本 9 比此程序新"_s;
        const QByteArray head = "{\"format\": \"gemelloscan-results\", \"version\": 1, \"roots\": [\"/a\"], "
                                "\"folders\": [[\"/a/\", \"1\", \"2\", 0]], \"columns\": [\"set\", \"member\", "
                                "\"folder\", \"file\", \"size\", \"disk_size\", \"mtime_ns\", \"ctime_ns\", "
                                "\"device\", \"inode\", \"links\", \"checksum\"], \"rows\": ";
        QTest::newRow("a row without its inode")
            << head + "[[1, 1, 0, \"b\", 5, 5, \"1\", \"1\", \"1\", null, 1, \"\"]]}" << u"第 1 行的 “inode” 不对"_s;
        QTest::newRow("a version that is no number")
            << QByteArray("{\"format\": \"gemelloscan-results\", \"version\": 1e300, \"rows\": []}")
            << u"结果列表的版本 1e+300 比此程序新"_s;
        QTest::newRow("a folder whose root the list lacks")
            << QByteArray("{\"format\": \"gemelloscan-results\", \"version\": 1, \"roots\": [\"/a\"], "
                          "\"folders\": [[\"/a/\", \"1\", \"2\", 1e300]], \"columns\": [], \"rows\": []}")
            << u"第 1 个文件夹不对"_s;
        QTest::newRow("a row in a folder the list lacks")
            << head + "[[1, 1, 4, \"b\", 5, 5, \"1\", \"1\", \"1\", \"2\", 1, \"\"]]}" << u"第 1 行的 “folder” 不对"_s;
        QTest::newRow("a row's name that leaves its folder")
            << head + "[[1, 1, 0, \"../b\", 5, 5, \"1\", \"1\", \"1\", \"2\", 1, \"\"]]}" << u"第 1 行的 “file” 不对"_s;
        QTest::newRow("cut short") << head + "[[1, 1, 0, \"b\", 5, 5, \"1\", \"1\", \"1\", \"2\", 1, \"\"], [1,"
                                   << u"文件已损坏"_s;
    }
    void aForeignOrDamagedFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<SavedResults> read = readSavedResults(bytes);
        QVERIFY(!read);
        QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
    }

    // Against the disk: a gone file's row leaves (and a set left alone with it), a changed one
    // stays and is named, the rest are as saved.
    void theDiskDecidesWhatStays()
    {
        TempTree tree;
        const QList<ResultRow> rows = {
            listedRow(tree.file(u"a"_s, "one"), 1, 1), listedRow(tree.file(u"b"_s, "one"), 1, 2),
            listedRow(tree.file(u"c"_s, "one"), 1, 3), listedRow(tree.file(u"d"_s, "two"), 2, 1),
            listedRow(tree.file(u"e"_s, "two"), 2, 2)};
        // A folder deleted and made again: its files are gone, whatever the new folder holds.
        const QList<ResultRow> again = {listedRow(tree.file(u"f/x"_s, "three"), 3, 1),
                                        listedRow(tree.file(u"f/y"_s, "three"), 3, 2),
                                        listedRow(tree.file(u"g/z"_s, "three"), 3, 3)};
        QVERIFY(QDir(tree.path(u"f"_s)).removeRecursively());
        tree.file(u"f/y"_s, "three");
        QVERIFY(QFile::remove(tree.path(u"a"_s)));
        QVERIFY(QFile::remove(tree.path(u"e"_s)));
        tree.file(u"c"_s, "one, changed");
        const DiskCheck check = checkAgainstDisk(rows + again);
        QCOMPARE(check.gone, 3);
        QCOMPARE(check.changed, (QList<int>{1, 2}));
        // The sets that stay are numbered from 1 again, in their order.
        ResultRow y = again[1];
        y.set = 2;
        ResultRow z = again[2];
        z.set = 2;
        QCOMPARE(check.rows, (QList<ResultRow>{rows[1], rows[2], y, z}));
    }

    // A changed row read again: the same bytes as its set's copy make it a row again, with its
    // new facts; other bytes, or a file gone, do not.
    void aChangedRowIsReadAgain()
    {
        TempTree tree;
        const ResultRow peer = listedRow(tree.file(u"a"_s, "one"), 1, 1);
        const ResultRow touched = listedRow(tree.file(u"b"_s, "one"), 1, 2);
        const ResultRow edited = listedRow(tree.file(u"c"_s, "one"), 1, 3);
        tree.setModified(u"b"_s, QDateTime::currentDateTime().addSecs(-3600)); // the same bytes
        tree.file(u"c"_s, "two");
        QCOMPARE(rowState(touched), FileState::Changed);
        const std::optional<ResultRow> fresh = readAgain(touched, peer);
        QVERIFY(fresh);
        QCOMPARE(rowState(*fresh), FileState::Unchanged);
        QVERIFY(!fresh->changed);
        QVERIFY(!readAgain(edited, peer));
        QVERIFY(QFile::remove(tree.path(u"b"_s)));
        QVERIFY(!readAgain(touched, peer));
    }
};

QTEST_GUILESS_MAIN(TestSavedResults)
#include "TestSavedResults.moc"
