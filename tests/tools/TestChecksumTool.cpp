/*
 * Tests the checksum functions without a dialog. It computes each of the four kinds on a known
 * text, plus an empty and a missing file, and checks the length-to-kind mapping and the hex check.
 * It also runs pickUpKnownValue over a table of checksum lists placed beside a file. Each data row
 * names the list, its bytes, and the upper-case value expected, or empty when nothing should be
 * taken.
 */
#include "support/TempTree.h"
#include "tools/ChecksumTool.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ChecksumTool;

class TestChecksumTool : public QObject
{
    Q_OBJECT

private slots:
    void theFourChecksums()
    {
        TempTree tree;
        const QString file = tree.file(u"f.bin"_s, "The quick brown fox jumps over the lazy dog");
        // The four digests of this text are all compared in upper case.
        QCOMPARE(*compute(file, Md5), u"9E107D9D372BB6826BD81D3542A419D6"_s);
        QCOMPARE(*compute(file, Sha1), u"2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"_s);
        QCOMPARE(*compute(file, Crc32), u"414FA339"_s);
        QCOMPARE(*compute(file, Sha256), u"D7A8FBB307D7809469CA9ABCB0082E4F8D5651E46D3CDB762D02D0BF37C9E592"_s);
        // An empty file gives a text in place of a digest, while a missing file gives no value at
        // all.
        QCOMPARE(*compute(tree.file(u"empty"_s), Crc32), u"(无)"_s);
        QVERIFY(!compute(tree.path(u"missing"_s), Md5));
        // lengthOf and kindOfLength undo each other for every kind.
        for (Kind kind : {Md5, Sha1, Crc32, Sha256})
            QCOMPARE(kindOfLength(lengthOf(kind)), std::optional<Kind>(kind));
        // The empty string counts as hexadecimal; lower case and blanks do not.
        QVERIFY(isHex(QString()));
        QVERIFY(!isHex(u"abc"_s)); // the dialog upper-cases first
        QVERIFY(!isHex(u"AB CD"_s));
    }

    // The list rules: the first list found, its size, the name as a substring (the last line
    // that matches wins), the mode switched by "hash: sha1" or named by the list, a leading
    // SHA-1 or SHA-256 value taken whole.
    void knownValuesComeFromTheFolder_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("value"); // empty: nothing picked up
        // Two 32-digit values of 'a' and 'b' show which line was picked.
        const QByteArray md5a(32, 'a');
        const QByteArray md5b(32, 'b');
        QTest::newRow("md5sum style") << u"md5sums"_s << QByteArray(md5a + "  a.iso\n")
                                      << QString::fromLatin1(md5a.toUpper());
        // The data.iso line also contains a.iso, so both lines match and the later one, b, is
        // taken.
        QTest::newRow("data.iso matches a.iso too, the last line wins")
            << u"md5sum.txt"_s << QByteArray(md5a + "  a.iso\n" + md5b + "  data.iso\n")
            << QString::fromLatin1(md5b.toUpper());
        QTest::newRow("name: value") << u"md5sum.txt"_s << QByteArray("a.iso: " + md5b + "\n")
                                     << QString::fromLatin1(md5b.toUpper());
        QTest::newRow("a sha1 list after its header")
            << u"sha1sums"_s << QByteArray("# hash: SHA1\n" + QByteArray(40, 'c') + "  a.iso\n") << QString(40, u'C');
        QTest::newRow("sha256sums") << u"SHA256SUMS"_s << QByteArray(QByteArray(64, 'd') + "  a.iso\n")
                                    << QString(64, u'D');
        QTest::newRow("a .sha256 file") << u"a.iso.sha256"_s << QByteArray(QByteArray(64, 'e') + "  a.iso\n")
                                        << QString(64, u'E');
        // A list under 32 bytes is ignored.
        QTest::newRow("31 bytes: too small") << u"md5sums"_s << QByteArray(31, 'f') << QString();
        // Padding with '#' to 10240 bytes makes the list too big, even though its first line would
        // match.
        QTest::newRow("10,240 bytes: too big")
            << u"md5sums"_s << QByteArray(md5a + "  a.iso\n").leftJustified(10240, '#') << QString();
        QTest::newRow("not hexadecimal") << u"md5sums"_s << QByteArray(QByteArray(32, 'z') + "  a.iso\n") << QString();
        QTest::newRow("a sha1sum list as sha1sum writes it, with no header, is SHA-1")
            << u"sha1sum.txt"_s << QByteArray(QByteArray(40, 'c') + "  a.iso\n") << QString(40, u'C');
        QTest::newRow("a first field of 40 digits is SHA-1 in an md5 list too")
            << u"md5sums"_s << QByteArray(QByteArray(40, 'c') + " *a.iso\n") << QString(40, u'C');
        QTest::newRow("a first field of 64 digits is SHA-256 in an md5 list too")
            << u"md5sum.txt"_s << QByteArray(QByteArray(64, 'd') + "  a.iso\n") << QString(64, u'D');
        // A folder name containing sha256 does not set the kind; the list's own name does.
        QTest::newRow("a folder named after sha256 leaves an md5 list MD5")
            << u"sha256-isos/md5sum.txt"_s << QByteArray(md5a + "  a.iso\n") << QString::fromLatin1(md5a.toUpper());
    }
    void knownValuesComeFromTheFolder()
    {
        QFETCH(QString, listName);
        QFETCH(QByteArray, list);
        QFETCH(QString, value);
        TempTree tree;
        // section(0, -2) drops the last path part, leaving an empty folder for a list at the root.
        const QString folder = listName.section(u'/', 0, -2); // the list and the file share it
        // The file is A.ISO in upper case while the lists name a.iso, so the name match must
        // ignore case.
        const QString file = tree.file(folder.isEmpty() ? u"A.ISO"_s : folder + u"/A.ISO"_s, "x");
        tree.file(listName, list);
        const std::optional<KnownValue> known = pickUpKnownValue(file);
        QCOMPARE(known ? known->value : QString(), value);
        if (known)
            QCOMPARE(known->kind, *kindOfLength(value.size()));
    }
};

QTEST_GUILESS_MAIN(TestChecksumTool)
#include "TestChecksumTool.moc"
