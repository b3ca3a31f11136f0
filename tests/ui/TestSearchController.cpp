/*
 * Runs SearchController without a window, from a criteria list through a background search to its
 * end signals. Each test gets a fresh setup from init: a temporary tree with two identical files
 * and one unique file, fresh options and program state, a new results model, and a controller that
 * holds references to all of them. A test calls start(), polls isSearching() until the worker
 * finishes, and then checks the signals, the model rows, the boxes ScriptedPrompter recorded and
 * the report lines. RecordingSinks collects the report and the status panels through Log while it
 * exists. cleanup destroys the controller before the model it refers to.
 */
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "engine/Checksums.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ResultsModel.h"
#include "support/BadCriteriaValues.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/SearchController.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The activity report and the status line as the user would read them.
class RecordingSinks : public ActivityReportSink, public StatusSink
{
public:
    // Registers this object with Log as both the report and the status sink, so report lines and
    // panel texts from the search are recorded here for as long as the object lives.
    RecordingSinks()
    {
        Log::setActivityReport(this);
        Log::setStatusSink(this);
    }
    // Removes the registrations, so later code cannot write into a sink that has been destroyed.
    ~RecordingSinks() override
    {
        Log::setActivityReport(nullptr);
        Log::setStatusSink(nullptr);
    }
    void appendLine(const QString& line) override { report.append(line); }
    // panels keeps only the latest text of each panel. shown keeps every text in order, so a test
    // can count how often a text appeared. Indices are not checked and must be 0 to 2.
    void setPanel(int panel, const QString& text) override
    {
        panels[panel] = text;
        shown[panel].append(text);
    }
    // Returns the last text set on that panel, the same value the controller would read back.
    QString panel(int panel) const override { return panels[panel]; }
    void setHourglass(bool) override {}

    QStringList report;
    QString panels[3];
    QStringList shown[3]; // every text each panel showed, in order
};

} // namespace

// The search from the criteria to the summary, driven without a window.
class TestSearchController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_tree;
    // These members are reset by assignment in init. The controller refers to them, so they must
    // outlive m_search.
    Options m_options;
    ProgramState m_state;
    // m_cache is never reset between tests. Checksum caching is switched off in init, so no test
    // reads entries that another test left behind.
    CacheStore m_cache;
    std::unique_ptr<ResultsModel> m_model;
    std::unique_ptr<SearchController> m_search;

    // The criteria list used by most tests: the tree root alone, checked.
    CheckList folders() const { return {{m_tree->root(), CheckItem::Checked}}; }
    // Polls the event loop until the worker has finished, and fails the test after 20000 ms.
    void waitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!m_search->isSearching(), 20000); }

private slots:
    void init()
    {
        m_tree = std::make_unique<TempTree>();
        m_tree->file(u"a/one.txt"_s, "same content");
        m_tree->file(u"b/two.txt"_s, "same content");
        m_tree->file(u"b/alone.txt"_s, "alone!");
        m_options = Options();
        // Leaves no minimum size, so the few-byte test files are not held out by a size bound.
        m_options.minSizeText.clear();
        m_options.cacheChecksums = false;
        m_state = ProgramState();
        m_model = std::make_unique<ResultsModel>();
        m_search = std::make_unique<SearchController>(m_options, m_state, m_cache, *m_model);
    }
    void cleanup()
    {
        // The controller holds a reference to the model, so it is destroyed first.
        m_search.reset();
        m_model.reset();
    }

    void refusedCriteriaNameTheFieldAndStartNothing()
    {
        ScriptedPrompter prompter;
        QSignalSpy refused(m_search.get(), &SearchController::refused);
        QSignalSpy started(m_search.get(), &SearchController::started);
        // An empty folder list is refused before any work starts: one message, one refused signal
        // naming the folder list, no started signal, and the searching flag left false.
        QVERIFY(!m_search->start({}));
        QCOMPARE(prompter.texts(), QStringList{u"没有选择要搜索的文件夹！"_s});
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().value<CriteriaField>(), CriteriaField::FolderList);
        QVERIFY(started.isEmpty());
        QVERIFY(!m_state.searching);
    }

    void aSearchFillsTheModelAndEndsWithTheSummary()
    {
        RecordingSinks sinks;
        ScriptedPrompter prompter;
        QSignalSpy started(m_search.get(), &SearchController::started);
        QSignalSpy ended(m_search.get(), &SearchController::ended);
        QSignalSpy watch(m_search.get(), &SearchController::deletionWatchRequested);
        // Of the three files, only the two with the same content form a set, so the search should
        // give one set of two rows.
        QVERIFY(m_search->start(folders()));
        QVERIFY(m_state.searching);
        QCOMPARE(started.size(), 1);
        // While the first search runs, a second start returns false.
        QVERIFY(!m_search->start(folders())); // one search at a time
        waitForEnd();

        QCOMPARE(ended.size(), 1);
        // The first argument of ended is the number of sets found.
        QCOMPARE(ended.first().first().toInt(), 1);
        QCOMPARE(m_model->rowCount(), 2);
        QCOMPARE(watch.size(), 1);
        QCOMPARE(prompter.boxes().size(), 1);
        QVERIFY2(prompter.texts().first().startsWith(u"总计找到 1 组重复文件，一共 2 个文件。"_s),
                 qPrintable(prompter.texts().first()));
        QCOMPARE(sinks.panels[1], u"搜索完成 "_s);
        QVERIFY(sinks.report.contains(u"正在搜索文件夹  : "_s + m_tree->root()));
        // The counts are three folders (root, a, b) and three files.
        QVERIFY(sinks.report.contains(u"已搜索          : 3 个文件夹和 3 个文件。"_s));
    }

    void valuesThatAreNotValuesAreToldAsTheSearchStarts_data()
    {
        // The shared helper adds one row per bad value. Each row holds the field name, the value,
        // and the warning text expected for it.
        addBadCriteriaValueRows("%s holding %s is one warning and no bound");
    }
    void valuesThatAreNotValuesAreToldAsTheSearchStarts()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        // Maps each field name to its Options member, so one test body can cover all four size and
        // date texts.
        static const QHash<QString, QString Options::*> members = {{u"Fminsize"_s, &Options::minSizeText},
                                                                   {u"Fmaxsize"_s, &Options::maxSizeText},
                                                                   {u"Fmindat"_s, &Options::minDateText},
                                                                   {u"Fmaxdat"_s, &Options::maxDateText}};
        // The bad text goes straight into the options before start, where the controller reads and
        // checks it.
        m_options.*members[field] = value;
        RecordingSinks sinks;
        ScriptedPrompter prompter;
        QVERIFY(m_search->start(folders()));
        waitForEnd();
        const QString line = u"警告            : "_s + text;
        // The warning appears exactly once in the report, even though the text is read as the
        // search starts.
        QCOMPARE(sinks.report.count(line), 1);
        // Told after the criteria, before anything is searched.
        QVERIFY(sinks.report.indexOf(line) > sinks.report.indexOf(u"正在搜索文件夹  : "_s + m_tree->root()));
        QVERIFY(sinks.report.indexOf(line) < sinks.report.indexOf(u"已搜索          : 3 个文件夹和 3 个文件。"_s));
        // The status panel 2 history also shows the warning exactly once, prefixed with a space.
        QCOMPARE(sinks.shown[2].count(u' ' + text), 1);
        // No box: an unattended run must not wait. And the files a bound would drop are found.
        QCOMPARE(prompter.boxes().size(), 1);
        QCOMPARE(m_model->rowCount(), 2);
    }

    void engineLogLinesComeBeforeTheSummary()
    {
        // The worker's reports reach the log on the window thread, before the search's end.
        const QString locked = m_tree->path(u"b/two.txt"_s);
        // Makes the engine refuse to read b/two.txt, so its checksum fails and the worker reports
        // an error line.
        setReadRefusal([&](const QString& path) { return path == locked; });
        const QString logPath = m_tree->path(u"log/search.log"_s);
        // The log folder must exist before the gate opens a log file inside it.
        m_tree->folder(u"log"_s);
        // Sends log output to logPath for this search. The gate is set back to its default right
        // after the search ends.
        Log::setGate({false, true, true, false, logPath});
        ScriptedPrompter prompter;
        QVERIFY(m_search->start({{m_tree->root(), CheckItem::Checked}}));
        waitForEnd();
        Log::setGate({});
        // Removes the read hook, so later tests read every file normally.
        setReadRefusal(nullptr);
        const QString log = QString::fromUtf8(m_tree->read(u"log/search.log"_s));
        const qsizetype error = log.indexOf(u"CRC 错误    : "_s + locked);
        QVERIFY2(error >= 0, qPrintable(log));
        // The error line written from the worker comes before the searched-counts line of the
        // summary.
        QVERIFY(error < log.indexOf(u"已搜索"_s));
    }

    void commandLineSwitchesAtTheEnd_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("boxes");
        // Each row sets the quiet, print and close command-line flags, and gives the number of
        // message boxes expected at the end.
        QTest::newRow("an attended search shows the summary and closes nothing") << false << false << false << 1;
        QTest::newRow("/Q keeps the summary box away") << true << false << false << 0;
        QTest::newRow("/P asks for the list to be printed and logs why") << true << true << false << 0;
        QTest::newRow("/C asks the program to close") << true << false << true << 0;
    }
    void commandLineSwitchesAtTheEnd()
    {
        QFETCH(bool, quiet);
        QFETCH(bool, print);
        QFETCH(bool, close);
        QFETCH(int, boxes);
        // The flags are set in the shared program state before start; the controller acts on them
        // when the search ends.
        m_state.cmdlineQuiet = quiet;
        m_state.cmdlinePrint = print;
        m_state.cmdlineClose = close;
        RecordingSinks sinks;
        ScriptedPrompter prompter;
        QSignalSpy printing(m_search.get(), &SearchController::printRequested);
        QSignalSpy closing(m_search.get(), &SearchController::closeRequested);
        QSignalSpy watch(m_search.get(), &SearchController::deletionWatchRequested);
        QVERIFY(m_search->start(folders()));
        waitForEnd();
        QCOMPARE(prompter.boxes().size(), boxes);
        QCOMPARE(printing.size(), print ? 1 : 0);
        QCOMPARE(sinks.report.contains(u"打印列表        : 被命令行选项 /P 触发"_s), print);
        // The print flag is cleared after the search in every row, so a later search does not
        // print again.
        QVERIFY(!m_state.cmdlinePrint);
        QCOMPARE(closing.size(), close ? 1 : 0);
        // When the program is asked to close, no deletion watch is requested.
        QCOMPARE(watch.size(), close ? 0 : 1);
    }

    void stopAndWaitReturnsWithTheSearchFinished()
    {
        // Adds 40 folders, each with a 64-byte file, so the search runs long enough to be stopped
        // mid-way. For example, i = 4 gives d04/a.bin filled with 'b', because 4 % 3 = 1.
        for (int i = 0; i < 40; ++i)
            m_tree->file(u"d%1/a.bin"_s.arg(i, 2, 10, QChar(u'0')), QByteArray(64, char('a' + i % 3)));
        RecordingSinks sinks;
        ScriptedPrompter prompter;
        QSignalSpy ended(m_search.get(), &SearchController::ended);
        QVERIFY(m_search->start(folders()));
        // stopAndWait returns only after the worker has ended. So right afterwards the controller
        // is idle, ended has fired once, and no summary box has been shown.
        m_search->stopAndWait();
        QVERIFY(!m_search->isSearching());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(sinks.panels[1], u"搜索被取消 "_s);
        QVERIFY(prompter.boxes().isEmpty());
    }
};

QTEST_MAIN(TestSearchController)
#include "TestSearchController.moc"
