#include "ui/FileCommandHost.h"

#include "common/BackgroundWork.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "options/Options.h"
#include "ui/FolderPicker.h"
#include "ui/QtBridge.h"
#include "ui/ResultsPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DeleteProgress::DeleteProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TDeleteProgress"_s);
    setWindowTitle(Text::tr("删除进展"));
    // Above the main window, not above every window: the questions a batch asks must show
    // over it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_name = new QLabel(this);
    m_name->setObjectName(u"L_fnam"_s);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 62);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar"_s);
    auto* cancel = new QPushButton(Text::tr("取消(&C)"), this);
    cancel->setObjectName(u"B_cancel"_s);
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DeleteProgress::begin(int maximum)
{
    m_cancelled = false;
    m_bar->setRange(0, std::max(maximum, 1));
    m_bar->setValue(0);
    m_name->clear();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    QDialog::show();
}

void DeleteProgress::show(int position, const QString& name)
{
    m_bar->setValue(std::min(position, m_bar->maximum()));
    if (!name.isEmpty())
        m_name->setText(QtBridge::displayText(name));
}

void DeleteProgress::closeEvent(QCloseEvent* event)
{
    m_cancelled = true;
    event->ignore(); // the batch closes the window when it has stopped
}

void DeleteProgress::reject()
{
    m_cancelled = true; // Esc
}

CommandSettings commandSettings(const Options& options)
{
    CommandSettings settings;
    settings.removal = {options.useTrash, options.removeEmptyFolders, options.removeOrphans};
    settings.warnings = {options.warnDelete,   options.warnWholeSet,     options.warnArchive,
                         options.warnReadOnly, options.warnProgramFiles, options.programFileMasks};
    return settings;
}

FileCommandHost::FileCommandHost(QWidget* window, ResultsPage& page, std::function<void()> enableButtons)
    : QObject(window), m_window(window), m_page(page), m_enableButtons(std::move(enableButtons))
{}

QString FileCommandHost::chooseMoveFolder(bool offerToCreate)
{
    FolderPicker picker(m_window);
    if (!m_lastFolder.isEmpty())
        picker.setFolder(m_lastFolder);
    if (!picker.pick(Text::tr("选择移动的地方"), false, offerToCreate))
        return QString();
    m_lastFolder = picker.folder();
    // Offered to make it, the person said no: nothing moves, and the box says why.
    if (offerToCreate && !picker.exists()) {
        showError(Text::tr("此文件夹不存在！\r\n\n") + m_lastFolder);
        return QString();
    }
    return m_lastFolder;
}

void FileCommandHost::beginProgress(int maximum)
{
    if (!m_progress)
        m_progress = new DeleteProgress(m_window);
    m_progress->begin(maximum);
}

void FileCommandHost::showProgress(int position, const QString& name)
{
    if (m_progress)
        m_progress->show(position, name);
}

void FileCommandHost::endProgress()
{
    if (m_progress)
        m_progress->hide();
}

bool FileCommandHost::cancelRequested()
{
    return m_progress && m_progress->isVisible() && m_progress->cancelled();
}

void FileCommandHost::setBatch(bool on)
{
    Q_UNUSED(on);
    m_enableButtons();
}

void FileCommandHost::runWork(const std::function<void()>& work)
{
    // The window keeps answering (Cancel, painting) while a file is read or moved; its
    // commands are off meanwhile, so nothing else starts in the middle.
    runBatch(work, [] { return false; });
}

void FileCommandHost::runBatch(const std::function<void()>& work, const std::function<bool()>& tick)
{
    // The list and the progress window hear of the batch at most twenty times a second.
    QTimer ticks;
    ticks.setInterval(50);
    connect(&ticks, &QTimer::timeout, this, [&tick] { tick(); });
    ticks.start();
    const QString error = BackgroundWork::runAndWait([&work](BackgroundWork::Context&) { work(); });
    // What is left reaches the list a bunch at a time, the window answering between them.
    QEventLoop loop;
    ticks.setInterval(0);
    connect(&ticks, &QTimer::timeout, &loop, [&] {
        if (!tick())
            loop.quit();
    });
    disconnect(&ticks, &QTimer::timeout, this, nullptr);
    loop.exec();
    ticks.stop();
    if (!error.isEmpty())
        showError(error);
}

void FileCommandHost::onWindow(const std::function<void()>& f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, [&f] { f(); }, Qt::BlockingQueuedConnection);
}

void FileCommandHost::clearSelection()
{
    m_page.clearSelection();
}

void FileCommandHost::requestCancel()
{
    if (m_progress)
        m_progress->cancel();
}

void FileCommandHost::setRenumberPending()
{
    m_page.setRenumberPending(true);
}

void FileCommandHost::updateStatus()
{
    m_page.updateStatus();
}
