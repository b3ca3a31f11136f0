#include "engine/Checksums.h"
#include "log/Log.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class MemoryCache : public ChecksumCache
{
public:
    QHash<QString, uint32_t> entries;
    std::optional<uint32_t> lookup(const QString& key) override
    {
        const auto it = entries.constFind(key);
        return it == entries.cend() ? std::nullopt : std::optional<uint32_t>(*it);
    }
    void store(const QString& key, uint32_t crc) override { entries.insert(key, crc); }
};

class RecordingStatus : public StatusSink
{
public:
    QString texts[3];
    QStringList history;
    void setPanel(int panel, const QString& text) override
    {
        texts[panel] = text;
        history.append(text);
    }
    QString panel(int panel) const override { return texts[panel]; }
    void setHourglass(bool) override {}
    void processEvents() override {}
};

// A sparse file of size bytes with a few non-zero bytes at the head and the tail, and one more
// at offset mark when given: big sizes cost no disk space.
QString sparseFile(TempTree& tree, const QString& name, qint64 size, qint64 mark = -1)
{
    const QString path = tree.file(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size))
        return path;
    file.write("head");
    file.seek(size - 4);
    file.write("tail");
    if (mark >= 0) {
        file.seek(mark);
        file.write("X");
    }
    return path;
}

} // namespace

class TestChecksums : public QObject
{
    Q_OBJECT

    SearchStats m_stats;
    MemoryCache m_cache;

    ChecksumContext context()
    {
        ChecksumContext c;
        c.stats = &m_stats;
        c.cache = &m_cache;
        return c;
    }

private slots:
    void init()
    {
        m_stats = {};
        m_cache.entries.clear();
    }

    void standardCrc32()
    {
        TempTree tree;
        QCOMPARE(computeFileCrc(tree.file(u"abc"_s, "abc")).crc, 0x352441C2u);
        QCOMPARE(computeFileCrc(tree.file(u"copy of abc"_s, "abc")).crc, 0x352441C2u);
        const CrcResult empty = computeFileCrc(tree.file(u"empty"_s));
        QVERIFY(empty.ok);
        QCOMPARE(empty.crc, 0u);
        // The raw update: start FFFFFFFF and invert for the standard value.
        QCOMPARE(~crc32Update(0xFFFFFFFF, "abc", 3), 0x352441C2u);
        QCOMPARE(crc32Update(0, "", 0), 0u);
    }

    void headChecksumNeedsTheMinimumSize()
    {
        TempTree tree;
        ChecksumContext c = context();
        QCOMPARE(headCrc(sparseFile(tree, u"small"_s, 4194303), 4194303, c), 0u);
        QCOMPARE(m_stats.headCrcCount, 0);
        QVERIFY(headCrc(sparseFile(tree, u"big"_s, 4194304), 4194304, c) != 0);
        QCOMPARE(m_stats.headCrcCount, 1);
        c.CB_checkcrc = false;
        QCOMPARE(headCrc(tree.path(u"big"_s), 4194304, c), 0u);
    }

    void headChecksumReadsOnlyTheEnds()
    {
        TempTree tree;
        ChecksumContext c = context();
        const qint64 five = 5 * 1024 * 1024;
        const QString a = sparseFile(tree, u"a"_s, five);
        const QString b = sparseFile(tree, u"b"_s, five, 100000);
        QCOMPARE(headCrc(a, five, c), headCrc(b, five, c));
        QVERIFY(computeFileCrc(a).crc != computeFileCrc(b).crc);

        // From 1 GB on, the second block is the one ending at 1 GB: the end is never read.
        const qint64 two = qint64(2) * 1024 * 1024 * 1024;
        const QString c1 = sparseFile(tree, u"c1"_s, two);
        const QString c2 = sparseFile(tree, u"c2"_s, two, two - 1);
        QCOMPARE(headCrc(c1, two, c), headCrc(c2, two, c));
        const QString c3 = sparseFile(tree, u"c3"_s, two, 1073741824 - 10);
        QVERIFY(headCrc(c1, two, c) != headCrc(c3, two, c));
    }

    void wholeFileCrcGoesThroughTheCache()
    {
        TempTree tree;
        ChecksumContext c = context();
        const QString path = tree.file(u"abc"_s, "abc");
        QCOMPARE(fileCrc(path, u"2026/01/01"_s, 3, c), 0x352441C2u);
        QCOMPARE(m_cache.entries.value(u"%1|3|2026/01/01"_s.arg(path)), 0x352441C2u);
        m_cache.entries[u"%1|3|2026/01/01"_s.arg(path)] = 0x1234;
        QCOMPARE(fileCrc(path, u"2026/01/01"_s, 3, c), 0x1234u);
        QCOMPARE(m_stats.cacheRequests, 2);
        QCOMPARE(m_stats.cacheHits, 1);
        c.CB_checkcrc = false;
        QCOMPARE(fileCrc(path, u"2026/01/01"_s, 3, c), 0u);
        QCOMPARE(m_stats.cacheRequests, 2);
    }

    void unreadableFileGivesFfffffffAndNoCacheEntry()
    {
        TempTree tree;
        const QString path = tree.file(u"locked"_s, "secret");
        setReadRefusal([&](const QString& p) { return p == path; });
        Log::setGate({false, true, false, false, tree.path(u"x.log"_s)});
        ChecksumContext c = context();
        QCOMPARE(fileCrc(path, QString(), 6, c), crcUnreadable);
        QCOMPARE(fileMd5(path, c), QString()); // MD5 is off
        c.CB_usemd5 = true;
        QCOMPARE(fileMd5(path, c), u"(MD5 错误)"_s);
        setReadRefusal(nullptr);
        Log::setGate({});
        QVERIFY(m_cache.entries.isEmpty());
        const QString log = QString::fromUtf8(tree.read(u"x.log"_s));
        QCOMPARE(log.count(u"CRC 错误    : "_s + path + u"   原因: "_s), 1);
        QCOMPARE(log.count(u"MD5 错误    : "_s), 1);
    }

    void stoppedCrcIsNoChecksum()
    {
        TempTree tree;
        std::atomic<bool> abort{true};
        ChecksumContext c = context();
        c.abort = &abort;
        const QString path = sparseFile(tree, u"big"_s, 3 * 1024 * 1024);
        QCOMPARE(fileCrc(path, QString(), 3 * 1024 * 1024, c), crcUnreadable);
        QVERIFY(m_cache.entries.isEmpty());
        QVERIFY(computeFileCrc(path, &abort).aborted);
    }

    void fileOpenedByTheWalk()
    {
        TempTree tree;
        const QString path = tree.file(u"d/abc"_s, "abc");
        QFile::link(path, tree.path(u"d/link"_s));
        const int dir = ::open(QFile::encodeName(tree.path(u"d"_s)).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(dir >= 0);
        // Never through a link, and the test seam refuses as for a path.
        QCOMPARE(openEntry(dir, "link", tree.path(u"d/link"_s)), -1);
        setReadRefusal([&](const QString& p) { return p == path; });
        QCOMPARE(openEntry(dir, "abc", path), -1);
        setReadRefusal(nullptr);

        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        const OpenedFile asWalked{-1, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
        OpenedFile same = asWalked;
        same.fd = openEntry(dir, "abc", path);
        const CrcResult crc = computeOpenedFileCrc(same, nullptr, nullptr);
        QVERIFY(crc.ok);
        QCOMPARE(crc.crc, 0x352441C2u);
        // Written between the walk's stat and the read: no checksum.
        OpenedFile changed = asWalked;
        changed.mtimeSec -= 5;
        changed.fd = openEntry(dir, "abc", path);
        const CrcResult stale = computeOpenedFileCrc(changed, nullptr, nullptr);
        QVERIFY(!stale.ok);
        QCOMPARE(stale.error, u"文件在读取时被修改"_s);
        ::close(dir);
    }

    void md5Text()
    {
        TempTree tree;
        ChecksumContext c = context();
        c.CB_usemd5 = true;
        QCOMPARE(fileMd5(tree.file(u"abc"_s, "abc"), c), u"900150983CD24FB0D6963F7D28E17F72"_s);
    }

    void showCrcPutsTheStatusLineBack()
    {
        TempTree tree;
        RecordingStatus status;
        Log::setStatusSink(&status);
        status.texts[1] = u"正在搜索文件夹 "_s;
        status.texts[2] = u" /data"_s;
        ChecksumContext c = context();
        c.CB_showcrc = true;
        const QString path = tree.file(u"abc"_s, "abc");
        fileCrc(path, QString(), 3, c);
        Log::setStatusSink(nullptr);
        QVERIFY(status.history.contains(u"正在计算 CRC "_s));
        QVERIFY(status.history.contains(u" "_s + path));
        QCOMPARE(status.texts[1], u"正在搜索文件夹 "_s);
        QCOMPARE(status.texts[2], u" /data"_s);
    }
};

QTEST_GUILESS_MAIN(TestChecksums)
#include "TestChecksums.moc"
