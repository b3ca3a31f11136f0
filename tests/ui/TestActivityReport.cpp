#include "ActivityReport.h"
#include "Log.h"
#include "ScriptedPrompter.h"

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
        Log_operation(u"删除"_s, u"/a/x.txt"_s);
        Log_operation(u"结束"_s, QString());
        Log::setActivityReport(nullptr);

        report.TB_reportcopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"删除            : /a/x.txt\n结束            "_s);
        QVERIFY(!report.text()->textCursor().hasSelection());

        QTextCursor cursor = report.text()->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        report.text()->setTextCursor(cursor);
        report.TB_reportcopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"删除"_s);
        QVERIFY(report.text()->textCursor().hasSelection());
    }

    void clearAsksOnlyWhenThereIsSomethingToClear()
    {
        ActivityReport report;
        ScriptedPrompter prompter({false, true});
        report.TB_reportclearClick();
        QVERIFY(prompter.boxes().isEmpty());
        report.appendLine(u"line"_s);
        report.TB_reportclearClick();
        QCOMPARE(report.lines(), QStringList{u"line"_s});
        report.TB_reportclearClick();
        QVERIFY(report.lines().isEmpty());
        QCOMPARE(prompter.texts(), (QStringList{u"清除活动报告。你确定吗？"_s, u"清除活动报告。你确定吗？"_s}));
    }
};

QTEST_MAIN(TestActivityReport)
#include "TestActivityReport.moc"
