/*
 * Checks the `ViewerContent` helpers on their own: the hex dump layout and its 8 KB cut, the
 * text-or-binary test, and the choice of view stages from a path. It also checks the size limit
 * read from `Options`, the zoom steps, and the key-and-size test for same content. Files are made
 * with `TempTree`, and table-driven rows give exact expected values.
 */
#include "options/Options.h"
#include "support/TempTree.h"
#include "viewers/ViewerContent.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ViewerContent;

class TestViewerContent : public QObject
{
    Q_OBJECT

private slots:
    void theDumpHasItsExactLayout_data()
    {
        QTest::addColumn<int>("size");
        // The dump shows 16 bytes a line. 17 bytes take 2 lines, and 8192 bytes take exactly 512.
        // 8193 bytes are cut at 512 lines, and a blank line and a note make 514.
        QTest::addColumn<int>("lines"); // with the note's two lines when cut
        QTest::addColumn<bool>("cut");
        QTest::newRow("17 bytes") << 17 << 2 << false;
        QTest::newRow("exactly 8192 bytes") << 8192 << 512 << false;
        QTest::newRow("8193 bytes") << 8193 << 514 << true;
    }
    void theDumpHasItsExactLayout()
    {
        QFETCH(int, size);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        TempTree tree;
        QByteArray data(size, 'A');
        // Fixed first 16 bytes give a known first line. CR, LF and NUL show as dots in the
        // character column.
        data.replace(0, 16, QByteArray("Hello, world!\r\n\0", 16));
        if (size > 16)
            data[16] = char(0xE4); // no character of its own in a UTF-8 view
        const QStringList dump = hexDump(tree.file(u"f.bin"_s, data));
        QCOMPARE(dump.size(), lines);
        QCOMPARE(dump[0], u"0000  48 65 6C 6C 6F 2C 20 77 6F 72 6C 64 21 0D 0A 00   *Hello, world!...*"_s);
        if (size == 17)
            QCOMPARE(dump[1], u"0010  E4   *.*"_s);
        if (cut)
            QCOMPARE(dump.mid(512), QStringList({QString(), u"十六进制显示截断。只有显示开始 8 KB 。"_s}));
        else
            QVERIFY(!dump.last().contains(u"截断"_s));
        if (size >= 8192)
            QVERIFY(dump[511].startsWith(u"1FF0  41 "_s));
    }

    void aFileThatCannotBeReadSaysSo()
    {
        TempTree tree;
        // An unreadable file gives one line: the message followed by the path.
        QCOMPARE(hexDump(tree.path(u"gone"_s)), QStringList{u"无法打开文件 "_s + tree.path(u"gone"_s)});
    }

    void theTextTestCountsBytesThatAreNoTextPerLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("plain") << QByteArray("one\ntwo\n") << true;
        QTest::newRow("UTF-8 Chinese") << u"中文\n"_s.toUtf8() << true;
        // One control byte per line is tolerated, but two in a single line mark the file as
        // binary.
        QTest::newRow("one control byte a line") << QByteArray("a\x01\nb\x02\n") << true;
        QTest::newRow("two control bytes in one line") << QByteArray("a\x01\x02") << false;
        // The name says `.txt`, but the content decides.
        QTest::newRow("a binary named .txt") << QByteArray(3000, '\0') << false;
    }
    void theTextTestCountsBytesThatAreNoTextPerLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, text);
        TempTree tree;
        QCOMPARE(isTextFile(tree.file(u"f.txt"_s, content)), text);
        // A missing file is never text.
        QVERIFY(!isTextFile(tree.path(u"missing.txt"_s)));
    }

    void theWayToShowAFileFollowsItsExtension()
    {
        QCOMPARE(stagesFor(u"/a/IMG.JPG"_s), QList<Stage>({Stage::Picture, Stage::Text}));
        QCOMPARE(stagesFor(u"/a/doc.rtf"_s), QList<Stage>({Stage::RichText, Stage::Text}));
        // An executable is tried as an archive first, then as text.
        QCOMPARE(stagesFor(u"/a/setup.exe"_s), QList<Stage>({Stage::Archive, Stage::Text}));
        // Only the last path part counts: `readme` has no extension, even inside a folder named
        // `.zip`.
        QCOMPARE(stagesFor(u"/a.zip/readme"_s), QList<Stage>{Stage::Text});
        QCOMPARE(stagesFor(u"/a/photo.webp"_s).first(), Stage::Picture);
        QCOMPARE(stagesFor(u"/a/b.tar.gz"_s).first(), Stage::Archive);
    }

    void theSizeLimitIsInKilobytes_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("max");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("over");
        // 3000 kilobytes is 3000 times 1024, which is 3072000 bytes. That size is still allowed,
        // and one byte more is over.
        QTest::newRow("at the limit") << true << u"3000"_s << qint64(3072000) << false;
        QTest::newRow("a byte over") << true << u"3000"_s << qint64(3072001) << true;
        QTest::newRow("limit off") << false << u"3000"_s << qint64(9999999) << false;
        // A limit that is not a number gives no limit at all.
        QTest::newRow("not a number") << true << u"abc"_s << qint64(9999999) << false;
    }
    void theSizeLimitIsInKilobytes()
    {
        QFETCH(bool, on);
        QFETCH(QString, max);
        QFETCH(qint64, size);
        QFETCH(bool, over);
        Options options;
        options.limitAutoView = on;
        options.maxAutoViewText = max;
        const std::optional<int64_t> limit = options.autoViewLimitBytes();
        QCOMPARE(limit && size > *limit, over);
    }

    void zoomStepsRoundAndCatch_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // In multiplies by 1.5 and out divides by 1.5, rounding half to even. For example, 67
        // times 1.5 is 100.5, which gives 100, and 67 divided by 1.5 is 44.7, which gives 45.
        QTest::newRow("67") << 67 << 100 << 45;
        QTest::newRow("75") << 75 << 112 << 50;
        QTest::newRow("100") << 100 << 150 << 67;
        // 3 times 1.5 is 4.5, which rounds to the even 4. 3 divided by 1.5 is 2.
        QTest::newRow("a half to the even neighbour") << 3 << 4 << 2;
        // 10000 times 1.5 would be 15000, yet 12000 is expected, so the step stops there. Out
        // gives 6666.7, which rounds to 6667.
        QTest::newRow("the ends") << 10000 << 12000 << 6667;
        // Out from 1 gives 0.67 and must stay at 1.
        QTest::newRow("the least") << 1 << 2 << 1;
    }
    void zoomStepsRoundAndCatch()
    {
        QFETCH(int, from);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(zoomIn(from), in);
        QCOMPARE(zoomOut(from), out);
    }

    void theSameContentIsKnownByKeyAndSize()
    {
        QVERIFY(sameContent(u"0A0B0C0D"_s, 10, u"0A0B0C0D"_s, 10));
        QVERIFY(!sameContent(u"0A0B0C0D"_s, 10, u"0A0B0C0D"_s, 11));
        // An empty key or a zero size never counts as the same content, even when both sides
        // match.
        QVERIFY(!sameContent(QString(), 10, QString(), 10));
        QVERIFY(!sameContent(u"0A0B0C0D"_s, 0, u"0A0B0C0D"_s, 0));
    }
};

QTEST_GUILESS_MAIN(TestViewerContent)
#include "TestViewerContent.moc"
