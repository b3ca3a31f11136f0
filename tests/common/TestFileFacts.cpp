#include "FileFacts.h"
#include "FileMask.h"
#include "Formats.h"
#include "Options.h"
#include "TempTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFileFacts : public QObject
{
    Q_OBJECT

private slots:
    void programFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        QTest::newRow("an upper-case .EXE matches *.exe") << u"/x/SETUP.EXE"_s << true;
        QTest::newRow("only the name part is tested") << u"/x.dll/readme.txt"_s << false;
        QTest::newRow("the last default mask") << u"/a/b/pack.msi"_s << true;
    }
    void programFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        QCOMPARE(Is_program_file(path, Options::defaultProgramFiles()), program);
    }

    void programFileMaskWithUnclosedSetRaises()
    {
        QVERIFY_THROWS_EXCEPTION(FileMaskError, Is_program_file(u"/x/a.txt"_s, {u"*.t[xt"_s}));
    }

    void zipOrExe()
    {
        QVERIFY(Is_zip_or_exe(u"/a/B.ZIP"_s));
        QVERIFY(Is_zip_or_exe(u"/a/setup.exe"_s));
        QVERIFY(!Is_zip_or_exe(u"/a.zip/readme"_s));
        QVERIFY(!Is_zip_or_exe(u"/a/archive.zipx"_s));
    }

    void systemEntries()
    {
        QVERIFY(Is_system_entry(u"/nowhere/at/all"_s, u"HS"_s));
        QVERIFY(!Is_system_entry(u"/nowhere/at/all"_s, u"H"_s));
        QVERIFY(Is_system_path(u"/proc"_s));
        QVERIFY(Is_system_path(u"/proc/"_s));
        TempTree tree;
        tree.file(u"plain.txt"_s, "x");
        QVERIFY(!Is_system_path(tree.path(u"plain.txt"_s)));
        QVERIFY(!Is_system_path(u"/nowhere/at/all"_s));
    }

    void attributesOfLinuxFiles()
    {
        TempTree tree;
        tree.file(u".hidden"_s, "x");
        tree.file(u"locked"_s, "x");
        tree.setMode(u"locked"_s, 0444);
        QCOMPARE(File_attributes(tree.path(u".hidden"_s)).value(), uint16_t(faHidden));
        QCOMPARE(File_attributes(tree.path(u"locked"_s)).value(), uint16_t(faReadOnly));
        QCOMPARE(File_attributes(u"/dev/null"_s).value() & faSystem, int(faSystem));
        QVERIFY(!File_attributes(tree.path(u"missing"_s)).has_value());
    }
};

QTEST_GUILESS_MAIN(TestFileFacts)
#include "TestFileFacts.moc"
