/*
 * Tests the search from options to results. prepareSearch turns Options and a folder list into
 * criteria, a SearchEngine runs them with two hashing threads, and a RecordingObserver collects
 * rows, warnings, log lines and a summary. The cases cover candidate filters, hidden and excluded
 * folders, special files, links, bind mounts and a sysfs folder, set numbering, and checksum
 * texts, along with match keys and date texts. Several tests subclass the observer and change the
 * tree from progress() during the walk, to show that entries changed after they were listed are
 * left out. setReadRefusal makes reads of chosen paths fail until cleanup() clears it after each
 * test.
 */
#include "engine/Checksums.h"
#include "engine/Filters.h"
#include "engine/SearchEngine.h"
#include "options/Options.h"
#include "options/SearchPreparation.h"
#include "support/RecordingObserver.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <optional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Options as a plain search from the window with no bounds: size and CRC.
Options plainOptions()
{
    Options options;
    // An empty minimum size and empty masks put no bounds on candidates, and caching is switched
    // off so no cache takes part.
    options.minSizeText.clear();
    options.fileMasks.clear();
    options.cacheChecksums = false;
    return options;
}

// Holds what one search yields: the engine's counts, the rows the observer recorded, and the
// observer's summary relative to the tree root.
struct Outcome
{
    SearchCounts run;
    QList<ResultRow> rows;
    QStringList summary;
};

// With no folders given, the whole tree is searched as one checked entry. A search that
// prepareSearch refuses returns an empty Outcome.
Outcome search(const TempTree& tree, const Options& options, CheckList folders = {})
{
    if (folders.isEmpty())
        folders = {{tree.root(), CheckItem::Checked}};
    PreparedSearch prepared = prepareSearch(options, folders, QDateTime::currentDateTime());
    if (prepared.refused())
        return {};
    // The thread count is set after preparation, so every test runs with two hashing threads
    // whatever the options give.
    prepared.criteria.hashing.threads = 2;
    RecordingObserver observer;
    std::atomic<bool> abort{false};
    SearchEngine engine(prepared.criteria, observer, abort);
    Outcome outcome;
    outcome.run = engine.run();
    outcome.rows = observer.rows;
    outcome.summary = observer.summary(tree.root());
    return outcome;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // The C locale makes numbers and dates format the same way on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Clears any read refusal a test installed, so it cannot reach later tests.
    void cleanup() { setReadRefusal(nullptr); }

    // Each row builds a tree holding one file of the given name and size. The expected fileCount
    // is 1 if that file is a candidate and 0 if not.
    void candidateFilters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("candidate");
        QTest::newRow("an ordinary file") << u"a.txt"_s << 100 << QString() << true;
        QTest::newRow("an empty file never takes part") << u"a.txt"_s << 0 << QString() << false;
        QTest::newRow("an archive whose members are searched") << u"a.zip"_s << 100 << u"zips"_s << false;
        QTest::newRow("an archive compared as a file") << u"a.zip"_s << 100 << QString() << true;
        // "2" acts as 2 KiB here: 1000 bytes falls below it and 2048 sits exactly at it.
        QTest::newRow("below the minimum size") << u"a.txt"_s << 1000 << u"min2"_s << false;
        QTest::newRow("at the minimum size") << u"a.txt"_s << 2048 << u"min2"_s << true;
        // Likewise, with a maximum of 2, a 3000-byte file is too large.
        QTest::newRow("above the maximum size") << u"a.txt"_s << 3000 << u"max2"_s << false;
        // The earliest date is tomorrow, so a file just written is too old.
        QTest::newRow("modified before the earliest date") << u"a.txt"_s << 100 << u"mindate"_s << false;
        QTest::newRow("outside the masks") << u"a.txt"_s << 100 << u"masks"_s << false;
        QTest::newRow("inside the masks, letter case ignored") << u"A.JPG"_s << 100 << u"masks"_s << true;
        QTest::newRow("a hidden file") << u".a.txt"_s << 100 << QString() << false;
        QTest::newRow("a hidden file with hidden files included") << u".a.txt"_s << 100 << u"hidden"_s << true;
        // The mask unins*.* covers unins000.dat.
        QTest::newRow("an excluded mask") << u"unins000.dat"_s << 100 << u"skipmask"_s << false;
    }
    void candidateFilters()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, option);
        QFETCH(bool, candidate);
        TempTree tree;
        tree.file(name, QByteArray(size, 'x'));
        Options options = plainOptions();
        if (option == u"zips"_s)
            options.searchArchives = true;
        else if (option == u"min2"_s)
            options.minSizeText = u"2"_s;
        else if (option == u"max2"_s)
            options.maxSizeText = u"2"_s;
        else if (option == u"mindate"_s)
            options.minDateText = QDate::currentDate().addDays(1).toString(u"yyyy-MM-dd"_s);
        else if (option == u"masks"_s)
            options.fileMasks = u"*.jpg;*.png"_s;
        else if (option == u"hidden"_s)
            options.includeHiddenFiles = true;
        else if (option == u"skipmask"_s)
            options.skipFileMasks = {{u"unins*.*"_s, CheckItem::Checked}};
        // fileCount counts candidates even when no copies exist, so a lone file gives 1.
        QCOMPARE(search(tree, options).run.fileCount, candidate ? 1 : 0);
    }

    void specialFilesAreNeverOpened()
    {
        TempTree tree;
        // A named pipe would block a reader with no writer. With system files included, a count of
        // 1 shows that only the plain file was taken.
        QVERIFY(::mkfifo(QFile::encodeName(tree.path(u"pipe"_s)).constData(), 0600) == 0);
        tree.file(u"plain"_s, "x");
        Options options = plainOptions();
        options.includeSystemFiles = true;
        QCOMPARE(search(tree, options).run.fileCount, 1);
    }

    void maximumDateIncludesTheWholeDay()
    {
        TempTree tree;
        tree.file(u"late.txt"_s, "x");
        const QDate day(2024, 5, 17);
        // A file modified at 23:59:59 on the maximum date must still count, so that bound must
        // reach the end of the day rather than its start.
        tree.setModified(u"late.txt"_s, QDateTime(day, QTime(23, 59, 59)));
        Options options = plainOptions();
        options.minDateText = options.maxDateText = u"2024-05-17"_s;
        QCOMPARE(search(tree, options).run.fileCount, 1);
    }

    void hiddenAndExcludedFolders_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("files");
        // The tree holds top, sub/mid, sub/deeper/low and .secret/s. Without entering .secret,
        // three files remain.
        QTest::newRow("hidden folders are not entered, even with hidden files on") << u"hiddenfiles"_s << 3;
        QTest::newRow("hidden folders entered when asked") << u"hiddenfolders"_s << 4;
        QTest::newRow("an excluded subfolder") << u"skip"_s << 1;
        QTest::newRow("an exclusion mask covers every folder below") << u"skipbelow"_s << 2;
        QTest::newRow("an entry equal to the selected folder does not exclude it") << u"skiproot"_s << 4;
        // Without subfolders, only top is found.
        QTest::newRow("no subfolders") << u"flat"_s << 1;
    }
    void hiddenAndExcludedFolders()
    {
        QFETCH(QString, option);
        QFETCH(int, files);
        TempTree tree;
        tree.file(u"top.txt"_s, "1");
        tree.file(u"sub/mid.txt"_s, "22");
        tree.file(u"sub/deeper/low.txt"_s, "333");
        tree.file(u".secret/s.txt"_s, "4444");
        Options options = plainOptions();
        if (option == u"hiddenfiles"_s)
            options.includeHiddenFiles = true;
        else if (option == u"hiddenfolders"_s)
            options.includeHiddenFolders = true;
        else if (option == u"skip"_s)
            options.skipFolders = {{tree.path(u"sub"_s), CheckItem::Checked}};
        else if (option == u"skipbelow"_s)
            options.skipFolders = {{tree.path(u"sub/*"_s), CheckItem::Checked}};
        else if (option == u"skiproot"_s)
            options.skipFolders = {{tree.root(), CheckItem::Checked}};
        else if (option == u"flat"_s)
            options.includeSubfolders = false;
        // The skiproot case also enters hidden folders, so finding all four files proves that the
        // root entry did not exclude itself.
        if (option == u"skiproot"_s)
            options.includeHiddenFolders = true;
        QCOMPARE(search(tree, options).run.fileCount, files);
    }

    void reportsGoOnlyThroughTheObserver()
    {
        TempTree tree;
        tree.file(u"a"_s, "same");
        tree.file(u"b"_s, "same");
        // Reads of b fail, so its CRC error must appear in the log.
        setReadRefusal([&](const QString& path) { return path == tree.path(u"b"_s); });
        // The run is repeated with the scanning flag off and on; folder-scan lines must appear in
        // the log only when it is on.
        for (const bool scanning : {false, true}) {
            SearchCriteria criteria;
            // A folder that does not exist is listed first, before the real root.
            criteria.folders = {{tree.path(u"gone"_s), false}, {tree.root(), false}};
            RecordingObserver observer;
            observer.scanning = scanning;
            std::atomic<bool> abort{false};
            SearchEngine(criteria, observer, abort).run();
            // A folder that vanished since the checks is reported; the others are searched.
            QCOMPARE(observer.warnings, QStringList{u"路径不存在: "_s + tree.path(u"gone"_s)});
            QCOMPARE(observer.logLines.filter(u"CRC 错误: "_s + tree.path(u"b"_s)).size(), 1);
            QCOMPARE(!observer.logLines.filter(u"文件夹扫描: "_s).isEmpty(), scanning);
        }
    }

    void aFileChangedAfterTheWalkIsLeftOut()
    {
        // Two different files of one size, both cut to nothing after the walk listed them: read
        // at their new size they would look like copies of each other.
        TempTree tree;
        // Two files of 1 MiB each, made of different bytes.
        tree.file(u"a/x.bin"_s, QByteArray(1 << 20, 'x'));
        tree.file(u"a/y.bin"_s, QByteArray(1 << 20, 'y'));
        // The folder z serves only as a trigger: when progress reports it, the observer cuts both
        // files to zero length.
        tree.folder(u"z"_s);
        class Truncating : public RecordingObserver
        {
        public:
            QStringList files;
            void progress(const SearchCounts&, const QString& text) override
            {
                if (!text.endsWith(u"/z"_s))
                    return;
                for (const QString& file : std::as_const(files))
                    QFile::resize(file, 0);
            }
        } observer;
        observer.files = {tree.path(u"a/x.bin"_s), tree.path(u"a/y.bin"_s)};
        SearchCriteria criteria;
        criteria.folders = {{tree.root(), false}};
        criteria.hashing.threads = 2;
        std::atomic<bool> abort{false};
        SearchEngine(criteria, observer, abort).run();
        // No rows appear: the changed files are dropped instead of being compared at their new
        // size. Each of them gets one log line.
        QVERIFY(observer.rows.isEmpty());
        QCOMPARE(observer.logLines.filter(u"文件在扫描后被修改"_s).size(), 2);
    }

    void aFolderSwappedForALinkDuringTheWalkIsNotFollowed()
    {
        // The walk listed "sub" as a folder; before it goes in, "sub" becomes a link to a
        // folder outside the selection, whose copies must not appear.
        TempTree tree;
        TempTree outside;
        outside.file(u"x"_s, "outside copy");
        outside.file(u"y"_s, "outside copy");
        tree.file(u"a/sub/only"_s, "inside");
        class Swapping : public RecordingObserver
        {
        public:
            QString sub;
            QString target;
            void progress(const SearchCounts&, const QString& text) override
            {
                if (text != sub)
                    return;
                // Renaming first frees the name so the link can take it; the real folder stays on
                // as sub.real.
                QFile::rename(sub, sub + u".real"_s);
                QFile::link(target, sub);
            }
        } observer;
        observer.sub = tree.path(u"a/sub"_s);
        observer.target = outside.root();
        SearchCriteria criteria;
        criteria.folders = {{tree.root(), false}};
        std::atomic<bool> abort{false};
        SearchEngine(criteria, observer, abort).run();
        // Confirms the swap really happened, so the empty result is meaningful.
        QVERIFY(QFileInfo(tree.path(u"a/sub"_s)).isSymLink());
        // The outside folder holds two copies, so any row would mean the link was followed.
        QVERIFY(observer.rows.isEmpty());
    }

    void nothingOnAKernelPseudoFileSystemIsRead()
    {
        // Not a mount point, but sysfs all the same: its files are never read.
        const QString folder = u"/sys/kernel/mm"_s;
        if (!QFileInfo(folder).isDir())
            QSKIP("no sysfs here");
        SearchCriteria criteria;
        criteria.folders = {{folder, false}};
        // Hidden and system entries are all allowed, so only the pseudo-file-system check can keep
        // the files out.
        criteria.hiddenFiles = criteria.systemFiles = criteria.systemFolders = true;
        RecordingObserver observer;
        std::atomic<bool> abort{false};
        SearchEngine engine(criteria, observer, abort);
        QCOMPARE(engine.run().fileCount, 0);
        // Zero bytes read shows that not a single file there was opened.
        QCOMPARE(engine.stats().bytesRead, 0);
    }

    void aProtectedFolderReachedAnotherWayStaysProtected_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("protected through a link to it") << u"link"_s;
        QTest::newRow("protected through a bind mount of it") << u"bind"_s;
    }
    void aProtectedFolderReachedAnotherWayStaysProtected()
    {
        QFETCH(QString, way);
        TempTree tree;
        tree.file(u"t/sub/a"_s, "same");
        tree.file(u"t/sub/b"_s, "same");
        const QString other = tree.folder(u"other"_s);
        QString protectedPath;
        // The unmount guard exists only in the bind case. It is emplaced after a successful mount,
        // so umount runs when the test ends, even if a check fails.
        std::optional<QScopeGuard<std::function<void()>>> unmount;
        if (way == u"link"_s) {
            protectedPath = tree.link(u"lnk"_s, tree.path(u"t/sub"_s));
        } else {
            // Mounting usually needs privileges, so the case is skipped where it fails.
            if (QProcess::execute(u"mount"_s, {u"--bind"_s, tree.path(u"t/sub"_s), other}) != 0)
                QSKIP("no bind mount can be made here");
            unmount.emplace([other] { QProcess::execute(u"umount"_s, {other}); });
            protectedPath = other;
        }
        // The unprotected entry comes first, so its walk reaches the files.
        const Outcome outcome = search(
            tree, plainOptions(), {{tree.path(u"t"_s), CheckItem::Checked}, {protectedPath, CheckItem::Protected}});
        // Both copies are found through t, yet both are marked protected because their folder is
        // also reached through the protected entry.
        QCOMPARE(outcome.rows.size(), 2);
        QVERIFY(outcome.rows[0].isProtected && outcome.rows[1].isProtected);
    }

    void oneFileReachedTwiceIsNoCopyOfItself()
    {
        // A file bind-mounted onto another name has one inode and one link: deleting "the copy"
        // would delete its only data.
        TempTree tree;
        tree.file(u"a/data"_s, "precious");
        const QString other = tree.file(u"b/data"_s, "placeholder");
        if (QProcess::execute(u"mount"_s, {u"--bind"_s, tree.path(u"a/data"_s), other}) != 0)
            QSKIP("no bind mount can be made here");
        const auto unmount = qScopeGuard([other] { QProcess::execute(u"umount"_s, {other}); });
        // Reading b/data returns a's content, which proves the mount covers it.
        QCOMPARE(tree.read(u"b/data"_s), QByteArray("precious"));
        const Outcome outcome = search(tree, plainOptions());
        // Both names count as files, yet no set forms because they are one file.
        QCOMPARE(outcome.run.fileCount, 2);
        QVERIFY(outcome.rows.isEmpty());
    }

    void linksAreNeverCandidatesNorFollowed()
    {
        TempTree tree;
        tree.file(u"real/a.txt"_s, "same");
        tree.link(u"alias.txt"_s, tree.path(u"real/a.txt"_s));
        // A link to the root would loop without end if it were followed.
        tree.link(u"loop"_s, tree.root());
        const Outcome outcome = search(tree, plainOptions());
        // Only real/a.txt counts; the link to it is not a second candidate.
        QCOMPARE(outcome.run.fileCount, 1);
        QVERIFY(outcome.rows.isEmpty());
    }

    void overlappingFoldersNeverListAFileTwice()
    {
        TempTree tree;
        tree.file(u"a/x.txt"_s, "same");
        tree.file(u"a/b/y.txt"_s, "same");
        // a/b comes before a, and a is listed twice, the second time as protected.
        const Outcome outcome = search(tree, plainOptions(),
                                       {{tree.path(u"a/b"_s), CheckItem::Checked},
                                        {tree.path(u"a"_s), CheckItem::Checked},
                                        {tree.path(u"a"_s), CheckItem::Protected}});
        // Each summary entry gives the set, the path and the place in the set. Each file appears
        // once, despite the overlapping entries.
        QCOMPARE(outcome.summary, (QStringList{u"1:a/b/y.txt:1"_s, u"1:a/x.txt:2"_s}));
        // Protected through the protected entry, although another entry's walk found it first.
        QVERIFY(outcome.rows[0].isProtected && outcome.rows[1].isProtected);
    }

    void threeCopiesMakeOneSet()
    {
        TempTree tree;
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
            tree.file(name, "content");
        const Outcome outcome = search(tree, plainOptions());
        QCOMPARE(outcome.summary, (QStringList{u"1:a:1"_s, u"1:b:2"_s, u"1:c:3"_s}));
        // The checksum column shows the CRC as eight zero-padded upper-case hex digits.
        QCOMPARE(outcome.rows[0].checksum,
                 u"%1"_s.arg(*computeFileCrc(tree.path(u"a"_s)), 8, 16, QChar(u'0')).toUpper());
        // The path holds the folder with a trailing slash, and the size is the 7 bytes of
        // "content".
        QCOMPARE(outcome.rows[0].path, tree.root() + u'/');
        QCOMPARE(outcome.rows[0].size, 7);
    }

    void twoContentsUnderOneKeyAreNumberedByTheirSecondFile()
    {
        TempTree tree;
        tree.file(u"a"_s, "11111");
        tree.file(u"b"_s, "22222");
        tree.file(u"c"_s, "22222");
        tree.file(u"d"_s, "11111");
        // All four files share the size key. Sets are numbered by where their second file comes:
        // b's content pairs at c, before a's pairs at d, so b and c form set 1.
        QCOMPARE(search(tree, plainOptions()).summary, (QStringList{u"1:b:1"_s, u"1:c:2"_s, u"2:a:1"_s, u"2:d:2"_s}));
    }

    void unreadableFilesMatchNothing()
    {
        TempTree tree;
        tree.file(u"a"_s, "same");
        tree.file(u"b"_s, "same");
        tree.file(u"c"_s, "same");
        // Every file except c fails to read, leaving c with no partner.
        setReadRefusal([](const QString& path) { return !path.endsWith(u"/c"_s); });
        const Outcome outcome = search(tree, plainOptions());
        QVERIFY(outcome.rows.isEmpty());
    }

    void matchingWithoutChecksums_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("summary");
        // With checksums and size off, name and type form the key. Letter case is ignored, so all
        // three foo.txt files form one set, whatever their content.
        QTest::newRow("name only lists all files of a name, whatever the content")
            << u"name"_s << QStringList{u"1:x/Foo.txt:1"_s, u"1:y/foo.TXT:2"_s, u"1:z/foo.txt:3"_s};
        // In md5 mode a fourth file is added, and MD5 splits the one name key into its two
        // contents.
        QTest::newRow("MD5 without CRC finds every content of a key")
            << u"md5"_s << QStringList{u"1:x/Foo.txt:1"_s, u"1:z/foo.txt:2"_s, u"2:y/foo.TXT:1"_s, u"2:zz/foo.txt:2"_s};
    }
    void matchingWithoutChecksums()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, summary);
        TempTree tree;
        tree.file(u"x/Foo.txt"_s, "one");
        tree.file(u"y/foo.TXT"_s, "two");
        tree.file(u"z/foo.txt"_s, "one");
        if (mode == u"md5"_s)
            tree.file(u"zz/foo.txt"_s, "two");
        Options options = plainOptions();
        options.compareChecksums = false;
        options.matchSize = false;
        options.matchName = true;
        options.matchType = true;
        options.useMd5 = mode == u"md5"_s;
        const Outcome outcome = search(tree, options);
        QCOMPARE(outcome.summary, summary);
        // The checksum column shows the MD5 text when MD5 decided, "(无)" when nothing was computed.
        if (mode == u"md5"_s)
            QCOMPARE(outcome.rows[0].checksum.size(), 32);
        else
            QCOMPARE(outcome.rows[0].checksum, u"(无)"_s);
    }

    void md5ConfirmsAndShowsItsText()
    {
        TempTree tree;
        tree.file(u"a"_s, "abc");
        tree.file(u"b"_s, "abc");
        Options options = plainOptions();
        options.useMd5 = true;
        const Outcome outcome = search(tree, options);
        QCOMPARE(outcome.rows.size(), 2);
        // The MD5 text is 32 upper-case hex digits; this value is the MD5 of "abc".
        QCOMPARE(outcome.rows[1].checksum, u"900150983CD24FB0D6963F7D28E17F72"_s);
    }

    void matchKeys_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("equal");
        QTest::newRow("size alone ignores names") << u"size"_s << u"/a/x.txt@10:00"_s << u"/b/y.doc@11:00"_s << true;
        QTest::newRow("names compare without letter case")
            << u"name"_s << u"/a/Read.me@10:00"_s << u"/b/read.TXT@11:00"_s << true;
        QTest::newRow("name and type take the whole name")
            << u"name type"_s << u"/a/x.txt@10:00"_s << u"/b/x.doc@10:00"_s << false;
        QTest::newRow("type alone") << u"type"_s << u"/a/x.txt@10:00"_s << u"/b/y.TXT@10:00"_s << true;
        QTest::newRow("date alone ignores the time") << u"date"_s << u"/a/x@10:00"_s << u"/b/x@11:00"_s << true;
        QTest::newRow("date and time tell the times apart")
            << u"date time"_s << u"/a/x@10:00"_s << u"/b/x@11:00"_s << false;
        QTest::newRow("time alone") << u"time"_s << u"/a/x@10:00"_s << u"/b/y@10:00"_s << true;
    }
    void matchKeys()
    {
        QFETCH(QString, options);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, equal);
        // MatchKeys takes size, name, type, date and time in that order. Each is on when its word
        // appears in the row's options.
        const MatchKeys keys{options.contains(u"size"_s), options.contains(u"name"_s), options.contains(u"type"_s),
                             options.contains(u"date"_s), options.contains(u"time"_s)};
        const auto key = [&](const QString& spec, int64_t size) {
            const QStringList parts = spec.split(u'@');
            // Every time falls on 1 March 2024, so only the clock time after "@" varies.
            const QDateTime when(QDate(2024, 3, 1), QTime::fromString(parts[1], u"HH:mm"_s));
            // The test case-folds the key itself, so both keys are compared regardless of letter
            // case.
            return matchKey(parts[0], size, when, keys).toCaseFolded();
        };
        // Both files get size 10, so they match when size is the only key.
        QCOMPARE(key(first, 10) == key(second, 10), equal);
    }

    void dateTextIsTheLocalesText()
    {
        // Day and time texts are remembered between calls: repeats, neighbours and midnight
        // must still read exactly as the locale writes them, milliseconds and the zone dropped
        // (every time shown is local).
        const QLocale locale;
        // The long time format with its zone field removed, whether the zone came last or first.
        const QString timeFormat = QString(locale.timeFormat(QLocale::LongFormat)).remove(u" t"_s).remove(u"t "_s);
        const auto expected = [&](const QDateTime& d) {
            const QString day = locale.toString(d.date(), locale.dateFormat(QLocale::ShortFormat));
            // Milliseconds are dropped before formatting, so 10:00:01.999 reads as 10:00:01.
            const QTime whole = QTime(d.time().hour(), d.time().minute(), d.time().second());
            // A time of exactly midnight shows the day alone. 00:00:00.500 becomes 00:00:00 once
            // milliseconds are dropped, so it too shows no time.
            return whole == QTime(0, 0) ? day : day + u' ' + locale.toString(whole, timeFormat);
        };
        // Repeats, neighbours a second and a day apart, and both midnights exercise the remembered
        // day and time texts.
        const QList<QDateTime> dates = {
            QDateTime(QDate(2024, 3, 1), QTime(10, 0)),        QDateTime(QDate(2024, 3, 1), QTime(10, 0, 1, 999)),
            QDateTime(QDate(2024, 3, 2), QTime(10, 0)),        QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0, 500)),
            QDateTime(QDate(2024, 7, 1), QTime(10, 0)),        QDateTime(QDate(2024, 3, 1), QTime(10, 0)),
            QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2024, 3, 1), QTime(0, 0))};
        for (const QDateTime& d : dates)
            QCOMPARE(dateText(d), expected(d));
        // An invalid date-time gives an empty text.
        QCOMPARE(dateText(QDateTime()), QString());
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TestSearch)
#include "TestSearch.moc"
