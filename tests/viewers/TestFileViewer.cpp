/*
 * Drives a `FileViewer` through text, hex dump, pictures, rich text, archive lists and missing
 * files. It checks what is shown, the status fields, the window title, the zoom and the picture
 * size. Each test builds its files with `TempTree` or `makeZip`. A shared `Options` object is
 * reset before each test, and the viewer is given these options when it is constructed.
 * `jpegWithOrientation` makes JPEGs that carry an EXIF orientation, which the auto-rotate tests
 * need.
 */
#include "options/Options.h"
#include "support/ArchiveMaker.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "viewers/FileViewer.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A JPEG whose EXIF block says how the camera was held (orientation 1 to 8).
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation)
{
    // Encodes the image as a JPEG in memory first, so the EXIF segment can be spliced in after it.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    // A minimal TIFF block with one directory holding only the orientation tag. This is what an
    // EXIF segment wraps.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                     // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);   // orientation, SHORT, one value
    // The block is little-endian and orientation is at most 8, so the low byte followed by zeros
    // gives the whole value.
    tiff += char(orientation) + QByteArray("\0\0\0", 3); // the value
    tiff += QByteArray("\0\0\0\0", 4);                   // no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment length counts its own two length bytes, hence the `+ 2`. It is written high
    // byte first.
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    // The APP1 segment goes straight after the two-byte start-of-image marker, ahead of the
    // encoder's own segments.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

} // namespace

class TestFileViewer : public QObject
{
    Q_OBJECT

    Options m_options;

private slots:
    // Qt Test calls `init` before every test function, so option changes such as `autoRotate` or
    // `showHexDump` do not carry over into the next test.
    void init() { m_options = Options(); }

    void textShowsItsLinesAndBinaryItsDump_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hexDump");
        QTest::addColumn<QString>("shown"); // the text's first line
        QTest::addColumn<QString>("status");
        QTest::newRow("text") << QByteArray("one\ntwo\nthree") << false << u"one"_s << u"行: 3   "_s;
        // An empty file still counts as one line.
        QTest::newRow("empty text") << QByteArray() << false << QString() << u"行: 1   "_s;
        QTest::newRow("binary with dumps")
            << QByteArray("\0\x01\x02\x03", 4) << true << u"0000  00 01 02 03   *....*"_s << QString();
        // With the dump off, a binary file still shows as text, but the text is a message.
        QTest::newRow("binary without") << QByteArray("\0\x01\x02\x03", 4) << false << u"查看器不支持此文件格式"_s
                                        << u"行: 1   "_s;
    }
    void textShowsItsLinesAndBinaryItsDump()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hexDump);
        QFETCH(QString, shown);
        QFETCH(QString, status);
        m_options.showHexDump = hexDump;
        FileViewer viewer(m_options);
        TempTree tree;
        viewer.viewFile(tree.file(u"f.txt"_s, content));
        QCOMPARE(viewer.shown(), FileViewer::Shown::Text);
        QCOMPARE(viewer.text().section(u'\n', 0, 0), shown);
        // Field 0 holds the line count for text, and the dump row expects it to be empty.
        QCOMPARE(viewer.statusText(0), status);
        // Field 2 carries the file size.
        QVERIFY(viewer.statusText(2).contains(u"文件大小: "_s));
        QVERIFY(viewer.windowTitle().endsWith(u"f.txt"_s));
    }

    void picturesFitAndZoomAndFollowTheirOrientation()
    {
        TempTree tree;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0)); // a red top-left corner
        const QString plain = tree.path(u"p.png"_s);
        QVERIFY(image.save(plain));
        FileViewer viewer(m_options);
        // Gives the viewer room to fit the picture. A 40 by 20 picture fits already, so it stays
        // at 100 rather than being enlarged.
        viewer.resize(600, 400);
        viewer.viewFile(plain);
        QCOMPARE(viewer.shown(), FileViewer::Shown::Picture);
        QCOMPARE(viewer.statusText(0), u" 40 x 20  像素"_s);
        QCOMPARE(viewer.zoom(), 100); // small pictures are not enlarged
        QCOMPARE(viewer.statusText(1), u"100%"_s);
        viewer.zoomOut();
        // One step out is 100 divided by 1.5, which is 66.7 and rounds to 67. One step in from 67
        // rounds back to 100.
        QCOMPARE(viewer.zoom(), 67);
        viewer.zoomIn();
        QCOMPARE(viewer.zoom(), 100);
        // A quarter turn swaps width and height, so 40 by 20 becomes 20 by 40.
        viewer.rotate(true);
        QCOMPARE(viewer.pictureSize(), QSize(20, 40));

        // Orientation 6: the camera was turned clockwise, so is the picture; 8 the other way.
        const QString six = tree.file(u"six.jpg"_s, jpegWithOrientation(image, 6));
        const QString eight = tree.file(u"eight.jpg"_s, jpegWithOrientation(image, 8));
        viewer.viewFile(six);
        // With `autoRotate` off, the EXIF tag is ignored and the size stays 40 by 20.
        QCOMPARE(viewer.pictureSize(), QSize(40, 20)); // the option is off
        m_options.autoRotate = true;
        // The test expects the viewer to use the option set after the viewer was built. Turned
        // clockwise, the red top-left corner of the 40 by 20 image lands at column 19 of row 0.
        // Turned the other way, it lands at row 39 of column 0.
        for (const auto& [path, redCorner] : {std::pair{six, QPoint(19, 0)}, std::pair{eight, QPoint(0, 39)}}) {
            viewer.viewFile(path);
            QCOMPARE(viewer.pictureSize(), QSize(20, 40));
            QImage shown = viewer.grabPicture();
            // Thresholds rather than exact values allow for JPEG compression changing the colours.
            QVERIFY2(qRed(shown.pixel(redCorner)) > 200 && qGreen(shown.pixel(redCorner)) < 80, qPrintable(path));
        }
    }

    // Damaged input shows what can be shown: never a crash.
    void damagedFilesFallThrough()
    {
        TempTree tree;
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_options.showHexDump = true;
        FileViewer viewer(m_options);
        // Only the first 40 bytes of the PNG are kept. The viewer may show a partial picture or
        // fall back to the text stage, and either is accepted.
        viewer.viewFile(tree.file(u"cut.png"_s, png.left(40)));
        QVERIFY(viewer.shown() == FileViewer::Shown::Text || viewer.shown() == FileViewer::Shown::Picture);
        QByteArray jpeg;
        QBuffer jpegBuffer(&jpeg);
        jpegBuffer.open(QIODevice::WriteOnly);
        image.save(&jpegBuffer, "JPEG");
        viewer.viewFile(tree.file(u"cut.jpg"_s, jpeg.left(jpeg.size() / 2)));
        QVERIFY(viewer.shown() == FileViewer::Shown::Text || viewer.shown() == FileViewer::Shown::Picture);
        viewer.viewFile(tree.file(u"empty.png"_s, QByteArray()));
        // An empty `.png` decodes to no picture and falls through to text, with nothing in it.
        QCOMPARE(viewer.shown(), FileViewer::Shown::Text); // no picture in it: an empty text
        QCOMPARE(viewer.text(), QString());
        viewer.viewFile(tree.file(u"setup.exe"_s, QByteArray("MZ\x90\0\x03\0\0\0", 8)));
        QCOMPARE(viewer.shown(), FileViewer::Shown::Text);
        // The executable is not an archive and its bytes are no text, so with `showHexDump` on it
        // ends in the dump.
        QVERIFY(viewer.hexDumpShown());
        viewer.viewFile(tree.file(u"x.rtf"_s, "{\\rtf1 half {\\b open"));
        QCOMPARE(viewer.shown(), FileViewer::Shown::RichText);
        // Groups that are never closed still yield their text.
        QCOMPARE(viewer.text().trimmed(), u"half open"_s);
        viewer.viewFile(tree.file(u"bad.zip"_s, "PK\x03\x04 not really"));
        // The zip signature alone does not make a listable archive, so the viewer falls back to
        // text.
        QCOMPARE(viewer.shown(), FileViewer::Shown::Text);
    }

    void archivesAreListed()
    {
        TempTree tree;
        tree.file(u"in/a.txt"_s, "aaaa");
        tree.file(u"in/sub/b.txt"_s, "b");
        QProcess zip;
        zip.setWorkingDirectory(tree.path(u"in"_s));
        zip.start(u"zip"_s, {u"-qr"_s, u"../x.zip"_s, u"."_s});
        QVERIFY(zip.waitForFinished() && zip.exitCode() == 0);
        FileViewer viewer(m_options);
        viewer.viewFile(tree.path(u"x.zip"_s));
        QCOMPARE(viewer.shown(), FileViewer::Shown::Archive);
        // The list counts the two files and not the `sub/` folder record that zip also stores.
        QCOMPARE(viewer.statusText(0), u"2 items"_s);
        // The title names the archive with a suffix that marks the member list.
        QVERIFY(viewer.windowTitle().endsWith(u"x.zip (文件列表)"_s));
    }

    // The member list's CRC column: a blank and eight digits, a CRC of 0 included.
    void membersShowTheirCrcInEightDigits()
    {
        TempTree tree;
        const QString archive = tree.path(u"x.zip"_s);
        QVERIFY(makeZip(archive, {{"empty.txt", ""}, {"fox.txt", "The quick brown fox jumps over the lazy dog"}}));
        FileViewer viewer(m_options);
        viewer.viewFile(archive);
        auto* list = viewer.findChild<QTableWidget*>(u"ZipView"_s);
        QVERIFY(list);
        // Column 6 is the CRC column. Its header is padded with two leading blanks.
        QCOMPARE(list->horizontalHeaderItem(6)->text(), u"  CRC"_s);
        QMap<QString, QString> crcs;
        for (int row = 0; row < list->rowCount(); ++row)
            crcs.insert(list->item(row, 0)->text(), list->item(row, 6)->text());
        // An empty member's CRC of 0 still shows as eight zero digits after the blank.
        QCOMPARE(crcs, (QMap<QString, QString>{{u"empty.txt"_s, u" 00000000"_s}, {u"fox.txt"_s, u" 414FA339"_s}}));
    }

    void limitsSameContentAndMissingFiles()
    {
        TempTree tree;
        // The limit is in kilobytes, so `1` allows 1024 bytes: 1025 gets the message, and 1024 is
        // shown in full.
        m_options.maxAutoViewText = u"1"_s;
        FileViewer viewer(m_options);
        viewer.viewFile(tree.file(u"big.txt"_s, QByteArray(1025, 'x')));
        QCOMPARE(viewer.text(), u"此文件太大，无法用查看器查看 (见设置)"_s);
        viewer.viewFile(tree.file(u"small.txt"_s, QByteArray(1024, 'x')));
        QCOMPARE(viewer.text(), QString(1024, u'x'));

        const QString a = tree.file(u"a.txt"_s, "same");
        const QString b = tree.file(u"b.txt"_s, "same");
        // Views `a.txt` with a content key and size. Passing the same key and size for `b.txt`
        // lets the viewer keep what it already holds.
        viewer.viewFile(a, u"0A0B0C0D"_s, 4);
        QFile::remove(b);
        tree.file(u"b.txt"_s, "diff"); // what is on disk is not read again for the same key
        viewer.viewFile(b, u"0A0B0C0D"_s, 4);
        // The viewer still shows `same`, taken from the earlier view, while the title and
        // `viewedFile` follow `b.txt`.
        QCOMPARE(viewer.text(), u"same"_s);
        QVERIFY(viewer.windowTitle().endsWith(u"b.txt"_s));
        QCOMPARE(viewer.viewedFile(), b);

        // The scripted prompter records the messages the viewer shows instead of opening dialogs.
        ScriptedPrompter prompter;
        viewer.viewFile(tree.path(u"gone.txt"_s));
        QCOMPARE(prompter.texts(), QStringList{u"文件不存在！\r\n\n"_s + tree.path(u"gone.txt"_s)});
        // After the missing-file message nothing is shown and no file is recorded as viewed.
        QCOMPARE(viewer.shown(), FileViewer::Shown::None);
        QVERIFY(viewer.viewedFile().isEmpty());
    }
};

QTEST_MAIN(TestFileViewer)
#include "TestFileViewer.moc"
