/*
 * Drives matchesMask through a table of mask, name and expected result rows. The rows cover the
 * star, the question mark and bracket sets, both plain and negated. They also show that letter
 * case is ignored, that the star may match nothing and may cross a slash, and that the empty mask
 * never matches a non-empty name. A second test checks that an unclosed bracket set raises
 * FileMaskError, both from the FileMask constructor and from matchesMask.
 */
#include "common/FileMask.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFileMask : public QObject
{
    Q_OBJECT

private slots:
    void matching_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star matches any extension") << u"*.exe"_s << u"SETUP.EXE"_s << true;
        // The star may match zero characters, so the bare extension still matches.
        QTest::newRow("star matches nothing") << u"*.exe"_s << u".exe"_s << true;
        QTest::newRow("the whole name must match") << u"*.exe"_s << u"setup.exe.bak"_s << false;
        // Unlike a shell glob, the star here also matches '/' characters.
        QTest::newRow("star crosses a slash") << u"a*z"_s << u"a/b/z"_s << true;
        QTest::newRow("question mark takes exactly one") << u"*.xl?"_s << u"book.xls"_s << true;
        QTest::newRow("question mark needs a character") << u"*.xl?"_s << u"book.xl"_s << false;
        // The question mark takes one character of the name, so a single Chinese character
        // satisfies it.
        QTest::newRow("question mark takes one Chinese character") << u"?.txt"_s << u"文.txt"_s << true;
        QTest::newRow("set of characters") << u"[abc]*"_s << u"Beta"_s << true;
        QTest::newRow("character outside the set") << u"[abc]*"_s << u"delta"_s << false;
        // Ranges ignore case too: the lower-case 'c' falls in A-F.
        QTest::newRow("range ignores letter case") << u"file[0-9A-F].dat"_s << u"FILEc.DAT"_s << true;
        QTest::newRow("negated set rejects a member") << u"[!a-c]*"_s << u"apple"_s << false;
        QTest::newRow("negated set accepts a non-member") << u"[!a-c]*"_s << u"zebra"_s << true;
        QTest::newRow("the uninstall exclusion") << u"unins*.*"_s << u"unins000.dat"_s << true;
        // The dot in "*.*" is literal, so a name with no dot fails.
        QTest::newRow("dots are ordinary characters") << u"*.*"_s << u"README"_s << false;
        QTest::newRow("many stars backtrack") << u"*a*b*c"_s << u"xxaxxbxxbxxc"_s << true;
        // Many stars over a long name with no 'd' must still end false.
        QTest::newRow("many stars fail cleanly") << u"*a*b*c*d"_s << u"abcabcabcabcabcabcabcabcabcabc"_s << false;
        // A null mask is compiled as empty, and "x" does not match it.
        QTest::newRow("empty mask matches the empty name only") << QString() << u"x"_s << false;
    }
    void matching()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(matchesMask(name, mask), matches);
    }

    void unclosedSetIsAnErrorTheCallerSees()
    {
        // The constructor checks the whole mask, so an unclosed set fails at once.
        QVERIFY_THROWS_EXCEPTION(FileMaskError, FileMask(u"*.[ab"_s));
        // Raised when the mask is compiled, whether or not a name would reach the set.
        QVERIFY_THROWS_EXCEPTION(FileMaskError, matchesMask(u"zzz"_s, u"a[b"_s));
    }
};

QTEST_GUILESS_MAIN(TestFileMask)
#include "TestFileMask.moc"
