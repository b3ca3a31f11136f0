/*
 * Tests KeepRules, which parses a comma-separated list of rule words and picks, from a set of
 * KeepFacts, the index of the copy that stays. Each data row gives a rule string, a set and the
 * expected index. Later rules only break ties left by earlier ones, and a set no rule separates
 * keeps its first row. Each rule string must also join back from words() unchanged. A second table
 * feeds malformed rule strings and checks the exact error text, or for a broken name mask, that
 * the message quotes the mask.
 */
#include "results/KeepRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fills the first four KeepFacts fields in declaration order with the path, the time and the two
// flags; the tests set pixels separately where they need it.
KeepFacts facts(const QString& full, int64_t modified = 0, bool prot = false, bool member = false)
{
    return {full, modified, prot, member};
}

} // namespace

class TestKeepRules : public QObject
{
    Q_OBJECT

private slots:
    void theRulesRankTheCopyThatStays_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QList<KeepFacts>>("set");
        QTest::addColumn<int>("kept");
        // Index 0 is the newest (300); indices 1 and 2 tie as the oldest (100); index 3 is
        // protected and has the longest path; index 1 lies deepest.
        const QList<KeepFacts> dated = {facts(u"/b/x"_s, 300), facts(u"/a/deep/er/x"_s, 100), facts(u"/c/x"_s, 100),
                                        facts(u"/long/names/x"_s, 200, true)};
        // 1 and 2 tie at 100, and the earlier in the list wins, giving 1.
        QTest::newRow("oldest, ties keep the list's order") << u"oldest"_s << dated << 1;
        QTest::newRow("newest") << u"newest"_s << dated << 0;
        QTest::newRow("protected first") << u"protected"_s << dated << 3;
        QTest::newRow("unprotected first") << u"unprotected"_s << dated << 0;
        // "/b/x" and "/c/x" both have four characters, so the tie keeps index 0; for longest,
        // "/long/names/x" (13) beats "/a/deep/er/x" (12), giving 3.
        QTest::newRow("shortest path") << u"shortest-path"_s << dated << 0;
        QTest::newRow("longest path") << u"longest-path"_s << dated << 3;
        QTest::newRow("shallowest") << u"shallowest"_s << dated << 0;
        QTest::newRow("deepest") << u"deepest"_s << dated << 1;
        QTest::newRow("inside a folder") << u"folder:/c"_s << dated << 2;
        // "/lon" matches no row as a folder, so the rule decides nothing and the first row, 0,
        // stays.
        QTest::newRow("a folder's name is no prefix of another's") << u"folder:/lon"_s << dated << 0;
        // Rows 1, 2 and 3 all lie outside /b; the first of them, 1, is kept.
        QTest::newRow("outside a folder") << u"not-folder:/b"_s << dated << 1;
        // oldest leaves 1 and 2 tied; shortest-path then prefers "/c/x" (4 characters) over
        // "/a/deep/er/x" (12), giving 2.
        QTest::newRow("later rules break ties") << u"oldest,shortest-path"_s << dated << 2;
        QTest::newRow("no rule decides: the first row")
            << u"shallowest,not-name:*.jpg"_s << QList<KeepFacts>{facts(u"/a/x"_s), facts(u"/b/x"_s)} << 0;
        const QList<KeepFacts> named = {facts(u"/a/IMG_1 (2).JPG"_s), facts(u"/a/copy of IMG_1.JPG"_s),
                                        facts(u"/a/img_1.jpg"_s)};
        // The mask must match the whole name: only "img_1.jpg" does, with case ignored, since the
        // other two carry extra text around IMG_1.
        QTest::newRow("name mask, letter case ignored") << u"name:img_?.jpg"_s << named << 2;
        // Row 0 contains "(2)", so row 1 is the first that the rule favours.
        QTest::newRow("not the mask") << u"not-name:*(2)*"_s << named << 1;
        const QList<KeepFacts> archived = {facts(u"/z.zip/a/x"_s, 0, false, true), facts(u"/d/x"_s),
                                           facts(u"/y.zip/x"_s, 0, false, true)};
        // Only "/d/x" is a disk file; the other two are archive members.
        QTest::newRow("a disk file before an archive member") << u"disk-first"_s << archived << 1;
        // archive-first leaves rows 0 and 2; "/z.zip/a/x" (10 characters) is longer than
        // "/y.zip/x" (8), giving 0.
        QTest::newRow("an archive member first") << u"archive-first,longest-path"_s << archived << 0;
        QList<KeepFacts> pictures = {facts(u"/a/small.jpg"_s), facts(u"/a/big.png"_s), facts(u"/a/mid.jpg"_s)};
        pictures[0].pixels = 400 * 300;
        pictures[1].pixels = 1600 * 1200;
        pictures[2].pixels = 800 * 600;
        // 1600×1200 at index 1 is the largest and 400×300 at index 0 the smallest.
        QTest::newRow("the largest picture") << u"largest-picture"_s << pictures << 1;
        QTest::newRow("the smallest picture") << u"smallest-picture"_s << pictures << 0;
    }

    void theRulesRankTheCopyThatStays()
    {
        QFETCH(QString, rules);
        QFETCH(QList<KeepFacts>, set);
        QFETCH(int, kept);
        const Result<KeepRules> parsed = KeepRules::parse(rules);
        QVERIFY2(parsed, qPrintable(parsed.error()));
        QCOMPARE(parsed->keptIn(set), kept);
        QCOMPARE(parsed->words().join(u','), rules); // the stored form reads back the same
    }

    void badRulesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << u"oldest,biggest"_s << u"未知的规则: biggest"_s;
        QTest::newRow("a folder without a value") << u"folder"_s << u"规则 folder 需要一个值: folder:..."_s;
        QTest::newRow("a value where none goes") << u"oldest:1"_s << u"规则 oldest 不带值"_s;
        // The wording for a broken mask is not fixed, so the empty expected text makes the test
        // only check that the mask is quoted.
        QTest::newRow("a broken mask") << u"name:[ab"_s << QString();
        // Only blanks and commas leave no rule word at all, which is its own error.
        QTest::newRow("nothing") << u" , "_s << u"没有给出规则"_s;
    }

    void badRulesAreRefusedWithAReason()
    {
        QFETCH(QString, rules);
        QFETCH(QString, error);
        const Result<KeepRules> parsed = KeepRules::parse(rules);
        QVERIFY(!parsed);
        if (!error.isEmpty())
            QCOMPARE(parsed.error(), error);
        else
            QVERIFY(parsed.error().contains(u"[ab"_s));
    }
};

QTEST_GUILESS_MAIN(TestKeepRules)
#include "TestKeepRules.moc"
