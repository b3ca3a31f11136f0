/*
 * Runs a private PostgreSQL cluster for one test and stops it again on destruction. The
 * constructor takes the last name listed under /usr/lib/postgresql as the binaries. It then asks
 * for a free loopback port and runs initdb, pg_ctl start and createdb in that order. It returns at
 * the first failure, keeping that program's error text for why(). m_started decides whether the
 * destructor stops a server, and m_ready is set only once all three programs have succeeded. Under
 * root each program runs as the postgres user through runuser.
 */
#include "support/PostgresServer.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <unistd.h>

using namespace Qt::StringLiterals;

PostgresServer::PostgresServer()
{
    // entryList sorts by name, so versions.last() is the last entry in that order.
    const QStringList versions = QDir(u"/usr/lib/postgresql"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (versions.isEmpty()) {
        m_why = u"PostgreSQL is not installed"_s;
        return;
    }
    const QString bin = u"/usr/lib/postgresql/"_s + versions.last() + u"/bin/"_s;
    m_dir.setAutoRemove(true);
    // initdb refuses to run as root: the cluster belongs to the postgres user then.
    const bool root = ::geteuid() == 0;
    if (root) {
        QProcess::execute(u"chown"_s, {u"postgres:postgres"_s, m_dir.path()});
        QProcess::execute(u"chmod"_s, {u"700"_s, m_dir.path()});
    }
    const auto run = [&](const QString& program, const QStringList& arguments) {
        QProcess process;
        if (root)
            process.start(u"runuser"_s, QStringList{u"-u"_s, u"postgres"_s, u"--"_s, bin + program} + arguments);
        else
            process.start(bin + program, arguments);
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            m_why = program + u": "_s + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    // Listening on port 0 lets the system pick a free port. It is read back and released so the
    // server can bind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    m_port = probe.serverPort();
    probe.close();
    const QString data = m_dir.path() + u"/data"_s;
    if (!run(u"initdb"_s, {u"-D"_s, data, u"-A"_s, u"trust"_s, u"-U"_s, u"gemello"_s}))
        return;
    // -w waits until the server accepts connections. -k puts its socket in the temporary folder,
    // and -h limits it to loopback.
    if (!run(u"pg_ctl"_s, {u"-D"_s, data, u"-w"_s, u"-l"_s, m_dir.path() + u"/log"_s, u"-o"_s,
                           u"-p %1 -k %2 -h 127.0.0.1"_s.arg(m_port).arg(m_dir.path()), u"start"_s}))
        return;
    // Set before createdb, so a server that started is stopped even when the database could not be
    // made.
    m_started = true;
    m_bin = bin;
    m_data = data;
    m_root = root;
    if (!run(u"createdb"_s,
             {u"-h"_s, u"127.0.0.1"_s, u"-p"_s, QString::number(m_port), u"-U"_s, u"gemello"_s, u"cache"_s}))
        return;
    m_ready = true;
}
PostgresServer::~PostgresServer()
{
    if (!m_started)
        return;
    // Immediate mode stops at once without waiting for clients.
    QStringList arguments = {m_bin + u"pg_ctl"_s, u"-D"_s, m_data, u"-m"_s, u"immediate"_s, u"-w"_s, u"stop"_s};
    if (m_root)
        arguments = QStringList{u"-u"_s, u"postgres"_s, u"--"_s} + arguments;
    // Without root, takeFirst removes the pg_ctl path from the arguments and uses it as the
    // program.
    QProcess::execute(m_root ? u"runuser"_s : arguments.takeFirst(), arguments);
}

QString PostgresServer::connection() const
{
    return u"postgresql://gemello@127.0.0.1:%1/cache"_s.arg(m_port);
}
