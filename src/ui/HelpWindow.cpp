#include "ui/HelpWindow.h"

#include "common/Prompter.h"

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(u"Gemelloscan 帮助"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_browser->setObjectName(u"HelpBrowser"_s);
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme().isEmpty() || url.scheme() == u"qrc"_s)
            showTopic(url.path().section(u'/', -1));
        else
            QDesktopServices::openUrl(url);
    });
    auto* close = new QPushButton(u"关闭(&C)"_s, this);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 520);
}

HelpWindow& HelpWindow::instance()
{
    static HelpWindow* window = new HelpWindow();
    return *window;
}

QString helpTopicPath(const QString& keyword)
{
    QString topic = keyword;
    const qsizetype dot = topic.lastIndexOf(u'.');
    if (dot < 0 || !topic.mid(dot).toLower().startsWith(u".htm"_s))
        topic += u".htm"_s;
    return u":/help/"_s + topic;
}

bool HelpWindow::showTopic(const QString& topic)
{
    const QString path = helpTopicPath(topic);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_browser->setSearchPaths({u":/help"_s});
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    show();
    raise();
    activateWindow();
    return true;
}

void showHelpTopic(const QString& keyword)
{
    if (!HelpWindow::instance().showTopic(keyword))
        showError(u"此项目的帮助文本没有找到！"_s);
}

void showHelpContents()
{
    showHelpTopic(u"Introduction"_s);
}
