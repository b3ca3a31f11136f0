/*
 * Tests the file-manager menu integration with XDG_DATA_HOME pointed at a private temporary tree,
 * so the files named by dolphinFile and nautilusFile are written there and not into the user's
 * data folder. One test turns the entry on, reads its Exec line, runs the script, and then removes
 * everything twice. The other test checks how Exec arguments are quoted.
 */
#include "support/TempTree.h"
#include "tools/FileManagerMenu.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFileManagerMenu : public QObject
{
    Q_OBJECT

    TempTree m_data;

private slots:
    // The variable is set before any test runs and m_data lives as long as the test object, so
    // every path FileManagerMenu computes lies inside it.
    void initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.root())); }

    // On and off leaves nothing behind; the entry starts the program with /F and the folder.
    void theMenuEntryComesAndGoes()
    {
        TempTree tree;
        // A stand-in program in a folder with a blank, writing down its arguments.
        const QString program =
            tree.file(u"my apps/gemelloscan"_s, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n");
        // Execute permission for the owner lets the script be run.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The data folder is fresh, so nothing is integrated at first.
        QVERIFY(!FileManagerMenu::isIntegrated());
        QVERIFY(FileManagerMenu::integrate(program));
        QVERIFY(FileManagerMenu::isIntegrated());
        for (const QString& path : {FileManagerMenu::dolphinFile(), FileManagerMenu::nautilusFile()}) {
            QVERIFY(QFileInfo(path).isExecutable());
            QVERIFY(path.startsWith(m_data.root()));
        }
        QFile dolphin(FileManagerMenu::dolphinFile());
        QVERIFY(dolphin.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(dolphin.readAll());
        QVERIFY(entry.contains(u"Name=搜索重复文件...\n"_s));
        // The program path holds a blank, so it appears quoted in the Exec line.
        QVERIFY2(entry.contains(u"Exec=\""_s + program + u"\" /F %f\n"_s), qPrintable(entry));

        // The Nautilus script gets the selected folder, perhaps relative, and passes it whole.
        const QString folder = tree.folder(u"a folder with 'quotes'"_s);
        QProcess script;
        script.setWorkingDirectory(tree.root());
        // A relative folder name with blanks and quotes is passed from the tree root. The args
        // file must then hold /F and the absolute folder path.
        script.start(FileManagerMenu::nautilusFile(), {u"a folder with 'quotes'"_s});
        QVERIFY(script.waitForFinished());
        QCOMPARE(script.exitCode(), 0);
        QCOMPARE(tree.read(u"my apps/args"_s), (u"/F\n"_s + folder + u"\n"_s).toUtf8());

        QVERIFY(FileManagerMenu::remove());
        QVERIFY(!FileManagerMenu::isIntegrated());
        QVERIFY(!QFileInfo::exists(FileManagerMenu::nautilusFile()));
        // A second remove with nothing left still reports success.
        QVERIFY(FileManagerMenu::remove()); // nothing there: no failure
    }

    void execArgumentsAreQuotedOnlyWhenNeeded()
    {
        QCOMPARE(FileManagerMenu::desktopExecArgument(u"/usr/bin/gemelloscan"_s), u"/usr/bin/gemelloscan"_s);
        QCOMPARE(FileManagerMenu::desktopExecArgument(u"/opt/a b/g"_s), u"\"/opt/a b/g\""_s);
        // A dollar sign forces quotes and gets two backslashes in front of it.
        QCOMPARE(FileManagerMenu::desktopExecArgument(u"/opt/$x"_s), u"\"/opt/\\\\$x\""_s);
    }
};

QTEST_GUILESS_MAIN(TestFileManagerMenu)
#include "TestFileManagerMenu.moc"
