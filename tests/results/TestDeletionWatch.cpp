/*
 * Checks that DeletionWatch drops result rows whose files other programs delete or rename away. A
 * set reduced to one row leaves the list too. While paused, the watch holds removals until it
 * resumes, and a change that deletes nothing listed removes nothing. diskRow and memberRow build
 * rows from paths, and listed reports the rows left, relative to the temporary root.
 */
#include "results/DeletionWatch.h"
#include "results/ResultsModel.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Splits at the last slash into folder, with its trailing slash, and name: a/x gives a/ and x.
ResultRow diskRow(const QString& path, int set)
{
    ResultRow r;
    r.set = set;
    r.fullPath = path;
    r.path = path.left(path.lastIndexOf(u'/') + 1);
    r.file = path.mid(path.lastIndexOf(u'/') + 1);
    r.checksum = u"00000001"_s;
    return r;
}

// The member's full path is the archive path, a slash, then the member name, as if the archive
// were a folder.
ResultRow memberRow(const QString& archive, const QString& member, int set)
{
    ResultRow r = diskRow(archive + u'/' + member, set);
    r.isArchiveMember = true;
    r.archive = archive;
    return r;
}

QStringList listed(const ResultsModel& model, const QString& root)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(QDir(root).relativeFilePath(model.fullName(r)));
    return out;
}

} // namespace

class TestDeletionWatch : public QObject
{
    Q_OBJECT

private slots:
    void deletionsByOtherProgramsLeaveTheList()
    {
        TempTree tree;
        ResultsModel model;
        const QString archive = tree.file(u"z/old.zip"_s, "not read here");
        model.appendRows({diskRow(tree.file(u"a/x"_s), 1), diskRow(tree.file(u"b/x"_s), 1),
                          diskRow(tree.file(u"b/y"_s), 2), diskRow(tree.file(u"c/y"_s), 2),
                          diskRow(tree.file(u"c/sub/y"_s), 2), diskRow(tree.file(u"d/w"_s), 3),
                          memberRow(archive, u"m/w"_s, 3), diskRow(tree.file(u"e/w"_s), 3)});
        DeletionWatch watch(model, [] { return true; });
        QSignalSpy removed(&watch, &DeletionWatch::rowsRemoved);
        watch.watchList();

        QFile::remove(tree.path(u"a/x"_s)); // b/x is left alone: it leaves the list too
        // QTRY_COMPARE polls until the watch's removals arrive or it times out.
        QTRY_COMPARE(listed(model, tree.root()),
                     QStringList({u"b/y"_s, u"c/y"_s, u"c/sub/y"_s, u"d/w"_s, u"z/old.zip/m/w"_s, u"e/w"_s}));

        // Removing folder c takes c/y and c/sub/y, which leaves b/y alone in set 2, so it goes as
        // well.
        QDir(tree.path(u"c"_s)).removeRecursively();
        QTRY_COMPARE(listed(model, tree.root()), QStringList({u"d/w"_s, u"z/old.zip/m/w"_s, u"e/w"_s}));

        // A file renamed away counts as deleted; paused, the watch waits for the batch to end.
        watch.setPaused(true);
        // Renaming the archive counts as deleting its member row, but the removal is held until
        // the watch resumes.
        QFile::rename(archive, tree.path(u"z/new.zip"_s));
        QTest::qWait(200);
        QCOMPARE(model.rowCount(), 3);
        watch.setPaused(false);
        // On resume the held removal is applied at once, with no waiting.
        QCOMPARE(listed(model, tree.root()), QStringList({u"d/w"_s, u"e/w"_s}));
        QVERIFY(removed.count() >= 3);

        // A change that deletes nothing listed removes nothing.
        tree.file(u"d/new file"_s);
        // Gives the watch time to react to the new file; both remaining rows must still be there.
        QTest::qWait(200);
        QCOMPARE(model.rowCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDeletionWatch)
#include "TestDeletionWatch.moc"
