/*
 * Tests the checksum layer: the standard CRC-32 and MD5 of files, the cheaper head-and-tail CRC,
 * digests of files opened by the directory walk, cache keys, and how a search uses a
 * ChecksumCache. MemoryCache is an in-memory ChecksumCache whose entries a test can read and alter
 * between runs, and searchWithCache runs one search over a folder with a given cache.
 * setReadRefusal installs a seam that makes chosen paths fail to read; cleanup clears it after
 * each test so a refusal never leaks into the next one. sparseFile makes large files cheaply, so
 * block boundaries can be exercised without real disk use.
 */
#include "engine/CacheDatabase.h"
#include "engine/Checksums.h"
#include "engine/SearchEngine.h"
#include "support/ForgedCrc.h"
#include "support/RecordingObserver.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class MemoryCache : public ChecksumCache
{
public:
    // Public so tests can count, inspect and overwrite what a search stored.
    QHash<QString, uint32_t> entries;
    std::optional<uint32_t> lookup(const QString& key) override
    {
        const auto it = entries.constFind(key);
        // A missing key gives nullopt; the search then reads the file itself and calls store with
        // the result.
        return it == entries.cend() ? std::nullopt : std::optional<uint32_t>(*it);
    }
    void store(const QString& key, uint32_t crc) override { entries.insert(key, crc); }
};

// A sparse file of size bytes with a few non-zero bytes at the head and the tail, and one more
// at offset mark when given: big sizes cost no disk space.
QString sparseFile(TempTree& tree, const QString& name, qint64 size, qint64 mark = -1)
{
    const QString path = tree.file(name);
    QFile file(path);
    // On failure the path is still returned, so the test's later reads fail instead of this
    // helper.
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size))
        return path;
    // The file is opened at offset 0, so this marks the first bytes; resize left the rest a hole
    // of zeros.
    file.write("head");
    // Needs size of at least 4: the last four bytes are overwritten with the tail mark.
    file.seek(size - 4);
    file.write("tail");
    if (mark >= 0) {
        file.seek(mark);
        file.write("X");
    }
    return path;
}

struct Run
{
    QList<ResultRow> rows;
    QStringList log;
    SearchStats stats;
};

// md5 adds the MD5 comparison; two hashing threads keep the parallel path in play.
Run searchWithCache(const QString& folder, ChecksumCache* cache, bool md5 = false)
{
    SearchCriteria criteria;
    criteria.folders = {{folder, false}};
    criteria.hashing.cache = cache;
    criteria.hashing.md5 = md5;
    criteria.hashing.threads = 2;
    RecordingObserver observer;
    std::atomic<bool> abort{false};
    SearchEngine engine(criteria, observer, abort);
    engine.run();
    return {observer.rows, observer.logLines, engine.stats()};
}

} // namespace

class TestChecksums : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setReadRefusal(nullptr); }

    void standardCrc32()
    {
        TempTree tree;
        // 0x352441C2 is the well-known CRC-32 of abc; a second file with the same bytes gives the
        // same value.
        QCOMPARE(*computeFileCrc(tree.file(u"abc"_s, "abc")), 0x352441C2u);
        QCOMPARE(*computeFileCrc(tree.file(u"copy of abc"_s, "abc")), 0x352441C2u);
        const Result<uint32_t> empty = computeFileCrc(tree.file(u"empty"_s));
        QVERIFY(empty.ok());
        // An empty file reads successfully and has CRC 0, not an error.
        QCOMPARE(*empty, 0u);
        // The raw update: start FFFFFFFF and invert for the standard value.
        QCOMPARE(~crc32Update(0xFFFFFFFF, "abc", 3), 0x352441C2u);
        // No bytes leave the running value as it was.
        QCOMPARE(crc32Update(0, "", 0), 0u);
    }

    void headAndTailTellOnlyTheEndsApart()
    {
        TempTree tree;
        // 5 MiB, far more than the blocks read at each end.
        const qint64 size = 5 * 1024 * 1024;
        const QString a = sparseFile(tree, u"a"_s, size);
        const QString middle = sparseFile(tree, u"middle"_s, size, size / 2);
        const QString start = sparseFile(tree, u"start"_s, size, 100);
        const QString end = sparseFile(tree, u"end"_s, size, size - 10);
        std::atomic<int64_t> bytes{0};
        // bytes counts what headAndTailCrc read; only the first call passes it, so only that call
        // is counted.
        QCOMPARE(*headAndTailCrc(a, size, &bytes), *headAndTailCrc(middle, size));
        // 8192 bytes for a 5 MiB file: 4096 at the head and 4096 at the tail, nothing in between.
        QCOMPARE(bytes.load(), 8192);
        // The middle mark, invisible to the head-and-tail CRC, does change the full CRC.
        QVERIFY(*computeFileCrc(a) != *computeFileCrc(middle));
        QVERIFY(*headAndTailCrc(a, size) != *headAndTailCrc(start, size));
        QVERIFY(*headAndTailCrc(a, size) != *headAndTailCrc(end, size));
        // A file shorter than a block is its own head and tail.
        const QString small = tree.file(u"small"_s, "abc");
        // The start value here is 0, not FFFFFFFF: the head-and-tail CRC differs from the standard
        // CRC of the same bytes.
        QCOMPARE(*headAndTailCrc(small, 3), ~crc32Update(0, "abc", 3));
    }

    void crcCollisionsAreNoCopies_data()
    {
        QTest::addColumn<bool>("md5");
        QTest::newRow("size and CRC") << false;
        QTest::newRow("with MD5") << true;
    }
    void crcCollisionsAreNoCopies()
    {
        // Distinct files with one size and one CRC: a short pair (read while the walk goes on)
        // and a 200 KiB pair with the same head and tail (read after the head-and-tail check).
        QFETCH(bool, md5);
        TempTree tree;
        // withCrc returns data whose CRC-32 the assertions below confirm equals the value given.
        const QByteArray shortOne = withCrc("twelve bytes", 0x0BADF00D);
        tree.file(u"d/short"_s, shortOne);
        tree.file(u"d/short copy"_s, shortOne);
        tree.file(u"d/short forged"_s, withCrc("other twelve", 0x0BADF00D));
        const QByteArray head(4096, 'h');
        const QByteArray tail(4096, 't');
        const QByteArray middle(200 * 1024, 'm');
        // Forged over head plus M filler against the CRC of head plus middle, then the head is cut
        // off; equal CRCs over equal-length prefixes mean equal CRC states, so appending the same
        // tail to both keeps the full-file CRCs equal.
        const QByteArray forgedMiddle =
            withCrc(head + QByteArray(middle.size() - 4, 'M'),
                    ~crc32Update(0xFFFFFFFF, (head + middle).constData(), size_t(head.size() + middle.size())))
                .mid(head.size());
        tree.file(u"d/long"_s, head + middle + tail);
        tree.file(u"d/long forged"_s, head + forgedMiddle + tail);
        QCOMPARE(*computeFileCrc(tree.path(u"d/short forged"_s)), *computeFileCrc(tree.path(u"d/short"_s)));
        QCOMPARE(*computeFileCrc(tree.path(u"d/long forged"_s)), *computeFileCrc(tree.path(u"d/long"_s)));
        // 208 KiB is 4096 + 200 KiB + 4096; the head-and-tail CRCs agree because both files have
        // identical ends.
        QCOMPARE(*headAndTailCrc(tree.path(u"d/long forged"_s), 208 * 1024),
                 *headAndTailCrc(tree.path(u"d/long"_s), 208 * 1024));

        const Run run = searchWithCache(tree.path(u"d"_s), nullptr, md5);
        QStringList listed;
        for (const ResultRow& row : run.rows)
            listed.append(row.file);
        listed.sort();
        // Only the true copies are listed even without MD5, so forged pairs are told apart by more
        // than size and CRC.
        QCOMPARE(listed, (QStringList{u"short"_s, u"short copy"_s}));
    }

    void aCacheTableWithHashesKeepsCollisionsApart()
    {
        TempTree tree;
        tree.file(u"d/a"_s, withCrc("twelve bytes", 0x0BADF00D));
        tree.file(u"d/b"_s, withCrc("other twelve", 0x0BADF00D));
        CacheDatabase table;
        // The cache is a table in an SQLite file inside the tree, named by the sqlite: prefix and
        // its path.
        QVERIFY(table.open(u"sqlite:"_s + tree.path(u"cache.db"_s)).ok());
        // The forged pair shares size and CRC but is not listed.
        QVERIFY(searchWithCache(tree.path(u"d"_s), &table).rows.isEmpty());
        const Run again = searchWithCache(tree.path(u"d"_s), &table);
        QCOMPARE(again.stats.cacheHits, 2);
        // The second run reads no bytes and still lists nothing: the table keeps more than the CRC
        // for each key.
        QCOMPARE(again.stats.bytesRead, 0);
        QVERIFY(again.rows.isEmpty());
    }

    void searchAsksTheCacheFirstAndFillsIt()
    {
        TempTree tree;
        tree.file(u"d/a"_s, "abc");
        tree.file(u"d/b"_s, "abc");
        MemoryCache cache;
        const Run first = searchWithCache(tree.path(u"d"_s), &cache);
        QCOMPARE(first.rows.size(), 2);
        QCOMPARE(cache.entries.size(), 2);
        for (uint32_t crc : std::as_const(cache.entries))
            QCOMPARE(crc, 0x352441C2u);
        QCOMPARE(first.stats.cacheHits, 0);

        // A cached value is taken as it stands: a changed entry splits the set.
        const QString key = cache.entries.keys().first();
        cache.entries[key] = 0x1234;
        const Run second = searchWithCache(tree.path(u"d"_s), &cache);
        QCOMPARE(second.stats.cacheHits, 2);
        // No bytes read: a hit is used without rereading the file to confirm it.
        QCOMPARE(second.stats.bytesRead, 0);
        QVERIFY(second.rows.isEmpty());
    }

    void aRealCrcOfFfffffffIsListedFromTheCacheToo()
    {
        // FFFFFFFF stands for "unreadable" in the cache: a file whose CRC it really is must not
        // be stored as such, or its copies vanish from the next search.
        TempTree tree;
        const QByteArray data = withCrc("these two files have the failure value as their CRC", 0xFFFFFFFF);
        tree.file(u"d/a"_s, data);
        tree.file(u"d/b"_s, data);
        // The forged data's CRC really is FFFFFFFF.
        QCOMPARE(*computeFileCrc(tree.path(u"d/a"_s)), 0xFFFFFFFFu);
        MemoryCache cache;
        QCOMPARE(searchWithCache(tree.path(u"d"_s), &cache).rows.size(), 2);
        QCOMPARE(searchWithCache(tree.path(u"d"_s), &cache).rows.size(), 2);
        // Neither value was stored, which is why the second run read both files again and still
        // listed them.
        QVERIFY(cache.entries.isEmpty());
    }

    void unreadableFilesAreLoggedAndNeverCached()
    {
        TempTree tree;
        const QString locked = tree.file(u"d/locked"_s, "secret");
        tree.file(u"d/open"_s, "secret");
        // Only the locked path is refused; the lambda holds a reference to locked, which outlives
        // the search.
        setReadRefusal([&](const QString& p) { return p == locked; });
        MemoryCache cache;
        const Run run = searchWithCache(tree.path(u"d"_s), &cache, true);
        // With one of the two files unreadable, the other has no partner, so there is no set.
        QVERIFY(run.rows.isEmpty());
        // Only the readable file gets an entry; keys begin with the path, so startsWith rules out
        // the locked one.
        QCOMPARE(cache.entries.size(), 1);
        QVERIFY(!cache.entries.keys().constFirst().startsWith(locked));
        // One log line for the refused file, with its path and the reason text after it.
        QCOMPARE(run.log.filter(u"CRC 错误: "_s + locked + u"   原因: "_s).size(), 1);

        const Result<QByteArray> md5 = computeFileMd5(locked);
        QVERIFY(!md5.ok());
        // The seam's refusal carries the system's permission-denied text.
        QCOMPARE(md5.error(), QString::fromLocal8Bit(std::strerror(EACCES)));
    }

    void stoppedReadIsNoChecksum()
    {
        TempTree tree;
        // Set before the read begins, so the first check stops it.
        std::atomic<bool> abort{true};
        const QString path = sparseFile(tree, u"big"_s, 3 * 1024 * 1024);
        const Result<uint32_t> crc = computeFileCrc(path, &abort);
        QVERIFY(!crc.ok());
        // A stopped read gives an error, never the CRC of the part read so far.
        QCOMPARE(crc.error(), u"搜索被取消"_s);
        QVERIFY(!computeFileMd5(path, &abort).ok());
    }

    void fileOpenedByTheWalk()
    {
        TempTree tree;
        const QString path = tree.file(u"d/abc"_s, "abc");
        // A symbolic link beside the file, to check that openEntry never follows one.
        QFile::link(path, tree.path(u"d/link"_s));
        // A directory descriptor, as the walk holds, against which openEntry opens a name.
        const UniqueFd dir(::open(QFile::encodeName(tree.path(u"d"_s)).constData(), O_RDONLY | O_DIRECTORY));
        QVERIFY(dir.isOpen());
        // Never through a link, and the test seam refuses as for a path.
        QVERIFY(!openEntry(dir.get(), "link", tree.path(u"d/link"_s)).isOpen());
        setReadRefusal([&](const QString& p) { return p == path; });
        QVERIFY(!openEntry(dir.get(), "abc", path).isOpen());
        setReadRefusal(nullptr);

        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Builds an OpenedFile as the walk would: a descriptor with the stat's size and
        // modification time, its seconds moved by shift.
        const auto asWalked = [&](int64_t shift) {
            return OpenedFile{openEntry(dir.get(), "abc", path), st.st_size, st.st_mtim.tv_sec + shift,
                              st.st_mtim.tv_nsec};
        };
        const Result<FileDigest> digest = computeOpenedFileDigest(asWalked(0), nullptr, nullptr);
        QVERIFY(digest.ok());
        QCOMPARE(digest->crc, 0x352441C2u);
        // The digest read through the descriptor equals the one computed by path.
        QCOMPARE(digest->hash, computeFileDigest(path)->hash);
        // Written between the walk's stat and the read: no checksum.
        const Result<FileDigest> stale = computeOpenedFileDigest(asWalked(-5), nullptr, nullptr);
        QVERIFY(!stale.ok());
        QCOMPARE(stale.error(), u"文件在读取时被修改"_s);
    }

    void cacheKeyText_data()
    {
        QTest::addColumn<qint64>("mtimeNs");
        QTest::addColumn<QString>("key");
        // Key text: path, size, modification time as seconds and nine-digit nanoseconds, then the
        // fourth argument, then the fifth given in nanoseconds and printed the same way.
        QTest::newRow("nanoseconds") << qint64(1700000000123456789) << u"/d/a|3|1700000000.123456789|42|5.000000007"_s;
        QTest::newRow("a whole second") << qint64(1700000000000000000)
                                        << u"/d/a|3|1700000000.000000000|42|5.000000007"_s;
        // -1500000000 ns is -2 s plus 500000000 ns: the seconds are rounded down so the nanosecond
        // part stays non-negative.
        QTest::newRow("before 1970") << qint64(-1500000000) << u"/d/a|3|-2.500000000|42|5.000000007"_s;
    }
    void cacheKeyText()
    {
        // The key is stored in cache files and tables: its text never depends on the locale.
        QFETCH(qint64, mtimeNs);
        QFETCH(QString, key);
        QCOMPARE(cacheKey(u"/d/a"_s, 3, mtimeNs, 42, 5000000007), key);
    }

    void md5Digest()
    {
        TempTree tree;
        // The well-known MD5 of abc, compared as lower-case hex.
        QCOMPARE(computeFileMd5(tree.file(u"abc"_s, "abc"))->toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    }
};

QTEST_GUILESS_MAIN(TestChecksums)
#include "TestChecksums.moc"
