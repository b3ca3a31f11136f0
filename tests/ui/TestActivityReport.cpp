/*
 * Drives ActivityReport through its copy and clear commands without a person at the keyboard.
 * Entries reach the report through Log while it is registered as the activity report, and
 * ScriptedPrompter answers the confirmation boxes and records their texts.
 */
#include "log/Log.h"
#include "support/ScriptedPrompter.h"
#include "ui/ActivityReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestActivityReport : public QObject
{
    Q_OBJECT

private slots:
    void copyTakesTheSelectionOrEverything()
    {
        ActivityReport report;
        Log::setActivityReport(&report);
        Log::setGate({});
        logOperation(u"删除"_s, u"/a/x.txt"_s);
        logOperation(u"结束"_s, QString());
        Log::setActivityReport(nullptr);

        report.copyReport();
        // With nothing selected the whole report is copied, each operation name padded to a fixed
        // column, and copying leaves no selection behind.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"删除            : /a/x.txt\n结束            "_s);
        QVERIFY(!report.text()->textCursor().hasSelection());

        QTextCursor cursor = report.text()->textCursor();
        cursor.setPosition(0);
        // Selecting the first two characters, which are exactly the first operation name, copies
        // only that text and keeps the selection.
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        report.text()->setTextCursor(cursor);
        report.copyReport();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"删除"_s);
        QVERIFY(report.text()->textCursor().hasSelection());
    }

    void clearAsksOnlyWhenThereIsSomethingToClear()
    {
        ActivityReport report;
        // The answers are No, then Yes. An empty report asks nothing, so the No goes to the second
        // clear and the Yes to the third.
        ScriptedPrompter prompter({false, true});
        report.clearReport();
        QVERIFY(prompter.boxes().isEmpty());
        report.appendLine(u"line"_s);
        report.clearReport();
        QCOMPARE(report.lines(), QStringList{u"line"_s});
        report.clearReport();
        QVERIFY(report.lines().isEmpty());
        QCOMPARE(prompter.texts(), (QStringList{u"清除活动报告。你确定吗？"_s, u"清除活动报告。你确定吗？"_s}));
    }
};

QTEST_MAIN(TestActivityReport)
#include "TestActivityReport.moc"
