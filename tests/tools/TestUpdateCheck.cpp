/*
 * Checks the update-check helpers: the query string built from an id and a version, proxy text
 * parsing, the rule for when a check is due at each interval, and ask/readAnswer over a real HTTP
 * exchange. The network cases talk to LoopbackServer, a QTcpServer on 127.0.0.1. It answers each
 * request with a ready-made raw HTTP response looked up by the request path, so ask makes a
 * genuine socket round trip without leaving the machine. The slots do not depend on each other,
 * and only answersFromTheSite starts the server.
 */
#include "tools/UpdateCheck.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace UpdateCheck;

namespace {

// A small HTTP server on loopback: each path has its answer.
class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer()
    {
        // No port is given, so the system picks a free one; url() reads it back through
        // serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The first readyRead is taken as the whole request. The path is the second
            // space-separated token of the request line, so "GET /yes HTTP/1.1" gives "/yes", and
            // a path with no entry gets an empty 404.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                const QByteArray path = request.split(' ').value(1);
                socket->write(answers.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
                // disconnectFromHost lets the written response go out before the connection
                // closes, so the client reads a complete answer.
                socket->disconnectFromHost();
            });
        });
    }
    QString url(const QString& path) const { return u"http://127.0.0.1:%1%2"_s.arg(serverPort()).arg(path); }
    static QByteArray ok(const QByteArray& body)
    {
        // Content-Length comes from the body, so "new_version=N" (13 bytes) gets "Content-Length:
        // 13".
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    QHash<QByteArray, QByteArray> answers;
};

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void theWebIdLeavesOutTheDefaultId()
    {
        // The id "Installed" and an empty id both leave only the version; any other id comes first
        // as "id=".
        QCOMPARE(webId(u"Installed"_s, u"0.1.0"_s), u"?vn=0.1.0"_s);
        QCOMPARE(webId(QString(), u"0.1.0"_s), u"?vn=0.1.0"_s);
        QCOMPARE(webId(u"AB12"_s, u"0.1.0"_s), u"?id=AB12&vn=0.1.0"_s);
        QVERIFY(productSite().isEmpty()); // no address in a build for tests: nothing is sent
    }

    void proxyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // The port falls back to 80 when it is missing or is not a number, and empty text gives an
        // empty host.
        QTest::newRow("host and port") << u"proxy.lan:8080"_s << u"proxy.lan"_s << 8080;
        QTest::newRow("host alone") << u"proxy.lan"_s << u"proxy.lan"_s << 80;
        QTest::newRow("letters for a port") << u"proxy.lan:abc"_s << u"proxy.lan"_s << 80;
        QTest::newRow("none") << QString() << QString() << 80;
    }
    void proxyTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        const Proxy proxy = parseProxy(text);
        QCOMPARE(proxy.host, host);
        QCOMPARE(int(proxy.port), port);
    }

    void dueChecks()
    {
        const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
        // Unreadable last-check text makes a check due unless the last argument is true, in which
        // case it never is.
        QVERIFY(isDue(Daily, u"not a date"_s, now, false)); // counts as yesterday
        QVERIFY(!isDue(Daily, u"not a date"_s, now, true)); // quiet: never
        QVERIFY(!isDue(Never, QString(), now, false));
        const QString twoDaysAgo = now.addDays(-2).toString(Qt::ISODate);
        // Two days since the last check is enough for Daily but not for Weekly; 31 days is enough
        // for Monthly.
        QVERIFY(isDue(Daily, twoDaysAgo, now, false));
        QVERIFY(!isDue(Weekly, twoDaysAgo, now, false));
        QVERIFY(isDue(Monthly, now.addDays(-31).toString(Qt::ISODate), now, false));
    }

    void answersFromTheSite()
    {
        LoopbackServer server;
        server.answers["/yes"] = LoopbackServer::ok("x\nnew_version=Y\n");
        server.answers["/no"] = LoopbackServer::ok("new_version=N");
        server.answers["/nothing"] = LoopbackServer::ok("hello");
        server.answers["/moved"] = "HTTP/1.1 302 Found\r\nLocation: /yes\r\nContent-Length: 0\r\n\r\n";
        server.answers["/away"] = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:1/x\r\nContent-Length: 0\r\n\r\n";
        QString error;
        // A body line "new_version=Y" gives true and "=N" gives false. A 302 to the same host is
        // followed, so "/moved" ends at "/yes".
        QCOMPARE(ask(server.url(u"/yes"_s), {}, error), std::optional<bool>(true));
        QCOMPARE(ask(server.url(u"/no"_s), {}, error), std::optional<bool>(false));
        QCOMPARE(ask(server.url(u"/moved"_s), {}, error), std::optional<bool>(true)); // same host
        // A body without new_version, a 404 and a redirect to another host each give an empty
        // optional and leave a message in error.
        for (const QString& path : {u"/nothing"_s, u"/missing"_s, u"/away"_s}) {
            error.clear();
            QVERIFY2(!ask(server.url(path), {}, error), qPrintable(path));
            QVERIFY(!error.isEmpty());
        }
        // A status of 500 gives no answer even when the body says Y.
        QCOMPARE(readAnswer(500, "new_version=Y"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "TestUpdateCheck.moc"
