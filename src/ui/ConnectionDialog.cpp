/*
 * Builds a dialog that edits the checksum cache's database connection text. A combo box picks the
 * backend and switches a two-page stack: page 0 holds the SQLite file field, and page 1 holds the
 * PostgreSQL host, port, database and user. setConnection parses a text into the fields, and
 * connection() formats the fields back; both go through CacheDatabase and rely on combo index 0
 * meaning SQLite and 1 PostgreSQL. Code that fills the file field goes through setFile, so the
 * field's least width follows the path shown.
 */
#include "ui/ConnectionDialog.h"
#include "common/SideFiles.h"

#include "common/Text.h"
#include "ui/FileIconProvider.h"
#include "ui/WindowSizing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

ConnectionDialog::ConnectionDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"ConnectionDialog"_s);
    setWindowTitle(Text::tr("CRC 缓存数据库连接"));
    m_backend = new QComboBox(this);
    m_backend->setObjectName(u"CB_backend"_s);
    m_backend->addItems({Text::tr("SQLite (本机文件)"), Text::tr("PostgreSQL (服务器)")});

    auto* sqlite = new QWidget;
    m_file = new QLineEdit;
    m_file->setObjectName(u"F_dbfile"_s);
    auto* browse = new QPushButton(Text::tr("浏览(&B)..."));
    browse->setObjectName(u"B_dbfile"_s);
    // The dialog opens in save mode so a database file that does not exist yet can be named, with
    // the overwrite prompt turned off so an existing file can be picked without a warning. A
    // cancelled dialog or an empty selection leaves the field as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, Text::tr("数据库文件"), m_file->text(),
                           Text::tr("SQLite 数据库 (*.db *.sqlite);;所有文件 (*)"));
        dialog.setIconProvider(FileIconProvider::shared());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            setFile(dialog.selectedFiles().first());
    });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    // A label made by the form for a row that is a layout gets no buddy, and without one the
    // mnemonic shows as a bare "&".
    auto* fileLabel = new QLabel(Text::tr("文件(&F):"));
    fileLabel->setBuddy(m_file);
    auto* sqliteForm = new QFormLayout(sqlite);
    sqliteForm->addRow(fileLabel, fileRow);

    auto* server = new QWidget;
    m_host = new QLineEdit;
    m_host->setObjectName(u"F_dbhost"_s);
    m_port = new QSpinBox;
    m_port->setObjectName(u"F_dbport"_s);
    // 5432 is PostgreSQL's usual port. It stays in place when setConnection meets an SQLite text,
    // because that branch leaves the server fields alone.
    m_port->setRange(1, 65535);
    m_port->setValue(5432);
    m_database = new QLineEdit;
    m_database->setObjectName(u"F_dbname"_s);
    m_user = new QLineEdit;
    m_user->setObjectName(u"F_dbuser"_s);
    auto* serverForm = new QFormLayout(server);
    serverForm->addRow(Text::tr("主机(&H):"), m_host);
    serverForm->addRow(Text::tr("端口(&P):"), m_port);
    serverForm->addRow(Text::tr("数据库(&D):"), m_database);
    serverForm->addRow(Text::tr("用户(&U):"), m_user);
    auto* note = new QLabel(Text::tr("密码不会被保存: 请把它写在 ~/.pgpass 中或设置环境变量 PGPASSWORD。"));
    note->setWordWrap(true);
    serverForm->addRow(note);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(sqlite);
    m_pages->addWidget(server);
    // The combo's index chooses the page, so the order of the items in m_backend and the order of
    // the pages added here must match.
    connect(m_backend, &QComboBox::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::tr("确定(&O)"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Text::tr("取消(&C)"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Text::tr("数据库类型(&T):"), m_backend);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // An empty path gives the file field its least width of 30 average characters before any
    // connection is set.
    setFile(QString());
    // The password note wraps: at the least width it takes more lines than Qt's least height has.
    keepMinimumHeightForWidth(this);
}

void ConnectionDialog::setFile(const QString& path)
{
    m_file->setText(path);
    // The field is as wide as the path (two characters more for its frame and margins, within
    // limits), so the dialog at its least size shows the whole of it.
    const QFontMetrics metrics = m_file->fontMetrics();
    const int character = metrics.averageCharWidth();
    // With an average character of 7 px, a path 300 px wide gives 300 + 14 = 314, inside the
    // limits 210 and 560. A 700 px path is held at 560, and an empty one rises to 210.
    m_file->setMinimumWidth(
        std::clamp(metrics.horizontalAdvance(path) + 2 * character, 30 * character, 80 * character));
}

QString ConnectionDialog::defaultSqliteFile()
{
    // The file name is appended directly to the cache folder that sideFolders derives from the
    // program's folder.
    return sideFolders(QCoreApplication::applicationDirPath()).cache + u"Gemelloscan_cache.db"_s;
}

void ConnectionDialog::setConnection(const QString& text)
{
    // A text that is not configured becomes a failure with an empty message, so it falls to the
    // same SQLite branch below as a text that fails to parse.
    const Result<CacheDatabase::Connection> connection = CacheDatabase::isConfigured(text)
                                                             ? CacheDatabase::parse(text)
                                                             : Result<CacheDatabase::Connection>::failure(QString());
    // A failure and an SQLite connection both show page 0. Only a parsed SQLite connection
    // supplies its own file; otherwise defaultSqliteFile is proposed.
    if (!connection || connection->backend == CacheDatabase::Connection::Backend::Sqlite) {
        m_backend->setCurrentIndex(0);
        setFile(connection ? connection->file : defaultSqliteFile());
        return;
    }
    // Index 1 brings up the server page through the currentIndexChanged connection; the file field
    // keeps whatever it held.
    m_backend->setCurrentIndex(1);
    m_host->setText(connection->host);
    m_port->setValue(connection->port);
    m_database->setText(connection->database);
    m_user->setText(connection->user);
}

QString ConnectionDialog::connection() const
{
    CacheDatabase::Connection c;
    // Only the chosen page's fields are read, and the other backend's members of c stay at their
    // defaults. Each text is trimmed, so a field holding only spaces passes an empty value to
    // format.
    if (m_backend->currentIndex() == 0) {
        c.backend = CacheDatabase::Connection::Backend::Sqlite;
        c.file = m_file->text().trimmed();
    } else {
        c.backend = CacheDatabase::Connection::Backend::Postgresql;
        c.host = m_host->text().trimmed();
        c.port = m_port->value();
        c.database = m_database->text().trimmed();
        c.user = m_user->text().trimmed();
    }
    return CacheDatabase::format(c);
}
