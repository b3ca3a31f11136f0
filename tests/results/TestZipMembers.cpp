/*
 * Tests deleting members from zip archives in place: plain archives, programs with an archive
 * behind them, zip64 archives and damaged ones. Archives are made with ArchiveMaker or the
 * external zip program, changed byte by byte with overwrite and append, then passed to
 * deleteMember or deleteMembers. The results are read back through contentsOf and the other
 * helpers, and unzip is used as a second reader. The globals archiveRewriteHook and
 * archiveRewriteNamedOnly let a test act in the middle of a rewrite, and cleanup resets them after
 * every test. A scratch XDG_DATA_HOME holds the Trash that the Trash cases inspect.
 */
#include "common/PathAccess.h"
#include "engine/ZipAccess.h"
#include "results/FileRemoval.h"
#include "results/ZipMembers.h"
#include "support/ArchiveMaker.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The explicit length of 40 keeps the embedded NUL byte, so the stub is 40 × 50 = 2000 bytes
// placed in front of the archive.
const QByteArray stub = QByteArray("MZ\x90\x00 a program that unpacks what follows ", 40).repeated(50);

// The members of an archive with their data, as another reader sees them.
QMap<QString, QByteArray> contentsOf(const QString& path)
{
    QMap<QString, QByteArray> out;
    QString error;
    ZipArchive archive(openArchive(path, error));
    if (!archive.zip)
        return out;
    // Reads every entry by index, not by name, so members that share a name are each read; a
    // member that cannot be opened keeps zero-filled data of its listed size.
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

// -t tests the archive and -qq silences the output, so only the exit code counts: 0 when unzip
// accepts every member.
int unzipTest(const QString& path)
{
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-tqq"_s, path});
    unzip.waitForFinished();
    return unzip.exitCode();
}

QStringList folderEntries(const QString& folder)
{
    // Hidden and system entries are included so that a leftover dot-named temporary file from a
    // rewrite shows up in the count.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

QByteArray memberComment(const QString& path, const QString& member)
{
    QString error;
    ZipArchive archive(openArchive(path, error));
    // The index is -1 when the archive does not open or has no such member, and then the comment
    // comes back empty.
    const zip_int64_t index = archive.zip ? zip_name_locate(archive.zip, member.toUtf8().constData(), 0) : -1;
    zip_uint32_t length = 0;
    const char* comment =
        index >= 0 ? zip_file_get_comment(archive.zip, zip_uint64_t(index), &length, ZIP_FL_ENC_RAW) : nullptr;
    return comment ? QByteArray(comment, qsizetype(length)) : QByteArray();
}

QByteArray archiveComment(const QString& path)
{
    QString error;
    ZipArchive archive(openArchive(path, error));
    int length = 0;
    // ZIP_FL_ENC_RAW returns the comment bytes as stored, with no conversion, so they can be
    // compared exactly with what was written.
    const char* comment = archive.zip ? zip_get_archive_comment(archive.zip, &length, ZIP_FL_ENC_RAW) : nullptr;
    return comment ? QByteArray(comment, length) : QByteArray();
}

void append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray le64(quint64 value)
{
    QByteArray bytes(8, '\0');
    // Little-endian, the byte order of zip fields: 0x0102 gives 02 01 followed by six zero bytes.
    for (int i = 0; i < 8; ++i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

// An archive with zip64 records, which the zip program writes when told to; empty without it.
QString zip64Archive(TempTree& tree, const QString& name)
{
    tree.file(u"a.txt"_s, "first");
    tree.file(u"b.txt"_s, "second");
    QProcess zip;
    zip.setWorkingDirectory(tree.root());
    // -fz forces zip64 records even for these tiny members. The sources are removed afterwards so
    // the tree holds only the archive.
    zip.start(u"zip"_s, {u"-q"_s, u"-fz"_s, name, u"a.txt"_s, u"b.txt"_s});
    if (!zip.waitForFinished() || zip.exitCode() != 0)
        return QString();
    QFile::remove(tree.path(u"a.txt"_s));
    QFile::remove(tree.path(u"b.txt"_s));
    return tree.path(name);
}

// Starts deleting member in a child process, kills it while the rewrite hook holds it there, and
// gives its process id; 0 when it never got there.
pid_t killDuringRewrite(const QString& archive, const QString& member, bool namedOnly)
{
    int ends[2];
    // The pipe tells the parent that the child has reached the hook; a read of one byte means the
    // rewrite is held there.
    if (::pipe(ends) != 0)
        return 0;
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child keeps only the write end, and the hook runs only in the child, writing one
        // byte and then waiting until it is killed.
        readEnd.reset();
        archiveRewriteNamedOnly = namedOnly;
        archiveRewriteHook = [&] {
            if (::write(writeEnd.get(), "!", 1) != 1)
                ::_exit(2);
            for (;;)
                ::pause();
        };
        // If deleteMember returns without ever calling the hook, the child exits, its write end
        // closes, and the parent's read sees end of file.
        deleteMember({archive, member}, nullptr, true);
        ::_exit(1);
    }
    // The parent must close its own write end, or its read would never see end of file when the
    // child exits without writing.
    writeEnd.reset();
    char ready = 0;
    // A failed fork gives -1, so child > 0 keeps the parent from killing or waiting on a process
    // that does not exist.
    const bool held = child > 0 && ::read(readEnd.get(), &ready, 1) == 1;
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return held ? child : 0;
}

} // namespace

class TestZipMembers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

    // Where the Trash keeps a file of that name, under the scratch data folder set in
    // initTestCase.
    QString trashed(const QString& name) const { return m_data.path() + u"/Trash/files/"_s + name; }

private slots:
    // Setting XDG_DATA_HOME makes the Trash resolve to m_data/Trash for the whole run.
    void initTestCase()
    {
        // The Trash of these tests lies in a scratch folder, never the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }

    // The hooks capture locals of the test that set them, so they must be cleared before those
    // locals are gone and before the next test runs.
    void cleanup()
    {
        archiveRewriteHook = nullptr;
        archiveRewriteNamedOnly = false;
    }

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
        // "a*.txt" looks like a wildcard that would also match ab.txt and ac.txt, so deleting it
        // shows that names are matched exactly.
        QVERIFY(makeZip(zip, {{"docs/a*.txt", "pattern-like name"}, {"docs/ab.txt", keep}, {"docs/ac.txt", "third"}}));
        QString path = zip;
        if (kind != u"zip"_s) {
            path = tree.path(u"setup.exe"_s);
            QVERIFY(makeSfx(path, stub, zip, kind == u"adjusted"_s));
            // An unusual mode is set so the check after the rewrite shows the new file takes over
            // the old one's permissions.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup));
        }
        const QFileDevice::Permissions mode = QFile::permissions(path);

        const Result<int> left = deleteMember({path, u"docs/a*.txt"_s}, nullptr, true);
        QVERIFY2(left.ok(), qPrintable(left.error()));
        // Three members minus one deleted leaves two.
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
        // For the program kinds, plain.zip stays next to setup.exe; any further entry would be a
        // temporary file left behind.
        QCOMPARE(folderEntries(tree.root()).size(), kind == u"zip"_s ? 1 : 2); // no temporary file left

        // A member that is not in the archive is refused, and the archive keeps both members.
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
        // The zip64 end record signature must really be in the file, or the test would cover only
        // a plain archive.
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

        // With the last member gone and true passed, the archive file itself is deleted.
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
        // A 256 KiB tmpfs; the test is skipped where none can be mounted.
        const QString mount = tree.smallDisk(u"small"_s, u"256k"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        // Random data does not compress: the archive takes most of the space, its copy cannot fit.
        QByteArray noise(150 * 1024, '\0');
        // A linear congruential generator whose top byte fills the buffer, so the data barely
        // compresses and the archive takes about 150 KiB of the 256.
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
        // A second copy of about 150 KiB cannot fit beside the first, so the rewrite must fail,
        // leaving the archive's bytes and the folder as they were.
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
        // Cancelled before it starts: the deletion fails, and the file and its folder stay
        // untouched.
        std::atomic<bool> cancel{true};
        QVERIFY(!deleteMember({path, u"a.txt"_s}, &cancel, true).ok());
        QCOMPARE(tree.read(u"a.zip"_s), before);
        QCOMPARE(folderEntries(tree.root()).size(), 1);
    }

    void everythingButTheDeletedMembersIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a plain archive") << u"zip"_s;
        QTest::newRow("a self-extracting program with offsets adjusted") << u"adjusted"_s;
        QTest::newRow("a program and an archive simply joined") << u"joined"_s;
        QTest::newRow("an archive with zip64 records") << u"zip64"_s;
    }
    void everythingButTheDeletedMembersIsKept()
    {
        QFETCH(QString, kind);
        TempTree tree;
        QString path = tree.path(u"plain.zip"_s);
        // A comment that holds the zip64 signatures, as if a locator and a record stood in it.
        const QByteArray stray =
            "note " + QByteArray("PK\x06\x07", 4) + QByteArray(16, '\x01') + QByteArray("PK\x06\x06", 4);
        if (kind == u"zip64"_s) {
            path = zip64Archive(tree, u"plain.zip"_s);
            if (path.isEmpty())
                QSKIP("the zip program is not installed");
        } else {
            ArchiveMember first{"a.txt", "first"};
            first.comment = stray;
            // Last in the directory: the signatures stand right before the end record.
            QVERIFY(makeZip(path, {{"b.txt", "second"}, {"c.txt", "third"}, first}, "the archive's own comment"));
        }
        if (kind == u"adjusted"_s || kind == u"joined"_s) {
            const QString zip = path;
            path = tree.path(u"setup.exe"_s);
            QVERIFY(makeSfx(path, stub, zip, kind == u"adjusted"_s));
            // The bare archive is removed so the folder holds only the program, as the final check
            // on folder entries expects.
            QFile::remove(zip);
        }
        // What follows the end record, as a signing tool appends it.
        const QByteArray trailing = QByteArray("signature block ").repeated(11) + "1234";
        // 16 bytes × 11 + 4 = 180; the check keeps the repeat count and the length in step.
        QCOMPARE(trailing.size(), 180);
        append(path, trailing);
        // The zip64 archive holds only a.txt and b.txt, so only b.txt can go; the others delete
        // b.txt and c.txt, and a.txt stays in each case.
        const QStringList gone = kind == u"zip64"_s ? QStringList{u"b.txt"_s} : QStringList{u"b.txt"_s, u"c.txt"_s};

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, gone, nullptr, true);
        QVERIFY2(rewrite.ok(), qPrintable(rewrite.error()));
        QCOMPARE(rewrite->members.size(), gone.size());
        for (const MemberDeletion& deletion : rewrite->members)
            QCOMPARE(deletion.outcome, MemberDeletion::Outcome::Deleted);
        QCOMPARE(rewrite->left, 1);
        const QByteArray after = tree.read(QFileInfo(path).fileName());
        // The bytes after the end record must still close the rewritten file.
        QVERIFY(after.endsWith(trailing));
        QCOMPARE(contentsOf(path).keys(), QStringList{u"a.txt"_s});
        QCOMPARE(contentsOf(path).value(u"a.txt"_s), QByteArray("first"));
        if (kind != u"zip64"_s) {
            QCOMPARE(memberComment(path, u"a.txt"_s), stray);
            QCOMPARE(archiveComment(path), QByteArray("the archive's own comment"));
        }
        if (kind == u"adjusted"_s || kind == u"joined"_s)
            QCOMPARE(after.left(stub.size()), stub);
        // Another reader accepts the result (it warns about a program joined without adjusting).
        if (kind != u"joined"_s)
            QCOMPARE(unzipTest(path), 0);
        QCOMPARE(folderEntries(tree.root()), QStringList{QFileInfo(path).fileName()});
    }

    void manyMembersGoInOneRewrite()
    {
        TempTree tree;
        const QString path = tree.path(u"many.zip"_s);
        QList<ArchiveMember> members;
        QStringList gone;
        for (int i = 0; i < 4000; ++i) {
            // Names are zero-padded to four digits, m0000.txt to m3999.txt, so the sorted keys
            // follow the numbers.
            const QByteArray name = "m" + QByteArray::number(i).rightJustified(4, '0') + ".txt";
            members.append({name, "data of " + name});
            if (i != 1234)
                gone.append(QString::fromLatin1(name));
        }
        QVERIFY(makeZip(path, members));
        int rewrites = 0;
        archiveRewriteHook = [&] { ++rewrites; };

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, gone, nullptr, true);
        QVERIFY2(rewrite.ok(), qPrintable(rewrite.error()));
        // All 3999 deletions happen in one rewrite, counted by the hook.
        QCOMPARE(rewrites, 1);
        QCOMPARE(rewrite->left, 1);
        QCOMPARE(rewrite->members.size(), gone.size());
        // Results come back in the order the names were given.
        QCOMPARE(rewrite->members.last().member, gone.last());
        QVERIFY(std::all_of(rewrite->members.cbegin(), rewrite->members.cend(), [](const MemberDeletion& deletion) {
            return deletion.outcome == MemberDeletion::Outcome::Deleted;
        }));
        const QMap<QString, QByteArray> contents = contentsOf(path);
        QCOMPARE(contents.keys(), QStringList{u"m1234.txt"_s});
        QCOMPARE(contents.first(), QByteArray("data of m1234.txt"));
        QCOMPARE(unzipTest(path), 0);
    }

    void twoMembersOfOneNameAreRefusedWithTheReason()
    {
        TempTree tree;
        const QString path = tree.path(u"twice.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", "first"}, {"b.txt", "second"}, {"c.txt", "third"}}));
        // The second member takes the first one's name, in its local header and the directory.
        QByteArray bytes = tree.read(u"twice.zip"_s);
        // The name appears once in its local header and once in the central directory; replace
        // changes both, so two members now share the name a.txt.
        QCOMPARE(bytes.count("b.txt"), 2);
        tree.file(u"twice.zip"_s, bytes.replace("b.txt", "a.txt"));
        const QString reason = u"存档文件中有 2 个同名的文件"_s;

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, {u"a.txt"_s, u"c.txt"_s}, nullptr, true);
        QVERIFY2(rewrite.ok(), qPrintable(rewrite.error()));
        QCOMPARE(rewrite->members.first().outcome, MemberDeletion::Outcome::Refused);
        QCOMPARE(rewrite->members.first().reason, reason);
        QCOMPARE(rewrite->members.last().outcome, MemberDeletion::Outcome::Deleted);
        // c.txt is deleted and both members named a.txt stay, so two are left.
        QCOMPARE(rewrite->left, 2);
        QString error;
        ZipArchive left(openArchive(path, error));
        QVERIFY2(left.zip, qPrintable(error));
        QCOMPARE(zip_get_num_entries(left.zip, 0), 2);

        // Neither proof nor reading picks one of the two.
        const Result<std::optional<MemberFacts>> found = findMember({path, u"a.txt"_s});
        QVERIFY(!found.ok());
        QVERIFY2(found.error().endsWith(reason), qPrintable(found.error()));
        MemberReader reader({path, u"a.txt"_s});
        QVERIFY(!reader.isOpen());
        QCOMPARE(reader.error(), reason);
        QCOMPARE(deleteMember({path, u"a.txt"_s}, nullptr, true).error(), reason);
    }

    void aDirectoryBeyondTheFileIsRefused_data()
    {
        // Offsets in the zip64 end record: 24 and 32 hold the two member counts, 40 the directory
        // size and 48 the directory offset.
        QTest::addColumn<int>("field"); // from the zip64 end record's start
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reason");
        const QString beyond = u"存档文件的目录记录的位置或大小超出了文件"_s;
        QTest::newRow("a directory size of 2^63") << 40 << le64(quint64(1) << 63) << beyond;
        QTest::newRow("a directory size of 2^64 - 1") << 40 << le64(~quint64(0)) << beyond;
        QTest::newRow("a directory offset of 2^63") << 48 << le64(quint64(1) << 63) << beyond;
        QTest::newRow("a directory offset past the end") << 48 << le64(quint64(1) << 40) << beyond;
        // Repeated twice, the 16 bytes cover both counts, at 24 and at 32.
        QTest::newRow("a member count of 2^63")
            << 24 << le64(quint64(1) << 63).repeated(2) << u"存档文件的目录已损坏"_s;
    }
    void aDirectoryBeyondTheFileIsRefused()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        TempTree tree;
        const QString path = zip64Archive(tree, u"big.zip"_s);
        if (path.isEmpty())
            QSKIP("the zip program is not installed");
        QByteArray bytes = tree.read(u"big.zip"_s);
        const qsizetype record = bytes.lastIndexOf(QByteArrayView("PK\x06\x06", 4));
        QVERIFY(record > 0);
        overwrite(path, record + field, value);
        // Read again after the damage, so the final comparison shows the refused rewrite wrote
        // nothing.
        bytes = tree.read(u"big.zip"_s);

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, {u"a.txt"_s}, nullptr, true);
        QVERIFY(!rewrite.ok());
        QCOMPARE(rewrite.error(), reason);
        QVERIFY(!findMember({path, u"a.txt"_s}).ok());
        QCOMPARE(tree.read(u"big.zip"_s), bytes);
        QCOMPARE(folderEntries(tree.root()), QStringList{u"big.zip"_s});
    }

    void aMemberRunningIntoTheNextIsRefused()
    {
        TempTree tree;
        const QString path = tree.path(u"overlap.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", QByteArray("first ").repeated(20)}, {"b.txt", "second"}}));
        // The directory gives a.txt more packed bytes than lie before b.txt's local record: kept
        // alone, it would read whatever came to follow it.
        QByteArray bytes = tree.read(u"overlap.zip"_s);
        // The first directory record belongs to a.txt; offset 20 in it is the 4-byte compressed
        // size.
        const qsizetype record = bytes.indexOf(QByteArrayView("PK\x01\x02", 4));
        QVERIFY(record > 0);
        // Searching from index 1 skips a.txt's local header at 0 and finds b.txt's. Its offset
        // becomes a.txt's packed size, which is more than fits between a.txt's header and b.txt.
        overwrite(path, record + 20, le64(quint64(bytes.indexOf(QByteArrayView("PK\x03\x04", 4), 1))).left(4));
        bytes = tree.read(u"overlap.zip"_s);

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, {u"b.txt"_s}, nullptr, true);
        QVERIFY(!rewrite.ok());
        QCOMPARE(rewrite.error(), u"存档文件的目录已损坏"_s);
        QCOMPARE(tree.read(u"overlap.zip"_s), bytes);
        QCOMPARE(folderEntries(tree.root()), QStringList{u"overlap.zip"_s});
    }

    void aKilledRewriteLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("namedOnly");
        QTest::newRow("the new archive an unnamed file") << false;
        QTest::newRow("the new archive under a temporary name, removed by the next rewrite") << true;
    }
    void aKilledRewriteLeavesNothingBehind()
    {
        QFETCH(bool, namedOnly);
        TempTree tree;
        const QString path = tree.path(u"a.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", QByteArray("a").repeated(100000)}, {"b.txt", "b"}, {"c.txt", "c"}}));
        const QByteArray before = tree.read(u"a.zip"_s);
        // A process that still runs may still be writing: its file stays.
        const QString running = u".b.zip.gemelloscan-"_s + QString::number(::getppid()) + u"-0"_s;
        tree.file(running, "in the making");

        // The child is killed while its rewrite is held by the hook, so nothing of it finishes.
        const pid_t killed = killDuringRewrite(path, u"a.txt"_s, namedOnly);
        QVERIFY(killed > 0);
        QCOMPARE(tree.read(u"a.zip"_s), before);
        // The temporary name carries the killed child's process id, so it is the leftover of that
        // dead rewrite.
        const QString leftover = u".a.zip.gemelloscan-"_s + QString::number(killed) + u"-0"_s;
        QStringList expected{running, u"a.zip"_s};
        // QDir sorts by name, so ".a.zip…" comes before ".b.zip…".
        if (namedOnly)
            expected.prepend(leftover);
        QCOMPARE(folderEntries(tree.root()), expected);

        archiveRewriteNamedOnly = namedOnly;
        // Deleting b.txt leaves a.txt and c.txt, and this rewrite also removes the dead process's
        // leftover.
        QCOMPARE(*deleteMember({path, u"b.txt"_s}, nullptr, true), 2);
        QCOMPARE(folderEntries(tree.root()), (QStringList{running, u"a.zip"_s}));
    }

    void anArchiveChangedDuringTheRewriteIsLeftAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<bool>("trash");
        QTest::newRow("another file renamed over it") << u"replace"_s << false << false;
        QTest::newRow("a link to another archive put in its place") << u"link"_s << false << false;
        QTest::newRow("data appended to it") << u"append"_s << false << false;
        QTest::newRow("emptied and to be erased, another file renamed over it") << u"replace"_s << true << false;
        QTest::newRow("with the Trash, another file renamed over it") << u"replace"_s << false << true;
        QTest::newRow("with the Trash, emptied, another file renamed over it") << u"replace"_s << true << true;
    }
    void anArchiveChangedDuringTheRewriteIsLeftAlone()
    {
        QFETCH(QString, change);
        QFETCH(bool, erase);
        QFETCH(bool, trash);
        TrashFolders trashFolders;
        TempTree tree;
        const QString path = tree.path(u"a.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const QString other = tree.path(u"other.zip"_s);
        QVERIFY(makeZip(other, {{"a.txt", "another a"}, {"b.txt", "another b"}}));
        // Each change happens while the rewrite is under way, after the archive was first read.
        archiveRewriteHook = [&] {
            if (change == u"replace"_s) {
                QVERIFY(QFile::copy(other, tree.path(u"new.zip"_s)));
                QVERIFY(::rename(QFile::encodeName(tree.path(u"new.zip"_s)).constData(),
                                 QFile::encodeName(path).constData()) == 0);
            } else if (change == u"link"_s) {
                QFile::remove(path);
                QFile::link(other, path);
            } else {
                append(path, "more");
            }
        };
        // With erase, every member is named, so the emptied archive would otherwise be erased or
        // trashed.
        const QStringList members = erase ? QStringList{u"a.txt"_s, u"b.txt"_s} : QStringList{u"a.txt"_s};

        const Result<ArchiveRewrite> rewrite =
            deleteMembers(path, members, nullptr, true, trash ? &trashFolders : nullptr);
        QVERIFY(!rewrite.ok());
        QCOMPARE(rewrite.error(), u"存档文件在更新时被修改"_s);
        archiveRewriteHook = nullptr;
        // The changed file must not have gone to the Trash either.
        QVERIFY(!QFile::exists(trashed(u"a.zip"_s)));
        QCOMPARE(contentsOf(path).size(), 2);
        QCOMPARE(contentsOf(other).value(u"a.txt"_s), QByteArray("another a"));
        // new.zip was renamed over a.zip, so no extra entry is expected.
        QCOMPARE(folderEntries(tree.root()), (QStringList{u"a.zip"_s, u"other.zip"_s}));
    }

    void withTheTrashTheArchiveAsItWasIsKept_data()
    {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("a member deleted: the new archive takes the old one's place")
            << QStringList{u"a.txt"_s} << QStringList{u"b.txt"_s};
        QTest::newRow("the last members deleted: the emptied archive goes to the Trash, not for good")
            << QStringList{u"a.txt"_s, u"b.txt"_s} << QStringList{};
    }
    void withTheTrashTheArchiveAsItWasIsKept()
    {
        QFETCH(QStringList, members);
        QFETCH(QStringList, left);
        TempTree tree;
        tree.folder(u"docs"_s);
        const QString path = tree.path(u"docs/a.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const QByteArray before = tree.read(u"docs/a.zip"_s);
        struct stat original
        {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &original) == 0);
        int rewrites = 0;
        archiveRewriteHook = [&] { ++rewrites; };
        TrashFolders trash;

        const Result<ArchiveRewrite> rewrite = deleteMembers(path, members, nullptr, true, &trash);
        QVERIFY2(rewrite.ok(), qPrintable(rewrite.error()));
        QCOMPARE(rewrites, 1);
        // The Trash was used in both rows, whether or not the archive was erased.
        QVERIFY(rewrite->trashed);
        QCOMPARE(rewrite->erased, left.isEmpty());
        // The original itself, byte for byte, restorable to where it was: no copy of it written.
        QFile old(trashed(u"a.zip"_s));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
        struct stat inTrash
        {
        };
        QVERIFY(::stat(QFile::encodeName(old.fileName()).constData(), &inTrash) == 0);
        // Same inode and a single link: the original file was moved into the Trash, not copied or
        // linked there.
        QCOMPARE(inTrash.st_ino, original.st_ino);
        QCOMPARE(inTrash.st_nlink, nlink_t(1));
        QFile record(m_data.path() + u"/Trash/info/a.zip.trashinfo"_s);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The trash info keeps the original path, percent-encoded with slashes left as they are.
        QVERIFY(record.readAll().contains("\nPath=" + QFile::encodeName(path).toPercentEncoding("/") + "\n"));
        QCOMPARE(folderEntries(tree.path(u"docs"_s)), left.isEmpty() ? QStringList() : QStringList{u"a.zip"_s});
        if (!left.isEmpty())
            QCOMPARE(contentsOf(path).keys(), left);
        // Later tests check that trashed(a.zip) does not exist, so the Trash entries made here are
        // removed.
        QFile::remove(old.fileName());
        QFile::remove(record.fileName());
    }

    void aFolderSwappedForALinkLeadsNowhereElse_data()
    {
        QTest::addColumn<QStringList>("members");
        QTest::newRow("a member deleted") << QStringList{u"a.txt"_s};
        QTest::newRow("the last members deleted, the archive erased") << QStringList{u"a.txt"_s, u"b.txt"_s};
    }
    void aFolderSwappedForALinkLeadsNowhereElse()
    {
        QFETCH(QStringList, members);
        TempTree tree;
        const QString inside = tree.path(u"inside/a.zip"_s);
        tree.folder(u"inside"_s);
        QVERIFY(makeZip(inside, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const QString outside = tree.path(u"outside/a.zip"_s);
        tree.folder(u"outside"_s);
        QVERIFY(QFile::copy(inside, outside));
        const QByteArray outsideBefore = tree.read(u"outside/a.zip"_s);
        // The open folder descriptor pins the folder, so the rewrite follows it even after the
        // folder is renamed.
        const ParentFolder folder = openParent(inside);
        QVERIFY(folder.fd);
        archiveRewriteHook = [&] {
            // Mid-rewrite, the folder is moved away and a link to outside takes its name.
            QVERIFY(QDir(tree.root()).rename(u"inside"_s, u"moved"_s));
            QVERIFY(QFile::link(tree.path(u"outside"_s), tree.path(u"inside"_s)));
        };

        const Result<ArchiveRewrite> rewrite =
            deleteMembers(ArchiveAt{folder.fd.get(), folder.name, inside}, members, nullptr, true);
        QVERIFY2(rewrite.ok(), qPrintable(rewrite.error()));
        QCOMPARE(tree.read(u"outside/a.zip"_s), outsideBefore);
        QCOMPARE(folderEntries(tree.path(u"outside"_s)), QStringList{u"a.zip"_s});
        // The archive rewritten is the one in the folder that was held, wherever it is now.
        if (rewrite->erased)
            QVERIFY(folderEntries(tree.path(u"moved"_s)).isEmpty());
        else
            QCOMPARE(contentsOf(tree.path(u"moved/a.zip"_s)).keys(), QStringList{u"b.txt"_s});
        // Naming both members empties the archive, so it is erased.
        QCOMPARE(rewrite->erased, members.size() == 2);
    }

    void aProofOfAnEarlierFileIsNotEnough()
    {
        TempTree tree;
        const QString path = tree.path(u"a.zip"_s);
        QVERIFY(makeZip(path, {{"a.txt", "a"}, {"b.txt", "b"}}));
        const Result<std::optional<MemberFacts>> found = findMember({path, u"a.txt"_s});
        QVERIFY(found.ok() && found->has_value());
        const ArchiveStamp proven = (*found)->archive;
        // The stamp from a reader equals the one from lookup for the same file.
        QCOMPARE(MemberReader({path, u"a.txt"_s}).archiveStamp(), proven);

        // The same members written again: another file than the one the proof read.
        QVERIFY(makeZip(path, {{"a.txt", "a"}, {"b.txt", "b"}}));
        // makeZip wrote a new file under the same name, so the stamp found before no longer
        // matches and the deletion is refused.
        const ParentFolder folder = openParent(path);
        const ArchiveAt at{folder.fd.get(), folder.name, path};
        const Result<ArchiveRewrite> rewrite = deleteMembers(at, {u"a.txt"_s}, nullptr, true, proven);
        QVERIFY(!rewrite.ok());
        QCOMPARE(contentsOf(path).size(), 2);
        const Result<std::optional<MemberFacts>> again = findMember(at, u"a.txt"_s);
        QVERIFY(again.ok() && again->has_value());
        // A stamp taken from the new file lets the same deletion succeed.
        QVERIFY(deleteMembers(at, {u"a.txt"_s}, nullptr, true, (*again)->archive).ok());
        QCOMPARE(contentsOf(path).keys(), QStringList{u"b.txt"_s});
    }
};

QTEST_GUILESS_MAIN(TestZipMembers)
#include "TestZipMembers.moc"
