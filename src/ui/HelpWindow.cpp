#include "ui/HelpWindow.h"

#include "common/Prompter.h"
#include "common/Text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(Text::tr("Gemelloscan 帮助"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_browser->setObjectName(u"HelpBrowser"_s);
    m_browser->setOpenLinks(false);
    // Room for a readable column of text, whatever the font size; the window's least size
    // follows from it.
    const QFontMetrics metrics = m_browser->fontMetrics();
    m_browser->setMinimumSize(50 * metrics.averageCharWidth(), 12 * metrics.lineSpacing());
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme().isEmpty() || url.scheme() == u"qrc"_s)
            showTopic(url.path().section(u'/', -1));
        else
            QDesktopServices::openUrl(url);
    });
    auto* close = new QPushButton(Text::tr("关闭(&C)"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 520);
}

namespace {

QString& topicFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void HelpWindow::setTopicLanguage(const QString& folder)
{
    topicFolder() = folder;
}

QString HelpWindow::topicLanguage()
{
    return topicFolder();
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
    const QString chinese = u":/help/"_s + topic;
    const QString& folder = topicFolder();
    if (folder.isEmpty())
        return chinese;
    const QString translated = u":/help/"_s + folder + u'/' + topic;
    return QFile::exists(translated) ? translated : chinese;
}

bool HelpWindow::showTopic(const QString& topic)
{
    const QString path = helpTopicPath(topic);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Whatever a topic refers to is looked for beside the topics of its language first.
    QStringList searchPaths{u":/help"_s};
    if (!topicFolder().isEmpty())
        searchPaths.prepend(u":/help/"_s + topicFolder());
    m_browser->setSearchPaths(searchPaths);
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    m_topic = topic;
    // Asked from a modal dialog, the help must take input above it: it becomes modal itself
    // for as long as it shows, and the dialog is its transient parent for the window manager.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = nullptr;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    winId(); // the native window exists from here on
    if (QWindow* window = windowHandle())
        window->setTransientParent(modal ? modal->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
    return true;
}

void showHelpTopic(const QString& keyword)
{
    if (!HelpWindow::instance().showTopic(keyword))
        showError(Text::tr("此项目的帮助文本没有找到！"));
}

void showHelpContents()
{
    showHelpTopic(u"Introduction"_s);
}
