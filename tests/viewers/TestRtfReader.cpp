#include "viewers/RtfReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTextAndBasicFormatting_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("html");
        QTest::newRow("paragraphs and bold")
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello \\b world\\b0 !\\par next}")
            << u"<p>Hello <b>world</b>!</p>\n<p>next</p>\n"_s;
        QTest::newRow("italic, underline and size in a group")
            << QByteArray("{\\rtf1{\\i a}{\\ul b}{\\fs40 c}d}")
            << u"<p><i>a</i><u>b</u><span style=\"font-size:20pt\">c</span>d</p>\n"_s;
        // `\ansicpg936` picks the code page used to decode the `\'hh` bytes that follow.
        QTest::newRow("code page bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}")
                                         << u"<p>中文</p>\n"_s;
        QTest::newRow("unicode with its fallback skipped")
            << QByteArray("{\\rtf1\\uc1\\u20013?\\u25991?}") << u"<p>中文</p>\n"_s;
        QTest::newRow("markup in the text stays text") << QByteArray("{\\rtf1 <script>alert(1)</script> & \\{x\\}}")
                                                       << u"<p>&lt;script&gt;alert(1)&lt;/script&gt; &amp; {x}</p>\n"_s;
        QTest::newRow("a field shows its result, never its instruction")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://example.com/x\"}{\\fldrslt link}}}")
            << u"<p>link</p>\n"_s;
        QTest::newRow("pictures and objects are skipped")
            << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}{\\object\\objemb{\\*\\objdata 0102}}b}")
            << u"<p>ab</p>\n"_s;
        // Extra closing braces are ignored and unclosed groups still give their text.
        QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1 a}}}b{{c") << u"<p>abc</p>\n"_s;
        QTest::newRow("cut off in a control word") << QByteArray("{\\rtf1 abc\\b") << u"<p>abc</p>\n"_s;
        // Empty input still yields one empty paragraph.
        QTest::newRow("empty") << QByteArray() << u"<p></p>\n"_s;
    }
    void readsTextAndBasicFormatting()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, html);
        QCOMPARE(rtfToHtml(rtf), html);
    }
};

QTEST_GUILESS_MAIN(TestRtfReader)
#include "TestRtfReader.moc"
