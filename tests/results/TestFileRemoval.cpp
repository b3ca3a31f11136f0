/*
 * Exercises the file-removal layer against a real disk: listing a file records its identity,
 * holding it opens it, and each act (delete, Trash, move, hard link or reflink, empty-folder
 * removal) must refuse or act only on the very file and folders it checked. Tests build trees with
 * TempTree and compare results through raw POSIX calls, so names that are not valid UTF-8 are seen
 * too. All tests share one scratch XDG data home, set up front and removed at the end, so every
 * Trash lands there unless a test points it elsewhere and restores it afterwards. Tests needing a
 * tmpfs, a loop mount or mkfs.btrfs skip themselves when the system lacks them.
 */
#include "common/FileName.h"
#include "results/FileRemoval.h"
#include "support/ListedRow.h"
#include "support/TempTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

ListedFile listed(const QString& path)
{
    // Lists path with the single-argument form; tests that need a search root call listedFile with
    // the root themselves.
    return listedFile(path);
}

HeldFile held(const QString& path)
{
    // Lists and holds in one call, so the record matches the file as it stands at this moment; a
    // change made after this call is what the held checks must catch.
    return HeldFile(listedFile(path));
}

// Entries by readdir: QDir leaves out names that are not valid UTF-8.
int entryCount(const QString& folder)
{
    // A failed opendir leaves dir null, the loop never runs and the count is 0.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    int count = 0;
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
        count += entry->d_name[0] != '.';
    if (dir)
        ::closedir(dir);
    return count;
}

bool exists(const QString& path)
{
    struct stat st
    {
    };
    // lstat, not stat: a symbolic link counts as existing even when its target is gone, and a link
    // is never looked through.
    return ::lstat(bytesOfName(path).constData(), &st) == 0;
}

// Everything under folder: each entry's name with its kind and bytes, the inode beside it.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Keys are full paths, so an added, removed or renamed entry changes the key set, and a
    // replaced entry changes the inode part of its value.
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &st);
        QFile f(path);
        // Only regular files contribute content; folders and links add just inode and mode, and a
        // failed lstat leaves a zeroed stat.
        const QByteArray bytes = S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        entries.insert(path,
                       QByteArray::number(quint64(st.st_ino)) + ' ' + QByteArray::number(st.st_mode) + ' ' + bytes);
    }
    return entries;
}

// Exchanges folder with a new symbolic link to target in one step, as an attacker's process
// would: afterwards folder names the link, and the real folder stands at folder + "~".
bool exchangeWithLink(const QString& folder, const QString& target)
{
    // The link is made beside the folder first, then RENAME_EXCHANGE swaps the two names at once,
    // so no moment exists where folder is missing.
    const QByteArray real = QFile::encodeName(folder);
    const QByteArray link = real + "~";
    // If folder + "~" already exists, symlink fails and nothing is exchanged; callers check the
    // returned flag.
    return ::symlink(QFile::encodeName(target).constData(), link.constData()) == 0 &&
           ::renameat2(AT_FDCWD, real.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0;
}

} // namespace

// Test slots run in declaration order after initTestCase, which must run before any Trash is used.
class TestFileRemoval : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        // Names that are not valid UTF-8 are beyond QTemporaryDir's removal.
        QProcess::execute(u"rm"_s, {u"-rf"_s, m_data.path()});
    }

    void initTestCase()
    {
        // The Trash of these tests lies in a scratch folder, never the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }

    void aFileChangedSinceTheSearchIsTold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("state");
        // "change" names the edit made after listing; "state" is the FileState the listing must
        // then report.
        QTest::newRow("untouched") << u"none"_s << int(FileState::Unchanged);
        QTest::newRow("grown") << u"append"_s << int(FileState::Changed);
        QTest::newRow("rewritten, same size, new time") << u"rewrite"_s << int(FileState::Changed);
        // Renaming b.txt over a.txt keeps size, content and time identical, so only the inode
        // tells the two apart.
        QTest::newRow("replaced by another file with its time") << u"replace"_s << int(FileState::Changed);
        // The link's target has the same content and time, so a check that follows links would see
        // no change.
        QTest::newRow("replaced by a link to a copy") << u"link"_s << int(FileState::Changed);
        QTest::newRow("deleted by another program") << u"delete"_s << int(FileState::Gone);
    }
    void aFileChangedSinceTheSearchIsTold()
    {
        QFETCH(QString, change);
        QFETCH(int, state);
        TempTree tree;
        // Both files hold the same 7 bytes and get the same time, so replace and link rows differ
        // from the listing only in identity.
        const QString path = tree.file(u"a.txt"_s, "content");
        const QString copy = tree.file(u"b.txt"_s, "content");
        tree.setModified(u"a.txt"_s, QDateTime(QDate(2024, 1, 1), QTime(10, 0)));
        tree.setModified(u"b.txt"_s, QDateTime(QDate(2024, 1, 1), QTime(10, 0)));
        const ListedFile file = listed(path);
        if (change == u"append"_s) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            f.write("x");
        } else if (change == u"rewrite"_s) {
            // The pause makes the rewrite's time differ from the listed one even on a coarse
            // clock; "CONTENT" keeps the size at 7.
            QThread::msleep(5);
            tree.file(u"a.txt"_s, "CONTENT");
        } else if (change == u"replace"_s) {
            QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (change == u"link"_s) {
            QFile::remove(path);
            tree.link(u"a.txt"_s, copy);
        } else if (change == u"delete"_s) {
            QFile::remove(path);
        }
        QCOMPARE(int(fileState(file)), state);
    }

    void contentIsComparedToTheLastByte()
    {
        TempTree tree;
        // 3 << 20 is 3 MiB, large enough that a comparison stopping early or sampling would miss
        // the last byte.
        QByteArray big(3 << 20, 'x');
        const QString a = tree.file(u"a"_s, big);
        const QString b = tree.file(u"b"_s, big);
        // Only the final byte differs between a and c.
        big[big.size() - 1] = 'y';
        const QString c = tree.file(u"c"_s, big);
        // The first 10 bytes of big, a prefix of a, so equal leading bytes alone must not count as
        // a copy.
        const QString shorter = tree.file(u"d"_s, big.left(10));
        QCOMPARE(*sameContent(held(a), held(b)), true);
        QCOMPARE(*sameContent(held(a), held(c)), false);
        QCOMPARE(*sameContent(held(a), held(shorter)), false);
        // What cannot be read is never taken as a copy or as different.
        QVERIFY(!sameContent(held(a), held(tree.folder(u"sub"_s))).ok());
        QVERIFY(!sameContent(held(a), held(tree.path(u"missing"_s))).ok());
        QVERIFY(!sameContent(held(a), held(tree.link(u"l"_s, b))).ok());
        // A file rewritten since it was listed is not the listed file, whatever it holds.
        const HeldFile before = held(a);
        // Same pause as in the file-state test, so the rewrite with identical bytes still moves
        // the modification time.
        QThread::msleep(5);
        tree.file(u"a"_s, big);
        // before was held with the old time; c's content is irrelevant because the listing no
        // longer matches.
        QVERIFY(!sameContent(before, held(c)).ok());
    }

    void removingReachesEveryNameAndNeverFollowsALink()
    {
        TempTree tree;
        const QString target = tree.file(u"target.txt"_s, "keep me");
        const QString path = tree.file(u"listed.txt"_s, "listed");
        const ListedFile file = listed(path);
        // The listed file replaced by a link: the link is no listed file, and its target stays.
        QFile::remove(path);
        tree.link(u"listed.txt"_s, target);
        // removeFile refuses because the name now points at a link, and exists() via lstat
        // confirms the link itself was left.
        QVERIFY(!removeFile(HeldFile(file)).ok());
        QVERIFY(exists(path));
        QCOMPARE(tree.read(u"target.txt"_s), QByteArray("keep me"));

        // 0xE9 alone is not valid UTF-8, so this name can only be reached through its raw bytes.
        const QString raw = tree.root() + u'/' + nameFromBytes("caf\xe9.txt");
        const int fd = ::open(bytesOfName(raw).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const ListedFile rawFile = listed(raw);
        QVERIFY(removeFile(HeldFile(rawFile)).ok());
        QVERIFY(!exists(raw));

        // Gone already counts as removed; a folder is no file to remove.
        QVERIFY(removeFile(HeldFile(rawFile)).ok());
        QVERIFY(!removeFile(held(tree.folder(u"sub"_s))).ok());
        QVERIFY(exists(tree.path(u"sub"_s)));
    }

    void aPathLongerThanTheKernelTakesIsReached()
    {
        TempTree tree;
        // Built a folder at a time, as the walk finds such paths.
        QByteArray relative;
        // Each level is created relative to an open descriptor, since no single path this deep can
        // be passed to mkdir.
        int fd = ::open(QFile::encodeName(tree.root()).constData(), O_PATH | O_DIRECTORY);
        const QByteArray part(200, 'd');
        // 25 levels of "/" plus 200 bytes give 5025 characters before "/f.txt", well over
        // PATH_MAX.
        for (int i = 0; i < 25; ++i) {
            QVERIFY(::mkdirat(fd, part.constData(), 0755) == 0);
            // O_PATH keeps only a handle for further *at calls; the old handle is closed once the
            // next one is open.
            const int next = ::openat(fd, part.constData(), O_PATH | O_DIRECTORY);
            ::close(fd);
            fd = next;
            relative += '/' + part;
        }
        const int out = ::openat(fd, "f.txt", O_WRONLY | O_CREAT, 0644);
        QVERIFY(out >= 0);
        QVERIFY(::write(out, "x", 1) == 1);
        ::close(out);
        // The textual path is built only to feed ListedFile.path and to check its length.
        const QString path = tree.root() + QString::fromUtf8(relative) + u"/f.txt"_s;
        QVERIFY(path.size() > PATH_MAX);
        struct stat st
        {
        };
        QVERIFY(::fstatat(fd, "f.txt", &st, 0) == 0);
        struct stat folder
        {
        };
        QVERIFY(::fstat(fd, &folder) == 0);
        // The ListedFile is filled by hand because listedFile would have to stat the over-long
        // path.
        ListedFile file;
        file.path = path;
        file.size = st.st_size;
        // Seconds and nanoseconds folded into one count: 2 s and 5 ns give 2000000005.
        file.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        file.device = st.st_dev;
        file.inode = st.st_ino;
        file.root = tree.root();
        // folder holds the stat of the deepest folder, the file's parent, taken from the open
        // descriptor.
        file.folderDevice = folder.st_dev;
        file.folderInode = folder.st_ino;
        QCOMPARE(int(fileState(file)), int(FileState::Unchanged));
        QVERIFY(removeFile(HeldFile(file)).ok());
        // Checked through the deep descriptor with AT_SYMLINK_NOFOLLOW, because the full path
        // cannot be used.
        QVERIFY(::faccessat(fd, "f.txt", F_OK, AT_SYMLINK_NOFOLLOW) != 0);
        ::close(fd);
        QProcess::execute(u"rm"_s, {u"-rf"_s, tree.root()}); // too deep for QTemporaryDir
    }

    void aMoveNeverOverwrites()
    {
        TempTree tree;
        const QString target = tree.folder(u"target"_s);
        // photo.jpg and photo (2).jpg are taken, so the next free name is expected to be photo
        // (3).jpg.
        tree.file(u"target/photo.jpg"_s, "there before");
        tree.file(u"target/photo (2).jpg"_s, "there before too");
        const QString path = tree.file(u"photo.jpg"_s, "moved");
        const ListedFile file = listed(path);
        const TargetFolder into(target);
        const Result<QString> moved = moveFileInto(HeldFile(file), into);
        QVERIFY2(moved.ok(), qPrintable(moved.error()));
        QCOMPARE(*moved, target + u"/photo (3).jpg"_s);
        QCOMPARE(tree.read(u"target/photo.jpg"_s), QByteArray("there before"));
        QCOMPARE(tree.read(u"target/photo (2).jpg"_s), QByteArray("there before too"));
        QCOMPARE(tree.read(u"target/photo (3).jpg"_s), QByteArray("moved"));
        QVERIFY(!exists(path));
        // A file gone already counts as moved, and nothing appears.
        QVERIFY(moveFileInto(HeldFile(file), into).ok());
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), 3);
    }

    void aMoveToAnotherFileSystemCopiesVerifiesAndKeepsModeAndTime()
    {
        TempTree tree;
        // A 1 MiB tmpfs, a separate file system, so the move cannot be a rename and must copy.
        const QString mount = tree.smallDisk(u"other"_s, u"1m"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        const QString path = tree.file(u"run.sh"_s, "#!/bin/sh\necho hi\n");
        // Mode and time are set to values a fresh copy would not get by default, so keeping them
        // is visible.
        tree.setMode(u"run.sh"_s, 0750);
        const QDateTime when(QDate(2020, 5, 6), QTime(7, 8, 9));
        tree.setModified(u"run.sh"_s, when);
        const TargetFolder into(mount);
        const Result<QString> moved = moveFileInto(held(path), into);
        QVERIFY2(moved.ok(), qPrintable(moved.error()));
        QVERIFY(!exists(path));
        QCOMPARE(tree.read(u"other/run.sh"_s), QByteArray("#!/bin/sh\necho hi\n"));
        QCOMPARE(QFileInfo(*moved).lastModified(), when);
        struct stat st
        {
        };
        QVERIFY(::stat(QFile::encodeName(*moved).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0750u);

        // A copy that does not fit leaves the file where it was and no part behind.
        const QString big = tree.fileOfSize(u"big.bin"_s, 2 << 20);
        QVERIFY(!moveFileInto(held(big), into).ok());
        QVERIFY(exists(big));
        // No partial copy is left on the target.
        QVERIFY(!exists(mount + u"/big.bin"_s));
    }

    void theTrashKeepsARecordToRestoreFrom()
    {
        TempTree tree;
        TrashFolders trashFolders;
        // The data home set in initTestCase, plus Trash.
        const QString trash = m_data.path() + u"/Trash"_s;
        // One plain name and one raw-byte name, each trashed twice from the same path.
        for (const QByteArray& name : {QByteArray("report.txt"), QByteArray("caf\xe9.txt")}) {
            for (int i = 0; i < 2; ++i) { // the second file of the name takes another name there
                const QString path = tree.root() + u'/' + nameFromBytes(name);
                const int fd = ::open(bytesOfName(path).constData(), O_WRONLY | O_CREAT, 0644);
                QVERIFY(fd >= 0);
                ::close(fd);
                const Result<void> trashed = trashFolders.trash(held(path));
                QVERIFY2(trashed.ok(), qPrintable(trashed.error()));
                QVERIFY(!exists(path));
            }
        }
        // entryCount, not QDir, so the raw-byte entries are counted: two names times two files
        // give 4 in each of files and info.
        QCOMPARE(entryCount(trash + u"/files"_s), 4);
        QCOMPARE(entryCount(trash + u"/info"_s), 4);
        QByteArray text(4096, '\0');
        // The record is opened by raw bytes, since its name holds the same non-UTF-8 byte as the
        // file.
        const int record = ::open(QFile::encodeName(trash).append("/info/caf\xe9.txt.trashinfo").constData(), O_RDONLY);
        QVERIFY(record >= 0);
        text.resize(::read(record, text.data(), size_t(text.size())));
        ::close(record);
        QVERIFY(text.startsWith("[Trash Info]\nPath="));
        // The root is percent-encoded with "/" kept literal, and the raw byte 0xE9 appears as %E9.
        QVERIFY2(text.contains(QFile::encodeName(tree.root()).toPercentEncoding("/") + "/caf%E9.txt\n"), text);
        QVERIFY(text.contains("\nDeletionDate="));
        // Gone already counts as moved to the Trash.
        const ListedFile gone = listed(tree.file(u"gone.txt"_s));
        QFile::remove(gone.path);
        QVERIFY(trashFolders.trash(HeldFile(gone)).ok());
    }

    void anotherVolumesTrashIsTheSharedOneOnlyWhenItIsSafe_data()
    {
        // The empty value means no .Trash folder is created on the volume at all.
        QTest::addColumn<QString>("shared"); // what "$topdir/.Trash" is: "", "sticky", "plain" or "link"
        QTest::addColumn<QString>("trash");  // where the file goes, below the volume's top
        const QString uid = QString::number(::getuid());
        // getuid is the running user's id, as it appears in the expected folder names.
        QTest::newRow("no shared Trash: the user's own folder on the volume") << u""_s << u".Trash-"_s + uid;
        QTest::newRow("a shared Trash with the sticky bit: the user's folder in it")
            << u"sticky"_s << u".Trash/"_s + uid;
        QTest::newRow("a shared Trash without the sticky bit is not used") << u"plain"_s << u".Trash-"_s + uid;
        QTest::newRow("a shared Trash that is a link is not followed") << u"link"_s << u".Trash-"_s + uid;
    }
    void anotherVolumesTrashIsTheSharedOneOnlyWhenItIsSafe()
    {
        QFETCH(QString, shared);
        QFETCH(QString, trash);
        TempTree tree;
        const QString mount = tree.smallDisk(u"other"_s, u"1m"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        if (shared == u"sticky"_s || shared == u"plain"_s) {
            tree.folder(u"other/.Trash"_s);
            // 01777 sets the sticky bit on top of full permissions; 0777 is the same without it.
            tree.setMode(u"other/.Trash"_s, shared == u"sticky"_s ? 01777 : 0777);
        } else if (shared == u"link"_s) {
            tree.folder(u"other/elsewhere"_s);
            tree.setMode(u"other/elsewhere"_s, 01777);
            // The link points at a sticky, world-writable folder, so only the link itself can be
            // the reason for refusal.
            tree.link(u"other/.Trash"_s, mount + u"/elsewhere"_s);
        }
        // The file sits one folder below the volume's top, giving the relative Path photos/a.jpg
        // in the record.
        const QString path = tree.file(u"other/photos/a.jpg"_s, "picture");
        TrashFolders trashFolders;
        const Result<void> trashed = trashFolders.trash(held(path));
        QVERIFY2(trashed.ok(), qPrintable(trashed.error()));
        QVERIFY(!exists(path));
        QCOMPARE(tree.read(u"other/"_s + trash + u"/files/a.jpg"_s), QByteArray("picture"));
        // The record names the file from the volume's top, so it restores wherever the volume is.
        const QByteArray record = tree.read(u"other/"_s + trash + u"/info/a.jpg.trashinfo"_s);
        QVERIFY2(record.startsWith("[Trash Info]\nPath=photos/a.jpg\n"), record);
    }

    void aFileIsReplacedByAHardLinkToItsCopy()
    {
        TempTree tree;
        const QString kept = tree.file(u"kept.txt"_s, "same");
        const QString path = tree.file(u"copy.txt"_s, "same");
        // kept and copy hold the same bytes on the same file system, so a hard link can replace
        // the copy.
        QVERIFY(replaceWithLink(held(path), held(kept), LinkKind::Hard).ok());
        QCOMPARE(listed(path).inode, listed(kept).inode);
        QCOMPARE(tree.read(u"copy.txt"_s), QByteArray("same"));
        // Only kept.txt and copy.txt remain, so any temporary name used during the swap is gone.
        QCOMPARE(entryCount(tree.root()), 2); // no temporary name left

        // Created after the first part so a system without tmpfs still runs the hard-link check
        // above.
        const QString mount = tree.smallDisk(u"other"_s, u"1m"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        const QString elsewhere = tree.file(u"other/copy.txt"_s, "same");
        const ListedFile before = listed(elsewhere);
        // A hard link cannot cross file systems, so this must be refused.
        QVERIFY(!replaceWithLink(held(elsewhere), held(kept), LinkKind::Hard).ok());
        // tmpfs has no reflinks either: refused, the file as it was.
        const Result<void> reflink = replaceWithLink(held(elsewhere), held(kept), LinkKind::Reflink);
        QVERIFY(!reflink.ok());
        // The exact message is matched here and in the swap test, which uses it to recognise a
        // missing reflink feature.
        QCOMPARE(reflink.error(), u"这个文件系统不支持 reflink 副本"_s);
        // Same inode as before both attempts, so the file was left in place.
        QCOMPARE(listed(elsewhere).inode, before.inode);
        // The tmpfs still holds only copy.txt.
        QCOMPARE(entryCount(mount), 1);
    }

    void aReflinkCopyKeepsTheFilesOwnModeAndTime()
    {
        TempTree tree;
        const QString image = tree.path(u"btrfs.img"_s);
        const QString mount = tree.folder(u"btrfs"_s);
        QFile img(image);
        QVERIFY(img.open(QIODevice::WriteOnly));
        // 120 << 20 is 120 MiB for the image file.
        QVERIFY(img.resize(120 << 20));
        img.close();
        QProcess mkfs;
        mkfs.setStandardOutputFile(QProcess::nullDevice());
        mkfs.setStandardErrorFile(QProcess::nullDevice());
        mkfs.start(u"mkfs.btrfs"_s, {u"-q"_s, image});
        // Any failure to start, crash or nonzero exit is treated as the tool being unavailable.
        if (!mkfs.waitForFinished() || mkfs.exitStatus() != QProcess::NormalExit || mkfs.exitCode() != 0)
            QSKIP("mkfs.btrfs is not installed (btrfs-progs)");
        if (QProcess::execute(u"mount"_s, {u"-o"_s, u"loop"_s, image, mount}) != 0)
            QSKIP("a loop device cannot be mounted here");
        // Unmounts on every exit from the test, including failed checks, before TempTree removes
        // the folder.
        const auto unmount = qScopeGuard([&] { QProcess::execute(u"umount"_s, {mount}); });
        // "block " repeated 100000 times is 600000 bytes of identical data in both files.
        const QByteArray data = QByteArray("block ").repeated(100000);
        const QString kept = tree.file(u"btrfs/kept.bin"_s, data);
        const QString path = tree.file(u"btrfs/copy.bin"_s, data);
        tree.setMode(u"btrfs/copy.bin"_s, 0640);
        const QDateTime when(QDate(2019, 3, 4), QTime(5, 6, 7));
        tree.setModified(u"btrfs/copy.bin"_s, when);
        const ListedFile before = listed(path);
        const Result<void> replaced = replaceWithLink(held(path), held(kept), LinkKind::Reflink);
        QVERIFY2(replaced.ok(), qPrintable(replaced.error()));
        QCOMPARE(tree.read(u"btrfs/copy.bin"_s), data);
        // A reflink copy is a new file sharing data, so its inode differs from kept and from the
        // file it replaced.
        QVERIFY(listed(path).inode != listed(kept).inode);
        QVERIFY(listed(path).inode != before.inode);
        // Mode and time come from copy.bin, not kept.bin, even though the file itself is new.
        QCOMPARE(QFileInfo(path).lastModified(), when);
        struct stat st
        {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0640u);
        // Both files are on the btrfs volume, so a hard link now succeeds and the inodes become
        // one.
        QVERIFY(replaceWithLink(held(path), held(kept), LinkKind::Hard).ok());
        QCOMPARE(listed(path).inode, listed(kept).inode);
    }

    void theTrashIsMadeWhereTheDataFolderIsMissing()
    {
        TempTree tree;
        const QString data = tree.path(u"not/yet"_s);
        // The path does not exist yet, so the Trash has to create the data folder and its parents.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        // Restores the shared data home on every exit so later tests keep using m_data's Trash.
        const auto restore = qScopeGuard([this] { qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path())); });
        const QString path = tree.file(u"old.txt"_s, "keep me");
        TrashFolders trashFolders;
        QVERIFY(trashFolders.trash(held(path)).ok());
        QCOMPARE(tree.read(u"not/yet/Trash/files/old.txt"_s), QByteArray("keep me"));
        QVERIFY(QFile::exists(data + u"/Trash/info/old.txt.trashinfo"_s));
        // A missing data folder must not lead the Trash to resolve files relative to the working
        // directory.
        QVERIFY(!QFile::exists(QDir::current().filePath(u"files/old.txt"_s)));
    }

    void onlyAnEmptyFolderIsRemoved()
    {
        TempTree tree;
        const QString folder = tree.folder(u"a/b"_s);
        // A hidden file is enough for the folder to count as not empty.
        tree.file(u"a/b/.hidden"_s);
        // The third argument lists the path as a folder rather than a file.
        const ListedFile listedFolder = listedFile(folder, QString(), true);
        QVERIFY(!isEmptyFolder(folder));
        QVERIFY(!removeEmptyFolder(HeldFile(listedFolder)).ok());
        QVERIFY(exists(tree.path(u"a/b/.hidden"_s)));
        QFile::remove(tree.path(u"a/b/.hidden"_s));
        QVERIFY(isEmptyFolder(folder));
        QVERIFY(removeEmptyFolder(HeldFile(listedFolder)).ok());
        QVERIFY(!exists(folder));
        // Only the listed folder goes; its parent a is not removed after it.
        QVERIFY(exists(tree.path(u"a"_s))); // its parent stays, empty or not
    }

    // Each act on a listed file, with one of its folders replaced by a link to a folder outside
    // the search at the worst moment: after every check, right before the act itself. The act
    // goes through the folders it checked, so nothing outside changes.
    void aFolderSwappedForALinkAtTheLastMomentLeadsNothingOutside_data()
    {
        QTest::addColumn<QString>("act");
        // The folder, relative to the tree, that is exchanged for a link to outside.
        QTest::addColumn<QString>("swapped");
        QTest::newRow("delete, its folder swapped") << u"delete"_s << u"search/swap"_s;
        QTest::newRow("trash, its folder swapped") << u"trash"_s << u"search/swap"_s;
        QTest::newRow("trash, the Trash's files folder swapped") << u"trash"_s << u"data/Trash/files"_s;
        QTest::newRow("move, its folder swapped") << u"move"_s << u"search/swap"_s;
        QTest::newRow("move, the target folder swapped") << u"move"_s << u"target"_s;
        QTest::newRow("hard link, its folder swapped") << u"hard link"_s << u"search/swap"_s;
        QTest::newRow("hard link, the kept copy's folder swapped") << u"hard link"_s << u"search/keep"_s;
        QTest::newRow("reflink, the kept copy's folder swapped") << u"reflink"_s << u"search/keep"_s;
        QTest::newRow("empty folder removal, its parent swapped") << u"empty folder"_s << u"search/swap"_s;
        QTest::newRow("emptied folder removal, its parent swapped") << u"emptied folder"_s << u"search/swap"_s;
    }
    void aFolderSwappedForALinkAtTheLastMomentLeadsNothingOutside()
    {
        QFETCH(QString, act);
        QFETCH(QString, swapped);
        TempTree tree;
        // Points the Trash into this tree, so "data/Trash/files" can be swapped like any other
        // folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(tree.path(u"data"_s)));
        const auto restore = qScopeGuard([this] {
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
            // Clears the hook, which captures this test's locals by reference, so no later act
            // calls into a finished test.
            beforeRemovalAct = nullptr;
        });
        // Outside holds a look-alike of every file the act touches: same names, sizes, times.
        const QDateTime when(QDate(2024, 2, 3), QTime(4, 5, 6));
        for (const QString& name : {u"f.txt"_s, u"sub/f.txt"_s}) {
            tree.file(u"search/swap/"_s + name, "duplicate");
            tree.file(u"search/keep/"_s + name, "duplicate");
            // "duplicate" and "unique!!!" are both 9 bytes, and all copies get the same time, so
            // size and time cannot tell them apart.
            tree.file(u"outside/"_s + name, "unique!!!");
            for (const QString& folder : {u"search/swap/"_s, u"search/keep/"_s, u"outside/"_s})
                tree.setModified(folder + name, when);
        }
        tree.folder(u"search/swap/empty"_s);
        tree.folder(u"outside/empty"_s);
        tree.folder(u"target"_s);
        tree.folder(u"data/Trash/files"_s);
        tree.folder(u"data/Trash/info"_s);
        const QString root = tree.path(u"search"_s);
        const QString outside = tree.path(u"outside"_s);
        // Taken before anything happens; any change outside at all makes the final comparison
        // fail.
        const QMap<QString, QByteArray> before = snapshot(outside);

        // The emptied-folder row works on search/swap/sub, whose only file is removed before the
        // swap.
        const bool sub = act == u"emptied folder"_s;
        const QString path = tree.path(sub ? u"search/swap/sub/f.txt"_s : u"search/swap/f.txt"_s);
        // The empty-folder row holds the folder search/swap/empty itself, listed as a folder.
        const HeldFile file(act == u"empty folder"_s ? listedFile(tree.path(u"search/swap/empty"_s), root, true)
                                                     : listedFile(path, root));
        const HeldFile kept(listedFile(tree.path(u"search/keep/f.txt"_s), root));
        TrashFolders trash;
        const TargetFolder target(tree.path(u"target"_s));
        // Everything is held before the hook is installed, so the swap can only hit a later step.
        QVERIFY(file.isOpen() && kept.isOpen() && target.isOpen());
        if (sub)
            QVERIFY(removeFile(file).ok()); // the folder's last file goes before the swap
        int swaps = 0;
        // Called right before the act; swaps++ counts every call but only the first one exchanges.
        beforeRemovalAct = [&] {
            if (swaps++ == 0)
                QVERIFY(exchangeWithLink(tree.path(swapped), outside));
        };
        if (act == u"delete"_s) {
            QVERIFY(removeFile(file).ok());
        } else if (act == u"trash"_s) {
            QVERIFY(trash.trash(file).ok());
        } else if (act == u"move"_s) {
            QVERIFY(moveFileInto(file, target).ok());
        } else if (act == u"hard link"_s || act == u"reflink"_s) {
            const Result<void> linked =
                replaceWithLink(file, kept, act == u"hard link"_s ? LinkKind::Hard : LinkKind::Reflink);
            // Only this exact refusal skips; any other failure still fails the test.
            if (!linked.ok() && linked.error() == u"这个文件系统不支持 reflink 副本"_s)
                QSKIP("no reflink copies on this file system");
            QVERIFY2(linked.ok(), qPrintable(linked.error()));
        } else if (act == u"empty folder"_s) {
            QVERIFY(removeEmptyFolder(file).ok());
        } else if (sub) {
            QVERIFY(removeFolderIfEmpty(file));
        }
        // Exactly one call: the hook ran once and the act did not retry after the swap.
        QCOMPARE(swaps, 1);
        QCOMPARE(snapshot(outside), before);
        // The act happened in the searched folder, wherever it now stands.
        const QString real = tree.path(swapped) + u"~"_s;
        if (act == u"hard link"_s)
            QCOMPARE(tree.read(swapped == u"search/swap"_s ? u"search/swap~/f.txt"_s : u"search/swap/f.txt"_s),
                     QByteArray("duplicate"));
        // The file arrived in the real target folder, not behind the link.
        if (act == u"move"_s && swapped == u"target"_s)
            QVERIFY(exists(real + u"/f.txt"_s));
        if (act == u"trash"_s && swapped == u"data/Trash/files"_s)
            QVERIFY(exists(real + u"/f.txt"_s));
        // The file or folder was removed from the real searched folder, not from outside.
        if (swapped == u"search/swap"_s && act != u"hard link"_s)
            QVERIFY(!exists(real + (sub ? u"/sub"_s : act == u"empty folder"_s ? u"/empty"_s : u"/f.txt"_s)));
    }

    void aFolderSwappedBeforeTheRemovalIsNotHeld()
    {
        TempTree tree;
        const QString path = tree.file(u"search/swap/f.txt"_s, "duplicate");
        tree.file(u"outside/f.txt"_s, "unique!!!");
        const ListedFile file = listedFile(path, tree.path(u"search"_s));
        // The swap happens before the file is held, unlike the test above.
        QVERIFY(exchangeWithLink(tree.path(u"search/swap"_s), tree.path(u"outside"_s)));
        const HeldFile held(file);
        QVERIFY(!held.isOpen());
        QCOMPARE(int(held.state()), int(FileState::Changed)); // not "gone": it may well be there
        // The error is checked only for the Chinese term for a symbolic link.
        QVERIFY(held.error().contains(u"符号链接"_s));
        QVERIFY(!removeFile(held).ok());
        QCOMPARE(tree.read(u"outside/f.txt"_s), QByteArray("unique!!!"));
        // The same folder renamed away: refused as well, never counted as gone.
        QVERIFY(::rename(QFile::encodeName(tree.path(u"search/swap~"_s)).constData(),
                         QFile::encodeName(tree.path(u"search/moved"_s)).constData()) == 0);
        QVERIFY(::unlink(QFile::encodeName(tree.path(u"search/swap"_s)).constData()) == 0);
        // Changed, not Gone, though nothing is at the listed path: the file still exists under
        // search/moved.
        QCOMPARE(int(fileState(file)), int(FileState::Changed));
        QCOMPARE(tree.read(u"search/moved/f.txt"_s), QByteArray("duplicate"));
    }

    void longPathsAreShortenedInTheMiddle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("short enough") << u"/a/b/c.txt"_s << 20 << u"/a/b/c.txt"_s;
        // Keeps /aa and dd/f.txt and puts "..." in place of bb/cc.
        QTest::newRow("five folders keep the first and the last")
            << u"/aa/bb/cc/dd/f.txt"_s << 15 << u"/aa/.../dd/f.txt"_s;
        // With only three separators, the top folder is kept and the middle folder becomes "...".
        QTest::newRow("three separators keep the top folder") << u"/aa/bb/f.txt"_s << 10 << u"/.../f.txt"_s;
        // With a single separator, only the file name is kept.
        QTest::newRow("one separator leaves the name") << u"folder/file.txt"_s << 10 << u"file.txt"_s;
        QTest::newRow("shortened again until it fits")
            << u"/a1/b2/c3/d4/e5/f6/g7/h8/i9/name.txt"_s << 20 << u"/a1/.../i9/name.txt"_s;
    }
    void longPathsAreShortenedInTheMiddle()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, shortened);
        QCOMPARE(shortenPath(text, limit), shortened);
    }

private:
    // Holds the XDG data home, and so the shared Trash, for the whole run; cleanupTestCase removes
    // it with rm.
    QTemporaryDir m_data;
};

QTEST_GUILESS_MAIN(TestFileRemoval)
#include "TestFileRemoval.moc"
