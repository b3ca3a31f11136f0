#include "support/PostgresServer.h"
#include "support/TempTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <QElapsedTimer>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(GEMELLOSCAN_CLI), arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The sets of a listing as sets of "host:path" (or plain paths without hosts), whatever their
// order.
using Sets = QSet<QStringList>;

Sets setsOfJson(const QByteArray& json, bool withHost)
{
    Sets sets;
    for (const QJsonValue set : QJsonDocument::fromJson(json).object()[u"sets"_s].toArray()) {
        QStringList files;
        for (const QJsonValue row : set.toObject()[u"rows"_s].toArray()) {
            const QJsonObject r = row.toObject();
            files.append(withHost ? r[u"host"_s].toString() + u':' + r[u"path"_s].toString() : r[u"path"_s].toString());
        }
        files.sort();
        sets.insert(files);
    }
    return sets;
}

// A connection of the test's own to look at the table.
class Table
{
public:
    explicit Table(quint16 port)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"look"_s);
        db.setHostName(u"127.0.0.1"_s);
        db.setPort(port);
        db.setDatabaseName(u"cache"_s);
        db.setUserName(u"gemello"_s);
        m_open = db.open();
    }
    ~Table() { QSqlDatabase::removeDatabase(u"look"_s); }
    bool open() const { return m_open; }
    // path -> "size hash xmin" of the host's rows under prefix.
    QMap<QString, QString> rows(const QString& host, const QString& prefix = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(u"look"_s));
        query.prepare(u"SELECT path, size, hash, xmin::text FROM FileCatalogue WHERE host = ? AND "
                      "starts_with(path, ?)"_s);
        query.bindValue(0, host);
        query.bindValue(1, prefix.isNull() ? u""_s : prefix); // a null text binds as NULL
        query.exec();
        QMap<QString, QString> found;
        while (query.next())
            found.insert(
                query.value(0).toString(),
                u"%1 %2 %3"_s.arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString()));
        return found;
    }
    // Whether a publishing transaction is open.
    bool hostLockHeld() const
    {
        QSqlQuery query(QSqlDatabase::database(u"look"_s));
        query.exec(u"SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = 2006193712 "
                   "AND objid <> 0 AND granted"_s);
        return query.next() && query.value(0).toInt() > 0;
    }
    bool exec(const QString& sql) const { return QSqlQuery(QSqlDatabase::database(u"look"_s)).exec(sql); }

private:
    bool m_open = false;
};

quint16 portOf(const QString& connection)
{
    return quint16(connection.section(u':', -1).section(u'/', 0, 0).toUInt());
}

// The content of "file" with a size that tells the variants apart.
QByteArray content(const QString& text)
{
    return text.toUtf8().repeated(3);
}

} // namespace

class TestFileCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<PostgresServer>();
        if (!m_server->ready())
            QSKIP(qPrintable(m_server->why()));
        m_connection = m_server->connection();
    }

    void init()
    {
        Table table(portOf(m_connection));
        QVERIFY(table.open());
        table.exec(u"DROP TABLE IF EXISTS FileCatalogue"_s);
    }

    // Three machines with overlapping trees: the catalogue's sets are those of one search over
    // the union of the trees, each file named with its machine.
    void setsAcrossMachinesAreThoseOfOneSearchOverAll()
    {
        TempTree trees[3];
        const QStringList contents = {u"photo"_s, u"report"_s, u"song"_s, u"notes"_s, u"alone"_s};
        // Host 0 has photo, report and song twice; host 1 photo, song and notes; host 2 report
        // under two names of one file, notes, and a file of its own.
        trees[0].file(u"a/photo.jpg"_s, content(contents[0]));
        trees[0].file(u"a/report.txt"_s, content(contents[1]));
        trees[0].file(u"b/song.ogg"_s, content(contents[2]));
        trees[0].file(u"b/copy of song.ogg"_s, content(contents[2]));
        trees[1].file(u"photo-2.jpg"_s, content(contents[0]));
        trees[1].file(u"music/song.ogg"_s, content(contents[2]));
        trees[1].file(u"notes.md"_s, content(contents[3]));
        trees[2].file(u"report.txt"_s, content(contents[1]));
        QVERIFY(::link(qPrintable(trees[2].path(u"report.txt"_s)), qPrintable(trees[2].path(u"report-link.txt"_s))) ==
                0);
        trees[2].file(u"notes-copy.md"_s, content(contents[3]));
        trees[2].file(u"alone.bin"_s, content(contents[4]));
        for (int h = 0; h < 3; ++h) {
            const Run run = cli({u"--catalogue"_s, m_connection, u"--host"_s, u"host%1"_s.arg(h), trees[h].root()});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY2(run.err.contains("已发布"), run.err.constData());
        }
        const Run listed = cli({u"--catalogue-sets"_s, m_connection, u"--format"_s, u"json"_s});
        QVERIFY2(listed.exitCode == 0, listed.err.constData());
        Sets expected;
        {
            QStringList roots;
            for (const TempTree& tree : trees)
                roots.append(tree.root());
            const Run search = cli(QStringList{u"--format"_s, u"json"_s} + roots);
            QCOMPARE(search.exitCode, 0);
            expected = setsOfJson(search.out, false);
        }
        QCOMPARE(setsOfJson(listed.out, false), expected);
        QCOMPARE(expected.size(), 4);
        // Every row names its machine; those of other machines are protected.
        const Sets withHosts = setsOfJson(listed.out, true);
        QVERIFY(withHosts.contains(
            QStringList{u"host0:"_s + trees[0].path(u"a/photo.jpg"_s), u"host1:"_s + trees[1].path(u"photo-2.jpg"_s)}));
        for (const QJsonValue set : QJsonDocument::fromJson(listed.out).object()[u"sets"_s].toArray())
            for (const QJsonValue row : set.toObject()[u"rows"_s].toArray())
                QVERIFY(row.toObject()[u"protected"_s].toBool());

        // Two machines only; the fdupes listing writes host:path, TSV a host column.
        const Run two = cli({u"--catalogue-sets"_s, m_connection, u"--hosts"_s, u"host0,host2"_s});
        QCOMPARE(two.exitCode, 0);
        QCOMPARE(two.out,
                 (u"host0:"_s + trees[0].path(u"a/report.txt"_s) + u"\nhost2:"_s + trees[2].path(u"report-link.txt"_s) +
                  u"\nhost2:"_s + trees[2].path(u"report.txt"_s) + u"\n\nhost0:"_s +
                  trees[0].path(u"b/copy of song.ogg"_s) + u"\nhost0:"_s + trees[0].path(u"b/song.ogg"_s) + u"\n\n"_s)
                     .toUtf8());
        const Run tsv = cli({u"--catalogue-sets"_s, m_connection, u"--hosts"_s, u"host1"_s, u"--format"_s, u"tsv"_s});
        QCOMPARE(tsv.exitCode, 0);
        QVERIFY(tsv.out.startsWith("set\t"));
        QVERIFY(tsv.out.split('\n').first().endsWith("\thost"));
        QCOMPARE(tsv.out.count('\n'), 1); // host1 alone has no copies
    }

    // A second publish reads only what changed (the cache), and writes only what changed: the
    // rows of unchanged files stay as they were.
    void aRepublishChangesOnlyWhatChanged()
    {
        TempTree tree;
        for (int i = 0; i < 20; ++i)
            tree.file(u"f%1.txt"_s.arg(i), content(u"file %1"_s.arg(i)));
        TempTree elsewhere;
        const QString cache = elsewhere.path(u"cache.dat"_s);
        const QStringList publish = {u"--catalogue"_s,  m_connection, u"--host"_s,    u"nas"_s,
                                     u"--cache-file"_s, cache,        u"--summary"_s, tree.root()};
        QCOMPARE(cli(publish).exitCode, 0);
        Table table(portOf(m_connection));
        const QMap<QString, QString> before = table.rows(u"nas"_s);
        QCOMPARE(before.size(), 20);

        QTest::qWait(10);
        tree.file(u"f3.txt"_s, "changed content");
        QVERIFY(QFile::remove(tree.path(u"f4.txt"_s)));
        tree.file(u"new.txt"_s, "a new file");
        const Run again = cli(publish);
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.err.contains("新增 2，移除 2，未变 18"), again.err.constData());
        QVERIFY2(again.err.contains(u"bytes_read: %1"_s.arg(15 + 10).toUtf8()), again.err.constData());
        const QMap<QString, QString> after = table.rows(u"nas"_s);
        QCOMPARE(after.size(), 20);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool changed = it.key().endsWith(u"/f3.txt"_s) || it.key().endsWith(u"/f4.txt"_s);
            QCOMPARE(after.value(it.key()) == it.value(), !changed);
        }
        QVERIFY(after.contains(tree.path(u"new.txt"_s)));
    }

    // Killed while it publishes, a run leaves each folder's rows as they were before it or as
    // they are now, never a mixture: one transaction a folder.
    void aKilledPublishLeavesEachFolderOldOrNew()
    {
        TempTree small;
        TempTree large;
        small.file(u"one.txt"_s, "one");
        for (int i = 0; i < 400; ++i)
            large.file(u"d%1/f%2.txt"_s.arg(i % 20).arg(i), content(u"old %1"_s.arg(i)));
        const QStringList publish = {u"--catalogue"_s, m_connection, u"--host"_s, u"pc"_s, small.root(), large.root()};
        QCOMPARE(cli(publish).exitCode, 0);
        Table table(portOf(m_connection));
        const QMap<QString, QString> oldSmall = table.rows(u"pc"_s, small.root());
        const QMap<QString, QString> oldLarge = table.rows(u"pc"_s, large.root());
        QCOMPARE(oldLarge.size(), 400);

        // New content everywhere, and many more files in the large folder.
        QTest::qWait(10);
        small.file(u"one.txt"_s, "one, changed");
        for (int i = 0; i < 30000; ++i)
            large.file(u"d%1/f%2.txt"_s.arg(i % 20).arg(i), content(u"new %1"_s.arg(i)));
        QProcess process;
        process.start(QStringLiteral(GEMELLOSCAN_CLI), publish);
        QVERIFY(process.waitForStarted());
        // Killed once the small folder's transaction is committed and the large one's is open (it
        // holds the host's lock to its end).
        QElapsedTimer timer;
        timer.start();
        while ((table.rows(u"pc"_s, small.root()) == oldSmall || !table.hostLockHeld()) && timer.elapsed() < 60000)
            QTest::qWait(1);
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        const QMap<QString, QString> nowSmall = table.rows(u"pc"_s, small.root());
        const QMap<QString, QString> nowLarge = table.rows(u"pc"_s, large.root());
        QVERIFY(nowSmall != oldSmall);
        // Old, as a rule; new only when the kill came after its commit was already sent.
        QVERIFY2(nowLarge == oldLarge || nowLarge.size() == 30000, qPrintable(QString::number(nowLarge.size())));
    }

    // A table of that name that this program did not make is refused with its reason and left
    // as it is; so is an address that holds a password.
    void aForeignTableOrAPasswordIsRefused()
    {
        Table table(portOf(m_connection));
        QVERIFY(table.exec(u"CREATE TABLE FileCatalogue (host TEXT, path TEXT, owner TEXT)"_s));
        TempTree tree;
        tree.file(u"a"_s, "x");
        const Run run = cli({u"--catalogue"_s, m_connection, tree.root()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("表 FileCatalogue 不是本程序的目录，缺少列: member, size"), run.err.constData());
        QVERIFY2(!run.err.contains("still in use"), run.err.constData()); // no handle outlives the refusal
        QVERIFY(table.exec(u"SELECT owner FROM FileCatalogue"_s));
        QVERIFY(!table.exec(u"SELECT size FROM FileCatalogue"_s));
        const Run sets = cli({u"--catalogue-sets"_s, m_connection});
        QCOMPARE(sets.exitCode, 1);

        QString withPassword = m_connection;
        withPassword.replace(u"gemello@"_s, u"gemello:secret@"_s);
        const Run password = cli({u"--catalogue-sets"_s, withPassword});
        QCOMPARE(password.exitCode, 1);
        QVERIFY2(password.err.contains("不能包含密码"), password.err.constData());
        const Run sqlite = cli({u"--catalogue-sets"_s, u"sqlite:/tmp/x.db"_s});
        QCOMPARE(sqlite.exitCode, 1);
        QVERIFY2(sqlite.err.contains("PostgreSQL"), sqlite.err.constData());
    }

private:
    std::unique_ptr<PostgresServer> m_server;
    QString m_connection;
};

QTEST_GUILESS_MAIN(TestFileCatalogue)
#include "TestFileCatalogue.moc"
