/*
 * Tests the empty-item finder on a small tree. The helper runs a finder to the end and turns each
 * row into a path relative to the root, with a trailing slash for folders, so results compare as
 * string lists in the order found. The data rows switch files, folders, hidden items and an
 * excluded folder on and off. A second test checks the path, type, set, inode and modification
 * time that a row carries.
 */
#include "support/TempTree.h"
#include "tools/EmptyFinder.h"

#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QStringList found(const EmptySearch& search, const QString& root, EmptyCounts* counts = nullptr)
{
    // abort stays false, so the run is never cut short.
    std::atomic<bool> abort{false};
    EmptyFinder finder(search, abort);
    QStringList rows;
    const EmptyCounts run = finder.run([&](const ResultRow& row) {
        // root.size() + 1 drops the root and its slash. Rows typed "[folder]" get a trailing
        // slash.
        rows.append(row.fullPath.mid(root.size() + 1) + (row.type == u"[folder]"_s ? u"/"_s : QString()));
    });
    if (counts)
        *counts = run;
    return rows;
}

} // namespace

class TestEmptyFinder : public QObject
{
    Q_OBJECT

private slots:
    void emptyItemsAreFoundByTheRules_data()
    {
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QStringList>("rows");
        // a is not listed because it holds b, f is not because it holds one.txt, and x is not
        // because it holds deep.
        const QStringList all = {u"a/b/"_s, u"e/"_s, u"f/zero.txt"_s, u"x/deep/zero"_s};
        QTest::newRow("both") << true << true << false << false << all;
        QTest::newRow("files only: folders still entered")
            << true << false << false << false << QStringList{u"f/zero.txt"_s, u"x/deep/zero"_s};
        QTest::newRow("folders only") << false << true << false << false << QStringList{u"a/b/"_s, u"e/"_s};
        // The hidden .h/ comes ahead of a/b/.
        QTest::newRow("hidden items too") << true << true << true << false << (QStringList{u".h/"_s} + all);
        // With x skipped, x/deep/zero is never reached.
        QTest::newRow("an excluded folder is not entered")
            << true << true << false << true << QStringList{u"a/b/"_s, u"e/"_s, u"f/zero.txt"_s};
    }
    void emptyItemsAreFoundByTheRules()
    {
        QFETCH(bool, files);
        QFETCH(bool, folders);
        QFETCH(bool, hidden);
        QFETCH(bool, skip);
        QFETCH(QStringList, rows);
        TempTree tree;
        tree.folder(u"a/b"_s); // a holds an empty folder: only b is empty
        tree.folder(u"e"_s);
        tree.file(u"f/zero.txt"_s);
        tree.file(u"f/one.txt"_s, "1");
        tree.file(u"x/deep/zero"_s);
        tree.folder(u".h"_s);
        tree.link(u"l"_s, tree.path(u"e"_s)); // never followed, never listed
        EmptySearch search;
        search.start = tree.root();
        search.files = files;
        search.folders = folders;
        // One flag sets both hidden options.
        search.hiddenFiles = search.hiddenFolders = hidden;
        if (skip)
            search.skipFolders = {tree.path(u"x"_s)};
        EmptyCounts counts;
        QCOMPARE(found(search, tree.root(), &counts), rows);
        // found counts exactly the rows reported.
        QCOMPARE(counts.found, rows.size());
    }

    void rowsCarryWhatTheDeleteChecks()
    {
        TempTree tree;
        const QString zero = tree.file(u"z.LOG"_s);
        EmptySearch search;
        // A trailing slash on the start folder still gives paths with a single slash.
        search.start = tree.root() + u"/"_s;
        std::atomic<bool> abort{false};
        EmptyFinder finder(search, abort);
        QList<ResultRow> rows;
        finder.run([&](const ResultRow& row) { rows.append(row); });
        QCOMPARE(rows.size(), 1);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(zero).constData(), &st), 0);
        QCOMPARE(rows[0].fullPath, zero);
        // The type is the extension in lower case, "log" for z.LOG.
        QCOMPARE(rows[0].type, u"log"_s);
        QCOMPARE(rows[0].set, 1);
        QCOMPARE(rows[0].inode, uint64_t(st.st_ino));
        // Seconds times 10^9 plus nanoseconds, e.g. 2 s and 5 ns give 2000000005.
        QCOMPARE(rows[0].mtimeNs, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    }
};

QTEST_GUILESS_MAIN(TestEmptyFinder)
#include "TestEmptyFinder.moc"
