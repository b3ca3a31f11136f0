/*
 * Checks proveRemoval and rowState, which decide whether a listed file may be removed. The file
 * itself must still be as listed. When a kept copy is required, some kept row must also still be
 * as listed and hold the same bytes. Files are made in a TempTree and listed through listedRow.
 * Zip archives come from makeZip and may have their stored CRC rewritten, so an archive whose
 * directory matches the listing but whose data does not is covered too. Verdicts are compared as
 * ints against the Proof values.
 */
#include "common/Formats.h"
#include "engine/Checksums.h"
#include "results/RemovalProof.h"
#include "support/ArchiveMaker.h"
#include "support/ForgedCrc.h"
#include "support/ListedRow.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Size comes from content and the checksum from listedCrc, which may differ from the content's
// real CRC; the date is fixed.
ResultRow memberRow(const QString& archive, const QString& name, const QByteArray& content, uint32_t listedCrc)
{
    ResultRow row;
    row.isArchiveMember = true;
    row.archive = archive;
    row.fullPath = archive + u'/' + name;
    row.size = content.size();
    row.checksum = formatCrc(listedCrc);
    row.date = QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0));
    placeRow(row);
    return row;
}

uint32_t crcOf(const QByteArray& data)
{
    return ~crc32Update(0xFFFFFFFF, data.constData(), size_t(data.size())); // the standard CRC-32
}

// Writes a CRC-32 into both the local header and the directory entry of an archive's only
// member: the directory then promises data the member does not hold.
void forgeStoredCrc(const QString& path, uint32_t crc)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray le(reinterpret_cast<const char*>(&crc), 4);
    // Offsets 14 and 16 are the CRC-32 fields of the ZIP local header and central directory entry.
    // indexOf finds only the first of each signature, which is why the archive must hold a single
    // member.
    bytes.replace(bytes.indexOf("PK\x03\x04") + 14, 4, le);
    bytes.replace(bytes.indexOf("PK\x01\x02") + 16, 4, le);
    // The replaced spans keep their length, so writing from offset 0 rewrites the whole file
    // without leaving stale bytes at its end.
    file.seek(0);
    file.write(bytes);
}

} // namespace

class TestRemovalProof : public QObject
{
    Q_OBJECT

private slots:
    void aCopyThatStaysMustHoldTheSameBytes_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("verdict");
        QTest::newRow("an unchanged copy") << u"copy"_s << int(Proof::Proven);
        QTest::newRow("the kept copy changed since the search") << u"keptChanged"_s << int(Proof::NoCopy);
        QTest::newRow("the kept copy differs in its last byte") << u"keptDiffers"_s << int(Proof::NoCopy);
        QTest::newRow("the kept copy was deleted meanwhile") << u"keptGone"_s << int(Proof::NoCopy);
        QTest::newRow("the second kept copy stands in for a changed first") << u"secondKept"_s << int(Proof::Proven);
        QTest::newRow("another name of the same file") << u"hardLink"_s << int(Proof::Proven);
        QTest::newRow("the file itself changed") << u"fileChanged"_s << int(Proof::Changed);
        QTest::newRow("the file was deleted by another program") << u"fileGone"_s << int(Proof::Gone);
    }
    void aCopyThatStaysMustHoldTheSameBytes()
    {
        QFETCH(QString, situation);
        QFETCH(int, verdict);
        TempTree tree;
        // 200000 bytes of one character, so all three copies start identical.
        QByteArray content(200000, 'c');
        const QString file = tree.file(u"a/photo.jpg"_s, content);
        QString keptPath = tree.file(u"b/photo.jpg"_s, content);
        const QString second = tree.file(u"c/photo.jpg"_s, content);
        if (situation == u"hardLink"_s) {
            QFile::remove(keptPath);
            // The kept path becomes a second name of the file itself, so both rows share one
            // inode.
            QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(keptPath).constData()) == 0);
        }
        const ResultRow row = listedRow(file);
        QList<ResultRow> kept = {listedRow(keptPath)};
        if (situation == u"secondKept"_s)
            kept.append(listedRow(second));
        if (situation == u"keptChanged"_s || situation == u"secondKept"_s) {
            // The pause gives the rewrite a later modification time than the one listed, so the
            // kept copy no longer looks as listed even though its bytes match.
            QThread::msleep(5);
            tree.file(u"b/photo.jpg"_s, content); // rewritten with the same bytes: still not the listed file
        } else if (situation == u"keptDiffers"_s) {
            QByteArray other = content;
            other[other.size() - 1] = 'd';
            // Forged to look listed: same size, time and inode.
            QFile f(keptPath);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(other.size() - 1);
            f.write("d");
            f.close();
            // The kept row is listed again after the edit, so its size and time match the listing
            // and only reading the bytes can reveal the change.
            kept = {listedRow(keptPath)};
        } else if (situation == u"keptGone"_s) {
            QFile::remove(keptPath);
        } else if (situation == u"fileChanged"_s) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            f.write("more");
        } else if (situation == u"fileGone"_s) {
            QFile::remove(file);
        }
        const Proof proof = proveRemoval(row, kept, true);
        QCOMPARE(int(proof.verdict), verdict);
        // Without a copy to keep only the file itself is checked.
        if (situation.startsWith(u"kept"_s))
            QCOMPARE(int(proveRemoval(row, kept, false).verdict), int(Proof::Proven));
    }

    void aCrcCollisionIsNoCopy()
    {
        TempTree tree;
        const QString file = tree.file(u"a.bin"_s, withCrc("twelve bytes", 0x0BADF00D));
        const QString forged = tree.file(u"b.bin"_s, withCrc("other twelve", 0x0BADF00D));
        ResultRow row = listedRow(file);
        ResultRow kept = listedRow(forged);
        // Both rows carry the same checksum, as a search would list them in one set, but their
        // contents differ, so reading the bytes must reject the copy.
        row.checksum = kept.checksum = formatCrc(0x0BADF00D); // listed as one set by their CRC
        QCOMPARE(int(proveRemoval(row, {kept}, true).verdict), int(Proof::NoCopy));
    }

    void anArchiveMembersDataIsReadAndCheckedAgainstItsCrc()
    {
        TempTree tree;
        // Twelve bytes repeated 1000 times: 12000 bytes.
        const QByteArray content = QByteArray("member data ").repeated(1000);
        const QString file = tree.file(u"report.txt"_s, content);
        const QString good = tree.path(u"good.zip"_s);
        const QString bad = tree.path(u"bad.zip"_s);
        QVERIFY(makeZip(good, {{"docs/report.txt", content}}));
        QVERIFY(makeZip(bad, {{"docs/report.txt", content}}));
        // Flipping the lowest bit gives a CRC that cannot match the content.
        const uint32_t forged = crcOf(content) ^ 1;
        forgeStoredCrc(bad, forged);

        const ResultRow row = listedRow(file);
        const ResultRow goodMember = memberRow(good, u"docs/report.txt"_s, content, crcOf(content));
        // badMember is listed with the forged CRC, so its archive directory agrees with its
        // listing.
        const ResultRow badMember = memberRow(bad, u"docs/report.txt"_s, content, forged);
        QCOMPARE(int(rowState(goodMember)), int(FileState::Unchanged));
        QCOMPARE(int(rowState(badMember)), int(FileState::Unchanged)); // its directory is as listed
        QCOMPARE(int(proveRemoval(row, {goodMember}, true).verdict), int(Proof::Proven));
        // The proof holds both ways: a disk file against a member, and a member against a disk
        // file.
        QCOMPARE(int(proveRemoval(goodMember, {row}, true).verdict), int(Proof::Proven));
        // The data does not match the CRC its directory promises: never taken as a copy.
        const Proof proof = proveRemoval(row, {badMember}, true);
        QCOMPARE(int(proof.verdict), int(Proof::NoCopy));
        QVERIFY(!proof.reason.isEmpty());

        // A member gone from its archive, or one with another CRC now, is told.
        QCOMPARE(int(rowState(memberRow(good, u"docs/other.txt"_s, content, crcOf(content)))), int(FileState::Gone));
        QCOMPARE(int(rowState(memberRow(good, u"docs/report.txt"_s, content, 1))), int(FileState::Changed));
    }
};

QTEST_GUILESS_MAIN(TestRemovalProof)
#include "TestRemovalProof.moc"
