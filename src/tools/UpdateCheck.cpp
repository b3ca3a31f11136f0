/*
 * Helpers for the update check: the site addresses from build settings, the query string, proxy
 * text, the due test and the reading of the server's answer are plain functions, and ask makes one
 * blocking GET whose status and body go to readAnswer. ask runs a local event loop, so its caller
 * is held until the reply finishes, fails or times out.
 */
#include "tools/UpdateCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace UpdateCheck {

namespace {

QString withSlash(const char* address)
{
    // Trimmed first, so a setting of only spaces counts as empty and gets no slash.
    QString text = QString::fromUtf8(address).trimmed();
    if (!text.isEmpty() && !text.endsWith(u'/'))
        text += u'/';
    return text;
}

} // namespace

QString productSite()
{
    return withSlash(GEMELLOSCAN_PRODUCT_SITE);
}

QString makerSite()
{
    return withSlash(GEMELLOSCAN_MAKER_SITE);
}

QString webId(const QString& installed, const QString& version)
{
    // The literal "Installed" counts as no id of its own, like empty text: webId("", "V") gives
    // "?vn=V", webId("abc", "V") gives "?id=abc&vn=V".
    const bool ownId = !installed.isEmpty() && installed != u"Installed"_s;
    return u"?"_s + (ownId ? u"id="_s + installed + u"&"_s : QString()) + u"vn="_s + version;
}

Proxy parseProxy(const QString& text)
{
    Proxy proxy;
    const qsizetype colon = text.indexOf(u':');
    proxy.host = (colon < 0 ? text : text.left(colon)).trimmed();
    if (colon >= 0) {
        bool ok = false;
        // At most five characters after the first colon are read: "host:8080" gives 8080,
        // "host:99999" fails the range test and keeps the default 80, and "host:123456" reads
        // "12345".
        const int port = text.mid(colon + 1, 5).trimmed().toInt(&ok);
        if (ok && port > 0 && port <= 65535)
            proxy.port = quint16(port);
    }
    return proxy;
}

std::optional<bool> readAnswer(int status, const QByteArray& body)
{
    const qsizetype at = body.indexOf("new_version=");
    // A 200 answer without the marker, or any other status, means the check did not work, not that
    // there is no new version.
    if (status != 200 || at < 0)
        return std::nullopt;
    // sizeof counts the terminating zero, hence the minus one: flag is the byte right after the
    // 12-character marker, and a marker ending the body gives false rather than nothing.
    const qsizetype flag = at + qsizetype(sizeof("new_version=")) - 1;
    return flag < body.size() && body[flag] == 'Y';
}

bool isDue(Interval interval, const QString& lastCheck, const QDateTime& now, bool quiet)
{
    if (quiet || interval == Never)
        return false;
    // Text that is not an ISO date-time, empty included, reads as one day before now: with Daily,
    // last plus one day equals now, so the check is due; with Weekly it is due six days later.
    QDateTime last = QDateTime::fromString(lastCheck.trimmed(), Qt::ISODate);
    if (!last.isValid())
        last = now.addDays(-1);
    const int days = interval == Monthly ? 30 : interval == Weekly ? 7 : 1;
    // A full interval since the last check is enough: yesterday's check, or none, lets the
    // daily check run today.
    return now >= last.addDays(days);
}

std::optional<bool> ask(const QString& url, const Proxy& proxy, QString& error)
{
    QNetworkAccessManager network;
    if (!proxy.host.isEmpty())
        network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Gemelloscan"_s);
    // A redirect may lead only to https or stay on the same host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(5000);
    QNetworkReply* reply = network.get(request);
    const QUrl original(url);
    // Under the user-verified policy a redirect waits for redirectAllowed; abort ends the reply
    // with an error, which is then copied into error below.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, original](const QUrl& to) {
        if (to.scheme() == u"https"_s || to.host() == original.host())
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Blocks here until finished; the transfer time-out also ends in finished, with an error.
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status and body are read before the reply is handed to deleteLater.
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    reply->deleteLater();
    // error is expected empty on entry: any text already in it makes the call return nothing.
    if (!error.isEmpty())
        return std::nullopt;
    const std::optional<bool> answer = readAnswer(status, body);
    // No network error but no readable answer: error gives the status, for example "HTTP 404".
    if (!answer)
        error = u"HTTP "_s + QString::number(status);
    return answer;
}

} // namespace UpdateCheck
