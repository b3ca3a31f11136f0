/*
 * Runs the search engine over temporary trees holding ZIP archives, self-extracting programs and
 * damaged files, and checks which members are listed as copies and how their paths read. The
 * search helper builds criteria with archive scanning on and the checksum cache off, runs a
 * SearchEngine against a RecordingObserver, and copies counts, stats, rows and log lines into an
 * Outcome. fulls turns those rows into set:relative-path strings, so a whole listing is checked in
 * one QCOMPARE. Each test builds its own tree, so nothing carries from one test to the next but
 * the locale set once at start.
 */
#include "engine/SearchEngine.h"
#include "support/ArchiveMaker.h"
#include "support/RecordingObserver.h"
#include "support/TempTree.h"

#include <QLocale>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Everything a test inspects after one run, copied out so the engine and observer can go out of
// scope.
struct Outcome
{
    SearchCounts run;
    SearchStats stats;
    QList<ResultRow> rows;
    QStringList log;
};

// checkCrc turns content checksums on and sfx lets programs be opened as archives; with the cache
// off every run reads the files themselves, so the counts stay exact.
Outcome search(const TempTree& tree, bool checkCrc = true, bool sfx = false)
{
    SearchCriteria criteria;
    criteria.folders = {{tree.root(), false}};
    criteria.zipArchives = true;
    criteria.selfExtracting = sfx;
    criteria.hashing.crc = checkCrc;
    criteria.hashing.useCache = false;
    criteria.hashing.threads = 2;
    RecordingObserver observer;
    // Never set, so each run goes to its end.
    std::atomic<bool> abort{false};
    SearchEngine engine(criteria, observer, abort);
    Outcome outcome;
    outcome.run = engine.run();
    outcome.stats = engine.stats();
    outcome.rows = observer.rows;
    outcome.log = observer.logLines;
    return outcome;
}

QStringList fulls(const Outcome& outcome, const QString& root)
{
    QStringList out;
    for (const ResultRow& row : outcome.rows)
        out.append(u"%1:%2"_s.arg(row.set).arg(row.fullPath.mid(root.size() + 1)));
    return out;
}

} // namespace

class TestArchives : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale for all tests, so formatted values in rows and log lines do not
    // depend on the machine running them.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void sameMemberInTwoArchives()
    {
        TempTree tree;
        QVERIFY(makeZip(tree.path(u"A.zip"_s), {{"readme.txt", "read me first"}}));
        QVERIFY(makeZip(tree.path(u"B.zip"_s), {{"readme.txt", "read me first"}}));
        const Outcome outcome = search(tree);
        QCOMPARE(fulls(outcome, tree.root()), (QStringList{u"1:A.zip/readme.txt"_s, u"1:B.zip/readme.txt"_s}));
        // For a member at the archive's root the path column is the archive and the arrow with
        // nothing after it; the member's name goes in file.
        QCOMPARE(outcome.rows[0].path, tree.path(u"A.zip"_s) + u" --> "_s);
        QCOMPARE(outcome.rows[1].path, tree.path(u"B.zip"_s) + u" --> "_s);
        QCOMPARE(outcome.rows[0].file, u"readme.txt"_s);
        QVERIFY(outcome.rows[0].isArchiveMember && outcome.rows[1].isArchiveMember);
        QCOMPARE(outcome.run.fileCount, 2);  // the archives themselves are not compared
        QCOMPARE(outcome.stats.crcCount, 0); // members are compared by their stored CRC
    }

    void aDiskFileAndAMember()
    {
        TempTree tree;
        tree.file(u"x/img.jpg"_s, "jpeg bytes");
        tree.setModified(u"x/img.jpg"_s, QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
        tree.folder(u"y"_s);
        QVERIFY(makeZip(tree.path(u"y/pics.zip"_s), {{"img.jpg", "jpeg bytes"}}));
        const Outcome outcome = search(tree);
        QCOMPARE(fulls(outcome, tree.root()), (QStringList{u"1:x/img.jpg"_s, u"1:y/pics.zip/img.jpg"_s}));
        // Only the disk file is read for a CRC; the member's comes from its archive entry, and the
        // two values match.
        QCOMPARE(outcome.stats.crcCount, 1);
        QCOMPARE(outcome.rows[0].checksum, outcome.rows[1].checksum);
    }

    void memberFoldersAndDisplay()
    {
        TempTree tree;
        QVERIFY(makeZip(tree.path(u"z.zip"_s),
                        {{"docs/", {}}, {"docs/a.txt", "alpha"}, {"b.txt", "alpha"}, {"empty1", {}}, {"empty2", {}}}));
        const Outcome outcome = search(tree);
        QCOMPARE(fulls(outcome, tree.root()), (QStringList{u"1:z.zip/docs/a.txt"_s, u"1:z.zip/b.txt"_s}));
        // A member in a subfolder shows its folder after the arrow, with a trailing separator.
        QCOMPARE(outcome.rows[0].path, tree.path(u"z.zip"_s) + u" --> /docs/"_s);
        QCOMPARE(outcome.rows[0].type, u"txt"_s);
    }

    void encryptedMembersWithoutStoredCrc()
    {
        TempTree tree;
        ArchiveMember secret{"s.txt", "the same secret text"};
        secret.encrypted = true;
        // Both archives get the same encrypted member, flagged to store no CRC.
        secret.zeroCrc = true;
        QVERIFY(makeZip(tree.path(u"e.zip"_s), {secret}));
        QVERIFY(makeZip(tree.path(u"f.zip"_s), {secret}));
        const Outcome withCrc = search(tree, true);
        // The same tree searched twice, once comparing checksums and once without them.
        const Outcome withoutCrc = search(tree, false);
        // AES members store no CRC: they cannot be compared by content, only by key.
        QVERIFY(withCrc.rows.isEmpty());
        QCOMPARE(withoutCrc.rows.size(), 2);
        // The checksum column shows the same placeholder that formatCrc gives for 0.
        QCOMPARE(withoutCrc.rows[0].checksum, u"(无)"_s);
    }

    void damagedArchives()
    {
        TempTree tree;
        // Starts with the local-header signature but holds no archive, so opening it must fail and
        // be logged.
        tree.file(u"broken.zip"_s, "PK\x03\x04 this is no archive at all, just text");
        QByteArray fake(20000, 'x');
        // Plants the end-of-central-directory signature at offset 19000 of filler bytes; the
        // expected log and listing show that such a program is neither reported as a damaged ZIP
        // nor opened as one.
        fake.replace(19000, 4, "PK\x05\x06");
        tree.file(u"setup.exe"_s, fake);
        tree.file(u"setup2.exe"_s, fake);
        tree.file(u"cabinet.cab"_s, "MSCF same");
        tree.file(u"copy.cab"_s, "MSCF same");
        const Outcome outcome = search(tree, true, true);
        const QStringList zipErrors = outcome.log.filter(u"ZIP 错误"_s);
        // Exactly one ZIP error, for the broken .zip, even though self-extracting programs are
        // enabled for this run.
        QCOMPARE(zipErrors.size(), 1);
        QVERIFY(zipErrors[0].contains(tree.path(u"broken.zip"_s)));
        // The setup programs and the cabinets are compared as ordinary files.
        QCOMPARE(fulls(outcome, tree.root()),
                 (QStringList{u"1:cabinet.cab"_s, u"1:copy.cab"_s, u"2:setup.exe"_s, u"2:setup2.exe"_s}));
    }

    void selfExtractingPrograms_data()
    {
        QTest::addColumn<bool>("adjusted");
        QTest::newRow("offsets adjusted by the builder") << true;
        QTest::newRow("a plain concatenation") << false;
    }
    void selfExtractingPrograms()
    {
        QFETCH(bool, adjusted);
        TempTree tree;
        QVERIFY(makeZip(tree.path(u"payload.tmp"_s), {{"tool/readme.txt", QByteArray(12000, 'r')}}));
        // A 16 KiB stub of filler starting with MZ, the executable signature, placed in front of
        // the archive.
        QByteArray stub(16384, '\x90');
        stub.replace(0, 2, "MZ");
        // adjusted picks whether the builder rewrites the archive's offsets for the stub in front;
        // both layouts must be read.
        QVERIFY(makeSfx(tree.path(u"install.exe"_s), stub, tree.path(u"payload.tmp"_s), adjusted));
        // The payload is deleted so that only the program and the disk file hold the 12000 bytes.
        QFile::remove(tree.path(u"payload.tmp"_s));
        tree.file(u"readme.txt"_s, QByteArray(12000, 'r'));
        tree.setModified(u"readme.txt"_s, QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
        const Outcome outcome = search(tree, true, true);
        // The member inside the program and the disk file with the same 12000 bytes form one set.
        QCOMPARE(fulls(outcome, tree.root()), (QStringList{u"1:install.exe/tool/readme.txt"_s, u"1:readme.txt"_s}));
        QCOMPARE(outcome.rows[0].path, tree.path(u"install.exe"_s) + u" --> /tool/"_s);
    }

    void legacyAndUnusualNames()
    {
        TempTree tree;
        // The name is stored as GBK bytes with the legacy flag; the expected listing shows it as
        // the same Unicode text.
        QStringEncoder gbk("GBK");
        ArchiveMember legacy{gbk.encode(u"报告.txt"_s), "report"};
        legacy.legacy = true;
        // The second member's name climbs with ../; it stays text under the archive and is not
        // resolved against the disk.
        QVERIFY(makeZip(tree.path(u"old.zip"_s), {legacy, {"../../escape.txt", "report"}}));
        const Outcome outcome = search(tree);
        QCOMPARE(fulls(outcome, tree.root()), (QStringList{u"1:old.zip/报告.txt"_s, u"1:old.zip/../../escape.txt"_s}));
        // The stored name stays text inside the archive's path: its display never leaves it.
        QCOMPARE(outcome.rows[1].path, tree.path(u"old.zip"_s) + u" --> /../../"_s);
    }
};

QTEST_GUILESS_MAIN(TestArchives)
#include "TestArchives.moc"
