/*
 * Tests RowActions::rename on real files in a TempTree. A ResultsModel holds two rows of one set,
 * a lambda stands in for the name box and answers from a scripted list, and a ScriptedPrompter
 * collects the texts of the message boxes. Each case then checks the offered presets, the
 * messages, the row's name, path and type, and the bytes on disk, so that no file is replaced or
 * moved out of its folder.
 */
#include "results/ResultsModel.h"
#include "results/RowActions.h"
#include "support/ListedRow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRowActions : public QObject
{
    Q_OBJECT

private slots:
    void renamingNeverReplacesAFile_data()
    {
        QTest::addColumn<QStringList>("typed"); // "" for Cancel
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("listedName");
        // The type is the part after the last dot, lowered, so "b.Png" gives "png", as the check
        // on the row's type below expects.
        QTest::newRow("a new name; the type follows it")
            << QStringList{u"b.Png"_s} << QStringList{u"a.JPG"_s} << QStringList{} << u"b.Png"_s;
        // The first box offers the listed name. After "taken.txt" is refused, the second box
        // offers what was typed, and the empty answer then cancels, so the file keeps its name.
        QTest::newRow("a taken name asks again with what was typed")
            << QStringList{u"taken.txt"_s, QString()} << QStringList{u"a.JPG"_s, u"taken.txt"_s}
            << QStringList{u"文件新名称已经存在！再试一次。"_s} << u"a.JPG"_s;
        QTest::newRow("the same name does nothing")
            << QStringList{u"a.JPG"_s} << QStringList{u"a.JPG"_s} << QStringList{} << u"a.JPG"_s;
        // "../escape.txt" would put the file one folder up, at the tree's root; the last check
        // makes sure nothing arrives there.
        QTest::newRow("a name with a slash is refused")
            << QStringList{u"../escape.txt"_s} << QStringList{u"a.JPG"_s}
            << QStringList{u"重命名文件时发生错误！\r\n\n文件名称不能包含 \"/\"，也不能是 \".\" 或 \"..\""_s}
            << u"a.JPG"_s;
    }
    void renamingNeverReplacesAFile()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, presets);
        QFETCH(QStringList, boxes);
        QFETCH(QString, listedName);
        TempTree tree;
        const QString path = tree.file(u"d/a.JPG"_s, "picture");
        tree.file(u"d/taken.txt"_s, "there before");
        ResultsModel model;
        // A second file of the same name in another folder gives row 0 a copy in its set.
        model.appendRows({listedRow(path, 1, 1), listedRow(tree.file(u"e/a.JPG"_s, "picture"), 1, 2)});
        ScriptedPrompter prompter;
        QStringList asked;
        bool renumber = false;
        RowActions::rename(
            model, 0,
            [&](const QString& preset) -> std::optional<QString> {
                asked.append(preset);
                // Answers are used in order; an empty answer, or none left, reports Cancel.
                const QString next = typed.isEmpty() ? QString() : typed.takeFirst();
                return next.isEmpty() ? std::nullopt : std::optional<QString>(next);
            },
            true, renumber);
        QCOMPARE(asked, presets);
        QCOMPARE(prompter.texts(), boxes);
        QCOMPARE(model.row(0).file, listedName);
        QCOMPARE(model.row(0).fullPath, tree.path(u"d/"_s + listedName));
        QCOMPARE(model.row(0).type, listedName.section(u'.', -1).toLower());
        QCOMPARE(tree.read(u"d/"_s + listedName), QByteArray("picture"));
        QCOMPARE(tree.read(u"d/taken.txt"_s), QByteArray("there before"));
        QVERIFY(!QFile::exists(tree.path(u"escape.txt"_s)));
    }

    void aMissingOrChangedFileIsNotRenamed()
    {
        TempTree tree;
        const QString path = tree.file(u"a.txt"_s, "text");
        ResultsModel model;
        model.appendRows({listedRow(path, 1, 1), listedRow(tree.file(u"b.txt"_s, "text"), 1, 2)});
        const auto never = [](const QString&) -> std::optional<QString> {
            QTest::qFail("the name box must not show", __FILE__, __LINE__);
            return std::nullopt;
        };
        bool renumber = false;
        // New bytes make a.txt differ from its listed facts, so rename refuses before any name box
        // shows.
        tree.file(u"a.txt"_s, "longer text");
        {
            // Scoped so this prompter collects only the first refusal.
            ScriptedPrompter prompter;
            RowActions::rename(model, 0, never, true, renumber);
            QCOMPARE(prompter.texts(), QStringList{path + u"\r\n\n此文件在搜索后已被修改，不会被重命名！"_s});
        }
        QFile::remove(path);
        // The scripted true accepts the offer to drop the vanished row from the list.
        ScriptedPrompter prompter({true});
        RowActions::rename(model, 0, never, true, renumber);
        QCOMPARE(prompter.texts(), QStringList{u"该文件已经不存在了！你要从列表中删除它吗？"_s});
        QCOMPARE(model.rowCount(), 0); // its copy was the last of the set
        QVERIFY(renumber);
    }
};

QTEST_GUILESS_MAIN(TestRowActions)
#include "TestRowActions.moc"
