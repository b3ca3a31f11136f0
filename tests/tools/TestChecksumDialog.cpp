/*
 * Drives the checksum dialog without windows. A ScriptedPrompter is created before the dialog
 * acts, so each message box it shows is recorded as text, and waitForResult follows each calculate
 * before results are checked. The tests cover computing and then verifying against a known value,
 * refusal of bad input, choosing the kind from a pasted value's length, and taking a known value
 * from a checksum list beside the file.
 */
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "tools/ChecksumDialog.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ChecksumTool;

class TestChecksumDialog : public QObject
{
    Q_OBJECT

private slots:
    void calculatingFillsThenVerifies()
    {
        TempTree tree;
        ChecksumDialog dialog;
        dialog.setFile(tree.file(u"f.bin"_s, "The quick brown fox jumps over the lazy dog"));
        ScriptedPrompter prompter;
        dialog.calculate();
        dialog.waitForResult();
        // A 32-digit result, equal to the MD5 that TestChecksumTool expects for this text, shows
        // that MD5 is the starting kind.
        QCOMPARE(dialog.computed(), u"9E107D9D372BB6826BD81D3542A419D6"_s);
        QCOMPARE(dialog.knownValue(), dialog.computed()); // an empty known value takes the result
        QVERIFY(prompter.texts().isEmpty());
        // The second run now has a known value, so it is verified and exactly one box reports the
        // outcome.
        dialog.calculate();
        dialog.waitForResult();
        QCOMPARE(prompter.texts(), QStringList{u"校验值正确！\r\n"_s}); // quick: no time line

        prompter.clear();
        dialog.setKnownValue(u"414fa339"_s); // lower case is accepted
        // Switching to CRC-32 with a matching value written in lower case gives the same match
        // message.
        dialog.setKind(Crc32);
        dialog.calculate();
        dialog.waitForResult();
        QCOMPARE(prompter.texts(), QStringList{u"校验值正确！\r\n"_s});
        prompter.clear();
        // One digit changed gives the other message.
        dialog.setKnownValue(u"414FA338"_s);
        dialog.calculate();
        dialog.waitForResult();
        QCOMPARE(prompter.texts(), QStringList{u"校验值不正确！"_s});
    }

    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("error");
        // An empty file column means no file is set at all. Any other name is taken inside the
        // tree, where only f exists.
        QTest::newRow("no file") << QString() << QString() << u"没有指定文件名！"_s;
        QTest::newRow("missing file") << u"missing"_s << QString() << u"文件不存在！"_s;
        QTest::newRow("not hexadecimal") << u"f"_s << u"XYZ"_s << u"校验值不是十六进制格式！"_s;
        // An 8-digit value is refused under the starting MD5 kind.
        QTest::newRow("wrong length for MD5") << u"f"_s << u"414FA339"_s << u"校验值长度无效！"_s;
    }
    void badInputIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, known);
        QFETCH(QString, error);
        TempTree tree;
        tree.file(u"f"_s, "x");
        ChecksumDialog dialog;
        dialog.setFile(file.isEmpty() ? QString() : tree.path(file));
        dialog.setKnownValue(known);
        ScriptedPrompter prompter;
        dialog.calculate();
        // Each refusal shows exactly one box and leaves no computed value.
        QCOMPARE(prompter.texts(), QStringList{error});
        QVERIFY(dialog.computed().isEmpty());
    }

    void pastingChoosesTheKindByLength()
    {
        ChecksumDialog dialog;
        // Surrounding blanks and the newline are dropped and the value is upper-cased; 40 digits
        // select SHA-1.
        dialog.paste(u"  "_s + QString(40, u'a') + u"\n"_s);
        QCOMPARE(dialog.knownValue(), QString(40, u'A'));
        QCOMPARE(dialog.kind(), Sha1);
        dialog.paste(QString(64, u'b'));
        QCOMPARE(dialog.kind(), Sha256);
        dialog.paste(u"0A0B 0C0D"_s); // a blank inside: no hexadecimal value, the kind stays
        QCOMPARE(dialog.kind(), Sha256);
        dialog.paste(u"0a0b0c0d"_s);
        QCOMPARE(dialog.kind(), Crc32);
    }

    void aListBesideTheFileGivesTheKnownValue()
    {
        TempTree tree;
        const QString file = tree.file(u"data.iso"_s, "x");
        tree.file(u"SHA256SUMS"_s, QByteArray(64, 'c') + "  data.iso\n");
        ChecksumDialog dialog;
        dialog.setFile(file);
        // SHA256SUMS holds 64 'c' digits for data.iso, so both the value and the kind come from
        // that line.
        dialog.lookForKnownValue();
        QCOMPARE(dialog.knownValue(), QString(64, u'C'));
        QCOMPARE(dialog.kind(), Sha256);
    }
};

QTEST_MAIN(TestChecksumDialog)
#include "TestChecksumDialog.moc"
