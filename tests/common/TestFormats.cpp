/*
 * Checks the text formatters for sizes, counts, durations, compression ratios, attributes and
 * CRCs, and the split of a path that runs into a ZIP archive into its archive, member and display
 * parts. Each data-driven pair feeds the rows of a _data slot, one at a time, into a single
 * QCOMPARE against one formatter. The expected digit groups use a comma, which the formatters take
 * from the default locale, so initTestCase sets US English first. The German test switches the
 * locale for one call and sets it back at once, so every later test still sees commas.
 */
#include "common/Formats.h"
#include "common/ZipPath.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test; the expected strings below group digits with the comma that this
    // locale supplies.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void size_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero bytes") << qint64(0) << u"0 字节"_s;
        // 99998 is the last count printed in bytes, with grouping; the next row shows that one
        // byte more changes the unit.
        QTest::newRow("the largest byte count shown in bytes") << qint64(99998) << u"99,998 字节"_s;
        // 99999 / 1024 = 97.65, printed as 97: the kilobyte value is truncated, not rounded.
        QTest::newRow("99999 bytes switch to kilobytes") << qint64(99999) << u"97 kb"_s;
        // 20971519 / 1024 = 20479.999, again truncated, to 20,479; one byte more switches to
        // megabytes.
        QTest::newRow("one byte below 20 MiB stays in kilobytes") << qint64(20971519) << u"20,479 kb"_s;
        QTest::newRow("20 MiB switch to megabytes") << qint64(20971520) << u"20 Mb"_s;
        // 2^40 / 2^20 = 1,048,576 megabytes, seven digits against a six-digit mask, so every digit
        // place becomes an asterisk while the separator stays.
        QTest::newRow("1 TiB has seven digits and overflows the mask") << (qint64(1) << 40) << u"***,*** Mb"_s;
    }
    void size()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatSize(bytes), text);
    }

    void count_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero shows a single zero") << qint64(0) << u"0"_s;
        QTest::newRow("separators between groups") << qint64(1234567) << u"1,234,567"_s;
        QTest::newRow("nine digits fill the mask") << qint64(999999999) << u"999,999,999"_s;
        // The mask holds nine digits; a tenth turns each digit place into an asterisk instead of
        // widening the text.
        QTest::newRow("ten digits overflow") << qint64(1000000000) << u"***,***,***"_s;
    }
    void count()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(formatCount(n), text);
    }

    void listSizeMask()
    {
        // The mask ends in 0, so zero prints as one digit rather than as an empty string.
        QCOMPARE(formatMask(0, u"###,###,###,##0"_s), u"0"_s);
        QCOMPARE(formatMask(1234567, u"###,###,###,##0"_s), u"1,234,567"_s);
        // 3221225472 is 3 GiB, above the 32-bit signed range, so the value must travel through the
        // mask as 64 bits.
        QCOMPARE(formatMask(3221225472, u"###,###,###,##0"_s), u"3,221,225,472"_s);
    }

    void thousandsSeparatorIsTheUsers()
    {
        // The separator follows the default locale at call time; restoring the locale straight
        // after keeps the later tests' commas valid.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(formatCount(1234567), u"1.234.567"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void seconds_data()
    {
        QTest::addColumn<qint64>("s");
        QTest::addColumn<QString>("text");
        // A negative duration clamps to zero rather than printing a sign.
        QTest::newRow("negative") << qint64(-5) << u"00:00"_s;
        QTest::newRow("zero") << qint64(0) << u"00:00"_s;
        QTest::newRow("59 seconds") << qint64(59) << u"00:59"_s;
        QTest::newRow("75 seconds") << qint64(75) << u"01:15"_s;
        // From one hour on the hour field appears without padding, while minutes and seconds keep
        // two digits each.
        QTest::newRow("one hour") << qint64(3600) << u"1:00:00"_s;
        QTest::newRow("3725 seconds") << qint64(3725) << u"1:02:05"_s;
        // 36000 s is 10 h; the hour has a single digit place, so it becomes an asterisk and the
        // minutes and seconds still print.
        QTest::newRow("ten hours overflow the one-digit hour") << qint64(36000) << u"*:00:00"_s;
    }
    void seconds()
    {
        QFETCH(qint64, s);
        QFETCH(QString, text);
        QCOMPARE(formatSeconds(s), text);
    }

    void milliseconds_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << u"00:00"_s;
        // Below 2000 ms the value is printed in milliseconds with a unit suffix instead of as a
        // clock.
        QTest::newRow("1999 ms stay in milliseconds") << qint64(1999) << u"1999 毫秒"_s;
        QTest::newRow("2000 ms switch to seconds") << qint64(2000) << u"00:02"_s;
        // 2500 ms gives 2 s: the fraction is cut, not rounded up to 3.
        QTest::newRow("2500 ms drop the fraction") << qint64(2500) << u"00:02"_s;
        QTest::newRow("one hour two minutes three seconds") << qint64(3723000) << u"1:02:03"_s;
    }
    void milliseconds()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatMilliseconds(ms), text);
    }

    void ratio_data()
    {
        QTest::addColumn<qint64>("uncompressed");
        QTest::addColumn<qint64>("compressed");
        QTest::addColumn<QString>("text");
        // With both sizes zero there is nothing to divide by; the result is 0% rather than an
        // error.
        QTest::newRow("both zero") << qint64(0) << qint64(0) << u"0%"_s;
        // A compressed size of zero also gives 0%, not 100%.
        QTest::newRow("compressed zero") << qint64(1000) << qint64(0) << u"0%"_s;
        // The ratio is the share saved: 1 - 250/1000 = 0.75, shown as 75%.
        QTest::newRow("a quarter left") << qint64(1000) << qint64(250) << u"75%"_s;
        // 1 - 1250/1000 = -0.25: a member that grew shows a negative percentage.
        QTest::newRow("grown by a quarter") << qint64(1000) << qint64(1250) << u"-25%"_s;
        // 1 - 875/1000 = 0.125, i.e. 12.5%, and the half goes to the even neighbour 12; the next
        // row's 37.5 goes up to 38 by the same rule.
        QTest::newRow("a half rounds to the even 12") << qint64(1000) << qint64(875) << u"12%"_s;
        QTest::newRow("a half rounds to the even 38") << qint64(1000) << qint64(625) << u"38%"_s;
    }
    void ratio()
    {
        QFETCH(qint64, uncompressed);
        QFETCH(qint64, compressed);
        QFETCH(QString, text);
        QCOMPARE(formatRatio(uncompressed, compressed), text);
    }

    void attributesAndChecksums()
    {
        // Letters come out in the fixed order H, S, R, C, A whatever order the flags are combined
        // in; no flags give an empty string.
        QCOMPARE(formatAttributes(faReadOnly | faArchive), u"RA"_s);
        QCOMPARE(formatAttributes(faHidden | faSystem | faArchive), u"HSA"_s);
        QCOMPARE(formatAttributes(faArchive | faCompressed | faReadOnly | faSystem | faHidden), u"HSRCA"_s);
        QCOMPARE(formatAttributes(0), QString());
        // A CRC of zero shows a placeholder text; any other value shows eight upper-case hex
        // digits with leading zeros.
        QCOMPARE(formatCrc(0), u"(无)"_s);
        QCOMPARE(formatCrc(0x1A2B), u"00001A2B"_s);
        QCOMPARE(formatCrc(0xFFFFFFFF), u"FFFFFFFF"_s);
    }

    void secondsBetweenDropsFractions()
    {
        // Starts 100 ms before midnight, so that adding 999 ms crosses a clock second and a day.
        const QDateTime start(QDate(2026, 1, 1), QTime(23, 59, 59, 900));
        // The clock seconds differ by one, yet the result is 0: whole seconds are counted from the
        // elapsed milliseconds, not from the seconds fields.
        QCOMPARE(secondsBetween(start, start.addMSecs(999)), 0);
        // One day plus 3723.5 s gives 86400 + 3723; the half second is dropped.
        QCOMPARE(secondsBetween(start, start.addMSecs(86400 * 1000 + 3723500)), 86400 + 3723);
    }

    void archiveMemberPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("display");
        QTest::newRow("a member in a subfolder")
            << u"/d/old.zip/docs/a.txt"_s << u"/d/old.zip"_s << u"docs/a.txt"_s << u"/d/old.zip --> /docs/a.txt"_s;
        QTest::newRow("letter case of the extension is ignored")
            << u"/d/OLD.ZIP/a.txt"_s << u"/d/OLD.ZIP"_s << u"a.txt"_s << u"/d/OLD.ZIP --> /a.txt"_s;
        // The .zip test matches inside a folder name too, so /a.zip.old splits right after /a.zip,
        // and the display shows the rest as it stands.
        QTest::newRow("a folder whose name holds .zip is taken as an archive")
            << u"/a.zip.old/b.txt"_s << u"/a.zip"_s << u"old/b.txt"_s << u"/a.zip --> .old/b.txt"_s;
        // .exe is taken as the archive only when the path holds no .zip at all.
        QTest::newRow("a self-extracting program when there is no .zip")
            << u"/p/setup.exe/x/y.dll"_s << u"/p/setup.exe"_s << u"x/y.dll"_s << u"/p/setup.exe --> /x/y.dll"_s;
        QTest::newRow(".zip wins over an earlier .exe")
            << u"/a.exe/b.zip/c"_s << u"/a.exe/b.zip"_s << u"c"_s << u"/a.exe/b.zip --> /c"_s;
        // A trailing separator leaves an empty member, and the display then ends with the arrow
        // and its space.
        QTest::newRow("a lone separator after the archive counts as empty")
            << u"/d/a.zip/"_s << u"/d/a.zip"_s << QString() << u"/d/a.zip --> "_s;
        QTest::newRow("the archive itself") << u"/d/a.zip"_s << u"/d/a.zip"_s << QString() << u"/d/a.zip --> "_s;
        // A path with no archive in it comes back whole from all three functions, display
        // included.
        QTest::newRow("a plain path is returned unchanged")
            << u"/home/ann/x.txt"_s << u"/home/ann/x.txt"_s << u"/home/ann/x.txt"_s << u"/home/ann/x.txt"_s;
    }
    void archiveMemberPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, archive);
        QFETCH(QString, member);
        QFETCH(QString, display);
        QCOMPARE(zipArchivePart(path), archive);
        QCOMPARE(zipMemberPart(path), member);
        QCOMPARE(zipDisplayName(path), display);
    }

    // A 300-character member name comes back in full, with no length cap.
    void longMemberNamesAreNeverCut()
    {
        const QString member = QString(300, u'm');
        QCOMPARE(zipMemberPart(u"/d/a.zip/"_s + member), member);
    }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "TestFormats.moc"
