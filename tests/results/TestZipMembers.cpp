#include "engine/ZipAccess.h"
#include "results/ZipMembers.h"
#include "support/ArchiveMaker.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray stub = QByteArray("MZ\x90\x00 a program that unpacks what follows ", 40).repeated(50);

// The members of an archive with their data, as another reader sees them.
QMap<QString, QByteArray> contentsOf(const QString& path)
{
    QMap<QString, QByteArray> out;
    QString error;
    ZipArchive archive(openArchive(path, error));
    if (!archive.zip)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive.zip, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* file = zip_fopen_index(archive.zip, zip_uint64_t(i), 0);
        if (file) {
            zip_fread(file, data.data(), st.size);
            zip_fclose(file);
        }
        out.insert(memberName(archive.zip, zip_uint64_t(i)), data);
    }
    return out;
}

int unzipTest(const QString& path)
{
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-tqq"_s, path});
    unzip.waitForFinished();
    return unzip.exitCode();
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestZipMembers : public QObject
{
    Q_OBJECT

private slots:
    void aMemberIsDeletedByItsExactName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a plain archive") << u"zip"_s;
        QTest::newRow("a self-extracting program with offsets adjusted") << u"adjusted"_s;
        QTest::newRow("a program and an archive simply joined") << u"joined"_s;
    }
    void aMemberIsDeletedByItsExactName()
    {
        QFETCH(QString, kind);
        TempTree tree;
        const QString zip = tree.path(u"plain.zip"_s);
        const QByteArray keep = QByteArray("kept data ").repeated(500);
        QVERIFY(makeZip(zip, {{"docs/a*.txt", "pattern-like name"}, {"docs/ab.txt", keep}, {"docs/ac.txt", "third"}}));
        QString path = zip;
        if (kind != u"zip"_s) {
            path = tree.path(u"setup.exe"_s);
            QVERIFY(makeSfx(path, stub, zip, kind == u"adjusted"_s));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup));
        }
        const QFileDevice::Permissions mode = QFile::permissions(path);

        const Result<int> left = deleteMember({path, u"docs/a*.txt"_s}, nullptr, true);
        QVERIFY2(left.ok(), qPrintable(left.error()));
        QCOMPARE(*left, 2);
        const QMap<QString, QByteArray> contents = contentsOf(path);
        QCOMPARE(contents.keys(), QStringList({u"docs/ab.txt"_s, u"docs/ac.txt"_s})); // never as a pattern
        QCOMPARE(contents.value(u"docs/ab.txt"_s), keep);
        QCOMPARE(QFile::permissions(path), mode);
        if (kind != u"zip"_s)
            QCOMPARE(tree.read(QFileInfo(path).fileName()).left(stub.size()), stub);
        // Another reader accepts the result (it warns about a program joined without adjusting).
        if (kind != u"joined"_s)
            QCOMPARE(unzipTest(path), 0);
        QCOMPARE(folderEntries(tree.root()).size(), kind == u"zip"_s ? 1 : 2); // no temporary file left

        QVERIFY(!deleteMember({path, u"docs/missing.txt"_s}, nullptr, true).ok());
        QCOMPARE(contentsOf(path).size(), 2);
    }

    void aZip64ArchiveIsRewrittenToo()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "first");
        tree.file(u"b.txt"_s, "second");
        const QString path = tree.path(u"big.zip"_s);
        QProcess zip;
        zip.setWorkingDirectory(tree.root());
        zip.start(u"zip"_s, {u"-q"_s, u"-fz"_s, path, u"a.txt"_s, u"b.txt"_s}); // zip64 records, forced
        if (!zip.waitForFinished() || zip.exitCode() != 0)
            QSKIP("the zip program is not installed");
        QVERIFY(tree.read(u"big.zip"_s).contains(QByteArray("PK\x06\x06", 4)));
        const Result<int> left = deleteMember({path, u"a.txt"_s}, nullptr, true);
        QVERIFY2(left.ok(), qPrintable(left.error()));
        QCOMPARE(*left, 1);
        QCOMPARE(contentsOf(path).value(u"b.txt"_s), QByteArray("second"));
        QCOMPARE(unzipTest(path), 0);
    }

    void theLastMemberTakesTheArchiveWithItOnlyWhenAsked()
    {
        TempTree tree;
        const QString zip = tree.path(u"one.zip"_s);
        QVERIFY(makeZip(zip, {{"only.txt", "x"}}));
        const QString sfx = tree.path(u"one.exe"_s);
        QVERIFY(makeSfx(sfx, stub, zip, true));
        const QString kept = tree.path(u"kept.zip"_s);
        QFile::copy(zip, kept);

        QCOMPARE(*deleteMember({zip, u"only.txt"_s}, nullptr, true), 0);
        QVERIFY(!QFile::exists(zip));
        // Kept empty: a valid archive with no member, the program part still in front.
        QCOMPARE(*deleteMember({kept, u"only.txt"_s}, nullptr, false), 0);
        QVERIFY(QFile::exists(kept));
        QCOMPARE(contentsOf(kept).size(), 0);
        QCOMPARE(*deleteMember({sfx, u"only.txt"_s}, nullptr, false), 0);
        QCOMPARE(tree.read(u"one.exe"_s).left(stub.size()), stub);
        QString error;
        ZipArchive emptied(openArchive(sfx, error));
        QVERIFY2(emptied.zip, qPrintable(error));
        QCOMPARE(zip_get_num_entries(emptied.zip, 0), 0);
    }

    void aFailedRewriteLeavesTheArchiveAsItWas()
    {
        TempTree tree;
        const QString mount = tree.smallDisk(u"small"_s, u"256k"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        // Random data does not compress: the archive takes most of the space, its copy cannot fit.
        QByteArray noise(150 * 1024, '\0');
        quint32 seed = 12345;
        for (char& c : noise) {
            seed = seed * 1103515245 + 12345;
            c = char(seed >> 24);
        }
        const QString path = mount + u"/big.zip"_s;
        QVERIFY(makeZip(path, {{"a.bin", noise}, {"b.bin", "small"}}));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray before = in.readAll();
        in.close();

        std::atomic<bool> cancel{false};
        QVERIFY(!deleteMember({path, u"b.bin"_s}, &cancel, true).ok());
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
        QCOMPARE(folderEntries(mount), QStringList{u"big.zip"_s});
    }

    void aCancelledRewriteChangesNothing()
    {
        TempTree tree;
        const QString path = tree.path(u"a.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const QByteArray before = tree.read(u"a.zip"_s);
        std::atomic<bool> cancel{true};
        QVERIFY(!deleteMember({path, u"a.txt"_s}, &cancel, true).ok());
        QCOMPARE(tree.read(u"a.zip"_s), before);
        QCOMPARE(folderEntries(tree.root()).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZipMembers)
#include "TestZipMembers.moc"
