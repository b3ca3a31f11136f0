/*
 * Tests the two checksum stores: CrcCacheDict, an in-memory dictionary saved to and loaded from a
 * cache file, and CacheDatabase, a table in SQLite or PostgreSQL. The cache-file tests pin the
 * stream byte for byte, then check that damage of any kind drops the whole file, that an optional
 * facts section carries 128-bit hashes and picture prints beside the CRCs, and that a save never
 * replaces a file that is not a cache. The search tests run SearchEngine through helpers that
 * reduce the observer's rows to set texts and return the stats, so cache hits, CRC counts and
 * bytes read can be compared across repeated runs over one tree. The database tests cover
 * connection texts, tables made elsewhere, batched look-ups and several command-line runs sharing
 * one table.
 */
#include "engine/CacheDatabase.h"
#include "engine/CrcCache.h"
#include "engine/SearchEngine.h"
#include "support/ForgedCrc.h"
#include "support/Pictures.h"
#include "support/PostgresServer.h"
#include "support/RecordingObserver.h"
#include "support/TempTree.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QUrl>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>
#include <xxhash.h>

using namespace Qt::StringLiterals;

namespace {

// database is a connection text for a cache table; the plain SearchObserver keeps no rows, so only
// the stats come back.
SearchStats searchWith(const TempTree& tree, ChecksumCache* cache, const QString& database = {})
{
    SearchCriteria criteria;
    criteria.folders = {{tree.root(), false}};
    criteria.hashing.cache = cache;
    criteria.hashing.cacheDatabase = database;
    SearchObserver observer;
    std::atomic<bool> abort{false};
    SearchEngine engine(criteria, observer, abort);
    engine.run();
    return engine.stats();
}

struct SearchRun
{
    QStringList sets; // "a b" texts, names relative to the tree
    SearchStats stats;
};

SearchRun runWith(const TempTree& tree, ChecksumCache* cache)
{
    SearchCriteria criteria;
    criteria.folders = {{tree.root(), false}};
    criteria.hashing.cache = cache;
    RecordingObserver observer;
    std::atomic<bool> abort{false};
    SearchEngine engine(criteria, observer, abort);
    engine.run();
    // A QMap orders sets by number, so the list comes out in set order whatever order the rows
    // arrived in.
    QMap<int, QStringList> sets;
    for (const ResultRow& row : observer.rows)
        sets[row.set].append(row.file);
    SearchRun run;
    for (const QStringList& names : sets)
        run.sets.append(names.join(u' '));
    run.stats = engine.stats();
    return run;
}

// A search for similar pictures: each row as "set file similarity width×height checksum".
SearchRun similarRunWith(const TempTree& tree, ChecksumCache* cache)
{
    SearchCriteria criteria;
    criteria.folders = {{tree.root(), false}};
    criteria.similarPictures = true;
    criteria.hashing.cache = cache;
    RecordingObserver observer;
    std::atomic<bool> abort{false};
    SearchEngine engine(criteria, observer, abort);
    engine.run();
    SearchRun run;
    for (const ResultRow& row : observer.rows) {
        run.sets.append(u"%1 %2 %3 %4×%5 %6"_s.arg(row.set)
                            .arg(row.file)
                            .arg(row.similarity)
                            .arg(row.pixelWidth)
                            .arg(row.pixelHeight)
                            .arg(row.checksum));
    }
    run.stats = engine.stats();
    return run;
}

QStringList setsWith(const TempTree& tree, ChecksumCache* cache)
{
    return runWith(tree, cache).sets;
}

// The stream as a writer without the facts section leaves it: entries up to the list end.
QByteArray withoutFacts(const QByteArray& stream)
{
    // Cuts at the facts section's name, leaving the tagged part that a reader without facts
    // handles.
    return stream.left(stream.indexOf(QByteArray("\x06\x10GemelloscanFacts")));
}

QByteArray littleEndian(uint64_t value)
{
    QByteArray bytes;
    // Least significant byte first, as the stream stores its 64-bit values and its trailing
    // checksum.
    for (int i = 0; i < 8; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Many keys asked at once, across batches, with names that could break a list or an array
// value; a key two connections both stored has the row of the last store.
void checkBatchedLookups(const QString& connection)
{
    CacheDatabase first;
    CacheDatabase second;
    QVERIFY(first.open(connection).ok());
    QVERIFY(second.open(connection).ok());
    QStringList keys;
    // 2300 generated keys, followed by seven names with quotes, backslashes, braces, commas,
    // padding, an apostrophe and non-ASCII text.
    for (int i = 0; i < 2300; ++i)
        keys.append(u"/data/f%1|%2|1.000000000|%1|1.000000000"_s.arg(i).arg(i * 3));
    keys << u"/a \"quoted\" name"_s << u"/back\\slash\\"_s << u"/{brace},comma}"_s << u"NULL"_s << u" padded "_s
         << u"/it's"_s << u"/报告.txt"_s;
    // Distinct CRCs per index, the product wrapping modulo 2^32.
    const auto crcOf = [](qsizetype i) { return uint32_t(i) * 2654435761u; };
    const auto printOf = [](qsizetype i) {
        // Every fourth index has a print; with hashes on even indices, keys cover print and hash,
        // hash alone, and neither.
        return i % 4 ? std::nullopt : std::optional<PicturePrint>(PicturePrint{~uint64_t(i), int(i), int(i) + 1, 3});
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        first.storeChecksum(
            keys[i],
            {crcOf(i), i % 2 ? std::nullopt : std::optional<ContentHash>(ContentHash{uint64_t(i), 7}), printOf(i)});
    }
    first.flush();
    // keys[2301] is the backslash name; the second connection stores it after the first has
    // flushed, so the later row must win.
    const QString twice = keys[2301]; // a backslash in the array value that deletes its rows
    second.store(twice, 1);
    second.flush();

    CacheDatabase third;
    QVERIFY(third.open(connection).ok());
    QVERIFY(!third.answersAtOnce());
    std::vector<QString> asked(keys.cbegin(), keys.cend());
    // A key's prefix and an upper-cased key must both miss: matches are exact.
    asked.push_back(u"/data/f1"_s);
    asked.push_back(u"/DATA/F2|6|1.000000000|2|1.000000000"_s);
    const std::vector<std::optional<StoredChecksum>> found = third.lookupMany(asked);
    // One answer per asked key, in the order asked.
    QCOMPARE(found.size(), asked.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == twice) {
            // The second connection's later store decides this key's answer.
            QVERIFY(found[size_t(i)] && found[size_t(i)]->crc == 1);
            continue;
        }
        QVERIFY2(found[size_t(i)], qPrintable(keys[i]));
        QCOMPARE(found[size_t(i)]->crc, crcOf(i));
        QCOMPARE(found[size_t(i)]->hash,
                 i % 2 ? std::nullopt : std::optional<ContentHash>(ContentHash{uint64_t(i), 7}));
        QCOMPARE(found[size_t(i)]->picture, printOf(i));
    }
    // The two extra keys find nothing.
    QVERIFY(!found[asked.size() - 2] && !found[asked.size() - 1]);
    third.store(twice, 11);
    third.flush();
    CacheDatabase fourth;
    QVERIFY(fourth.open(connection).ok());
    QCOMPARE(fourth.lookupMany({twice}).front()->crc, 11u);
    // The third connection's store replaced the row rather than adding one, so the count still
    // equals the number of keys.
    QCOMPARE(*fourth.count(), qint64(keys.size()));
}

} // namespace

class TestCrcCache : public QObject
{
    Q_OBJECT

private slots:
    void cacheFileByteForByte()
    {
        CrcCacheDict cache;
        const ContentHash hash{0x0807060504030201, 0x1817161514131211};
        const PicturePrint print{0x2827262524232221, 1234, 640, 480};
        cache.storeChecksum(u"/a|3|x"_s, {0x352441C2, hash, print});
        cache.store(u"/报告|1|d"_s, 0xFFFFFFFE);
        cache.store(u"/a|3|x"_s, 0x1111); // a key is held once: the first value stays
        const QByteArray stream = cache.toStream();
        QByteArray expected;
        expected += QByteArray("\x06\x0DTStDictionary", 15);
        expected += QByteArray("\x06\x0BTStDictNode", 13);
        expected += QByteArray("\x03\x00\x28", 3);
        expected += '\x01';
        expected += QByteArray("\x06\x06/a|3|x", 8);
        // The CRC 0x352441C2 follows its key with its bytes in little-endian order.
        expected += QByteArray("\x04\xC2\x41\x24\x35", 5);
        const QByteArray utf8 = u"/报告|1|d"_s.toUtf8();
        expected += '\x14';
        // The length written is that of the key's UTF-8 bytes, not its character count.
        expected += char(utf8.size());
        expected += QByteArray(3, '\0');
        expected += utf8;
        expected += QByteArray("\x02\xFE", 2);
        expected += '\x00';
        const QByteArray tagged = expected; // all that a reader of the tagged stream alone reads
        // The facts section: its name and version, then per entry its fields and a zero tag.
        expected += QByteArray("\x06\x10GemelloscanFacts", 18);
        expected += QByteArray("\x02\x01", 2);
        // The hash is written low half then high half, each as eight little-endian bytes.
        expected += QByteArray("\x01\x10", 2) + littleEndian(hash.low) + littleEndian(hash.high);
        expected +=
            QByteArray("\x02\x12", 2) + littleEndian(print.hash) + QByteArray("\x80\x02\0\0\xE0\x01\0\0\xD2\x04", 10);
        expected += '\x00';
        // The second entry has neither hash nor print, so only its zero tag is written.
        expected += '\x00';
        // A 64-bit XXH3 over every byte before it closes the stream, so any change to those bytes
        // shows up as a mismatch.
        expected += littleEndian(XXH3_64bits(expected.constData(), size_t(expected.size())));
        // Compared as spaced hex so a failure shows where the bytes part.
        QCOMPARE(stream.toHex(' '), expected.toHex(' '));

        CrcCacheDict back;
        QVERIFY(back.fromStream(stream).ok());
        QCOMPARE(back.count(), 2);
        // FFFFFFFE comes back as an ordinary CRC.
        QCOMPARE(back.lookup(u"/报告|1|d"_s).value(), 0xFFFFFFFEu);
        QCOMPARE(back.lookup(u"/a|3|x"_s).value(), 0x352441C2u);
        QCOMPARE(back.lookupChecksum(u"/a|3|x"_s)->hash, std::optional<ContentHash>(hash));
        QCOMPARE(back.lookupChecksum(u"/a|3|x"_s)->picture, std::optional<PicturePrint>(print));
        QCOMPARE(back.lookupChecksum(u"/报告|1|d"_s)->hash, std::nullopt);
        QVERIFY(!back.lookup(u"/A|3|x"_s)); // keys compare exactly

        // A file that ends at its list end, as other writers leave it, holds CRCs alone.
        CrcCacheDict plain;
        // Without the facts and the trailing checksum the stream still loads, and its entries get
        // no hash.
        QVERIFY(plain.fromStream(tagged).ok());
        QCOMPARE(plain.count(), 2);
        QCOMPARE(plain.lookupChecksum(u"/a|3|x"_s)->crc, 0x352441C2u);
        QCOMPARE(plain.lookupChecksum(u"/a|3|x"_s)->hash, std::nullopt);
    }

    // A picture's print is a fact of the bytes it was taken of: a read that finds the same
    // checksums keeps it, one that finds others drops it, and compaction moves it along.
    void aPrintStaysWithTheBytesItWasTakenOf()
    {
        CrcCacheDict cache;
        const ContentHash hash{1, 2};
        const PicturePrint print{0xFEED, 40, 800, 600};
        const QString key = u"/p/a.jpg|9|1.0|5|1.0"_s;
        cache.storeChecksum(key, {7, hash, print});
        cache.storeChecksum(key, {7, hash}); // a content search reads the same bytes
        // Same CRC and hash as before, so the print is kept.
        QCOMPARE(cache.lookupChecksum(key)->picture, std::optional<PicturePrint>(print));
        constexpr int others = 3000; // enough removed entries to compact the store
        for (int i = 0; i < others; ++i)
            cache.storeChecksum(u"/p/other%1.jpg|9|1.0|5|1.0"_s.arg(i),
                                {uint32_t(i), hash, PicturePrint{uint64_t(i), 40, i, 1}});
        for (int i = 0; i < others; i += 2)
            cache.remove(u"/p/other%1.jpg|9|1.0|5|1.0"_s.arg(i));
        // After removing half of 3000 entries compacts the store, the first key's print is still
        // with it.
        QCOMPARE(cache.lookupChecksum(key)->picture, std::optional<PicturePrint>(print));
        QCOMPARE(cache.lookupChecksum(u"/p/other2999.jpg|9|1.0|5|1.0"_s)->picture,
                 std::optional<PicturePrint>(PicturePrint{2999, 40, 2999, 1}));
        // A different CRC and hash mean different bytes, so the print is dropped.
        cache.storeChecksum(key, {8, ContentHash{3, 4}});
        QCOMPARE(cache.lookupChecksum(key)->picture, std::nullopt);
        CrcCacheDict back;
        QVERIFY(back.fromStream(cache.toStream()).ok());
        QCOMPARE(back.count(), cache.count());
        // The dropped print stays dropped through a save and load.
        QCOMPARE(back.lookupChecksum(key)->picture, std::nullopt);
        QCOMPARE(back.lookupChecksum(u"/p/other1.jpg|9|1.0|5|1.0"_s)->picture,
                 std::optional<PicturePrint>(PicturePrint{1, 40, 1, 1}));
    }

    void factsOfLaterKindsAndVersionsAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("hashKept");
        QTest::newRow("a field of a kind not known yet is passed over")
            << QByteArray("\x02\x01", 2) << QByteArray("\x07\x03xyz\x01\x10", 7) + QByteArray(16, '\x05') + '\x00'
            << true;
        QTest::newRow("a section of a later version is left unread, its CRCs kept")
            << QByteArray("\x02\x02", 2) << QByteArray("anything at all") << false;
    }
    void factsOfLaterKindsAndVersionsAreSkipped()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, record);
        QFETCH(bool, hashKept);
        CrcCacheDict cache;
        cache.store(u"/k"_s, 9);
        QByteArray stream =
            withoutFacts(cache.toStream()) + QByteArray("\x06\x10GemelloscanFacts", 18) + version + record;
        // The checksum is recomputed over the hand-built stream, so only the section's content
        // differs from what the writer makes.
        stream += littleEndian(XXH3_64bits(stream.constData(), size_t(stream.size())));
        CrcCacheDict back;
        const Result<void> read = back.fromStream(stream);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(back.lookupChecksum(u"/k"_s)->crc, 9u);
        QCOMPARE(back.lookupChecksum(u"/k"_s)->hash,
                 hashKept ? std::optional<ContentHash>(ContentHash{0x0505050505050505, 0x0505050505050505})
                          : std::nullopt);
    }

    void longAsciiKeysAndIntegerWidths()
    {
        CrcCacheDict cache;
        const QString longKey = u"/"_s + QString(300, u'k');
        cache.store(longKey, 200);
        cache.store(u"k"_s, 5);
        const QByteArray stream = cache.toStream();
        // A 301-character key: the four bytes after the tag hold 301 in little-endian order.
        QVERIFY(stream.contains(QByteArray("\x0C\x2D\x01\x00\x00/", 6)));
        QVERIFY(stream.contains(QByteArray("\x03\xC8\x00", 3))); // 200 needs 16 bits
        CrcCacheDict back;
        // The result is not checked here; the look-up below shows the entry came back.
        back.fromStream(stream);
        QCOMPARE(back.lookup(longKey).value(), 200u);
    }

    void damagedFilesAreDroppedWhole_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("error");
        CrcCacheDict cache;
        cache.storeChecksum(u"first"_s, {1, ContentHash{1, 2}});
        cache.store(u"second"_s, 2);
        const QByteArray stream = cache.toStream();
        const QByteArray tagged = withoutFacts(stream);
        QByteArray patched = stream;
        // tagged is a prefix of stream, so an offset found in it is valid in patched; changing
        // that byte breaks the trailing checksum.
        patched[tagged.indexOf("first") + 6] = '\x03'; // first's CRC 1 made 3
        QTest::newRow("truncated in the second entry")
            << tagged.left(tagged.size() - 3) << CrcCacheDict::cacheFileDamaged;
        // Cut 25 bytes past the end of the tagged part, inside the facts section.
        QTest::newRow("truncated in the facts") << stream.left(tagged.size() + 25) << CrcCacheDict::cacheFileDamaged;
        // The last eight bytes are the trailing XXH3 checksum.
        QTest::newRow("without its checksum") << stream.left(stream.size() - 8) << CrcCacheDict::cacheFileDamaged;
        QTest::newRow("one CRC patched") << patched << CrcCacheDict::cacheFileDamaged;
        QTest::newRow("something else after the list end") << tagged + "junk" << CrcCacheDict::cacheFileDamaged;
        // The first 31 bytes end before the first entry's count and key.
        QTest::newRow("only the header") << stream.left(31) << CrcCacheDict::cacheFileDamaged;
        // Bytes that do not start like a cache stream get their own error, not the damage one.
        QTest::newRow("a foreign file") << QByteArray("GIF89a...") << u"不是 CRC 缓存文件"_s;
    }
    void damagedFilesAreDroppedWhole()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, error);
        TempTree tree;
        CrcCacheDict back;
        // An entry present before the read; a failed read must keep it and add none of the
        // stream's.
        back.store(u"kept"_s, 7); // entries there before stay
        QVERIFY(back.save(tree.path(u"c.dat"_s)).ok());
        QCOMPARE(back.fromStream(stream).error(), error);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.lookup(u"kept"_s), std::optional<uint32_t>(7));
        QVERIFY(!back.lookup(u"first"_s) && !back.lookup(u"second"_s));
        // A damaged cache is the program's own and is written anew; a foreign file is left.
        QCOMPARE(back.changed(), error == CrcCacheDict::cacheFileDamaged);
    }

    void anEmptyFileIsAnEmptyCache()
    {
        TempTree tree;
        const QString path = tree.file(u"c.dat"_s);
        CrcCacheDict cache;
        // A zero-length file loads as an empty cache, not as damage.
        QVERIFY(cache.load(path).ok());
        QCOMPARE(cache.count(), 0);
        // The threaded load treats the empty file the same way.
        cache.startLoading(path);
        QVERIFY(cache.finishLoading().ok());
    }

    // Any one byte of a cache file changed: the file is dropped and said to be damaged, and
    // the search lists what it lists without a cache.
    void flippedBytesNeverChangeTheSets()
    {
        TempTree tree;
        for (int folder = 0; folder < 3; ++folder) {
            for (int k = 0; k < 4; ++k) {
                // copy-k has the same bytes in every folder: four sets of three files.
                tree.file(u"d%1/copy-%2"_s.arg(folder).arg(k), QByteArray(100 + k, char('a' + k)));
                // 'A' + folder * 4 + k gives twelve different letters, so no other file matches
                // another.
                tree.file(u"d%1/other-%2"_s.arg(folder).arg(k), QByteArray(100 + k, char('A' + folder * 4 + k)));
            }
        }
        // x and y share size and CRC but differ, so they are a set only if checksums were trusted
        // alone.
        tree.file(u"x"_s, withCrc(QByteArray(60, 'x'), 0xC0FFEE));
        tree.file(u"y"_s, withCrc(QByteArray(60, 'y'), 0xC0FFEE));
        const QStringList unCached = setsWith(tree, nullptr);
        // Four sets, one per copy-k.
        QCOMPARE(unCached.size(), 4);
        CrcCacheDict cache;
        // A cache filled during the search must not change the sets.
        QCOMPARE(setsWith(tree, &cache), unCached);
        const QByteArray good = cache.toStream();
        TempTree elsewhere;
        const QString path = elsewhere.path(u"cache.dat"_s);
        // A fixed seed makes the flipped positions the same on every run.
        QRandomGenerator random(20250101);
        for (int flip = 0; flip < 50; ++flip) {
            QByteArray bytes = good;
            const qsizetype at = random.bounded(bytes.size());
            // XOR with a value from 1 to 255 always changes the byte.
            bytes[at] = char(bytes[at] ^ (1 + random.bounded(255)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            CrcCacheDict flipped;
            const Result<void> loaded = flipped.load(path);
            const QByteArray where = QByteArray::number(at) + " of " + QByteArray::number(bytes.size());
            // Each flipped byte must fail the load, wherever it lies; where names the byte in the
            // failure message.
            QVERIFY2(!loaded, where.constData());
            // A failed load leaves nothing behind.
            QCOMPARE(flipped.count(), 0);
            QVERIFY2(setsWith(tree, &flipped) == unCached, where.constData());
        }
    }

    // Two files of one size and CRC-32 that differ are no set when their CRCs come from a
    // cache file: it keeps the 128-bit hashes beside them.
    void aCollisionPairStaysApartWithAWarmCacheFile()
    {
        TempTree tree;
        tree.file(u"x"_s, withCrc(QByteArray(60, 'x'), 0x5EED5EED));
        tree.file(u"y"_s, withCrc(QByteArray(60, 'y'), 0x5EED5EED));
        tree.file(u"a"_s, "same content");
        tree.file(u"b"_s, "same content");
        TempTree elsewhere;
        const QString path = elsewhere.path(u"cache.dat"_s);
        {
            CrcCacheDict first;
            QCOMPARE(runWith(tree, &first).sets, QStringList{u"a b"_s});
            // first is saved and goes out of scope, so warm holds only what the file holds.
            QVERIFY(first.save(path).ok());
        }
        CrcCacheDict warm;
        QVERIFY(warm.load(path).ok());
        const SearchRun second = runWith(tree, &warm);
        QCOMPARE(second.sets, QStringList{u"a b"_s});
        // Four hits and no CRC computed: the stored hashes keep x and y apart without a read.
        QCOMPARE(second.stats.cacheHits, 4);
        QCOMPARE(second.stats.crcCount, 0);
        QCOMPARE(second.stats.bytesRead, 0);
    }

    // A cache of CRCs alone (another writer's file, or this program's before it kept hashes):
    // a file is read again only when another file has its key and CRC, and then keeps its hash.
    void aCachedCrcWithoutItsHashIsReadAgainOnlyWhenShared()
    {
        TempTree tree;
        tree.file(u"a"_s, "same....");
        tree.file(u"b"_s, "same....");
        // c has a's size but a different CRC, so nothing ever needs its hash.
        tree.file(u"c"_s, "differs.");
        // d's size matches no other file, so d is never read or cached: five entries, not six.
        tree.file(u"d"_s, "a size of its own");
        tree.file(u"x"_s, withCrc(QByteArray(60, 'x'), 0x5EED5EED));
        tree.file(u"y"_s, withCrc(QByteArray(60, 'y'), 0x5EED5EED));
        CrcCacheDict first;
        QCOMPARE(setsWith(tree, &first), QStringList{u"a b"_s});
        CrcCacheDict crcsAlone;
        // Only the tagged part is loaded, giving CRCs without hashes, as another writer's file
        // would.
        QVERIFY(crcsAlone.fromStream(withoutFacts(first.toStream())).ok());
        QCOMPARE(crcsAlone.count(), 5);
        const SearchRun second = runWith(tree, &crcsAlone);
        QCOMPARE(second.sets, QStringList{u"a b"_s});
        QCOMPARE(second.stats.cacheHits, 5);
        QCOMPARE(second.stats.crcCount, 4); // a, b, x and y; never c
        // a and b are 8 bytes each and x and y 64 each: 16 + 128 bytes reread to get their hashes.
        QCOMPARE(second.stats.bytesRead, 2 * 8 + 2 * 64);
        // The hashes added during the run mark the cache as changed.
        QVERIFY(crcsAlone.changed());
        const SearchRun third = runWith(tree, &crcsAlone);
        QCOMPARE(third.sets, QStringList{u"a b"_s});
        // The hashes kept from the second run leave nothing to read.
        QCOMPARE(third.stats.crcCount, 0);
        QCOMPARE(third.stats.bytesRead, 0);
    }

    // A second search for similar pictures finds every print in the cache file and decodes
    // nothing; a picture written again since is read and decoded alone.
    void aSecondSimilarSearchDecodesNothing()
    {
        TempTree tree;
        // Synthetic pictures: a and b-copy share one encoding, c-half is the same scene halved and
        // saved as PNG, d-other comes from scene with a different first argument.
        const QImage photo = scene(5, 480, 360);
        tree.file(u"a.jpg"_s, encoded(photo, "jpg", 90));
        tree.file(u"b-copy.jpg"_s, encoded(photo, "jpg", 90));
        const QByteArray half = encoded(photo.scaled(240, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png");
        tree.file(u"c-half.png"_s, half);
        tree.file(u"d-other.jpg"_s, encoded(scene(6, 480, 360), "jpg", 90));
        TempTree elsewhere;
        const QString path = elsewhere.path(u"cache.dat"_s);
        CrcCacheDict first;
        const SearchRun firstRun = similarRunWith(tree, &first);
        // Three rows in the first run, with every picture read from disk.
        QCOMPARE(firstRun.sets.size(), 3);
        QCOMPARE(firstRun.stats.cacheHits, 0);
        QVERIFY(firstRun.stats.bytesRead > 0);
        QVERIFY(first.save(path).ok());

        CrcCacheDict warm;
        QVERIFY(warm.load(path).ok());
        const SearchRun second = similarRunWith(tree, &warm);
        QCOMPARE(second.sets, firstRun.sets); // likeness, sizes and CRCs as the first run found them
        // All four pictures hit the cache, and no byte is read.
        QCOMPARE(second.stats.cacheHits, 4);
        QCOMPARE(second.stats.bytesRead, 0);

        QTest::qWait(10); // another modification time, whatever the file system's granularity
        // Rewritten with the same bytes, so only its time and therefore its key change.
        tree.file(u"c-half.png"_s, half);
        const SearchRun third = similarRunWith(tree, &warm);
        QCOMPARE(third.sets, firstRun.sets);
        // Three hits: only the rewritten c-half misses, and the bytes read are exactly its size.
        QCOMPARE(third.stats.cacheHits, 3);
        QCOMPARE(third.stats.bytesRead, half.size());
    }

    // Enough entries to grow the table many times and span several blocks and read buffers;
    // removals leave every other key findable, and a file round trip keeps the order.
    void manyEntriesRemovedSavedAndLoaded()
    {
        TempTree tree;
        CrcCacheDict cache;
        const auto key = [](int i) {
            return u"/data/文件夹%1/file%2|%3|1700000000.000000001|%4|1"_s.arg(i % 97).arg(i).arg(i * 7).arg(i);
        };
        // 60000 entries; the saved file exceeds 2 MiB.
        constexpr int count = 60000;
        for (int i = 0; i < count; ++i)
            cache.store(key(i), uint32_t(i) * 2654435761u);
        cache.store(key(5), 1); // a key already there keeps its entry
        for (int i = 0; i < count; i += 3)
            cache.remove(key(i));
        // Removing a key that was never stored is harmless.
        cache.remove(u"/never/stored"_s);
        const QString path = tree.path(u"c.dat"_s);
        QVERIFY(cache.save(path).ok());
        QVERIFY(QFileInfo(path).size() > 2 * 1024 * 1024);
        CrcCacheDict back;
        QVERIFY(back.load(path).ok());
        QCOMPARE(back.count(), count - count / 3);
        // Identical streams show the loaded dictionary keeps its entries in the same order.
        QCOMPARE(back.toStream(), cache.toStream());
        // Loaded on a thread of its own: a look-up made at once waits for the entries.
        CrcCacheDict early;
        early.startLoading(path);
        // Asks for the last key straight after starting; the look-up waits for the load and then
        // finds it.
        QCOMPARE(early.lookup(key(count - 1)), std::optional<uint32_t>(uint32_t(count - 1) * 2654435761u));
        QVERIFY(early.finishLoading().ok());
        QCOMPARE(early.count(), back.count());
        // A text file given to the threaded load yields the not-a-cache error at finishLoading.
        early.startLoading(tree.file(u"notes.txt"_s, "my notes\n"));
        QCOMPARE(early.finishLoading().error(), u"不是 CRC 缓存文件"_s);
        for (int i = 0; i < count; ++i) {
            // Multiples of three were removed; every other key keeps its first value, key 5
            // included.
            const std::optional<uint32_t> want =
                i % 3 == 0 ? std::nullopt : std::optional<uint32_t>(uint32_t(i) * 2654435761u);
            QCOMPARE(cache.lookup(key(i)), want);
            QCOMPARE(back.lookup(key(i)), want);
        }
        // Removing most entries compacts the store; what is left is still found.
        for (int i = 1; i < count; ++i) {
            // Keeps only keys 1, 1001, 2001 and so on that are not multiples of three.
            if (i % 3 != 0 && i % 1000 != 1)
                back.remove(key(i));
        }
        int left = 0;
        // i runs over 1 + 1000j for j from 0 to 59; those not divisible by three are the
        // survivors.
        for (int i = 1; i < count; i += 1000) {
            if (i % 3 != 0) {
                ++left;
                QCOMPARE(back.lookup(key(i)), std::optional<uint32_t>(uint32_t(i) * 2654435761u));
            }
        }
        QCOMPARE(back.count(), left);
        QVERIFY(!back.lookup(key(2)));
    }

    void savedThroughATemporaryFile()
    {
        TempTree tree;
        CrcCacheDict cache;
        cache.store(u"k"_s, 7);
        QVERIFY(cache.save(tree.path(u"c.dat"_s)).ok());
        CrcCacheDict back;
        QVERIFY(back.load(tree.path(u"c.dat"_s)).ok());
        QCOMPARE(back.count(), 1);
        // A missing file is no error: there is simply nothing to load.
        QVERIFY(back.load(tree.path(u"missing.dat"_s)).ok());
        // A folder that does not exist makes the save fail with a message.
        QVERIFY(!cache.save(u"/nonexistent/dir/c.dat"_s).error().isEmpty());
    }

    void aFileThatIsNoCacheIsNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("someone's text file stays as it was") << QByteArray("my notes\n") << false;
        QTest::newRow("an empty file holds nothing to lose") << QByteArray() << true;
        CrcCacheDict other;
        other.store(u"x"_s, 1);
        // The first 30 bytes of a real cache stream: recognised as a cache, though damaged.
        QTest::newRow("a damaged cache is the program's own") << other.toStream().left(30) << true;
    }
    void aFileThatIsNoCacheIsNeverReplaced()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, replaced);
        TempTree tree;
        const QString path = tree.file(u"c.dat"_s, content);
        CrcCacheDict cache;
        cache.store(u"k"_s, 7);
        const Result<void> saved = cache.save(path);
        // save refuses only when the file on disk is something other than a cache.
        QCOMPARE(saved.ok(), replaced);
        // When refused, the file keeps its bytes.
        QCOMPARE(tree.read(u"c.dat"_s) == content, !replaced);
        if (!replaced)
            QCOMPARE(saved.error(), u"不是 CRC 缓存文件，没有覆盖它"_s);
    }

    void aFullDiskLeavesTheOldCacheIntact()
    {
        TempTree tree;
        const QString mount = tree.folder(u"small"_s);
        const QByteArray native = QFile::encodeName(mount);
        // Mounting a 64 KiB tmpfs needs privileges; without them the test is skipped.
        if (QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, mount}) != 0)
            QSKIP("no tmpfs can be mounted here");
        // Unmounts on every exit, a failing QVERIFY included.
        const auto unmount = qScopeGuard([&] { QProcess::execute(u"umount"_s, {mount}); });
        const QString path = mount + u"/cache.dat"_s;
        CrcCacheDict small;
        for (int i = 0; i < 10; ++i)
            small.store(u"/data/file%1|1|2024/01/01"_s.arg(i), uint32_t(i));
        QVERIFY(small.save(path).ok());
        const QByteArray before = QFile(path).exists() ? tree.read(u"small/cache.dat"_s) : QByteArray();
        CrcCacheDict big;
        for (int i = 0; i < 4000; ++i)
            big.store(u"/data/some/rather/long/folder/name/file%1|123456|2024/01/01 10:00:00"_s.arg(i), uint32_t(i));
        QVERIFY(!big.save(path).ok());
        // The failed save left the earlier file exactly as it was.
        QCOMPARE(tree.read(u"small/cache.dat"_s), before);
        CrcCacheDict back;
        QVERIFY(back.load(path).ok());
        QCOMPARE(back.count(), 10);
    }

    void aChangedFileNeverTakesItsOldChecksum_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rewritten with the same size and given back its time") << u"rewrite"_s;
        QTest::newRow("two names swapped, times kept (as tar -x or cp -p leave them)") << u"swap"_s;
    }
    void aChangedFileNeverTakesItsOldChecksum()
    {
        QFETCH(QString, change);
        TempTree tree;
        // All three files get the same time, down to 250 ms.
        const QDateTime when(QDate(2024, 3, 1), QTime(10, 0, 0, 250));
        for (const auto& [name, content] : {std::pair{u"a"_s, "AAAA"}, {u"b"_s, "BBBB"}, {u"c"_s, "AAAA"}}) {
            tree.file(name, content);
            tree.setModified(name, when);
        }
        CrcCacheDict cache;
        QCOMPARE(setsWith(tree, &cache), QStringList{u"a c"_s});
        if (change == u"rewrite"_s) {
            // Same size as before, and its time is restored below, so path, size and time all
            // match the cached key.
            tree.file(u"c"_s, "CCCC");
        } else {
            // Swaps a and b through t: each name now holds the other's bytes, and the times are
            // restored below.
            QVERIFY(QFile::rename(tree.path(u"a"_s), tree.path(u"t"_s)));
            QVERIFY(QFile::rename(tree.path(u"b"_s), tree.path(u"a"_s)));
            QVERIFY(QFile::rename(tree.path(u"t"_s), tree.path(u"b"_s)));
        }
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
            tree.setModified(name, when);
        // The stale checksums would list a set of files that differ.
        QCOMPARE(setsWith(tree, &cache), change == u"rewrite"_s ? QStringList() : QStringList{u"b c"_s});
    }

    void secondSearchHitsAndTouchedFilesMiss()
    {
        TempTree tree;
        tree.file(u"a"_s, "same");
        tree.file(u"b"_s, "same");
        CrcCacheDict cache;
        const SearchStats first = searchWith(tree, &cache);
        // One request per file that needed a checksum.
        QCOMPARE(first.cacheRequests, 2);
        QCOMPARE(first.cacheHits, 0);
        QCOMPARE(cache.count(), 2);
        const SearchStats second = searchWith(tree, &cache);
        QCOMPARE(second.cacheHits, 2);
        QCOMPARE(second.crcCount, 0);
        // A new time gives b a new key: one miss and a new entry.
        tree.setModified(u"b"_s, QDateTime::currentDateTime().addDays(-3));
        const SearchStats third = searchWith(tree, &cache);
        QCOMPARE(third.cacheHits, 1);
        QCOMPARE(cache.count(), 3); // the old entry of b stays
    }

    void connectionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("an SQLite file") << u"sqlite:/tmp/c.db"_s << true;
        QTest::newRow("a PostgreSQL server") << u"postgresql://ann@db.local:5433/cache"_s << true;
        // A password in the connection text is refused.
        QTest::newRow("a password is refused") << u"postgresql://ann:pw@db.local/cache"_s << false;
        QTest::newRow("no database name") << u"postgresql://ann@db.local"_s << false;
        QTest::newRow("an ADO text") << u"Provider=SQLOLEDB;Data Source=x"_s << false;
    }
    void connectionTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(CacheDatabase::parse(text).ok(), valid);
        // Neither the text DB_connect nor an empty text counts as configured.
        QVERIFY(!CacheDatabase::isConfigured(u"DB_connect"_s));
        QVERIFY(!CacheDatabase::isConfigured(QString()));
    }

    void sqliteTable()
    {
        TempTree tree;
        const QString connection = u"sqlite:"_s + tree.path(u"db/cache.db"_s);
        CacheDatabase db;
        const Result<void> opened = db.open(connection);
        QVERIFY2(opened.ok(), qPrintable(opened.error()));
        const QString key = u"/home/ann/it's a file|12|2024/01/01"_s;
        db.store(key, 0xFFFFFFFE);
        QCOMPARE(db.lookup(key).value(), 0xFFFFFFFEu); // found before it is written, too
        // Look-ups are case-sensitive: an upper-case It's misses.
        QVERIFY(!db.lookup(u"/home/ann/It's a file|12|2024/01/01"_s));
        db.flush();
        QCOMPARE(db.lookup(key).value(), 0xFFFFFFFEu);
        {
            // The table the program makes keeps one row per key: a second row is refused.
            QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
            raw.setDatabaseName(tree.path(u"db/cache.db"_s));
            QVERIFY(raw.open());
            QSqlQuery insert(raw);
            // The unique key makes the whole two-row insert fail, so no twice row is left.
            QVERIFY(!insert.exec(u"INSERT INTO CRCcache (Name, CRC) VALUES ('twice', 1), ('twice', 2)"_s));
        }
        QSqlDatabase::removeDatabase(u"raw"_s);
        QVERIFY(!db.lookup(u"twice"_s));
        db.store(u"twice"_s, 3);
        db.flush();
        QCOMPARE(db.lookup(u"twice"_s).value(), 3u);
        // Two rows: key and twice.
        QCOMPARE(*db.count(), 2);
        QVERIFY(db.clear().ok());
        QCOMPARE(*db.count(), 0);
        db.close();
        // Closed first, so the batched checks open their own handles on the same file.
        checkBatchedLookups(connection);
        QVERIFY(db.open(connection).ok());
        QVERIFY(db.clear().ok());
        db.close();

        // A search through the table: the second run finds every checksum there.
        tree.file(u"files/a"_s, "same");
        tree.file(u"files/b"_s, "same");
        TempTree files;
        files.file(u"a"_s, "same");
        files.file(u"b"_s, "same");
        QCOMPARE(searchWith(files, nullptr, connection).cacheHits, 0);
        // The second search over the same files finds both checksums in the table.
        QCOMPARE(searchWith(files, nullptr, connection).cacheHits, 2);
    }

    void tablesMadeElsewhere_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("keepsHashes");
        // A table without Hash128 is used for CRCs only.
        QTest::newRow("CRCs alone") << u"Name TEXT, CRC INTEGER, Added TEXT"_s << QString() << false;
        QTest::newRow("the program's own, before prints")
            << u"Name TEXT, CRC INTEGER, Added TEXT, hash128 TEXT"_s << QString() << true;
        QTest::newRow("no name") << u"Path TEXT, CRC INTEGER, Added TEXT"_s << u"表 CRCcache 缺少列: Name"_s << false;
        // The error lists each missing column.
        QTest::newRow("neither CRC nor date") << u"Name TEXT"_s << u"表 CRCcache 缺少列: CRC, Added"_s << false;
    }
    void tablesMadeElsewhere()
    {
        // A table with the wrong columns is refused once at opening, never with an error per
        // file; one without Hash128 is an ordinary table of CRCs and is left as it is. One with
        // Hash128 is the program's own, and gains the column for pictures' prints.
        QFETCH(QString, columns);
        QFETCH(QString, error);
        QFETCH(bool, keepsHashes);
        QTest::failOnWarning(QRegularExpression(u"still in use"_s)); // no handle outlives a refusal
        TempTree tree;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
            raw.setDatabaseName(tree.path(u"cache.db"_s));
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec(u"CREATE TABLE CRCcache ("_s + columns + u')'));
        }
        QSqlDatabase::removeDatabase(u"raw"_s);
        CacheDatabase db;
        const Result<void> opened = db.open(u"sqlite:"_s + tree.path(u"cache.db"_s));
        QCOMPARE(opened.ok() ? QString() : opened.error(), error);
        if (!opened)
            return;
        QCOMPARE(db.keepsHashes(), keepsHashes);
        QCOMPARE(db.keepsPictures(), keepsHashes);
        const ContentHash hash{1, 0xABCDEF};
        // A print hash with its top bit set and 65535 must come back unchanged.
        const PicturePrint print{0x8000000000000001, 65535, 4000, 3000};
        db.storeChecksum(u"k"_s, {7, hash, print});
        db.flush();
        db.close();
        // Reopened so the values come from the table, not from writes held in memory.
        QVERIFY(db.open(u"sqlite:"_s + tree.path(u"cache.db"_s)).ok());
        const std::optional<StoredChecksum> back = db.lookupChecksum(u"k"_s);
        QCOMPARE(back->crc, 7u);
        QCOMPARE(back->hash, keepsHashes ? std::optional<ContentHash>(hash) : std::nullopt);
        QCOMPARE(back->picture, keepsHashes ? std::optional<PicturePrint>(print) : std::nullopt);
        db.close();
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
            raw.setDatabaseName(tree.path(u"cache.db"_s));
            QVERIFY(raw.open());
            // The Picture column was added only to the table that had Hash128.
            QCOMPARE(raw.record(u"CRCcache"_s).contains(u"Picture"_s), keepsHashes);
        }
        QSqlDatabase::removeDatabase(u"raw"_s);
    }

    void failedConnection()
    {
        QTest::failOnWarning(QRegularExpression(u"still in use"_s));
        CacheDatabase db;
        // Port 1 on the loopback address: the open fails with a non-empty message.
        const Result<void> opened = db.open(u"postgresql://nobody@127.0.0.1:1/none"_s);
        QVERIFY(!opened.ok());
        QVERIFY(!opened.error().isEmpty());
        // After a failed open every look-up finds nothing.
        QVERIFY(!db.lookup(u"x"_s));
    }

    void postgresqlTable()
    {
        PostgresServer server;
        // Needs a PostgreSQL server the helper can start; otherwise the test is skipped with its
        // reason.
        if (!server.ready())
            QSKIP(qPrintable(u"no PostgreSQL server could be started here: "_s + server.why()));
        CacheDatabase db;
        const Result<void> opened = db.open(server.connection());
        QVERIFY2(opened.ok(), qPrintable(opened.error()));
        // An apostrophe and non-ASCII text in the key test quoting and encoding on the server.
        const QString key = u"/srv/o'brien/报告.txt|5|2024/01/01"_s;
        db.store(key, 0x80000001);
        QCOMPARE(db.lookup(key).value(), 0x80000001u);
        // The table it made keeps hashes, found under PostgreSQL's lower-case names.
        QVERIFY(db.keepsHashes());
        // ~0ull for the low half checks a hash with every bit set.
        db.storeChecksum(u"h"_s, {5, ContentHash{~0ull, 2}});
        db.flush();
        QCOMPARE(db.lookupChecksum(u"h"_s)->hash, std::optional<ContentHash>(ContentHash{~0ull, 2}));
        // Two rows: key and h.
        QCOMPARE(*db.count(), 2);
        QVERIFY(db.clear().ok());
        QCOMPARE(*db.count(), 0);
        checkBatchedLookups(server.connection());
    }

    // Runs started at once on an empty database share its table: none fails, each key gets one
    // row, and the next run reads nothing.
    void runsStartedAtOnceShareTheTable_data()
    {
        QTest::addColumn<bool>("postgresql");
        QTest::addColumn<bool>("madeElsewhere"); // a table without the unique index
        QTest::newRow("PostgreSQL, the table the runs make") << true << false;
        QTest::newRow("PostgreSQL, a table made elsewhere") << true << true;
        QTest::newRow("SQLite, the table the runs make") << false << false;
    }
    void runsStartedAtOnceShareTheTable()
    {
        QFETCH(bool, postgresql);
        QFETCH(bool, madeElsewhere);
        TempTree tree;
        // Enough files that the runs' look-ups and stores overlap.
        for (int i = 0; i < 3000; ++i)
            tree.file(u"files/f%1"_s.arg(i), "content " + QByteArray::number(i % 1800));
        std::optional<PostgresServer> server;
        QString connection = u"sqlite:"_s + tree.path(u"cache.db"_s);
        QSqlDatabase db;
        const QString name = u"concurrent-check"_s;
        // Declared after server, so it runs first on the way out and the handle is released before
        // the server stops.
        const auto closeDb = qScopeGuard([&] {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        });
        if (postgresql) {
            server.emplace();
            if (!server->ready())
                QSKIP(qPrintable(u"no PostgreSQL server could be started here: "_s + server->why()));
            connection = server->connection();
            db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
            // The test's own connection takes host, port, user and database from the server's URL;
            // mid(1) drops the path's leading slash.
            const QUrl url(connection);
            db.setHostName(url.host());
            db.setPort(url.port());
            db.setUserName(url.userName());
            db.setDatabaseName(url.path().mid(1));
        } else {
            db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(tree.path(u"cache.db"_s));
        }
        QVERIFY(db.open());
        if (madeElsewhere)
            QVERIFY(QSqlQuery(db).exec(u"CREATE TABLE CRCcache (Name TEXT, CRC INTEGER, Added TEXT, Hash128 TEXT)"_s));
        // Quiet output with a summary, the shared cache table, and the files folder.
        const QStringList arguments = {u"-q"_s, u"--summary"_s, u"--cache-db"_s, connection, tree.path(u"files"_s)};
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 4; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            // Four processes of the command-line program are started before any is awaited, so
            // they run at once.
            runs.back()->start(QStringLiteral(GEMELLOSCAN_CLI), arguments);
        }
        QByteArray sets;
        for (const std::unique_ptr<QProcess>& run : runs) {
            QVERIFY(run->waitForFinished(60000));
            QVERIFY2(run->exitCode() == 0, run->readAllStandardError().constData());
            const QByteArray out = run->readAllStandardOutput();
            // Every run prints the same sets.
            QVERIFY(sets.isEmpty() || out == sets);
            sets = out;
        }
        // A blank line follows each set: 1200 sets of two.
        QCOMPARE(sets.count("\n\n"), 1200);
        QSqlQuery rows(db);
        QVERIFY(rows.exec(u"SELECT COUNT(*), COUNT(DISTINCT Name) FROM CRCcache"_s) && rows.next());
        QCOMPARE(rows.value(0).toInt(), 3000);
        // As many distinct names as rows: no key got two rows.
        QCOMPARE(rows.value(1).toInt(), 3000);
        QProcess fifth;
        fifth.start(QStringLiteral(GEMELLOSCAN_CLI), arguments);
        QVERIFY(fifth.waitForFinished(60000));
        QCOMPARE(fifth.exitCode(), 0);
        const QByteArray summary = fifth.readAllStandardError();
        // The summary goes to standard error; the leading newline lets the match hit its first
        // line too.
        QVERIFY2(("\n" + summary).contains("\nbytes_read: 0\n"), summary.constData());
    }
};

QTEST_GUILESS_MAIN(TestCrcCache)
#include "TestCrcCache.moc"
