/*
 * Tests the log's text layout and the gate that chooses which entries reach the log file and the
 * activity report. Padding is counted in display cells, with a Chinese character taking two, to
 * twelve cells for log-file lines and sixteen for report lines. Each gate test installs a
 * RecordingReport through Log::setActivityReport and removes it with nullptr before the local
 * report goes out of scope. Log::setGate takes the /D debug switch, the log-file, operation and
 * scanning options, and the log path, in that order. The prompter tests count the error boxes a
 * failing or disabled log shows.
 */
#include "log/Log.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Stands in for the activity report and keeps every line it is sent, in order, so a test can
// compare them.
class RecordingReport : public ActivityReportSink
{
public:
    QStringList lines;
    void appendLine(const QString& line) override { lines.append(line); }
};
} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void labelPadding_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("body");
        // C, R, C and the space take four cells and the two characters four more, so eight cells
        // are padded with four blanks to twelve before ": x".
        QTest::newRow("a Chinese character takes two cells") << u"CRC 缓存"_s << u"x"_s << u"CRC 缓存    : x"_s;
        QTest::newRow("a label of exactly twelve cells gets no padding")
            << u"文件夹扫描 12"_s << u"x"_s << u"文件夹扫描 12: x"_s;
        QTest::newRow("a longer label is written whole")
            << u"移除 CRC 缓存时发生错误: "_s << u"x"_s << u"移除 CRC 缓存时发生错误: : x"_s;
        // With no data the label is written without padding or colon, unlike Log::reportLine
        // below.
        QTest::newRow("an empty data text leaves the bare label") << u"CRC 缓存"_s << QString() << u"CRC 缓存"_s;
        QTest::newRow("ASCII labels") << u"Help"_s << u"Command=1"_s << u"Help        : Command=1"_s;
    }
    void labelPadding()
    {
        QFETCH(QString, label);
        QFETCH(QString, data);
        QFETCH(QString, body);
        QCOMPARE(Log::fileLineBody(label, data), body);
    }

    void reportLinesPadToSixteenCells()
    {
        QCOMPARE(Log::reportLine(u"删除"_s, u"/a/b"_s), u"删除            : /a/b"_s);
        // A sixteen-cell label with no data is returned as it is; a shorter one is still padded,
        // as the next line shows.
        QCOMPARE(Log::reportLine(u"----------------"_s, QString()), u"----------------"_s);
        QCOMPARE(Log::reportLine(u"结束"_s, QString()), u"结束            "_s);
    }

    void timestampLayout()
    {
        const QDateTime when(QDate(2009, 3, 5), QTime(7, 4, 9, 45));
        // The character only separates the date fields; the milliseconds always take three digits,
        // so 45 ms reads 045.
        QCOMPARE(Log::timestamp(when, u'/'), u"2009/03/05 07:04:09.045"_s);
        QCOMPARE(Log::timestamp(when, u'-'), u"2009-03-05 07:04:09.045"_s);
    }

    void gate_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("logfile");
        QTest::addColumn<bool>("logoper");
        QTest::addColumn<bool>("logscan");
        QTest::addColumn<int>("fileLines"); // of one debug, one operation and one scanning entry
        // Without the log-file option or /D, no line is written even with both the operation and
        // scanning options set.
        QTest::newRow("nothing on writes nothing") << false << false << true << true << 0;
        QTest::newRow("the log file alone takes debug entries") << false << true << false << false << 1;
        QTest::newRow("operations need their option too") << false << true << true << false << 2;
        QTest::newRow("scanning needs its option too") << false << true << false << true << 2;
        // /D writes the debug entry on its own, and with both other options all three entries,
        // without the log-file option.
        QTest::newRow("/D writes debug entries without the log file option") << true << false << false << false << 1;
        QTest::newRow("/D with every option") << true << false << true << true << 3;
    }
    void gate()
    {
        QFETCH(bool, debug);
        QFETCH(bool, logfile);
        QFETCH(bool, logoper);
        QFETCH(bool, logscan);
        QFETCH(int, fileLines);
        TempTree tree;
        RecordingReport report;
        Log::setActivityReport(&report);
        Log::setGate({debug, logfile, logoper, logscan, tree.path(u"g.log"_s)});
        logDebug(u"异常"_s, u"boom"_s);
        logOperation(u"删除"_s, u"/a"_s);
        logScanning(u"文件 CRC"_s, u"/b"_s);
        // Removed before the local report is destroyed, so later logging cannot reach it.
        Log::setActivityReport(nullptr);
        const QByteArray text = tree.read(u"g.log"_s);
        QCOMPARE(int(text.count('\n')), fileLines);
        // Operations always reach the activity report, whatever the options.
        QCOMPARE(report.lines, QStringList{u"删除            : /a"_s});
    }

    void linesAreAppendedWithTimestamp()
    {
        TempTree tree;
        tree.file(u"a.log"_s, "earlier line\n");
        Log::setGate({false, true, false, false, tree.path(u"a.log"_s)});
        logDebug(u"CRC 缓存"_s, QString());
        // The earlier content stays first, and the trailing line feed leaves an empty third piece
        // after splitting.
        const QStringList lines = QString::fromUtf8(tree.read(u"a.log"_s)).split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"earlier line"_s);
        // Any non-digit may separate the date fields; two blanks follow the milliseconds, and the
        // empty data leaves the bare label.
        QVERIFY2(QRegularExpression(u"^\\d{4}\\D\\d\\d\\D\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  CRC 缓存$"_s)
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
    }

    void unwritableLogShowsAnErrorEveryTime()
    {
        ScriptedPrompter prompter;
        Log::setGate({false, true, false, false, u"/nonexistent/folder/x.log"_s});
        logDebug(u"a"_s, u"b"_s);
        logDebug(u"a"_s, u"c"_s);
        // Each failed write shows its own box, not only the first.
        QCOMPARE(prompter.boxes().size(), 2);
        QCOMPARE(prompter.boxes()[0].kind, Prompter::Kind::Error);
        // The message is joined to the path without a blank, and the reason follows after a CR LF.
        QVERIFY(prompter.boxes()[0].text.startsWith(u"写入文件时发生错误/nonexistent/folder/x.log: \r\n原因: "_s));
    }

    void emptyPathDisablesTheLogSilently()
    {
        ScriptedPrompter prompter;
        // Every option is on, but an empty path writes nothing and shows no box.
        Log::setGate({true, true, true, true, QString()});
        logDebug(u"a"_s, u"b"_s);
        QVERIFY(prompter.boxes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "TestLog.moc"
