/*
 * Exercises CacheKeeper, which loads the checksum cache file into a CacheStore and writes it back,
 * following Options and the file path in ProgramState. init gives each test a fresh temporary tree
 * and options that keep the cache in a file. RecordingReport registers itself with Log as the
 * activity report for its lifetime and collects each line, so tests can count what the user would
 * read. ScriptedPrompter answers message boxes and records what was asked. The damaged-file case
 * also runs SearchController to show how the damage notice reaches the first search summary.
 */
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ResultsModel.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/CacheKeeper.h"
#include "ui/SearchController.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The activity report as the user reads it.
class RecordingReport : public ActivityReportSink
{
public:
    // The report unregisters in its destructor, so Log does not keep this object once a test's
    // scope ends.
    RecordingReport() { Log::setActivityReport(this); }
    ~RecordingReport() override { Log::setActivityReport(nullptr); }
    void appendLine(const QString& line) override { lines.append(line); }
    QStringList lines;
};

} // namespace

// The checksum cache kept between runs, driven without a window.
class TestCacheKeeper : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_tree;
    Options m_options;
    ProgramState m_state;

private slots:
    // Runs before every test, so each one starts from a new folder and options that keep the cache
    // in a file that persists between runs.
    void init()
    {
        m_tree = std::make_unique<TempTree>();
        m_options = Options();
        m_options.cacheChecksums = true;
        m_options.cacheInFile = true;
        m_options.cacheInMemoryOnly = false;
        m_state = ProgramState();
        m_state.cacheFilePath = m_tree->path(u"Gemelloscan_cache.dat"_s);
    }

    void cacheFileAgeQuestion_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("kept");
        // The age limit lies between 29 and 31 days. Below it nothing is asked; above it Yes
        // clears the cache and No keeps it.
        QTest::newRow("31 days old is offered for clearing, and Yes clears it") << 31 << true << true << 0;
        QTest::newRow("31 days old kept on No") << 31 << false << true << 1;
        QTest::newRow("29 days old is not offered") << 29 << true << false << 1;
    }
    void cacheFileAgeQuestion()
    {
        QFETCH(int, days);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(int, kept);
        CrcCacheDict written;
        written.store(u"k|1|d"_s, 9);
        QVERIFY(written.save(m_state.cacheFilePath).ok());
        // Backdates the file's modification time so that load sees the file as that many days old.
        m_tree->setModified(u"Gemelloscan_cache.dat"_s, QDateTime::currentDateTime().addDays(-days));
        CacheStore cache;
        ScriptedPrompter prompter({answer});
        CacheKeeper(m_options, m_state, cache).load();
        QCOMPARE(prompter.boxes().size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(
                prompter.texts().first(),
                u"CRC 缓存文件相当旧了 - 请考虑现在将其清除。\r\n\n1 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s);
        // Clearing empties the dictionary and also deletes the file; keeping leaves the one entry
        // and the file.
        QCOMPARE(cache.dict().count(), kept);
        QCOMPARE(QFile::exists(m_state.cacheFilePath), kept == 1);
    }

    void keptOnlyWhenTheOptionsSaySo_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("written");
        QTest::newRow("kept cache is written at exit and read at the next start") << true << true;
        QTest::newRow("a cache for this run only leaves no file") << false << false;
    }
    void keptOnlyWhenTheOptionsSaySo()
    {
        QFETCH(bool, keep);
        QFETCH(bool, written);
        // The two options are set opposite to each other, either a cache kept in a file or one for
        // this run only.
        m_options.cacheInFile = keep;
        m_options.cacheInMemoryOnly = !keep;
        ScriptedPrompter prompter;
        {
            CacheStore cache;
            cache.dict().store(u"x|1|y"_s, 5);
            CacheKeeper(m_options, m_state, cache).save();
        }
        QCOMPARE(QFile::exists(m_state.cacheFilePath), written);
        CacheStore next;
        CacheKeeper(m_options, m_state, next).load();
        QCOMPARE(next.dict().lookup(u"x|1|y"_s), written ? std::optional<uint32_t>(5) : std::nullopt);
        QVERIFY(prompter.boxes().isEmpty());
    }

    void aDamagedCacheFileIsSaidOnceAndReplaced()
    {
        CrcCacheDict written;
        written.store(u"k|1|d"_s, 9);
        QVERIFY(written.save(m_state.cacheFilePath).ok());
        QFile file(m_state.cacheFilePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Changes one stored byte after the key in place. load is then expected to drop the whole
        // file, say so once in the report and ask nothing.
        bytes[bytes.indexOf("k|1|d") + 6] = '\x0A'; // the CRC 9 made 10
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        RecordingReport report;
        ScriptedPrompter prompter;
        CacheStore cache;
        CacheKeeper keeper(m_options, m_state, cache);
        keeper.load();
        QCOMPARE(cache.dict().count(), 0);
        const QString said = u"CRC 缓存文件已损坏，已将其丢弃"_s;
        QCOMPARE(report.lines.filter(said).size(), 1);
        QVERIFY(prompter.boxes().isEmpty()); // start-up asks nothing about it

        // The first search's summary says it once more, the next one no longer.
        m_tree->file(u"files/a"_s, "same");
        m_tree->file(u"files/b"_s, "same");
        m_options.minSizeText.clear();
        ResultsModel model;
        SearchController search(m_options, m_state, cache, model);
        for (int run = 0; run < 2; ++run) {
            // Two searches run. Only the first summary box ends with the damage notice and the
            // file path, and the report still holds that line once.
            QVERIFY(search.start({{m_tree->path(u"files"_s), CheckItem::Checked}}));
            QTRY_VERIFY_WITH_TIMEOUT(!search.isSearching(), 20000);
        }
        QCOMPARE(prompter.boxes().size(), 2);
        QVERIFY2(prompter.texts().first().endsWith(said + u": "_s + m_state.cacheFilePath),
                 qPrintable(prompter.texts().first()));
        QVERIFY(!prompter.texts().last().contains(said));
        QCOMPARE(report.lines.filter(said).size(), 1);

        // Saving after the searches replaces the damaged file with a readable one holding the two
        // new checksums.
        keeper.save();
        CacheStore next;
        QVERIFY(next.dict().load(m_state.cacheFilePath).ok());
        QCOMPARE(next.dict().count(), 2);
    }

    void anEmptyCacheFileIsAnEmptyCache()
    {
        // file() with no content creates an empty file. It loads as an empty cache, with no report
        // line, and the next save writes it normally.
        m_tree->file(u"Gemelloscan_cache.dat"_s);
        RecordingReport report;
        ScriptedPrompter prompter;
        CacheStore cache;
        CacheKeeper keeper(m_options, m_state, cache);
        keeper.load();
        QCOMPARE(cache.dict().count(), 0);
        QVERIFY(report.lines.isEmpty());
        cache.dict().store(u"x|1|y"_s, 5);
        keeper.save();
        CacheStore next;
        QVERIFY(next.dict().load(m_state.cacheFilePath).ok());
        QCOMPARE(next.dict().lookup(u"x|1|y"_s), std::optional<uint32_t>(5));
        QVERIFY(prompter.boxes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCacheKeeper)
#include "TestCacheKeeper.moc"
