#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Asking the product site for a newer version, and the links to the sites. The two site
// addresses are build settings; empty, no check is made and no link opened.
namespace UpdateCheck {

// The build's addresses, each with a trailing "/" when set.
QString productSite();
QString makerSite();

// "?vn=<version>", with "id=<installed>&" in front when the installation has an id of its own.
QString webId(const QString& installed, const QString& version);

struct Proxy
{
    QString host; // empty: no proxy
    quint16 port = 80;
};
// "host:port"; the port is the number of up to five characters after the first ":", 80 when
// there is none or it is no number.
Proxy parseProxy(const QString& text);

// What an answer says: nothing when the check did not work (not 200, no "new_version="),
// else whether a new version exists.
std::optional<bool> readAnswer(int status, const QByteArray& body);

enum Interval
{
    Daily,
    Weekly,
    Monthly,
    Never
};
// Whether the automatic check is due: never when quiet or Never; the last check is the stored
// text read as a date-time, or yesterday when it reads as none.
bool isDue(Interval interval, const QString& lastCheck, const QDateTime& now, bool quiet);

// Asks url (GET, through the proxy, 5 s read time-out, redirects only to https or the same
// host); error is the reason when the check did not work.
std::optional<bool> ask(const QString& url, const Proxy& proxy, QString& error);

} // namespace UpdateCheck
