/*
 * Tests how file names and paths are judged. Raw name bytes go through nameFromBytes and must come
 * back unchanged from bytesOfName. displayName shows every byte that is not valid UTF-8 as a \xNN
 * escape. The other tests check program-file masks, zip and exe names, system entries and paths,
 * and the attributes read from real Linux files in a temporary tree.
 */
#include "common/FileFacts.h"
#include "common/FileMask.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "options/Options.h"
#include "support/TempTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFileFacts : public QObject
{
    Q_OBJECT

private slots:
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("报告 😀.txt") << u"报告 😀.txt"_s;
        // A lone 0xE9 is not valid UTF-8, so it stays a raw byte and is shown escaped.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9") << u"caf\\xe9"_s;
        // The first two bytes of a three-byte sequence, with the end missing.
        QTest::newRow("cut short") << QByteArray("\xe6\x8a") << u"\\xe6\\x8a"_s;
        // An overlong form of '/' is not decoded to a slash but kept as two raw bytes.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << u"\\xc0\\xaf"_s;
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\x80") << u"\\xed\\xb3\\x80"_s;
        // Valid characters between bad bytes are shown as they are, and each bad byte gets its own
        // escape.
        QTest::newRow("mixed") << QByteArray("\xff报\xfe😀\x80") << u"\\xff报\\xfe😀\\x80"_s;
    }
    void namesKeepTheirBytes()
    {
        // A name that is not UTF-8 comes back byte for byte and is shown with \xNN escapes.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = nameFromBytes(bytes);
        QCOMPARE(bytesOfName(name), bytes);
        QCOMPARE(displayName(name), shown);
        // Only the UTF-8 row has no raw bytes; every other row must report them.
        QCOMPARE(hasRawBytes(name), !bytes.isValidUtf8());
    }

    void programFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        QTest::newRow("an upper-case .EXE matches *.exe") << u"/x/SETUP.EXE"_s << true;
        // A folder named like a program does not make the file inside it one.
        QTest::newRow("only the name part is tested") << u"/x.dll/readme.txt"_s << false;
        QTest::newRow("the last default mask") << u"/a/b/pack.msi"_s << true;
    }
    void programFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        QCOMPARE(isProgramFile(path, Options::defaultProgramFileMasks()), program);
    }

    void programFileMaskWithUnclosedSetRaises()
    {
        // A bad mask among the masks passed raises from isProgramFile itself, rather than being
        // treated as no match.
        QVERIFY_THROWS_EXCEPTION(FileMaskError, isProgramFile(u"/x/a.txt"_s, {u"*.t[xt"_s}));
    }

    void zipOrExe()
    {
        QVERIFY(isZipOrExe(u"/a/B.ZIP"_s));
        QVERIFY(isZipOrExe(u"/a/setup.exe"_s));
        QVERIFY(!isZipOrExe(u"/a.zip/readme"_s));
        QVERIFY(!isZipOrExe(u"/a/archive.zipx"_s));
    }

    void systemEntries()
    {
        // Judged from the attribute letters given, even for a path that does not exist. With S
        // present the entry counts as a system entry, while H alone does not.
        QVERIFY(isSystemEntry(u"/nowhere/at/all"_s, u"HS"_s));
        QVERIFY(!isSystemEntry(u"/nowhere/at/all"_s, u"H"_s));
        QVERIFY(isSystemPath(u"/proc"_s));
        QVERIFY(isSystemPath(u"/proc/"_s));
        TempTree tree;
        tree.file(u"plain.txt"_s, "x");
        QVERIFY(!isSystemPath(tree.path(u"plain.txt"_s)));
        QVERIFY(!isSystemPath(u"/nowhere/at/all"_s));
    }

    void attributesOfLinuxFiles()
    {
        TempTree tree;
        tree.file(u".hidden"_s, "x");
        tree.file(u"locked"_s, "x");
        tree.setMode(u"locked"_s, 0444);
        // A leading dot gives only the hidden flag, and mode 0444 gives only read-only. For
        // /dev/null just the system bit is tested, so other bits may be set. A missing file gives
        // no value at all.
        QCOMPARE(fileAttributes(tree.path(u".hidden"_s)).value(), uint16_t(faHidden));
        QCOMPARE(fileAttributes(tree.path(u"locked"_s)).value(), uint16_t(faReadOnly));
        QCOMPARE(fileAttributes(u"/dev/null"_s).value() & faSystem, int(faSystem));
        QVERIFY(!fileAttributes(tree.path(u"missing"_s)).has_value());
    }
};

QTEST_GUILESS_MAIN(TestFileFacts)
#include "TestFileFacts.moc"
