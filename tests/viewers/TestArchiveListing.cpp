/*
 * Checks `listArchive` against real archives built by running the `zip`, `tar` and `gzip`
 * command-line tools in a temporary tree, and against inputs that are no archive. It also checks
 * the helpers `memberType` and `packingRatio`. The `run` helper and `TempTree` let every test
 * create its inputs on disk and then compare the listing's entries, sorted as folder plus name.
 */
#include "support/TempTree.h"
#include "viewers/ArchiveListing.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the tool in `folder` so the archive stores paths relative to it. It reports success only if
// the process finishes and exits with 0, which also covers a missing tool.
bool run(const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished() && process.exitCode() == 0;
}

// Joins each entry's folder prefix and name, then sorts, so the comparison does not depend on the
// order the archive lists its members.
QStringList names(const ArchiveListing& listing)
{
    QStringList out;
    for (const ArchiveEntry& entry : listing.entries)
        out.append(entry.folder + entry.name);
    out.sort();
    return out;
}

} // namespace

class TestArchiveListing : public QObject
{
    Q_OBJECT

private slots:
    void zipMembersCarryPackedSizesAndChecksums()
    {
        TempTree tree;
        tree.file(u"in/docs/a.TXT"_s, QByteArray(1000, 'a'));
        tree.file(u"in/b.bin"_s, "b");
        // Packs the contents of `in` with paths relative to it, so members come out as
        // `docs/a.TXT` and `b.bin`.
        QVERIFY(run(tree.path(u"in"_s), u"zip"_s, {u"-qr"_s, u"../x.zip"_s, u"."_s}));
        const ArchiveListing listing = listArchive(tree.path(u"x.zip"_s));
        QVERIFY(listing.recognised);
        // zip also stores the `docs/` folder itself, and the expected list has only the two files,
        // so folder records must be dropped.
        QCOMPARE(names(listing), QStringList({u"b.bin"_s, u"docs/a.TXT"_s})); // no folder entries
        for (const ArchiveEntry& entry : listing.entries) {
            if (entry.name != u"a.TXT"_s)
                continue;
            // The type is the extension in lower case: `a.TXT` gives `txt`.
            QCOMPARE(entry.type, u"txt"_s);
            QCOMPARE(entry.folder, u"docs/"_s);
            QCOMPARE(entry.size, 1000);
            // A thousand identical bytes compress well, so the packed size must be present and
            // below 100.
            QVERIFY(entry.packed && *entry.packed < 100);
            QCOMPARE(entry.crc, std::optional<uint32_t>(0x9A38DA03u));
            QVERIFY(entry.modified.isValid());
        }
    }

    void otherFormatsAreListedWithoutPackedSizes()
    {
        TempTree tree;
        tree.file(u"in/c.txt"_s, "c");
        tree.file(u"in/sub/d.txt"_s, "dd");
        QVERIFY(run(tree.path(u"in"_s), u"tar"_s, {u"-czf"_s, u"../x.tar.gz"_s, u"c.txt"_s, u"sub"_s}));
        const ArchiveListing tar = listArchive(tree.path(u"x.tar.gz"_s));
        QVERIFY(tar.recognised);
        QCOMPARE(names(tar), QStringList({u"c.txt"_s, u"sub/d.txt"_s}));
        // tar and gzip expose no per-member compressed size, so `packed` stays empty.
        QVERIFY(!tar.entries.first().packed);

        QVERIFY(run(tree.path(u"in"_s), u"gzip"_s, {u"-k"_s, u"c.txt"_s}));
        // A lone gzip file is listed as one member named after the file without `.gz`.
        const ArchiveListing single = listArchive(tree.path(u"in/c.txt.gz"_s));
        QVERIFY(single.recognised);
        QCOMPARE(names(single), QStringList{u"c.txt"_s});
    }

    void whatIsNoArchiveFallsThrough()
    {
        TempTree tree;
        QVERIFY(!listArchive(tree.file(u"setup.exe"_s, "MZ\x90\x00 just a program, no archive")).recognised);
        QVERIFY(!listArchive(tree.file(u"empty.zip"_s, "")).recognised);
        QVERIFY(!listArchive(tree.path(u"missing.zip"_s)).recognised);
        // A damaged archive never crashes: what can be read, or nothing.
        tree.file(u"in/e.txt"_s, QByteArray(5000, 'e'));
        QVERIFY(run(tree.path(u"in"_s), u"zip"_s, {u"-q"_s, u"../cut.zip"_s, u"e.txt"_s}));
        QFile cut(tree.path(u"cut.zip"_s));
        QVERIFY(cut.open(QIODevice::ReadWrite));
        // Cutting the zip in half removes its central directory while keeping part of the member
        // data.
        QVERIFY(cut.resize(cut.size() / 2));
        cut.close();
        const ArchiveListing damaged = listArchive(cut.fileName());
        // At most the one member may survive, and the call must return rather than fail.
        QVERIFY(damaged.entries.size() <= 1);
    }

    void typesAndRatios()
    {
        QCOMPARE(memberType(u"a.tar.GZ"_s), u"gz"_s);
        QCOMPARE(memberType(u"noext"_s), QString());
        // The last dot comes before a backslash, so no type is taken from a folder part.
        QCOMPARE(memberType(u"a.b\\c"_s), QString());
        // 1000 bytes packed to 250 saves 750, which is 75 percent. An unpacked size of 0 gives 0,
        // with no division by zero.
        QCOMPARE(packingRatio(1000, 250), 75);
        QCOMPARE(packingRatio(0, 0), 0);
    }
};

QTEST_GUILESS_MAIN(TestArchiveListing)
#include "TestArchiveListing.moc"
