/*
 * Runs the windowed program's command-line handling in two ways. Some tests start the built
 * program as a child process, with an offscreen platform and XDG folders that point into a
 * TempTree, and check its exit status, its standard error and the files it leaves behind. Other
 * tests call CommandLine::parse and handleInfoArguments directly. They pass a fixed working
 * folder, so every path they expect is exact. Each *_data slot builds rows whose columns its test
 * slot then reads back with QFETCH, under the same names and types.
 */
#include "app/CommandLine.h"
#include "app/Startup.h"

#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // "@tree" and "@root" are placeholders, because the temporary tree's path exists only once the
    // test has made it. A status of 0 with an empty message means the run must print no error line
    // at all.
    void anUnattendedRunNeverWaitsForAPerson_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("criteriaName");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        // "@tree" becomes the data folder, which holds two equal files, so the search finds a set
        // and ends normally.
        QTest::newRow("a search that runs closes the program")
            << QByteArray("@tree") << u"c.ini"_s << QByteArray() << 0 << QByteArray();
        QTest::newRow("refused criteria end it with an error on standard error")
            << QByteArray("/nonexistent/gemello") << u"c.ini"_s << QByteArray() << 1
            << QByteArray("错误: 路径不存在: /nonexistent/gemello");
        QTest::newRow("a criteria file that is missing is said")
            << QByteArray("@tree") << u"missing.ini"_s << QByteArray() << 1
            << QByteArray("错误: 无法读取搜索条件文件: @root/missing.ini");
        // bad.db is made by the test with the columns Path, CRC and Added but no Name, so the
        // cache check must fail on that column and report it exactly once.
        QTest::newRow("a cache table with wrong columns is said once")
            << QByteArray("@tree") << u"c.ini"_s
            << QByteArray("CB_cachecrc.Checked=True\nCB_cachedb.Checked=True\nDB_connect.Text=sqlite:@root/bad.db\n")
            << 1 << QByteArray("原因: 表 CRCcache 缺少列: Name");
    }
    // Each row starts the real program with the search, quiet and close switches. The only thing
    // checked about waiting is that the process ends within 30 seconds.
    void anUnattendedRunNeverWaitsForAPerson()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, criteriaName);
        QFETCH(QByteArray, settings);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        TempTree tree;
        // Two files with the same four bytes give the one duplicate set that the passing row
        // expects.
        tree.file(u"data/a"_s, "same");
        tree.file(u"data/b"_s, "same");
        {
            // The connection lives in its own block, so the QSqlDatabase handle is destroyed
            // before removeDatabase runs. Otherwise Qt warns that the connection is still in use.
            QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
            raw.setDatabaseName(tree.path(u"bad.db"_s));
            QVERIFY(raw.open());
            // The table is created in every row, though only the row whose settings name bad.db
            // makes the program open it.
            QVERIFY(QSqlQuery(raw).exec(u"CREATE TABLE CRCcache (Path TEXT, CRC INTEGER, Added TEXT)"_s));
        }
        QSqlDatabase::removeDatabase(u"raw"_s);
        // The paths are turned into bytes because the row columns are QByteArray. Each placeholder
        // is then replaced in the folder, the settings and the expected message.
        const QByteArray data = tree.path(u"data"_s).toUtf8();
        const QByteArray root = tree.root().toUtf8();
        folder.replace("@tree", data);
        settings.replace("@root", root);
        message.replace("@root", root);
        // A criteria file names the folder, and a settings file asks before exit: neither may
        // make the run wait.
        tree.file(u"c.ini"_s, "[Folderlist.Items]\nCount=1\nItem0=" + folder + "\nItem0s=Checked\n");
        // The settings file is placed under the folder that XDG_CONFIG_HOME names below, so the
        // run reads these settings rather than the user's. The row's extra settings follow the
        // exit-warning switch.
        tree.file(u"config/Tovrel/Gemelloscan.conf"_s, "[Settings]\nCB_warnexit.Checked=True\n" + settings);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child start without any display.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, tree.path(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, tree.path(u"share"_s));
        program.setProcessEnvironment(environment);
        // GEMELLOSCAN_APP is a macro that holds the program's path. criteriaName is resolved
        // inside the tree, so "missing.ini" names a file that was never written.
        program.start(QStringLiteral(GEMELLOSCAN_APP), {u"/S"_s, u"/Q"_s, u"/C"_s, tree.path(criteriaName)});
        // If the program stops at a dialog, this wait ends after 30000 ms and the row fails with
        // "the run waited".
        QVERIFY2(program.waitForFinished(30000), "the run waited");
        // Standard error is read once and kept, because readAllStandardError empties the buffer.
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(errors.contains(message), errors.constData());
        // With an empty message, no error line may appear at all. Otherwise the expected text must
        // appear exactly once; a second occurrence would mean the error was reported twice.
        QCOMPARE(errors.count(message.isEmpty() ? QByteArray("错误") : message), message.isEmpty() ? 0 : 1);
    }

    // With logging and the CRC cache turned on, the log must land under XDG_STATE_HOME, the cache
    // under XDG_CACHE_HOME, and nothing new may appear in the program's own folder.
    void aSearchWritesItsFilesToTheUsersFoldersNotBesideTheProgram()
    {
        TempTree tree;
        tree.file(u"data/a"_s, "same");
        tree.file(u"data/b"_s, "same");
        tree.file(u"config/Tovrel/Gemelloscan.conf"_s,
                  "[Settings]\nCB_logfile.Checked=True\nCB_cachecrc.Checked=True\nCB_keepcrc.Checked=True\n");
        // A copy, so that the program's folder is one this test can look into.
        const QString program = tree.path(u"bin/gemelloscan"_s);
        // The copy's folder starts empty, so the check at the end sees only what the run added.
        QVERIFY(QDir().mkpath(tree.path(u"bin"_s)));
        QVERIFY(QFile::copy(QStringLiteral(GEMELLOSCAN_APP), program));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, tree.path(u"config"_s));
        environment.insert(u"XDG_STATE_HOME"_s, tree.path(u"state"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, tree.path(u"cache"_s));
        environment.insert(u"XDG_DATA_HOME"_s, tree.path(u"share"_s));
        run.setProcessEnvironment(environment);
        // /F takes the following argument as the folder to search.
        run.start(program, {u"/F"_s, u"/S"_s, u"/Q"_s, u"/C"_s, u"/D"_s, tree.path(u"data"_s)});
        QVERIFY2(run.waitForFinished(30000), "the run waited");
        QCOMPARE(run.exitCode(), 0);
        // The log is looked for in the gemelloscan subfolder of XDG_STATE_HOME.
        QFile log(tree.path(u"state/gemelloscan/Gemelloscan.log"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Starting Gemelloscan"));
        QVERIFY(QFileInfo::exists(tree.path(u"cache/gemelloscan/Gemelloscan_cache.dat"_s)));
        // Hidden is included so that a dot-file written beside the binary would also fail the
        // check. The folder must hold only the copied program.
        QCOMPARE(QDir(tree.path(u"bin"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"gemelloscan"_s});
    }

    // The switches column lists the letters of the flags that are set, in the order F, S, Q, P, C,
    // D that the test builds. In the "going up" row the words "../srv/my" and "photos/" are joined
    // with a blank and resolved against "/work", which gives "/srv/my photos" without the trailing
    // slash.
    void switchesAndPaths_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("switches"); // the switches set, in FSQPCD order
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("folder");
        QTest::newRow("switches in any letter case with a criteria file")
            << QStringList{u"/s"_s, u"/q"_s, u"/c"_s, u"nightly.INI"_s} << u"SQC"_s << u"/work/nightly.INI"_s
            << QString();
        // Arguments that follow /F and are not switches are joined with single blanks into one
        // path.
        QTest::newRow("an unquoted folder with a blank is joined back")
            << QStringList{u"/F"_s, u"/home/ann/My"_s, u"Folder"_s} << u"F"_s << QString() << u"/home/ann/My Folder"_s;
        QTest::newRow("an absolute Linux path is no switch")
            << QStringList{u"/F"_s, u"/mnt"_s} << u"F"_s << QString() << u"/mnt"_s;
        // "/s/" has a trailing slash, so it is read as a folder and not as the /S switch.
        QTest::newRow("a one-letter folder such as /s/ is no switch")
            << QStringList{u"/F"_s, u"/s/"_s} << u"F"_s << QString() << u"/s/"_s;
        // The joined text ends in ".ini", so it becomes the criteria file and folderPath stays
        // empty even though /F is set.
        QTest::newRow("two words ending in .ini are one criteria file, even with /F")
            << QStringList{u"/F"_s, u"/tmp/my"_s, u"criteria.ini"_s} << u"F"_s << u"/tmp/my criteria.ini"_s
            << QString();
        // Without /F, a bare folder sets neither the folder nor the criteria file.
        QTest::newRow("a folder without /F is kept nowhere")
            << QStringList{u"/home/ann"_s} << QString() << QString() << QString();
        QTest::newRow("a quoted path loses its quotes")
            << QStringList{u"/F"_s, u"\"/data/a b\""_s} << u"F"_s << QString() << u"/data/a b"_s;
        QTest::newRow("every switch") << QStringList{u"/F"_s, u"/S"_s, u"/Q"_s, u"/P"_s, u"/C"_s, u"/D"_s}
                                      << u"FSQPCD"_s << QString() << QString();
        // A lone argument that ends in ".ini" is taken as the criteria file even without /F or /C.
        QTest::newRow("an .ini folder name is a criteria file")
            << QStringList{u"/etc/x.ini"_s} << QString() << u"/etc/x.ini"_s << QString();
        // Only the final name's ending counts: ".ini" in the middle of the path leaves it a
        // folder.
        QTest::newRow("a dot in a folder is no extension")
            << QStringList{u"/F"_s, u"/srv/a.ini/data"_s} << u"F"_s << QString() << u"/srv/a.ini/data"_s;
        // "t1" is resolved against the working folder "/work", and /S after the folder is still
        // read as a switch.
        QTest::newRow("a relative folder is taken from the working folder")
            << QStringList{u"/F"_s, u"t1"_s, u"/S"_s} << u"FS"_s << QString() << u"/work/t1"_s;
        QTest::newRow("a relative folder going up is made whole")
            << QStringList{u"/F"_s, u"../srv/my"_s, u"photos/"_s} << u"F"_s << QString() << u"/srv/my photos"_s;
    }
    void switchesAndPaths()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, switches);
        QFETCH(QString, criteria);
        QFETCH(QString, folder);
        // The working folder is passed in rather than read from the process, so relative paths
        // resolve the same way on every machine.
        const CommandLine line = CommandLine::parse(arguments, u"/work"_s);
        QString set;
        // The order of this array must match "FSQPCD" in the loop. For example, folder and start
        // set would give "FS".
        const bool flags[] = {line.folder, line.start, line.quiet, line.print, line.close, line.debug};
        for (int i = 0; i < 6; ++i) {
            if (flags[i])
                set += u"FSQPCD"_s.at(i);
        }
        QCOMPARE(set, switches);
        QCOMPARE(line.criteriaFile, criteria);
        QCOMPARE(line.folderPath, folder);
    }

    // The bytes column is the /M value in kilobytes times 1024, or -1 when nothing is set. For
    // example 500 × 1024 = 512000, and 4194303 × 1024 = 4294966272, which is just under 2^32.
    // 4194304 × 1024 is exactly 2^32, so the value is refused with a warning.
    void headChecksumSize_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<qint64>("bytes"); // -1: not set
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("folder");
        QTest::newRow("/M500 is 500 KB") << u"/M500"_s << qint64(512000) << false << QString();
        QTest::newRow("/m0 gives every file the quick checksum") << u"/m0"_s << qint64(0) << false << QString();
        QTest::newRow("the largest size that fits 32 bits")
            << u"/M4194303"_s << qint64(4294966272) << false << QString();
        QTest::newRow("4194304 KB overflows 32 bits and is ignored")
            << u"/M4194304"_s << qint64(-1) << true << QString();
        // Nine digits are not read as a size at all; the argument stays the folder path and gives
        // no warning.
        QTest::newRow("nine digits make a path") << u"/M123456789"_s << qint64(-1) << false << u"/M123456789"_s;
        QTest::newRow("/Media is a path") << u"/Media"_s << qint64(-1) << false << u"/Media"_s;
        QTest::newRow("/M alone is a path") << u"/M"_s << qint64(-1) << false << u"/M"_s;
    }
    // Each argument follows /F, so anything that is not a size becomes folderPath. The working
    // folder "/" leaves absolute paths unchanged.
    void headChecksumSize()
    {
        QFETCH(QString, argument);
        QFETCH(qint64, bytes);
        QFETCH(bool, warned);
        QFETCH(QString, folder);
        const CommandLine line = CommandLine::parse({u"/F"_s, argument}, u"/"_s);
        // An empty optional is mapped to -1 so that it can be compared with the bytes column.
        QCOMPARE(line.headCrcMinSize.has_value() ? qint64(*line.headCrcMinSize) : qint64(-1), bytes);
        QCOMPARE(!line.warnings.isEmpty(), warned);
        QCOMPARE(line.folderPath, folder);
    }

    // code starts at 1 before each call, so the comparisons show that handleInfoArguments really
    // wrote 0. The last call has no info argument and must return false.
    void versionAndHelpNeedNoWindow()
    {
        int code = 1;
        // --version is recognized even when it is the only argument.
        QVERIFY(handleInfoArguments({u"--version"_s}, code));
        QCOMPARE(code, 0);
        code = 1;
        // --help is found after other arguments, not only in first place.
        QVERIFY(handleInfoArguments({u"/F"_s, u"--help"_s}, code));
        QCOMPARE(code, 0);
        QVERIFY(!handleInfoArguments({u"/F"_s, u"/tmp"_s}, code));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application object; the program under test is
// started as a separate process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
