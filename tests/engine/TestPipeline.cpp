#include "engine/Checksums.h"
#include "engine/CrcCache.h"
#include "engine/SearchEngine.h"
#include "support/ArchiveMaker.h"
#include "support/RecordingObserver.h"
#include "support/SimpleGrouping.h"
#include "support/TempTree.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Variant
{
    bool name = false, type = false, date = false, size = true, crc = true, md5 = false, zips = false;
    bool time = false, hidden = true;
};

SearchCriteria criteriaOf(const Variant& v, const QList<SearchFolder>& folders, int64_t headBound)
{
    SearchCriteria criteria;
    criteria.folders = folders;
    criteria.hiddenFiles = v.hidden;
    criteria.zipArchives = v.zips;
    criteria.keys = {v.size, v.name, v.type, v.date, v.time};
    criteria.hashing.crc = v.crc;
    criteria.hashing.md5 = v.md5;
    criteria.hashing.threads = 2;
    criteria.hashing.headDecisionMinSize = headBound;
    return criteria;
}

QList<SimpleRow> search(const SearchCriteria& criteria, ChecksumCache& cache, SearchCounts& counts)
{
    RecordingObserver observer;
    std::atomic<bool> abort{false};
    SearchCriteria cached = criteria;
    cached.hashing.cache = &cache;
    SearchEngine engine(cached, observer, abort);
    counts = engine.run();
    QList<SimpleRow> rows;
    for (const ResultRow& row : observer.rows)
        rows.append({row.fullPath, row.size, row.date, row.checksum, row.set, row.memberNumber, row.isProtected});
    return rows;
}

// A random tree: files in nested folders, many sizes shared, copies with other names, files
// that differ from a base in one byte at the start, middle or end, archives, unreadable files.
QList<SearchFolder> makeTree(TempTree& tree, quint32 seed, QStringList& unreadable)
{
    QRandomGenerator random(seed);
    const QStringList folders = {u"a"_s, u"a/b"_s, u"c"_s, u"c/d/e"_s, u"keep"_s, u".hid"_s};
    QList<QByteArray> bases;
    for (int i = 0; i < 6; ++i) {
        QByteArray data(int(random.bounded(1, 3)) == 1 ? 300 : 70000 + int(random.bounded(3)) * 1000, 'x');
        for (char& c : data)
            c = char(random.bounded(4));
        bases.append(data);
    }
    const QStringList names = {u"one.txt"_s, u"Two.TXT"_s, u"three.bin"_s, u"one.txt"_s, u"four"_s};
    for (int i = 0; i < 60; ++i) {
        QByteArray data = bases[random.bounded(bases.size())];
        const int change = int(random.bounded(5));
        if (change == 1)
            data[0] = char(data[0] + 1);
        else if (change == 2)
            data[data.size() / 2] = char(data[data.size() / 2] + 1);
        else if (change == 3)
            data[data.size() - 1] = char(data[data.size() - 1] + 1);
        // Half the files share their names with others, for the name and type keys.
        const QString name = folders[random.bounded(folders.size())] + u'/' + (i % 2 ? u"f%1_"_s.arg(i) : QString()) +
                             names[random.bounded(names.size())];
        tree.file(name, data);
        tree.setModified(name, QDateTime(QDate(2024, 1, 1 + int(random.bounded(2))), QTime(10, 0)));
        if (random.bounded(15) == 0)
            unreadable.append(tree.path(name));
        // Hard links: more names of one file, never its copies.
        if (random.bounded(6) == 0)
            ::link(QFile::encodeName(tree.path(name)).constData(),
                   QFile::encodeName(tree.path(u"c/d/link%1"_s.arg(i))).constData());
    }
    // A file whose only "copy" is another name of it.
    tree.file(u"c/alone"_s, "the one file with this content");
    ::link(QFile::encodeName(tree.path(u"c/alone"_s)).constData(),
           QFile::encodeName(tree.path(u"a/alone"_s)).constData());
    // Walked first: files of one size, all read, so the walk starts opening the files it meets;
    // then files of sizes no other file has, so it goes back to looking at them only.
    for (int i = 0; i < 100; ++i)
        tree.file(u"00same/s%1"_s.arg(i, 3, 10, QChar(u'0')), QByteArray(500, char('a' + i % 10)));
    for (int i = 0; i < 300; ++i)
        tree.file(u"0uniq/u%1"_s.arg(i, 3, 10, QChar(u'0')), QByteArray(1000 + i, 'u'));
    tree.folder(u"z"_s);
    makeZip(tree.path(u"z/pack.zip"_s), {{"inner/one.txt", bases[0]}, {"two.bin", bases[1]}, {"three", bases[0]}});
    return {{tree.path(u"a"_s), false}, {tree.path(u"keep"_s), true}, {tree.root(), false}};
}

} // namespace

class TestPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { setReadRefusal(nullptr); }

    void aStoppedSearchListsOnlyTrueSets()
    {
        TempTree tree;
        for (int i = 0; i < 300; ++i)
            tree.file(u"d%1/f%2.bin"_s.arg(i % 30).arg(i), QByteArray(100 + i % 7, char('a' + i % 11)));
        class StoppingObserver : public RecordingObserver
        {
        public:
            std::atomic<bool>* abort = nullptr;
            int folders = 0;
            void progress(const SearchCounts&, const QString& text) override
            {
                if (!text.isEmpty() && ++folders == 20)
                    abort->store(true);
            }
        } observer;
        std::atomic<bool> abort{false};
        observer.abort = &abort;
        SearchCriteria criteria;
        criteria.folders = {{tree.root(), false}};
        criteria.hashing.threads = 2;
        SearchEngine engine(criteria, observer, abort);
        engine.run();
        QVERIFY(abort.load());
        QMap<int, QSet<QString>> checksums;
        QMap<int, int> sizes;
        for (const ResultRow& row : observer.rows) {
            checksums[row.set].insert(row.checksum);
            ++sizes[row.set];
        }
        for (auto it = checksums.cbegin(); it != checksums.cend(); ++it) {
            QCOMPARE(it.value().size(), 1); // one content per set
            QVERIFY(sizes[it.key()] >= 2);
            QVERIFY(!it.value().contains(u"(无)"_s));
        }
    }

    void sameListsAsTheOracle_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("variant");
        for (quint32 seed : {1u, 2u, 3u, 4u}) {
            for (int variant = 0; variant < 7; ++variant)
                QTest::addRow("seed %u, options %d", seed, variant) << seed << variant;
        }
    }
    void sameListsAsTheOracle()
    {
        QFETCH(quint32, seed);
        QFETCH(int, variant);
        const Variant variants[] = {
            {},                                                           // size and CRC
            {false, false, false, true, true, true, false},               // with MD5
            {true, true, false, true, true, false, false},                // names and types too
            {false, false, true, true, true, false, true},                // dates, archives
            {true, false, false, false, false, true, false},              // name and MD5, no CRC
            {false, true, false, false, false, false, false},             // type alone
            {false, false, true, true, true, false, false, true, false}}; // date and time, no hidden files
        TempTree tree;
        QStringList unreadable;
        const QList<SearchFolder> folders = makeTree(tree, seed, unreadable);
        setReadRefusal([&](const QString& path) { return unreadable.contains(path); });
        // A bound of 0 tells every file of a shared key apart by its head and tail first.
        const auto text = [](const SimpleRow& r) {
            return r.fullPath + u' ' + QString::number(r.size) + u' ' + r.date.toString(Qt::ISODateWithMs) + u' ' +
                   r.checksum + u' ' + QString::number(r.set) + u' ' + QString::number(r.item) +
                   (r.isProtected ? u" P"_s : u""_s);
        };
        for (int64_t headBound : {int64_t(0), int64_t(65536)}) {
            const SearchCriteria criteria = criteriaOf(variants[variant], folders, headBound);
            const SimpleListing expected = simpleGroups(criteria, unreadable);
            if (variant != 2 && variant != 4)
                QVERIFY(!expected.rows.isEmpty()); // every tree holds copies by content
            QSet<int> sets;
            for (const SimpleRow& row : expected.rows)
                sets.insert(row.set);
            // The second run takes every CRC it can from the cache the first one filled.
            CrcCacheDict cache;
            for (const char* run : {"first run", "from the cache"}) {
                SearchCounts counts;
                const QList<SimpleRow> actual = search(criteria, cache, counts);
                QVERIFY2(actual.size() == expected.rows.size(), run);
                for (qsizetype i = 0; i < actual.size(); ++i)
                    QCOMPARE(text(actual[i]), text(expected.rows[i]));
                QCOMPARE(counts.setCount, int(sets.size()));
                QCOMPARE(counts.rowCount, expected.rows.size());
                QCOMPARE(counts.fileCount, expected.files);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPipeline)
#include "TestPipeline.moc"
