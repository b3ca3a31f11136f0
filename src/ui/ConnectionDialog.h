#pragma once

#include "engine/CacheDatabase.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

// Edits the checksum cache's database connection: SQLite file, or PostgreSQL host, port,
// database and user. It never asks for a password: PostgreSQL's client library takes it from
// ~/.pgpass or PGPASSWORD, so no secret ever reaches the settings file.
class ConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectionDialog(QWidget* parent = nullptr);
    // Fills the fields from a connection text; an unconfigured text proposes an SQLite file in
    // the program's cache folder.
    void setConnection(const QString& text);
    QString connection() const;
    static QString defaultSqliteFile();

private:
    void setFile(const QString& path);

    QComboBox* m_backend;
    QStackedWidget* m_pages;
    QLineEdit* m_file;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
};
