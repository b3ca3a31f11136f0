#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A throw-away PostgreSQL cluster on loopback for a test, with a database "cache"; why() says why
// none could start.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();
    bool ready() const { return m_ready; }
    QString why() const { return m_why; }
    QString connection() const;

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/gemello-pg-XXXXXX")};
    quint16 m_port = 0;
    bool m_started = false;
    bool m_ready = false;
    bool m_root = false;
    QString m_bin;
    QString m_data;
    QString m_why;
};
