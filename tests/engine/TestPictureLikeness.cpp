/*
 * Checks PictureLikeness on pictures generated in memory, encoded, and then read back through
 * printOfBytes from a QBuffer as a file would be read. Re-encoded, resized, recompressed,
 * brightened or lightly cropped copies of one scene must stay within the allowed hash distance,
 * while another scene, a mirror image and a far crop must not. An EXIF turn is undone before
 * hashing, and the reported size is the upright one. Flat pictures report no detail, and
 * undecodable or absent files give errors. likeSets is tested on hand-made prints, so hashes,
 * widths and byte sizes are exact.
 */
#include "engine/PictureLikeness.h"
#include "support/Pictures.h"
#include "support/TempTree.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <QTransform>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Scales every channel by factor and clamps it at 255. With a factor of 1.1, a channel of 200
// becomes 220 and one of 240 becomes 255.
QImage brighter(const QImage& image, double factor)
{
    // Converting to RGB32 first means each scan line holds one QRgb per pixel, so it can be cast
    // and indexed by x below.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgb(std::min(255, int(qRed(line[x]) * factor)), std::min(255, int(qGreen(line[x]) * factor)),
                           std::min(255, int(qBlue(line[x]) * factor)));
    }
    return out;
}

// Reads encoded bytes as if from a file. On failure it logs the error and returns a
// default-constructed print, so the failure still shows up in the checks that follow.
PicturePrint printOfBytes(QByteArray bytes)
{
    // QBuffer needs a pointer to a modifiable array, which is why the bytes are taken by value.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Result<PicturePrint> print = PictureLikeness::printOf(buffer);
    if (!print)
        qWarning() << print.error();
    return print ? *print : PicturePrint{};
}

// Builds a likeSets input with only a hash, a square size of width by width, and a byte size.
// Groupings then depend on those numbers alone; bytes is 1000 where the test does not care.
PictureLikeness::Picture picture(uint64_t hash, int width, int64_t bytes = 1000)
{
    PicturePrint print;
    print.hash = hash;
    print.width = print.height = width;
    return {print, bytes};
}

} // namespace

class TestPictureLikeness : public QObject
{
    Q_OBJECT

private slots:
    void copiesLookAlikeAndOtherPicturesDoNot_data();
    void copiesLookAlikeAndOtherPicturesDoNot();
    void theTurnOfTheExifTagIsUndoneAndTheSizeIsAsShown();
    void picturesOfOneColourShowNoDetail();
    void aPictureThatCannotBeDecodedSaysWhy();
    void setsNeverChainAndTheLargestLeads();
    void aSearchThroughTheTreeFindsWhatComparingAllPairsFinds();
};

// Each row is one encoding, either of scene 7 or of something else, paired with whether its hash
// should fall within allowedDistance(90) of scene 7 encoded as a JPEG at quality 90.
void TestPictureLikeness::copiesLookAlikeAndOtherPicturesDoNot_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<bool>("alike");
    const QImage photo = scene(7);
    QTest::newRow("the same bytes") << encoded(photo, "jpg", 90) << true;
    QTest::newRow("resized to a half")
        << encoded(photo.scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "jpg", 90) << true;
    QTest::newRow("resized to a quarter")
        << encoded(photo.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "jpg", 90) << true;
    QTest::newRow("JPEG quality 60") << encoded(photo, "jpg", 60) << true;
    QTest::newRow("converted to PNG") << encoded(photo, "png") << true;
    QTest::newRow("brighter by a tenth") << encoded(brighter(photo, 1.1), "jpg", 90) << true;
    // The copy keeps 628 by 470 pixels starting at offset 6, 5.
    QTest::newRow("cropped by 2 %") << encoded(photo.copy(6, 5, 628, 470), "jpg", 90) << true;
    QTest::newRow("another photograph") << encoded(scene(8), "jpg", 90) << false;
    QTest::newRow("its mirror image") << encoded(photo.mirrored(true, false), "jpg", 90) << false;
    // A 192 by 144 region taken from offset 400, 280 shows only part of the scene, so it must not
    // count as the same picture.
    QTest::newRow("a 30 % crop of another region") << encoded(photo.copy(400, 280, 192, 144), "jpg", 90) << false;
}

void TestPictureLikeness::copiesLookAlikeAndOtherPicturesDoNot()
{
    QFETCH(QByteArray, variant);
    QFETCH(bool, alike);
    const PicturePrint original = printOfBytes(encoded(scene(7), "jpg", 90));
    const PicturePrint other = printOfBytes(variant);
    // A positive width shows the variant really decoded; otherwise the distance below would
    // compare a real hash against an empty print.
    QVERIFY(other.width > 0);
    const int d = PictureLikeness::distance(original.hash, other.hash);
    // The default step, "similar".
    QCOMPARE(d <= PictureLikeness::allowedDistance(90), alike);
}

void TestPictureLikeness::theTurnOfTheExifTagIsUndoneAndTheSizeIsAsShown()
{
    // A 400 by 300 scene becomes 300 by 400 after the -90 degree turn. A reported width of 400 can
    // therefore only come from undoing the tag.
    const QImage photo = scene(11, 400, 300);
    // Stored on its side, with the tag that turns it back upright.
    const QImage stored = photo.transformed(QTransform().rotate(-90));
    const PicturePrint upright = printOfBytes(encoded(photo, "jpg", 90));
    // The Rotate90 transformation makes the encoder write the orientation tag that turns the
    // stored pixels upright.
    const PicturePrint tagged = printOfBytes(encoded(stored, "jpg", 90, QImageIOHandler::TransformationRotate90));
    QCOMPARE(tagged.width, 400);
    QCOMPARE(tagged.height, 300);
    QVERIFY(PictureLikeness::distance(upright.hash, tagged.hash) <= PictureLikeness::allowedDistance(90));
    // Without the tag the same pixels are another picture.
    const PicturePrint untagged = printOfBytes(encoded(stored, "jpg", 90));
    QVERIFY(PictureLikeness::distance(upright.hash, untagged.hash) > PictureLikeness::allowedDistance(80));
}

void TestPictureLikeness::picturesOfOneColourShowNoDetail()
{
    // Their hashes are alike whatever the colour: they must never be compared by their look.
    QImage grey(256, 256, QImage::Format_RGB32);
    // A single flat grey is the plainest case of no detail.
    grey.fill(QColor(118, 118, 122));
    QImage whiteOnClear(800, 600, QImage::Format_ARGB32);
    whiteOnClear.fill(Qt::transparent);
    // Half-transparent white stripes, one every 7 pixels, cover the right part of an otherwise
    // clear picture. The test expects this to count as flat as well.
    for (int x = 500; x < 800; x += 7)
        for (int y = 0; y < 600; ++y)
            whiteOnClear.setPixelColor(x, y, QColor(255, 255, 255, 90));
    for (const QImage& flat : {grey, whiteOnClear}) {
        const PicturePrint print = printOfBytes(encoded(flat, "png"));
        // The detail value is put in the failure message so a failing case shows how far it
        // missed.
        QVERIFY2(!PictureLikeness::showsDetail(print), qPrintable(QString::number(print.detail)));
    }
    // A dark, misty photograph still does.
    QImage dim = scene(12, 640, 480);
    for (int y = 0; y < dim.height(); ++y)
        for (int x = 0; x < dim.width(); ++x) {
            const QColor c = dim.pixelColor(x, y);
            // Each channel is squeezed into 20 to 30, since 255 / 25 is 10. That leaves a tenth of
            // the contrast, yet detail must still be found.
            dim.setPixelColor(x, y, QColor(20 + c.red() / 25, 20 + c.green() / 25, 20 + c.blue() / 25));
        }
    const PicturePrint print = printOfBytes(encoded(dim, "jpg", 85));
    QVERIFY2(PictureLikeness::showsDetail(print), qPrintable(QString::number(print.detail)));
    QVERIFY(PictureLikeness::showsDetail(printOfBytes(encoded(scene(12, 640, 480), "jpg", 85))));
}

void TestPictureLikeness::aPictureThatCannotBeDecodedSaysWhy()
{
    TempTree tree;
    // Only the first 200 bytes of a PNG are kept, so the file starts like a picture but cannot be
    // decoded.
    QByteArray cut = encoded(scene(3), "png").left(200);
    const QString path = tree.file(u"cut.png"_s, cut);
    const Result<PicturePrint> print = PictureLikeness::printOfFile(path);
    QVERIFY(!print);
    QVERIFY(!print.error().isEmpty());
    // A path that does not exist also yields an error rather than a print.
    QVERIFY(!PictureLikeness::printOfFile(tree.path(u"absent.jpg"_s)));
    // Picture names are recognised by extension, whatever the letter case and folder; .svg is not
    // among them.
    QVERIFY(PictureLikeness::isPictureName(u"a/B.JPG"_s));
    QVERIFY(PictureLikeness::isPictureName(u"b.png"_s));
    QVERIFY(!PictureLikeness::isPictureName(u"c.txt"_s));
    QVERIFY(!PictureLikeness::isPictureName(u"d.svg"_s));
}

void TestPictureLikeness::setsNeverChainAndTheLargestLeads()
{
    // B is 5 bits from A and from C; A and C are 10 apart. At 6 bits at most, A (the largest)
    // takes B, and C stays alone rather than following B into A's set.
    const uint64_t a = 0, b = 0x1F, c = 0x3FF;
    // The pictures are listed smallest first (10000, 40000 and 90000 pixels), so the lead is
    // chosen by pixel count and not by position.
    const std::vector<PictureLikeness::Picture> pictures{picture(c, 100), picture(b, 200), picture(a, 300)};
    const auto sets = PictureLikeness::likeSets(pictures, 6);
    QCOMPARE(sets.size(), size_t(1));
    QCOMPARE(sets[0].reference, size_t(2));
    QCOMPARE(sets[0].members, std::vector<size_t>{1});
    // Same pixels: the larger file leads. The same hash twice is one set, nearest first.
    const std::vector<PictureLikeness::Picture> same{picture(a, 300, 10), picture(0x3, 300, 50), picture(a, 300, 20)};
    const auto sameSets = PictureLikeness::likeSets(same, 6);
    QCOMPARE(sameSets.size(), size_t(1));
    QCOMPARE(sameSets[0].reference, size_t(1));
    // Index 1 leads. Both members are 2 bits from its hash, and the expected order lists index 2
    // (20 bytes) before index 0 (10 bytes).
    QCOMPARE(sameSets[0].members, (std::vector<size_t>{2, 0}));
}

void TestPictureLikeness::aSearchThroughTheTreeFindsWhatComparingAllPairsFinds()
{
    // Clusters of near hashes among random ones; every set's members must be exactly the
    // pictures within reach of its reference that no earlier reference took.
    QRandomGenerator random(5);
    std::vector<PictureLikeness::Picture> pictures;
    for (int i = 0; i < 600; ++i) {
        // Two of every three hashes copy the first hash of their group of three, i - i % 3, with
        // two random bits flipped. Each lies within 2 bits of it and within 4 of its sibling;
        // every third hash is fully random.
        uint64_t hash = random.generate64();
        if (i % 3 != 0)
            hash = pictures[size_t(i - i % 3)].print.hash ^ (uint64_t(1) << random.bounded(64)) ^
                   (uint64_t(1) << random.bounded(64));
        // Widths run from 1 to 1000 and byte sizes from 0 to 9999, so leads vary across clusters.
        pictures.push_back(picture(hash, int(random.bounded(1000)) + 1, random.bounded(10000)));
    }
    const auto sets = PictureLikeness::likeSets(pictures, 8);
    std::vector<char> seen(pictures.size(), 0);
    size_t grouped = 0;
    for (const auto& set : sets) {
        const PicturePrint& lead = pictures[set.reference].print;
        // No picture may lead or join two sets.
        QVERIFY(!seen[set.reference]);
        seen[set.reference] = 1;
        for (size_t m : set.members) {
            QVERIFY(!seen[m]);
            seen[m] = 1;
            QVERIFY(PictureLikeness::distance(lead.hash, pictures[m].print.hash) <= 8);
            // A member never has more pixels than its lead.
            QVERIFY(pictures[m].print.pixels() <= lead.pixels());
        }
        grouped += set.members.size() + 1;
    }
    // Every picture within reach of a reference is in some set.
    for (const auto& set : sets)
        for (size_t i = 0; i < pictures.size(); ++i)
            if (PictureLikeness::distance(pictures[set.reference].print.hash, pictures[i].print.hash) <= 8)
                QVERIFY(seen[i]);
    // The 400 near copies lie well within reach 8 of their cluster, so at least that many pictures
    // are expected to be grouped.
    QVERIFY(grouped >= 400);
}

// Runs the slots without a GUI application, since only decoding and hashing are needed.
QTEST_GUILESS_MAIN(TestPictureLikeness)
#include "TestPictureLikeness.moc"
