/*
 * Checks the command-line tool from outside: each test builds files in a TempTree, runs the binary
 * named by GEMELLOSCAN_CLI as a child process, and reads its exit status, standard output and
 * standard error. Helpers in the anonymous namespace start the program and turn its listings
 * (newline-separated, NUL-separated or JSON) into sorted sets of paths relative to a root, so
 * comparisons do not depend on the order of sets or of rows. The tests cover exactness of the
 * found sets, the output formats, checksum files, CRC caches, hard links, names that are not UTF-8
 * or are very long, removal actions and keep rules, saved result lists, ignore lists, similar
 * pictures, locale, exit codes, bash completion and the manual page. Tests that trash files set
 * XDG_DATA_HOME inside the tree, so the trash folder is one the test can inspect.
 */
#include "common/UniqueFd.h"
#include "engine/ZipAccess.h"
#include "results/IgnoreList.h"
#include "support/ArchiveMaker.h"
#include "support/BadCriteriaValues.h"
#include "support/Pictures.h"
#include "support/TempTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using SetList = QSet<QStringList>;

// Holds the raw bytes a finished run wrote. Nothing is decoded here, so callers can compare names
// that are not UTF-8 byte for byte.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The input is written and the write channel closed before waiting, so a program that reads
// standard input (for example --files0-from -) sees the end of its list. The wait allows up to 120
// seconds.
Run runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Run cli(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    // Every test run of the CLI goes through here, except those that need their own environment or
    // working folder.
    return runProgram(QStringLiteral(GEMELLOSCAN_CLI), arguments, input);
}

// The CLI as a person with this LANG runs it: no other locale variable, no language told.
Run cliUnder(const QString& lang, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables are removed because LC_ALL, LC_MESSAGES and LANGUAGE take precedence over
    // LANG in locale lookup, and GEMELLOSCAN_LANGUAGE is dropped as well, so only LANG decides the
    // language.
    for (const QString& variable : {u"GEMELLOSCAN_LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(variable);
    environment.insert(u"LANG"_s, lang);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GEMELLOSCAN_CLI), arguments);
    // Standard input is closed at once, so nothing the program reads can stall it.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Sets of an fdupes-style listing, paths relative to root, each set sorted.
SetList setsOf(const QByteArray& listing, const QString& root)
{
    // A blank line ends a set. fdupes-style output ends every set with one, so "x\ny\n\n" splits
    // into x, y, "" and "", and the set {x, y} is inserted at the first empty piece.
    SetList sets;
    QStringList current;
    for (const QByteArray& line : listing.split('\n')) {
        if (line.isEmpty()) {
            if (!current.isEmpty()) {
                current.sort();
                sets.insert(current);
            }
            current.clear();
            continue;
        }
        // mid(root.size() + 1) drops the root and its slash, so with root "/t" the line "/t/a/b"
        // becomes "a/b".
        current.append(QString::fromUtf8(line).mid(root.size() + 1));
    }
    return sets;
}

// The sets of an fdupes listing (NUL or newline separated) or a JSON one, as one line: paths
// relative to root, "|" between sets, each sorted.
QString setLine(const QByteArray& out, const QString& root)
{
    QStringList sets;
    // JSON output is recognized by its opening brace, and everything else is treated as a path
    // listing.
    if (out.startsWith('{')) {
        for (const QJsonValue set : QJsonDocument::fromJson(out).object()[u"sets"_s].toArray()) {
            QStringList paths;
            for (const QJsonValue row : set.toObject()[u"rows"_s].toArray())
                paths.append(row.toObject()[u"path"_s].toString().mid(root.size() + 1));
            paths.sort();
            sets.append(paths.join(u' '));
        }
    } else {
        // NUL bytes become newlines, so -0 output such as "a\0b\0\0" takes the same shape as
        // "a\nb\n\n" and parses the same way.
        for (QStringList set : setsOf(QByteArray(out).replace('\0', '\n'), root)) {
            set.sort();
            sets.append(set.join(u' '));
        }
    }
    // Sorting the joined sets gives one line that does not depend on order, such as "a b sub/c|big
    // big2|small1 small2". An empty result gives an empty string.
    sets.sort();
    return sets.join(u'|');
}

// A tree of small files where most sizes are shared by files that differ, a quarter of the
// files copies, and large same-size files that differ at the start, the middle, the end or not
// at all. Returns the copy sets it made.
SetList makeTree(TempTree& tree, bool withHidden)
{
    // The fixed seed 7 makes the same tree on every run. bounded(8192) gives 0 to 8191, so the
    // twelve sizes lie between 512 and 8703 bytes.
    QRandomGenerator random(7);
    QList<int> sizes;
    for (int i = 0; i < 12; ++i)
        sizes.append(512 + int(random.bounded(8192)));
    QStringList folders = {u"a"_s, u"a/b"_s, u"a/b/c"_s, u"d"_s, u"d/e"_s};
    if (withHidden)
        folders << u".hidden"_s << u"d/.cache"_s;
    QHash<QString, QStringList> groups;
    QList<std::pair<QString, QByteArray>> originals;
    for (int i = 0; i < 240; ++i) {
        // The 240 files cycle through the 12 sizes, so each size is shared by 20 files whose
        // random contents differ: equal sizes that must not be reported as copies.
        QByteArray data(sizes[i % sizes.size()], Qt::Uninitialized);
        for (char& c : data)
            c = char(random.bounded(256));
        QString name = folders[i % folders.size()] + u"/f%1.bin"_s.arg(i);
        // With hidden files on, files 0, 17, 34 and so on get a leading dot, and the folder list
        // also holds two hidden folders.
        if (withHidden && i % 17 == 0)
            name = folders[i % folders.size()] + u"/.f%1.bin"_s.arg(i);
        tree.file(name, data);
        originals.append({name, data});
        // Each original starts its own group. The copies made below are appended to the group of
        // their source.
        groups[name] = {name};
    }
    for (int i = 0; i < 80; ++i) {
        // One original may be drawn more than once, so a group can hold more than two files, and
        // some originals get no copy.
        const auto& [source, data] = originals[random.bounded(originals.size())];
        const QString name = folders[random.bounded(folders.size())] + u"/copy%1.bin"_s.arg(i);
        tree.file(name, data);
        groups[source].append(name);
    }
    // 5 MiB of 'L' with every 4096th byte set to its block index converted to char, so the blocks
    // are not all alike.
    QByteArray large(5 * 1024 * 1024, 'L');
    for (qsizetype i = 0; i < large.size(); i += 4096)
        large[i] = char(i / 4096);
    tree.file(u"big/original.dat"_s, large);
    tree.file(u"d/big-copy.dat"_s, large);
    groups[u"big/original.dat"_s] = {u"big/original.dat"_s, u"d/big-copy.dat"_s};
    // These three files have the same size as the large pair and differ from it only at offset 0,
    // at the middle or at the last byte. They belong to no group, so they must appear in no set.
    for (const auto& [name, offset] :
         {std::pair{u"big/start.dat"_s, qsizetype(0)}, std::pair{u"big/middle.dat"_s, large.size() / 2},
          std::pair{u"big/end.dat"_s, large.size() - 1}}) {
        QByteArray changed = large;
        changed[offset] = 'Z';
        tree.file(name, changed);
    }
    SetList sets;
    // Only groups with two or more members are expected sets, sorted the same way setsOf sorts
    // them.
    for (QStringList members : std::as_const(groups)) {
        if (members.size() < 2)
            continue;
        members.sort();
        sets.insert(members);
    }
    return sets;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void listsExactlyTheCopiesTheTreeHolds_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("visible files only") << false;
        QTest::newRow("hidden files and folders included") << true;
    }
    void listsExactlyTheCopiesTheTreeHolds()
    {
        QFETCH(bool, hidden);
        TempTree tree;
        SetList expected = makeTree(tree, hidden);
        // -q keeps standard output to the listing alone.
        QStringList arguments = {u"-q"_s, tree.root()};
        if (hidden)
            arguments << u"--hidden"_s << u"--hidden-folders"_s;
        const Run run = cli(arguments);
        QCOMPARE(run.exitCode, 0);
        // The listing must equal the copy sets exactly, with no set missing and no extra set.
        QCOMPARE(setsOf(run.out, tree.root()), expected);

        // jdupes is optional. Without it, QSKIP ends the test as skipped after the tool's own
        // check has already passed.
        const QString jdupes = QStandardPaths::findExecutable(u"jdupes"_s);
        if (jdupes.isEmpty())
            QSKIP("jdupes is not installed");
        // jdupes always includes hidden files; compare with it where both see the same files.
        if (hidden)
            QCOMPARE(setsOf(runProgram(jdupes, {u"-r"_s, u"-q"_s, tree.root()}).out, tree.root()), expected);
    }

    void formatsCarryTheSameSets()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "same");
        tree.file(u"b.txt"_s, "same");
        tree.file(u"c.txt"_s, "other");
        const Run tsv = cli({u"--format"_s, u"tsv"_s, tree.root()});
        // c.txt has no copy, so only a.txt and b.txt produce rows.
        QList<QByteArray> lines = tsv.out.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // every line ends with its newline
        // Three lines: the header and one row for each of the two equal files.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("set\tpath\tfile"));
        // Sets are numbered from 1 in the first TSV column.
        QVERIFY(lines[1].startsWith("1\t"));
        const Run json = cli({u"--format"_s, u"json"_s, u"--md5"_s, tree.root()});
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(root[u"sets"_s].toArray().size(), 1);
        // The second row of the only set: its item field is 2, so items are numbered from 1 within
        // a set.
        const QJsonObject second = root[u"sets"_s].toArray()[0].toObject()[u"rows"_s].toArray()[1].toObject();
        QCOMPARE(second[u"checksum"_s].toString().size(), 32); // the MD5 text
        QCOMPARE(second[u"item"_s].toInt(), 2);
        // The statistics count every file searched, including c.txt, which is in no set.
        QCOMPARE(root[u"statistics"_s].toObject()[u"files"_s].toInt(), 3);
    }

    // csv is a machine format like tsv: column keys, bytes, ISO dates, and quotes only around
    // what would break its columns. The window's export formats write the same rows.
    void exportFormatsWriteTheSameRows()
    {
        TempTree tree;
        // Both names hold a comma and double quotes, so each CSV field that contains them must be
        // quoted.
        tree.file(u"a/x, \"y\".txt"_s, "same");
        tree.file(u"b/x, \"y\".txt"_s, "same");
        // The fixed modification time lets the test check the ISO form of the modified column.
        tree.setModified(u"a/x, \"y\".txt"_s, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8)));
        const Run csv = cli({u"--format"_s, u"csv"_s, tree.root()});
        QList<QByteArray> lines = csv.out.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 3);
        // The CSV header is the TSV header with its tabs turned into commas.
        QCOMPARE(lines[0], cli({u"--format"_s, u"tsv"_s, tree.root()}).out.split('\n').first().replace('\t', ','));
        QVERIFY(lines[0].startsWith("set,path,file,type,size,disk_size,modified,checksum,"));
        // The file field `x, "y".txt` is written as `"x, ""y"".txt"`: enclosed in quotes, with
        // each inner quote doubled. The path field is the folder with a trailing slash, followed
        // by type txt and size 4.
        QVERIFY2(lines[1].startsWith("1," + QFile::encodeName(tree.root()) + "/a/,\"x, \"\"y\"\".txt\",txt,4,"),
                 lines[1].constData());
        QVERIFY2(lines[1].contains(",2024-03-05T06:07:08,"), lines[1].constData());
        const Run html = cli({u"--format"_s, u"html"_s, tree.root()});
        // The HTML output begins with the doctype line ended by CRLF.
        QVERIFY(html.out.startsWith("<!DOCTYPE html>\r\n"));
        // In HTML, the quotes in the file name are written as &quot;.
        QVERIFY(html.out.contains("<td>x, &quot;y&quot;.txt</td>"));
        const Run xml = cli({u"--format"_s, u"xml"_s, tree.root()});
        // The XML output holds one element per listed file, so two.
        QCOMPARE(xml.out.count("<文件>"), 2);
        // The text format holds 21 tabs in all for these two rows and its header.
        QCOMPARE(cli({u"--format"_s, u"text"_s, tree.root()}).out.count('\t'), 3 * 7);
    }

    // Sums as md5sum and sha256sum write them, read back by those tools and by --check.
    void checksumsAreWhatTheSumToolsRead()
    {
        TempTree tree;
        // The names hold a blank, a newline, a backslash and a leading dash. Sum files escape
        // lines that hold a newline or a backslash, and the "--" below keeps "-dash" from being
        // read as an option.
        const QStringList names = {u"a.txt"_s, u"b c.txt"_s, u"new\nline"_s, u"back\\slash"_s, u"-dash"_s};
        for (const QString& name : names)
            tree.file(name, name.toUtf8());
        for (const auto& [kind, tool] : {std::pair{u"md5"_s, u"md5sum"_s}, std::pair{u"sha256"_s, u"sha256sum"_s}}) {
            QProcess sum;
            // The working folder is the tree, so both the CLI and the sum tool see the same
            // relative names.
            sum.setWorkingDirectory(tree.root());
            sum.start(QStringLiteral(GEMELLOSCAN_CLI), QStringList{u"--checksum"_s, kind, u"--"_s} + names);
            QVERIFY(sum.waitForFinished());
            QCOMPARE(sum.exitCode(), 0);
            // The output is stored as sums.md5 or sums.sha256 inside the tree, where the matching
            // tool reads it with -c.
            tree.file(u"sums."_s + kind, sum.readAllStandardOutput());
            QProcess check;
            check.setWorkingDirectory(tree.root());
            check.start(tool, {u"-c"_s, u"sums."_s + kind});
            QVERIFY(check.waitForFinished());
            QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
            // One "OK" line per name shows that the tool read all five entries, including the
            // escaped ones.
            QCOMPARE(check.readAllStandardOutput().count("OK"), names.size());
        }
        // After a.txt changes, --check must report exactly that file as FAILED, exit with 1, and
        // report the other four as OK.
        tree.file(u"a.txt"_s, "changed");
        QProcess ours;
        ours.setWorkingDirectory(tree.root());
        ours.start(QStringLiteral(GEMELLOSCAN_CLI), {u"--check"_s, u"sums.sha256"_s});
        QVERIFY(ours.waitForFinished());
        QCOMPARE(ours.exitCode(), 1);
        const QByteArray report = ours.readAllStandardOutput();
        QVERIFY(report.contains("a.txt: FAILED\n"));
        QCOMPARE(report.count(": OK\n"), names.size() - 1);
        // An algorithm the option does not know is a usage error, with exit status 2.
        QCOMPARE(cli({u"--checksum"_s, u"sha3"_s, u"x"_s}).exitCode, 2);
    }

    void emptyItemsAreListed()
    {
        TempTree tree;
        // a holds only the empty folder b, so only a/b is an empty item.
        tree.folder(u"a/b"_s);
        // c/zero is made with no data, so it has 0 bytes. c/one holds 1 byte and is not listed.
        tree.file(u"c/zero"_s);
        tree.file(u"c/one"_s, "1");
        tree.folder(u"skip/inner"_s);
        // skip/inner is also empty but lies under the excluded folder, so it must not appear.
        const Run run = cli({u"--empty"_s, u"--exclude-folder"_s, tree.path(u"skip"_s), tree.root()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QFile::encodeName(tree.path(u"a/b/"_s)) + "\n" + QFile::encodeName(tree.path(u"c/zero"_s)) + "\n");
    }

    void protectedFoldersMarkTheirRows()
    {
        TempTree tree;
        tree.file(u"keep/a.txt"_s, "same");
        tree.file(u"scratch/b.txt"_s, "same");
        // The protected folder is keep. scratch is searched as well but is not protected.
        const Run run = cli({u"--format"_s, u"tsv"_s, u"--protect"_s, tree.path(u"keep"_s), tree.path(u"scratch"_s)});
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        // After the full path comes the archive flag, 0 in both rows. The field after it is 1 only
        // for the row under the protected folder.
        QVERIFY(lines[1].contains("/keep/a.txt\t0\t1\t1"));
        QVERIFY(lines[2].contains("/scratch/b.txt\t0\t0\t2"));
    }

    void secondRunWithTheCacheReadsNothing_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("store");
        // @tree in the SQLite form is replaced with the tree's path. A plain store is taken as a
        // file name inside the tree.
        QTest::newRow("a cache file") << u"--cache-file"_s << u"cache.dat"_s;
        // One connection serves the whole run, and its last rows are written before it ends.
        QTest::newRow("an SQLite table") << u"--cache-db"_s << u"sqlite:@tree/cache.db"_s;
    }
    void secondRunWithTheCacheReadsNothing()
    {
        QFETCH(QString, option);
        QFETCH(QString, store);
        TempTree tree;
        // a, b and c share the size 200000, and big1 and big2 share 5 MiB, so all five files need
        // checksums: five cache requests.
        tree.file(u"a.bin"_s, QByteArray(200000, 'a'));
        tree.file(u"b.bin"_s, QByteArray(200000, 'a'));
        tree.file(u"c.bin"_s, QByteArray(200000, 'c'));
        QByteArray big(5 * 1024 * 1024, 'B');
        tree.file(u"big1.bin"_s, big);
        tree.file(u"big2.bin"_s, big);
        const QString cache = store.contains(u'@') ? QString(store).replace(u"@tree"_s, tree.root()) : tree.path(store);
        // The helper reads the number after "bytes_read: " in the summary on standard error; 12 is
        // the length of that label.
        const auto bytesRead = [&](const Run& run) {
            const qsizetype at = run.err.indexOf("bytes_read: ");
            return run.err.mid(at + 12, run.err.indexOf('\n', at) - at - 12).toLongLong();
        };
        const Run first = cli({u"-q"_s, u"--summary"_s, option, cache, tree.root()});
        QCOMPARE(first.exitCode, 0);
        // The first run reads more than 10 MiB. The two 5 MiB files alone make 10485760 bytes, and
        // the 600000 bytes of the small files bring the total to 11085760.
        QVERIFY(bytesRead(first) > 10 * 1024 * 1024);
        const Run second = cli({u"-q"_s, u"--summary"_s, option, cache, tree.root()});
        QCOMPARE(setsOf(second.out, tree.root()), setsOf(first.out, tree.root()));
        // On the second run, all five checksums come from the store.
        QVERIFY(second.err.contains("cache_hits: 5\ncache_requests: 5"));
        QCOMPARE(bytesRead(second), 0); // every file of every shared key is in the cache
    }

    void aCacheFileThatIsNoCacheIsLeftAlone()
    {
        TempTree tree;
        tree.file(u"d/a"_s, "same");
        tree.file(u"d/b"_s, "same");
        // notes.txt is ordinary text, so the program must decline to treat it as its cache.
        const QString notes = tree.file(u"notes.txt"_s, "my notes\n");
        const Run run = cli({u"-q"_s, u"--cache-file"_s, notes, tree.path(u"d"_s)});
        // The refusal gives status 2, yet the listing is still written.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("不是 CRC 缓存文件，没有覆盖它"), run.err.constData());
        QCOMPARE(setsOf(run.out, tree.path(u"d"_s)).size(), 1); // the sets are written all the same
        // The text file must keep its exact bytes, since it must not be overwritten.
        QCOMPARE(tree.read(u"notes.txt"_s), QByteArray("my notes\n"));
    }

    void aDamagedOrEmptyCacheFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a byte flipped: said once on standard error, dropped, written anew") << u"flip"_s;
        QTest::newRow("a cache file of 0 bytes is an empty cache") << u"empty"_s;
    }
    void aDamagedOrEmptyCacheFile()
    {
        QFETCH(QString, damage);
        TempTree tree;
        const QString folder = tree.folder(u"d"_s);
        tree.file(u"d/a"_s, "same content");
        tree.file(u"d/b"_s, "same content");
        // "other conten" has the same 12 bytes as "same content", so all three files share a size
        // and each one needs a checksum: three requests.
        tree.file(u"d/c"_s, "other conten");
        const QString cache = tree.path(u"cache.dat"_s);
        // A run without any cache gives the sets the other runs must match.
        const Run plain = cli({u"-q"_s, folder});
        if (damage == u"flip"_s) {
            QCOMPARE(cli({u"-q"_s, u"--cache-file"_s, cache, folder}).exitCode, 0);
            QByteArray bytes = tree.read(u"cache.dat"_s);
            // XOR with 0x20 changes one bit of the middle byte of a cache file the tool itself
            // wrote.
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
            tree.file(u"cache.dat"_s, bytes);
        } else {
            tree.file(u"cache.dat"_s);
        }
        const Run run = cli({u"-q"_s, u"--summary"_s, u"--cache-file"_s, cache, folder});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(setsOf(run.out, folder), setsOf(plain.out, folder));
        // The damaged cache is reported exactly once. The empty one is not reported, since a file
        // of 0 bytes counts as an empty cache.
        QCOMPARE(run.err.count("CRC 缓存文件已损坏，已将其丢弃"), damage == u"flip"_s ? 1 : 0);
        QVERIFY2(!run.err.contains("不是 CRC 缓存文件"), run.err.constData());
        // Neither cache gives a hit on the first run: the damaged one is dropped and the empty one
        // holds nothing.
        QVERIFY2(run.err.contains("cache_hits: 0\n"), run.err.constData());
        const Run again = cli({u"-q"_s, u"--summary"_s, u"--cache-file"_s, cache, folder});
        QCOMPARE(setsOf(again.out, folder), setsOf(plain.out, folder));
        // The run after it finds all three checksums and reads no file bytes, which shows the
        // cache was written again.
        QVERIFY2(again.err.contains("cache_hits: 3\ncache_requests: 3"), again.err.constData());
        QVERIFY2(again.err.contains("bytes_read: 0\n"), again.err.constData());
    }

    void foldersFromEveryPlaceAreSearched()
    {
        TempTree tree;
        tree.file(u"-dash/a"_s, "same");
        tree.file(u"plain/b"_s, "same");
        tree.file(u"saved/c"_s, "same");
        const QString criteria = tree.file(
            u"c.ini"_s, "[Folderlist.Items]\nCount=1\nItem0=" + tree.path(u"saved"_s).toUtf8() + "\nItem0s=Checked\n");
        // A folder before --criteria, the file's folder, and after "--" one that looks like an option;
        // more threads than is sensible are capped, not refused.
        const QString previous = QDir::currentPath();
        // A child started by QProcess inherits the test's current folder, so "-dash" after "--"
        // resolves inside the tree.
        QDir::setCurrent(tree.root());
        // The run takes one plain folder before --criteria, the folder named in the criteria file,
        // and a folder named like an option after "--". The thread count of 100000 must be
        // accepted.
        const Run run = cli({u"-q"_s, u"--threads"_s, u"100000"_s, tree.path(u"plain"_s), u"--criteria"_s, criteria,
                             u"--"_s, u"-dash"_s});
        // The previous folder is restored at once, before any check can end the test early.
        QDir::setCurrent(previous);
        QCOMPARE(run.exitCode, 0);
        // The three folders form one set of three equal files.
        QCOMPARE(setsOf(run.out, tree.root()), (SetList{{u"-dash/a"_s, u"plain/b"_s, u"saved/c"_s}}));
    }

    void outputsSurviveAnyNameAndSayWhatIsAMember()
    {
        TempTree tree;
        // One name holds a newline, the other a tab and a backslash. Both hold the same content.
        const QString odd1 = tree.file(u"d/one\nline"_s, "same");
        const QString odd2 = tree.file(u"d/tab\tand\\slash"_s, "same");
        tree.file(u"z/plain.txt"_s, "packed");
        // The archive's member has the same content as plain.txt, so with --zips they form a set.
        QVERIFY(makeZip(tree.path(u"z/pack.zip"_s), {{"in/x.txt", "packed"}}));

        // TSV: a tab, newline or backslash in a name is escaped, so every line has every field.
        const Run tsv = cli({u"-q"_s, u"--format"_s, u"tsv"_s, u"--zips"_s, tree.root()});
        QCOMPARE(tsv.exitCode, 0);
        QList<QByteArray> lines = tsv.out.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // every line ends with its newline
        // Five lines: the header, two rows for the set of odd names, and two rows for the file and
        // its matching member.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].endsWith("\tarchive\tmember\tdevice\tinode\tlinks"));
        QStringList fullPaths;
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> cells = line.split('\t');
            // Eighteen fields on every line show that no tab or newline in a name split a row.
            QCOMPARE(cells.size(), 18);
            // Field 9 is the full path. Field 10 is "1" for an archive member, in which case field
            // 13 holds the archive path and field 14 the member name.
            fullPaths.append(QString::fromUtf8(cells[9]));
            if (cells[10] == "1") {
                QCOMPARE(QString::fromUtf8(cells[13]), tree.path(u"z/pack.zip"_s));
                QCOMPARE(cells[14], QByteArray("in/x.txt"));
            }
        }
        // In TSV, a newline is written as \n, a tab as \t and a backslash as a doubled backslash.
        QVERIFY(fullPaths.contains(tree.path(u"d/one\\nline"_s)));
        QVERIFY(fullPaths.contains(tree.path(u"d/tab\\tand\\\\slash"_s)));

        // JSON names the archive and the member of a member's row.
        const Run json = cli({u"-q"_s, u"--format"_s, u"json"_s, u"--zips"_s, tree.path(u"z"_s)});
        // Only z is searched, so the first and only set is plain.txt with the member.
        const QJsonArray rows = QJsonDocument::fromJson(json.out)[u"sets"_s][0][u"rows"_s].toArray();
        QCOMPARE(rows.size(), 2);
        for (const QJsonValue& row : rows) {
            const bool member = row[u"in_archive"_s].toBool();
            // A file that is not a member has empty archive and member fields.
            QCOMPARE(row[u"archive"_s].toString(), member ? tree.path(u"z/pack.zip"_s) : QString());
            QCOMPARE(row[u"member"_s].toString(), member ? u"in/x.txt"_s : QString());
        }

        // -0: a NUL after each path and after each set, for names that hold a newline.
        const Run nul = cli({u"-q"_s, u"-0"_s, tree.path(u"d"_s)});
        // Each path is followed by NUL, and the set ends with one more NUL.
        QCOMPARE(nul.out, odd1.toUtf8() + '\0' + odd2.toUtf8() + '\0' + '\0');
    }

    void hardLinksAreNamesNotCopies()
    {
        // Deleting one name of a file frees nothing and keeps no copy: names of one file make
        // no set by themselves, and where a set holds another file, the rows say which share
        // an inode.
        TempTree tree;
        // The helper calls link(2) on encoded paths and returns its result, 0 on success.
        const auto link = [&](const QString& from, const QString& to) {
            return ::link(QFile::encodeName(tree.path(from)).constData(), QFile::encodeName(tree.path(to)).constData());
        };
        tree.file(u"a"_s, "same");
        QCOMPARE(link(u"a"_s, u"a-link"_s), 0);
        tree.file(u"b"_s, "same");
        tree.file(u"lonely"_s, "only one file has this");
        // lonely and lonely-link are two names of one file and share it with no other file, so
        // they must make no set.
        QCOMPARE(link(u"lonely"_s, u"lonely-link"_s), 0);
        const Run plain = cli({u"-q"_s, tree.root()});
        // a-link appears in a's set because b is a real second file with the same bytes.
        QCOMPARE(setsOf(plain.out, tree.root()), (SetList{{u"a"_s, u"a-link"_s, u"b"_s}}));

        const Run json = cli({u"-q"_s, u"--format"_s, u"json"_s, tree.root()});
        QMap<QString, QString> inodes;
        for (const QJsonValue& row : QJsonDocument::fromJson(json.out)[u"sets"_s][0][u"rows"_s].toArray()) {
            const QString name = row[u"path"_s].toString().mid(tree.root().size() + 1);
            // Device and inode together identify the file behind each name.
            inodes[name] = row[u"device"_s].toString() + u':' + row[u"inode"_s].toString();
            // a and a-link each report 2 links; b has its own single link.
            QCOMPARE(row[u"links"_s].toInt(), name == u"b"_s ? 1 : 2);
        }
        QCOMPARE(inodes.size(), 3);
        QCOMPARE(inodes[u"a"_s], inodes[u"a-link"_s]);
        QVERIFY(inodes[u"a"_s] != inodes[u"b"_s]);
    }

    void namesThatAreNotUtf8AndPathsPastPathMax()
    {
        // Both are real files that other duplicate finders list: they are listed, not skipped.
        TempTree tree;
        // The root's encoded bytes are used so that raw non-UTF-8 bytes can be appended to it.
        const QByteArray root = QFile::encodeName(tree.root());
        // Qt would encode a name as UTF-8: the bytes go to the kernel as they are.
        const auto write = [](const QByteArray& path, const QByteArray& data) {
            // UniqueFd closes the descriptor when it goes out of scope. The write counts only if
            // every byte was written.
            const UniqueFd file(::open(path.constData(), O_WRONLY | O_CREAT, 0644));
            return file && ::write(file.get(), data.constData(), size_t(data.size())) == data.size();
        };
        // Neither kind of name can Qt remove: rm can.
        const auto removeAll = qScopeGuard([&] { QProcess::execute(u"rm"_s, {u"-rf"_s, tree.root()}); });
        // The byte 0xe9 on its own is not valid UTF-8, so the folder name is not UTF-8.
        QVERIFY(::mkdir(root + "/caf\xe9", 0755) == 0);
        QVERIFY(write(root + "/caf\xe9/menu\xff.txt", "latin-1 names"));
        // plain.txt has the same content, so it lands in one set with the files whose names are
        // not UTF-8.
        QVERIFY(write(root + "/plain.txt", "latin-1 names"));
        // A real backslash next to a byte that is not UTF-8: the two must never read alike.
        QVERIFY(write(root + "/back\\\xe9", "latin-1 names"));
        // Folders of 200-byte names, 25 deep: more than the 4096 bytes a path may have.
        UniqueFd folder(::open(root.constData(), O_RDONLY | O_DIRECTORY));
        // Each level is made and opened relative to the previous descriptor, because no full path
        // this long could be passed to the kernel. If openat fails, folder becomes empty, the loop
        // stops and the check below fails.
        for (int depth = 0; depth < 25 && folder; ++depth) {
            // Each name is 199 'd's followed by a letter from 'a' upward: 200 bytes, unique at
            // every depth. With the slashes, 25 levels make 5025 bytes.
            const QByteArray name = QByteArray(199, 'd') + char('a' + depth);
            QVERIFY(::mkdirat(folder.get(), name.constData(), 0755) == 0);
            folder = UniqueFd(::openat(folder.get(), name.constData(), O_RDONLY | O_DIRECTORY));
        }
        QVERIFY(folder);
        // Two files with the same 8 bytes at the bottom form a set whose paths pass PATH_MAX.
        for (const char* name : {"deep", "deep copy"}) {
            const UniqueFd file(::openat(folder.get(), name, O_WRONLY | O_CREAT, 0644));
            QCOMPARE(::write(file.get(), "far down", 8), 8);
        }

        // This run is not quiet, so any skip notice would appear on standard error.
        const Run plain = cli({tree.root()});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY2(!plain.err.contains("跳过"), plain.err.constData());
        const QList<QByteArray> lines = plain.out.split('\n');
        // The listing holds the name's bytes exactly as they are on disk.
        QVERIFY(lines.contains(root + "/caf\xe9/menu\xff.txt")); // the bytes as they are on disk
        // Exactly two lines, the deep pair, are longer than 5000 bytes.
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray& l) { return l.size() > 5000; }), 2);

        const Run tsv = cli({u"--format"_s, u"tsv"_s, tree.root()});
        // TSV writes each byte that is not UTF-8 as the text \xNN.
        QVERIFY(tsv.out.contains(root + "/caf\\xe9/menu\\xff.txt\t"));
        const Run json = cli({u"--format"_s, u"json"_s, tree.root()});
        const QJsonArray sets = QJsonDocument::fromJson(json.out)[u"sets"_s].toArray();
        // Two sets: the files whose content is "latin-1 names", and the deep pair.
        QCOMPARE(sets.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(json.out)[u"statistics"_s][u"skipped"_s].toInt(), 0);
        QStringList flagged;
        for (const QJsonValue& set : sets) {
            for (const QJsonValue& row : set[u"rows"_s].toArray()) {
                if (row[u"not_utf8"_s].toBool())
                    flagged.append(row[u"path"_s].toString());
            }
        }
        flagged.sort();
        QCOMPARE(flagged, (QStringList{tree.root() + u"/back\\\\\\xe9"_s, tree.root() + u"/caf\\xe9/menu\\xff.txt"_s}));

        // The cache knows such a file again: every checksum of the second run comes from it.
        const QString cacheFile = tree.path(u"cache.dat"_s);
        // Each call runs a quiet JSON search with the cache file and returns only the statistics
        // object.
        const auto statistics = [&] {
            const Run run = cli({u"-q"_s, u"--format"_s, u"json"_s, u"--cache-file"_s, cacheFile, tree.root()});
            return QJsonDocument::fromJson(run.out)[u"statistics"_s].toObject();
        };
        const QJsonObject first = statistics();
        // The cache file's size after the first run is kept to compare with its size after the
        // second.
        const qint64 cacheSize = QFileInfo(cacheFile).size();
        const QJsonObject second = statistics();
        QCOMPARE(first[u"cache_hits"_s].toInt(), 0);
        // Every checksum requested on the second run is served from the cache.
        QCOMPARE(second[u"cache_hits"_s].toInt(), first[u"cache_requests"_s].toInt());
        // The second run leaves the cache file the same size.
        QCOMPARE(QFileInfo(cacheFile).size(), cacheSize);
    }

    void nothingIsSkippedInSilence()
    {
        TempTree tree;
        // The file starts with the ZIP signature bytes but is not an archive, so opening it with
        // --zips fails.
        tree.file(u"d/a.zip"_s, "PK\x03\x04 no archive");
        tree.file(u"d/b"_s, "same");
        tree.file(u"d/c"_s, "same");
        const Run loud = cli({u"--zips"_s, u"--summary"_s, tree.path(u"d"_s)});
        // Without -q, the skip is reported on standard error with its path, and the summary counts
        // it.
        QVERIFY2(loud.err.contains("跳过: ZIP 错误: " + tree.path(u"d/a.zip"_s).toUtf8()), loud.err.constData());
        QVERIFY(loud.err.contains("skipped: 1\n"));
        const Run quiet = cli({u"-q"_s, u"--zips"_s, u"--format"_s, u"json"_s, tree.path(u"d"_s)});
        QVERIFY(!quiet.err.contains("跳过"));
        // With -q the notice is gone, but the JSON statistics still count the skipped file.
        QCOMPARE(QJsonDocument::fromJson(quiet.out)[u"statistics"_s][u"skipped"_s].toInt(), 1);
    }

    // The race as an attacker runs it: once the list is written, another thread keeps
    // exchanging a searched folder with a link to a folder outside the search while the files
    // are removed. Files of the searched folder may be refused; nothing outside ever changes.
    void aFolderSwappedDuringTheRemovalLeadsNothingOutside_data()
    {
        QTest::addColumn<QStringList>("action");
        // In each row the program must act on t while the folder t/swap keeps changing places with
        // a link.
        QTest::newRow("delete") << QStringList{u"--delete"_s, u"all-but-first"_s};
        QTest::newRow("trash") << QStringList{u"--trash"_s};
        QTest::newRow("move") << QStringList{u"--move-to"_s, u"@moved"_s};
        QTest::newRow("hard link") << QStringList{u"--link"_s, u"hard"_s};
    }
    void aFolderSwappedDuringTheRemovalLeadsNothingOutside()
    {
        QFETCH(QStringList, action);
        TempTree tree;
        const QString outside = tree.folder(u"outside"_s);
        tree.folder(u"moved"_s);
        // 3000 pairs make the removals take long enough for many exchanges; more than 10 are
        // required below.
        constexpr int pairs = 3000;
        for (int i = 0; i < pairs; ++i) {
            // Names are zero-padded to four digits, from f0000 to f2999.
            const QString name = u"f%1"_s.arg(i, 4, 10, QChar(u'0'));
            const QByteArray data = "pair " + QByteArray::number(i);
            tree.file(u"t/keep/"_s + name, data);
            tree.file(u"t/swap/"_s + name, data);
            // The files outside hold "solo" rather than "pair", so they match nothing in t. Any
            // change to them can only come from following the link.
            tree.file(u"outside/"_s + name, QByteArray(data).replace("pair", "solo"));
        }
        // Each entry is recorded as its inode and its bytes. lstat does not follow links, and a
        // replaced file would show a new inode even with the same bytes.
        const auto snapshotOf = [](const QString& folder) {
            QMap<QString, QByteArray> entries;
            QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            while (it.hasNext()) {
                const QString path = it.next();
                struct stat st
                {
                };
                ::lstat(QFile::encodeName(path).constData(), &st);
                QFile f(path);
                entries.insert(path, QByteArray::number(quint64(st.st_ino)) + ' ' +
                                         (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()));
            }
            return entries;
        };
        const QMap<QString, QByteArray> before = snapshotOf(outside);
        const QByteArray swap = QFile::encodeName(tree.path(u"t/swap"_s));
        const QByteArray link = swap + ".link";
        // The link t/swap.link points to ../outside, which from t is the tree's outside folder.
        QVERIFY(::symlink("../outside", link.constData()) == 0);

        action.replaceInStrings(u"@moved"_s, tree.path(u"moved"_s));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Trashed files go under the tree's data folder rather than the user's.
        environment.insert(u"XDG_DATA_HOME"_s, tree.path(u"data"_s));
        process.setProcessEnvironment(environment);
        // The folder rule keeps the copies in t/keep, so the action falls on the files in t/swap.
        process.start(QStringLiteral(GEMELLOSCAN_CLI),
                      QStringList{u"-q"_s, u"--keep"_s, u"folder:"_s + tree.path(u"t/keep"_s)} + action +
                          QStringList{u"--yes"_s, tree.path(u"t"_s)});
        // The list is written before anything is removed: the exchanges start then.
        QVERIFY(process.waitForReadyRead(60000));
        std::atomic<bool> stop{false};
        std::atomic<int> exchanges{0};
        // renameat2 with RENAME_EXCHANGE swaps the two names atomically. After one exchange,
        // t/swap is the link and swap.link is the real folder.
        std::thread attacker([&] {
            while (!stop.load()) {
                if (::renameat2(AT_FDCWD, swap.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
            }
        });
        QVERIFY(process.waitForFinished(120000));
        stop = true;
        attacker.join();
        // An odd count leaves the names swapped; one more exchange puts the real folder back at
        // t/swap before it is read.
        if (exchanges % 2 == 1)
            QVERIFY(::renameat2(AT_FDCWD, swap.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0);
        QVERIFY2(exchanges > 10, qPrintable(QString::number(exchanges)));
        // Nothing outside may be removed, replaced or changed.
        QCOMPARE(snapshotOf(outside), before);
        // Whatever was not removed is still there, intact; every kept copy stays.
        QCOMPARE(QDir(tree.path(u"t/keep"_s)).entryList(QDir::Files).size(), pairs);
        const QStringList left = QDir(tree.path(u"t/swap"_s)).entryList(QDir::Files);
        // Whatever remains in t/swap still holds its own content.
        for (const QString& name : left)
            QVERIFY(tree.read(u"t/swap/"_s + name).startsWith("pair "));
        // Status 4 is allowed; it is the status another test expects when some rows are refused.
        QVERIFY2(process.exitCode() == 0 || process.exitCode() == 4, process.readAllStandardError().constData());
    }

    void actionsKeepTheFirstOrTheProtectedCopies_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("left"); // files in the tree afterwards
        // a/x, b/x and p/x hold "same x", and a/y and b/y hold "same y": two sets.
        const QStringList all = {u"a/x.txt"_s, u"a/y.txt"_s, u"b/x.txt"_s, u"b/y.txt"_s, u"p/x.txt"_s};
        QTest::newRow("removing without --yes is refused before the search")
            << QStringList{u"--delete"_s, u"all-but-first"_s} << 2 << all;
        QTest::newRow("a dry run touches nothing") << QStringList{u"--trash"_s, u"--dry-run"_s} << 0 << all;
        // The first file of each set, the one under a, stays.
        QTest::newRow("delete keeps the first file of each set")
            << QStringList{u"--delete"_s, u"all-but-first"_s, u"--yes"_s} << 0
            << QStringList{u"a/x.txt"_s, u"a/y.txt"_s};
        // In the x set, p/x is protected and stays while a/x and b/x go. In the y set, a/y stays
        // and b/y goes. Two trashed files named x.txt become x.txt and "x (2).txt", each with its
        // own .trashinfo file.
        QTest::newRow("a protected copy is kept and every other goes")
            << QStringList{u"--trash"_s, u"--yes"_s, u"--protect"_s, u"@tree/p"_s} << 0
            << QStringList{u"a/y.txt"_s,
                           u"data/Trash/files/x (2).txt"_s,
                           u"data/Trash/files/x.txt"_s,
                           u"data/Trash/files/y.txt"_s,
                           u"data/Trash/info/x (2).txt.trashinfo"_s,
                           u"data/Trash/info/x.txt.trashinfo"_s,
                           u"data/Trash/info/y.txt.trashinfo"_s,
                           u"p/x.txt"_s};
        // "@tree/../moved" lies outside the tree, so only the kept files remain in it.
        QTest::newRow("moved copies never overwrite each other")
            << QStringList{u"--move-to"_s, u"@tree/../moved"_s, u"--yes"_s} << 0
            << QStringList{u"a/x.txt"_s, u"a/y.txt"_s};
        QTest::newRow("links leave every name in place") << QStringList{u"--link"_s, u"hard"_s, u"--yes"_s} << 0 << all;
        // The not-folder:a rule takes the copies under a out of the keep choice, so the b copies
        // stay.
        QTest::newRow("keep rules choose the copy that stays")
            << QStringList{u"--delete"_s, u"all-but-first"_s, u"--yes"_s, u"--keep"_s, u"not-folder:@tree/a,deepest"_s}
            << 0 << QStringList{u"b/x.txt"_s, u"b/y.txt"_s};
        // The folder rule chooses b, and p/x survives too because it is protected. Only a/x and
        // a/y are removed.
        QTest::newRow("keep rules never remove a protected copy")
            << QStringList{u"--delete"_s, u"all-but-first"_s, u"--yes"_s,         u"--protect"_s,
                           u"@tree/p"_s,  u"--keep"_s,        u"folder:@tree/b"_s}
            << 0 << QStringList{u"b/x.txt"_s, u"b/y.txt"_s, u"p/x.txt"_s};
        QTest::newRow("an unknown rule is bad usage")
            << QStringList{u"--delete"_s, u"all-but-first"_s, u"--yes"_s, u"--keep"_s, u"biggest"_s} << 2 << all;
        QTest::newRow("two actions at once are bad usage")
            << QStringList{u"--trash"_s, u"--link"_s, u"hard"_s, u"--yes"_s} << 2 << all;
    }
    void actionsKeepTheFirstOrTheProtectedCopies()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, left);
        TempTree outer;
        // outer holds the tree and moved side by side, so "@tree/../moved" resolves to
        // outer/moved.
        const QString root = outer.folder(u"tree"_s);
        outer.folder(u"moved"_s);
        for (const QString& name : {u"a/x.txt"_s, u"b/x.txt"_s, u"p/x.txt"_s})
            outer.file(u"tree/"_s + name, "same x");
        for (const QString& name : {u"a/y.txt"_s, u"b/y.txt"_s})
            outer.file(u"tree/"_s + name, "same y");
        arguments.replaceInStrings(u"@tree"_s, root);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
        process.setProcessEnvironment(environment);
        // The tree itself is the last argument, after -q and the row's options.
        process.start(QStringLiteral(GEMELLOSCAN_CLI), QStringList{u"-q"_s} + arguments + QStringList{root});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), status);
        QStringList files;
        // Hidden files and subfolders are included, so the trash files under data appear in the
        // listing.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(root).relativeFilePath(it.next()));
        files.sort();
        QCOMPARE(files, left);
        if (arguments.contains(u"--move-to"_s))
            QCOMPARE(QDir(outer.path(u"moved"_s)).entryList(QDir::Files),
                     QStringList({u"x (2).txt"_s, u"x.txt"_s, u"y.txt"_s}));
        // After a hard link, a/x and b/x share one inode.
        if (arguments.contains(u"--link"_s) && status == 0) {
            struct stat a
            {
            }, b{};
            ::stat(QFile::encodeName(root + u"/a/x.txt"_s).constData(), &a);
            ::stat(QFile::encodeName(root + u"/b/x.txt"_s).constData(), &b);
            QCOMPARE(b.st_ino, a.st_ino);
        }
    }

    void withTheTrashAMemberLeavesItsArchiveAsItWasInTheTrash()
    {
        TempTree outer;
        const QString root = outer.folder(u"tree"_s);
        outer.file(u"tree/p/x.txt"_s, "same x");
        outer.folder(u"tree/a"_s);
        const QString zip = root + u"/a/a.zip"_s;
        // The member x.txt equals the protected p/x.txt; z.txt exists only in the archive.
        QVERIFY(makeZip(zip, {{"x.txt", "same x"}, {"z.txt", "only here"}}));
        const QByteArray before = outer.read(u"tree/a/a.zip"_s);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, outer.path(u"data"_s));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(GEMELLOSCAN_CLI),
                      {u"-q"_s, u"--zips"_s, u"--trash"_s, u"--yes"_s, u"--protect"_s, root + u"/p"_s, root});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, err.constData());
        // The report names the member as the archive path plus "/x.txt" and says that the original
        // archive went to the trash.
        QVERIFY2(err.contains("删除: " + QFile::encodeName(zip) + "/x.txt  (原来的存档文件已移到回收站)"),
                 err.constData());
        // The trashed archive has exactly the bytes it had before the run.
        QCOMPARE(outer.read(u"data/Trash/files/a.zip"_s), before);
        QVERIFY(QFile::exists(outer.path(u"data/Trash/info/a.zip.trashinfo"_s)));
        QString error;
        // The archive at its old path is opened again with the engine's ZIP access. It must now
        // hold only z.txt.
        ZipArchive left(openArchive(zip, error));
        QVERIFY2(left.zip, qPrintable(error));
        QCOMPARE(zip_get_num_entries(left.zip, 0), 1);
        QCOMPARE(memberName(left.zip, 0), u"z.txt"_s);
    }

    void criteriaValuesThatAreNotValuesAreOneWarningEach_data()
    {
        // The rows come from addBadCriteriaValueRows and give the columns field, value and text
        // read below.
        addBadCriteriaValueRows("%s holding %s in a criteria file");
    }
    void criteriaValuesThatAreNotValuesAreOneWarningEach()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        TempTree tree;
        tree.file(u"d/a"_s, "same");
        tree.file(u"d/b"_s, "same");
        // Each row writes one field with one bad value under [Criteria].
        const QString criteria =
            tree.file(u"c.ini"_s, "[Criteria]\n" + field.toUtf8() + ".Text=" + value.toUtf8() + "\n");
        const Run run = cli({u"-q"_s, u"--criteria"_s, criteria, tree.path(u"d"_s)});
        QCOMPARE(run.exitCode, 0);
        // Standard error must hold exactly one warning line, prefixed with the tool's name, and
        // nothing else.
        QCOMPARE(run.err, "gemelloscan-cli: 警告: "_ba + text.toUtf8() + "\n");
        // Searched as if the field were empty: the two small copies are found.
        QCOMPARE(setsOf(run.out, tree.path(u"d"_s)), (SetList{{u"a"_s, u"b"_s}}));
    }

    // The argument forms of other command-line tools: values after "=", one-letter options
    // together, long names, sizes with units, files beside folders, names from find -print0.
    void argumentFormsAreReadAsOtherToolsRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("feedFind"); // find's -print0 listing of the tree on standard input
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QByteArray>("error");
        // The file sizes are a, b and sub/c at 3000 bytes, big and big2 at 2000000 bytes, and
        // small1 and small2 at 500 bytes.
        const QString all = u"a b sub/c|big big2|small1 small2"_s;
        QTest::newRow("--format=json") << QStringList{u"--format=json"_s, u"-q"_s, u"@d"_s} << false << all
                                       << QByteArray();
        QTest::newRow("-q0: quiet and NUL-separated") << QStringList{u"-q0"_s, u"@d"_s} << false << all << QByteArray();
        // 1K is 1024 bytes, which excludes the 500-byte pair.
        QTest::newRow("--quiet, 1K") << QStringList{u"--quiet"_s, u"--min-size"_s, u"1K"_s, u"@d"_s} << false
                                     << u"a b sub/c|big big2"_s << QByteArray();
        // A bare 2 means 2 KB, or 2048 bytes. Only the 500-byte files are at or below it.
        QTest::newRow("a plain number is kilobytes")
            << QStringList{u"-q"_s, u"--max-size=2"_s, u"@d"_s} << false << u"small1 small2"_s << QByteArray();
        // 1M is 1048576 bytes. Only the 2000000-byte pair is between it and 2G.
        QTest::newRow("10M, 2G") << QStringList{u"-q"_s, u"--min-size=1M"_s, u"--max-size"_s, u"2G"_s, u"@d"_s} << false
                                 << u"big big2"_s << QByteArray();
        // 10M is 10485760 bytes, above every file, so the set line is empty.
        QTest::newRow("10M leaves nothing")
            << QStringList{u"-q"_s, u"--min-size=10M"_s, u"@d"_s} << false << QString() << QByteArray();
        // big is named alone, without big2, so it has no partner and forms no set.
        QTest::newRow("files named one by one")
            << QStringList{u"-q"_s, u"@d/sub/c"_s, u"@d/a"_s, u"@d/big"_s} << false << u"a sub/c"_s << QByteArray();
        QTest::newRow("a file named and inside a folder named is listed once")
            << QStringList{u"-q"_s, u"@d/a"_s, u"@d"_s, u"@d/b"_s} << false << all << QByteArray();
        QTest::newRow("--files0-from - fed by find -print0")
            << QStringList{u"-q"_s, u"--files0-from"_s, u"-"_s} << true << all << QByteArray();
        // Later options win: -r after --no-subfolders searches below again.
        QTest::newRow("-r after --no-subfolders searches below")
            << QStringList{u"--no-subfolders"_s, u"-rq"_s, u"@d"_s} << false << all << QByteArray();
        // --no-sub is a shortened --no-subfolders. Coming last, it wins, so sub/c is not searched.
        QTest::newRow("--no-subfolders after -r does not") << QStringList{u"-r"_s, u"--no-sub"_s, u"-q"_s, u"@d"_s}
                                                           << false << u"a b|big big2|small1 small2"_s << QByteArray();
        QTest::newRow("an unknown option is named") << QStringList{u"--frobnicate=1"_s, u"@d"_s} << false << QString()
                                                    << QByteArray("未知的选项: --frobnicate");
        QTest::newRow("an unknown letter is named")
            << QStringList{u"-qx"_s, u"@d"_s} << false << QString() << QByteArray("未知的选项: -x");
        // "--no" is the start of several options, and the message lists all of them.
        QTest::newRow("a name cut short that fits several")
            << QStringList{u"--no"_s, u"@d"_s} << false << QString()
            << QByteArray("选项不明确: --no (可以是 --no-size、--no-crc、--no-subfolders)");
        QTest::newRow("a switch given a value")
            << QStringList{u"--quiet=yes"_s, u"@d"_s} << false << QString() << QByteArray("--quiet 不接受值");
        QTest::newRow("a value missing at the end")
            << QStringList{u"@d"_s, u"--format"_s} << false << QString() << QByteArray("--format 需要一个值");
        QTest::newRow("deleting and moving at once")
            << QStringList{u"--delete"_s, u"all-but-first"_s, u"--move-to=/tmp"_s, u"@d"_s} << false << QString()
            << QByteArray("--delete/--trash、--move-to 和 --link 只能选一个");
        QTest::newRow("an unknown format is named with its option")
            << QStringList{u"--format=yaml"_s, u"@d"_s} << false << QString()
            << QByteArray("--format: 未知的输出格式: yaml");
    }
    void argumentFormsAreReadAsOtherToolsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, feedFind);
        QFETCH(QString, sets);
        QFETCH(QByteArray, error);
        TempTree tree;
        // 2000000 bytes of 'x', with the first byte changed to 'L'.
        QByteArray large(2000000, 'x');
        large[0] = 'L';
        for (const auto& [name, data] :
             {std::pair{u"d/a"_s, QByteArray(3000, 'a')}, std::pair{u"d/b"_s, QByteArray(3000, 'a')},
              std::pair{u"d/sub/c"_s, QByteArray(3000, 'a')}, std::pair{u"d/big"_s, large},
              std::pair{u"d/big2"_s, large}, std::pair{u"d/small1"_s, QByteArray(500, 's')},
              std::pair{u"d/small2"_s, QByteArray(500, 's')}})
            tree.file(name, data);
        arguments.replaceInStrings(u"@d"_s, tree.path(u"d"_s));
        QByteArray input;
        // find lists the files one by one with NUL after each, which the CLI reads from standard
        // input.
        if (feedFind) {
            QProcess find;
            find.start(u"find"_s, {tree.path(u"d"_s), u"-type"_s, u"f"_s, u"-print0"_s});
            QVERIFY(find.waitForFinished());
            input = find.readAllStandardOutput();
        }
        const Run run = cli(arguments, input);
        // Error rows need status 2 and the message; they skip the listing checks.
        if (!error.isEmpty()) {
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.contains(error), run.err.constData());
            return;
        }
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Every passing row is quiet, so standard error must stay empty.
        QCOMPARE(run.err, QByteArray()); // quiet
        QCOMPARE(setLine(run.out, tree.path(u"d"_s)), sets);
        // NUL bytes appear only when -q0 asks for them.
        QCOMPARE(run.out.contains('\0'), arguments.contains(u"-q0"_s));
    }

    // A list saved by one run is acted on by a later one as a fresh search's would be: a gone
    // file's row leaves, a changed file is refused by its proof, the rest are proven and acted on.
    void aSavedListIsActedOnWithTheSameProof()
    {
        TempTree tree;
        for (const QString& name : {u"d/a1"_s, u"d/a2"_s, u"d/a3"_s})
            tree.file(name, "set a");
        for (const QString& name : {u"d/b1"_s, u"d/b2"_s})
            tree.file(name, "set b");
        const QString list = tree.path(u"list.json"_s);
        QCOMPARE(cli({u"-q"_s, u"--save-results"_s, list, tree.path(u"d"_s)}).exitCode, 0);
        // a2 changes after the list is saved. Removing b2 leaves set b with a single file.
        tree.file(u"d/a2"_s, "set a, changed since");
        QVERIFY(QFile::remove(tree.path(u"d/b2"_s)));

        const Run listed = cli({u"--load-results"_s, list});
        QCOMPARE(listed.exitCode, 0);
        // The loaded list keeps a2 in its set but reports on standard error that it changed, and
        // that one file no longer exists.
        QCOMPARE(setsOf(listed.out, tree.path(u"d"_s)), (SetList{{u"a1"_s, u"a2"_s, u"a3"_s}}));
        QVERIFY2(listed.err.contains("1 个文件已不存在") &&
                     listed.err.contains("已更改: " + tree.path(u"d/a2"_s).toUtf8()),
                 listed.err.constData());

        const Run planned = cli({u"--load-results"_s, list, u"--delete"_s, u"all-but-first"_s, u"--dry-run"_s});
        // Even the dry run ends with status 4, because a2 would be refused.
        QCOMPARE(planned.exitCode, 4);
        QVERIFY2(planned.err.contains(tree.path(u"d/a2"_s).toUtf8() + "  拒绝: 此文件在结果列表保存后已被修改"),
                 planned.err.constData());
        // The option=value form is used here. a1 stays as the first of the set, a2 is refused, a3
        // is deleted, and b1 is left alone.
        const Run acted = cli({u"--load-results="_s + list, u"--delete"_s, u"all-but-first"_s, u"--yes"_s});
        QCOMPARE(acted.exitCode, 4); // one refusal
        QVERIFY(QFile::exists(tree.path(u"d/a1"_s)) && QFile::exists(tree.path(u"d/a2"_s)));
        QVERIFY(!QFile::exists(tree.path(u"d/a3"_s)));
        QVERIFY(QFile::exists(tree.path(u"d/b1"_s)));

        // The JSON is cut off after the opening of the rows array, so loading it fails with status
        // 2.
        tree.file(u"damaged.json"_s, "{\"format\": \"gemelloscan-results\", \"rows\": [");
        const Run damaged = cli({u"--load-results"_s, tree.path(u"damaged.json"_s)});
        QCOMPARE(damaged.exitCode, 2);
        QVERIFY2(damaged.err.contains("文件已损坏"), damaged.err.constData());
        // When a folder is given along with the list, standard error names --load-results.
        QVERIFY(cli({u"--load-results"_s, list, tree.path(u"d"_s)}).err.contains("--load-results"));
    }

    // The CLI uses an ignore list only when told: then the recorded pair is left out, and a new
    // copy brings the set back with the recorded files protected from --delete.
    void anIgnoreListIsUsedOnlyWhenNamed()
    {
        TempTree tree;
        const QString a = tree.file(u"d/a"_s, "twice on purpose");
        const QString b = tree.file(u"d/b"_s, "twice on purpose");
        tree.file(u"d/x1"_s, "copy");
        tree.file(u"d/x2"_s, "copy");
        // The ignore list is built in the test process from two rows and saved as JSON for the CLI
        // to read.
        IgnoreList ignore;
        ResultRow rowA, rowB;
        rowA.fullPath = a;
        rowB.fullPath = b;
        // 16 is the byte length of "twice on purpose".
        rowA.size = rowB.size = 16;
        QVERIFY(ignore.addSet({rowA, rowB}));
        const QString list = tree.path(u"ignore-list.json"_s);
        QVERIFY(ignore.save(list));
        const QString d = tree.path(u"d"_s);

        // Without --ignore-list, the recorded pair is still listed.
        QCOMPARE(setsOf(cli({u"-q"_s, d}).out, d), (SetList{{u"a"_s, u"b"_s}, {u"x1"_s, u"x2"_s}}));
        QCOMPARE(setsOf(cli({u"-q"_s, u"--ignore-list"_s, list, d}).out, d), (SetList{{u"x1"_s, u"x2"_s}}));

        // A third copy brings the set back. The delete then keeps a and b, which the list
        // recorded, and removes c.
        tree.file(u"d/c"_s, "twice on purpose");
        const Run acted = cli({u"-q"_s, u"--ignore-list"_s, list, u"--delete"_s, u"all-but-first"_s, u"--yes"_s, d});
        QCOMPARE(acted.exitCode, 0);
        QVERIFY(QFile::exists(a) && QFile::exists(b));
        QVERIFY(!QFile::exists(tree.path(u"d/c"_s)));

        // An ignore list that does not exist is a usage error, and the message names the file.
        const Run missing = cli({u"--ignore-list"_s, tree.path(u"none.json"_s), d});
        QCOMPARE(missing.exitCode, 2);
        QVERIFY2(missing.err.contains("none.json"), missing.err.constData());
    }

    // With --similar-pictures the pictures form sets by likeness around the largest, each row
    // saying how alike it is (100: the same bytes); other files are compared by content.
    void similarPicturesFormSetsAroundTheLargest()
    {
        TempTree tree;
        // scene and encoded come from support/Pictures.h. a and b are byte copies of one picture,
        // c and d are smaller versions of it, and e is a different scene.
        const QImage photo = scene(21, 800, 600);
        tree.file(u"p/a-original.jpg"_s, encoded(photo, "jpg", 90));
        tree.file(u"p/b-copy.jpg"_s, encoded(photo, "jpg", 90));
        tree.file(u"p/c-half.jpg"_s,
                  encoded(photo.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "jpg", 60));
        tree.file(u"p/d-smaller.png"_s,
                  encoded(photo.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png"));
        tree.file(u"p/e-other.jpg"_s, encoded(scene(22, 800, 600), "jpg", 90));
        // f and g are both the first 100 bytes of the JPEG: byte copies that are not readable
        // pictures.
        tree.file(u"p/f-broken.jpg"_s, encoded(photo, "jpg", 90).left(100));
        tree.file(u"p/g-broken-copy.jpg"_s, encoded(photo, "jpg", 90).left(100)); // still a copy
        // Pictures of one colour look alike to a hash whatever the colour: only a byte copy counts.
        QImage grey(256, 256, QImage::Format_RGB32);
        grey.fill(QColor(118, 118, 122));
        tree.file(u"p/h-grey.png"_s, encoded(grey, "png"));
        grey.fill(QColor(200, 30, 30));
        tree.file(u"p/i-red.png"_s, encoded(grey.scaled(128, 128), "png"));
        tree.file(u"p/notes1.txt"_s, "the same notes");
        tree.file(u"p/notes2.txt"_s, "the same notes");
        const QString root = tree.path(u"p"_s);

        const Run run = cli({u"--similar-pictures"_s, u"--format"_s, u"json"_s, root});
        QCOMPARE(run.exitCode, 0);
        QMap<QString, int> similarity; // file name -> its similarity, -1 without one
        QMap<QString, int> setOf;
        QStringList firsts;
        for (const QJsonValue set : QJsonDocument::fromJson(run.out).object()[u"sets"_s].toArray()) {
            const QJsonArray rows = set.toObject()[u"rows"_s].toArray();
            firsts.append(QFileInfo(rows.first().toObject()[u"path"_s].toString()).fileName());
            for (const QJsonValue row : rows) {
                const QString name = QFileInfo(row.toObject()[u"path"_s].toString()).fileName();
                // A row without a similarity field reads as -1.
                similarity[name] = row.toObject()[u"similarity"_s].toInt(-1);
                if (name == u"c-half.jpg"_s)
                    QCOMPARE(row.toObject()[u"width"_s].toInt(), 400);
                setOf[name] = set.toObject()[u"set"_s].toInt();
            }
        }
        // QMap keeps its keys sorted. e-other, h-grey and i-red belong to no set.
        QCOMPARE(setOf.keys(),
                 (QStringList{u"a-original.jpg"_s, u"b-copy.jpg"_s, u"c-half.jpg"_s, u"d-smaller.png"_s,
                              u"f-broken.jpg"_s, u"g-broken-copy.jpg"_s, u"notes1.txt"_s, u"notes2.txt"_s}));
        // The broken pair is grouped by identical bytes and carries no similarity value.
        QCOMPARE(setOf[u"f-broken.jpg"_s], setOf[u"g-broken-copy.jpg"_s]);
        QCOMPARE(similarity[u"g-broken-copy.jpg"_s], -1);
        QCOMPARE(setOf[u"a-original.jpg"_s], setOf[u"d-smaller.png"_s]);
        QVERIFY(setOf[u"a-original.jpg"_s] != setOf[u"notes1.txt"_s]);
        // The full-size original starts one of the sets, as the largest picture of its set.
        QVERIFY(firsts.contains(u"a-original.jpg"_s));
        QCOMPARE(similarity[u"a-original.jpg"_s], 100);
        QCOMPARE(similarity[u"b-copy.jpg"_s], 100);
        // The scaled versions score at least 90 but below 100, since their bytes differ.
        for (const QString& name : {u"c-half.jpg"_s, u"d-smaller.png"_s})
            QVERIFY2(similarity[name] >= 90 && similarity[name] < 100, qPrintable(name));
        QCOMPARE(similarity[u"notes1.txt"_s], -1);
        // The unreadable picture is reported by name on standard error.
        QVERIFY2(run.err.contains("f-broken.jpg"), run.err.constData());

        // With a similarity level given, the TSV header ends with a similarity column.
        const Run tsv = cli({u"-q"_s, u"--similarity"_s, u"95"_s, u"--format"_s, u"tsv"_s, root});
        QVERIFY(tsv.out.startsWith("set\t"));
        QVERIFY(tsv.out.left(tsv.out.indexOf('\n')).endsWith("\tsimilarity"));
        // A level of 40 is refused with status 2.
        QCOMPARE(cli({u"--similarity"_s, u"40"_s, root}).exitCode, 2);
        // Without the mode the pictures are compared by content, as every file is.
        QVERIFY(!cli({u"-q"_s, u"--format"_s, u"tsv"_s, root}).out.contains("similarity"));

        // A removal acts on the same bytes alone unless told, and says what it left.
        const QString list = tree.path(u"list.json"_s);
        QCOMPARE(cli({u"-q"_s, u"--similar-pictures"_s, u"--save-results"_s, list, root}).exitCode, 0);
        // Without --include-similar, only byte copies are removed. The two similar pictures stay,
        // and the count of those left is reported.
        const Run deleted = cli({u"--similar-pictures"_s, u"--delete"_s, u"all-but-first"_s, u"--yes"_s, root});
        QCOMPARE(deleted.exitCode, 0);
        QVERIFY2(deleted.err.contains("2 个相似而不完全相同的图片未处理"), deleted.err.constData());
        QVERIFY(!QFile::exists(tree.path(u"p/b-copy.jpg"_s)) && !QFile::exists(tree.path(u"p/notes2.txt"_s)));
        QVERIFY(QFile::exists(tree.path(u"p/c-half.jpg"_s)) && QFile::exists(tree.path(u"p/d-smaller.png"_s)));

        // Told, each similar picture is proven: a picture changed since the list was saved is
        // refused, one still alike goes.
        tree.file(u"p/c-half.jpg"_s, encoded(scene(23, 400, 300), "jpg", 60));
        const Run included =
            cli({u"--load-results"_s, list, u"--include-similar"_s, u"--delete"_s, u"all-but-first"_s, u"--yes"_s});
        // c-half is refused, hence status 4. d-smaller is still similar and is deleted; a-original
        // stays as the first of the set.
        QCOMPARE(included.exitCode, 4);
        QVERIFY(QFile::exists(tree.path(u"p/c-half.jpg"_s)));
        QVERIFY(!QFile::exists(tree.path(u"p/d-smaller.png"_s)));
        QVERIFY(QFile::exists(tree.path(u"p/a-original.jpg"_s)));

        // A link would leave one picture where there were two.
        tree.file(u"p/d-smaller.png"_s,
                  encoded(photo.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png"));
        const Run linked =
            cli({u"--similar-pictures"_s, u"--include-similar"_s, u"--link"_s, u"hard"_s, u"--yes"_s, root});
        QCOMPARE(linked.exitCode, 4);
        QVERIFY2(linked.err.contains("不能替换为链接"), linked.err.constData());
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(tree.path(u"p/d-smaller.png"_s)).constData(), &st), 0);
        // One link shows that d-smaller was not replaced by a link to another picture.
        QCOMPARE(st.st_nlink, nlink_t(1));
        // --include-similar with only a folder is a usage error.
        QCOMPARE(cli({u"--include-similar"_s, root}).exitCode, 2);
    }

    // The texts for people follow the locale; what machines read does not.
    void theLanguageFollowsTheLocaleAndTheFormatsDoNot()
    {
        // The pattern covers CJK punctuation, the unified ideographs and the full-width forms.
        static const QRegularExpression cjk(u"[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"_s);
        TempTree tree;
        tree.file(u"d/a.txt"_s, "same");
        tree.file(u"d/b.txt"_s, "same");
        const QString d = tree.path(u"d"_s);
        QMap<QString, QByteArray> formats;
        // Only the zh_CN run is expected to print CJK text; C and en_US must print none.
        for (const QString& lang : {u"zh_CN.UTF-8"_s, u"C"_s, u"en_US.UTF-8"_s}) {
            const bool chinese = lang.startsWith(u"zh"_s);
            const QString help = QString::fromUtf8(cliUnder(lang, {u"--help"_s}).out);
            const Run error = cliUnder(lang, {u"--frobnicate"_s, d});
            const Run plan = cliUnder(lang, {u"-q"_s, u"--delete"_s, u"all-but-first"_s, u"--dry-run"_s, d});
            // A folder that does not exist ends the run with status 1 and a message meant for
            // people.
            const Run refused = cliUnder(lang, {u"/nonexistent/gemello"_s});
            QCOMPARE(error.exitCode, 2);
            QVERIFY2(error.err.contains("--frobnicate"), error.err.constData());
            QCOMPARE(refused.exitCode, 1);
            for (const QString& text : {help, QString::fromUtf8(error.err), QString::fromUtf8(plan.out + plan.err),
                                        QString::fromUtf8(refused.err)}) {
                // Each text meant for people holds CJK characters exactly when the locale is
                // Chinese.
                QVERIFY2(text.contains(cjk) == chinese, qPrintable(lang + u": "_s + text));
            }
            QVERIFY(help.contains(u"--files0-from"_s));
            // The machine formats must be byte-identical under every locale. The first locale
            // stores each one and the later ones compare against it.
            for (const QString& format : {u"fdupes"_s, u"tsv"_s, u"csv"_s, u"json"_s}) {
                QByteArray out = cliUnder(lang, {u"-q"_s, u"--format"_s, format, d}).out;
                // The run's own figures are no part of the listing.
                if (format == u"json"_s)
                    out = QJsonDocument(QJsonObject{{u"sets"_s, QJsonDocument::fromJson(out)[u"sets"_s]}}).toJson();
                QVERIFY(!out.isEmpty());
                if (formats.contains(format))
                    QCOMPARE(out, formats[format]);
                formats[format] = out;
            }
        }
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no folder is bad usage") << QStringList{u"-q"_s} << 2 << QByteArray("没有给出要搜索的文件夹");
        QTest::newRow("an unknown option is bad usage")
            << QStringList{u"--frobnicate"_s, u"/tmp"_s} << 2 << QByteArray("未知的选项");
        // /dev/null exists, but it is neither a regular file nor a folder, so the run is refused
        // with status 1.
        QTest::newRow("a device is neither file nor folder")
            << QStringList{u"/dev/null"_s} << 1 << QByteArray("不是文件或文件夹: /dev/null");
        QTest::newRow("a folder that does not exist is refused")
            << QStringList{u"/nonexistent/gemello"_s} << 1 << QByteArray("路径不存在: /nonexistent/gemello");
        // The output file is checked before the search starts, and its path appears in the
        // message.
        QTest::newRow("an output file that cannot be written is found before the search")
            << QStringList{u"-o"_s, u"/nonexistent/dir/out.txt"_s, u"@tree"_s} << 2
            << QByteArray("/nonexistent/dir/out.txt");
        QTest::newRow("a minimum size that is no number is bad usage")
            << QStringList{u"--min-size"_s, u"abc"_s, u"@tree"_s} << 2
            << QByteArray("--min-size: 需要一个大小 (KB，或带单位 B、K、M、G、T): abc");
        QTest::newRow("a negative maximum size is bad usage")
            << QStringList{u"--max-size"_s, u"-1"_s, u"@tree"_s} << 2 << QByteArray("--max-size: 需要一个大小");
        // A 23-digit number does not fit any integer, so it is read as no size at all.
        QTest::newRow("a size of 23 digits is bad usage")
            << QStringList{u"--min-size"_s, u"12345678901234567890123"_s, u"@tree"_s} << 2
            << QByteArray("--min-size: 需要一个大小 (KB，或带单位 B、K、M、G、T): 12345678901234567890123");
        QTest::newRow("a size with an unknown unit is bad usage")
            << QStringList{u"--min-size=10X"_s, u"@tree"_s} << 2 << QByteArray("--min-size: 需要一个大小");
        QTest::newRow("a minimum date in another form is bad usage")
            << QStringList{u"--min-date"_s, u"2024/13/45"_s, u"@tree"_s} << 2
            << QByteArray("--min-date: 日期应为 YYYY-MM-DD: 2024/13/45");
        QTest::newRow("a maximum date that is no day is bad usage")
            << QStringList{u"--max-date"_s, u"2024-13-45"_s, u"@tree"_s} << 2
            << QByteArray("--max-date: 日期应为 YYYY-MM-DD: 2024-13-45");
        // 9223372036854775807 is the largest qint64. It parses, but it is above the limit the
        // message states, so the status is 1 rather than 2.
        QTest::newRow("a size too large for a number is refused")
            << QStringList{u"--max-size"_s, u"9223372036854775807"_s, u"@tree"_s} << 1
            << QByteArray("此程序能处理的最大文件大小是 100 Gb");
        QTest::newRow("a size too large with its unit is refused")
            << QStringList{u"--max-size"_s, u"99999999T"_s, u"@tree"_s} << 1
            << QByteArray("此程序能处理的最大文件大小是 100 Gb");
        // Port 1 on the local address is unlikely to have a database, so connecting fails and the
        // run ends before searching.
        QTest::newRow("a cache table out of reach ends the run before the search")
            << QStringList{u"--cache-db"_s, u"postgresql://nobody@127.0.0.1:1/none"_s, u"@tree"_s} << 1
            << QByteArray("无法连接到数据库！");
        // The choice the window would put to the user becomes a warning here, and the run still
        // ends with status 0.
        QTest::newRow("a question of the window becomes a warning")
            << QStringList{u"--no-size"_s, u"--no-crc"_s, u"--name"_s, u"@tree"_s} << 0
            << QByteArray("警告: 文件大小是列出真实重复必需的");
    }
    void exitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        TempTree tree;
        arguments.replaceInStrings(u"@tree"_s, tree.root());
        const Run run = cli(arguments);
        QCOMPARE(run.exitCode, status);
        QVERIFY2(run.err.contains(message), run.err.constData());
    }

    // The bash completion, run in bash as it completes a command line: each reply on a line.
    void completionOffersWhatTheWordCanBe_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("replies");
        // Only the last comma-separated rule is completed; "protected," before it is kept in the
        // reply.
        QTest::newRow("a rule after others keeps the ones before it")
            << QStringList{u"--keep"_s, u"protected,old"_s} << QStringList{u"protected,oldest"_s};
        QTest::newRow("a folder with a blank is one reply") << QStringList{u"my"_s} << QStringList{u"my photos"_s};
        QTest::newRow("the checksum calculator is offered files")
            << QStringList{u"--checksum"_s, u"md5"_s, u"fi"_s} << QStringList{u"file.txt"_s};
        QTest::newRow("a search is offered files too") << QStringList{u"fi"_s} << QStringList{u"file.txt"_s};
        // --empty looks only for folders, and "fi" matches no folder in the tree, so there is no
        // reply.
        QTest::newRow("the empty search is offered folders only")
            << QStringList{u"--empty"_s, u"fi"_s} << QStringList{};
        QTest::newRow("a format by its first letters") << QStringList{u"--format"_s, u"j"_s} << QStringList{u"json"_s};
        // "=" arrives as a word of its own, as bash splits words at "=" by default.
        QTest::newRow("a format after =") << QStringList{u"--format"_s, u"="_s, u"j"_s} << QStringList{u"json"_s};
        QTest::newRow("an option by its first letters") << QStringList{u"--su"_s} << QStringList{u"--summary"_s};
    }
    void completionOffersWhatTheWordCanBe()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, replies);
        if (QStandardPaths::findExecutable(u"bash"_s).isEmpty())
            QSKIP("bash is not installed");
        TempTree tree;
        tree.folder(u"my photos"_s);
        tree.folder(u"music"_s);
        tree.file(u"file.txt"_s);
        QProcess bash;
        bash.setWorkingDirectory(tree.root());
        // The completion file, passed as $0, is sourced. COMP_WORDS becomes the tool's name
        // followed by the words, and COMP_CWORD=$# points at the last word. For example, "--format
        // j" gives COMP_CWORD=2. Each reply is then printed on its own line.
        const QString script = u"source \"$0\"; COMP_WORDS=(gemelloscan-cli \"$@\"); COMP_CWORD=$#; "
                               u"_gemelloscan_cli; printf '%s\\n' \"${COMPREPLY[@]}\""_s;
        // With bash -c, the first argument after the script becomes $0 and the rest become $1
        // onward.
        bash.start(u"bash"_s, QStringList{u"-c"_s, script, QStringLiteral(GEMELLOSCAN_COMPLETION)} + words);
        QVERIFY(bash.waitForFinished());
        QCOMPARE(bash.exitCode(), 0);
        // Empty parts are skipped, because printf with no replies still prints one newline.
        QStringList got = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        got.sort();
        QCOMPARE(got, replies);
        // Any output on standard error means the completion function raised a shell error.
        QCOMPARE(bash.readAllStandardError(), QByteArray());
    }

    // The manual page names every option --help names, and no other.
    void theManualPageListsTheOptionsOfTheHelp()
    {
        // The pattern matches "-x" or "--name" only where no word character or hyphen comes before
        // it. So "--no-size" is not also matched as "-size", and "all-but-first" yields nothing.
        static const QRegularExpression option(u"(?<![\\w-])--?[a-z0-9][a-z0-9-]*"_s);
        const auto optionsIn = [](const QStringList& lines) {
            QSet<QString> found;
            for (const QString& line : lines) {
                for (const QRegularExpressionMatch& m : option.globalMatch(line))
                    found.insert(m.captured());
            }
            return found;
        };
        // The help's option lines start with two blanks and the option; the text beside may
        // name other tools' options (md5sum's -c), the option column never does.
        QStringList helpLines;
        for (const QString& line : QString::fromUtf8(cli({u"--help"_s}).out).split(u'\n')) {
            // Only the part of the line before the first run of three blanks is kept: the option
            // column.
            if (line.startsWith(u"  -"_s))
                helpLines.append(line.section(u"   "_s, 0, 0));
        }
        // The page's option headings: the line after each .TP of its OPTIONS section.
        QFile page(QStringLiteral(GEMELLOSCAN_MANPAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // "\-" becomes "-", and the font escapes \fB, \fI, \fR and \fP are removed, so the options
        // read as plain text.
        static const QRegularExpression font(u"\\\\f[BIRP]"_s);
        QString text = QString::fromUtf8(page.readAll()).replace(u"\\-"_s, u"-"_s).remove(font);
        // The text is cut to the OPTIONS section: from ".SH OPTIONS" up to the next ".SH".
        text = text.section(u"\n.SH OPTIONS\n"_s, 1).section(u"\n.SH "_s, 0, 0);
        const QStringList pageLines = text.split(u'\n');
        QStringList headings;
        // Each heading is the line that follows a ".TP" line.
        for (qsizetype n = 1; n < pageLines.size(); ++n) {
            if (pageLines[n - 1] == u".TP"_s)
                headings.append(pageLines[n]);
        }
        const QSet<QString> help = optionsIn(helpLines);
        // The help must yield known options, so two empty sets cannot pass the comparison.
        QVERIFY(help.contains(u"--summary"_s) && help.contains(u"-q"_s));
        // The sets must be equal, so an option in only one of the two fails the test.
        QCOMPARE(optionsIn(headings), help);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"
