#include "common/BackgroundWork.h"
#include "common/Text.h"

#include <QEventLoop>
#include <QThread>
#include <exception>

using namespace Qt::StringLiterals;

bool BackgroundWork::Context::cancelled() const
{
    return m_runner.m_cancel.load();
}

const std::atomic<bool>* BackgroundWork::Context::cancelFlag() const
{
    return &m_runner.m_cancel;
}

void BackgroundWork::Context::progress(qint64 done, qint64 total)
{
    m_runner.m_done = done;
    m_runner.m_total = total;
    // One delivery waits in the window's queue at a time and takes the latest figures: a worker
    // that reports faster than the window draws never floods its event loop.
    if (!m_runner.m_progressPosted.exchange(true))
        QMetaObject::invokeMethod(&m_runner, &BackgroundWork::deliverProgress, Qt::QueuedConnection);
}

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork()
{
    if (!m_thread)
        return;
    cancel();
    m_thread->wait();
    delete m_thread;
}

bool BackgroundWork::start(Work work)
{
    if (m_thread)
        return false;
    m_cancel = false;
    m_error.clear();
    m_progressPosted = false;
    m_thread = QThread::create([this, work = std::move(work)] {
        // Nothing thrown on the worker may reach the event loop: it ends the work and is told.
        try {
            Context context(*this);
            work(context);
        } catch (const std::exception& e) {
            m_error = QString::fromUtf8(e.what());
        } catch (...) {
            m_error = Text::tr("未知异常");
        }
    });
    m_thread->setObjectName(u"background work"_s);
    // Queued behind the work's last progress report.
    connect(m_thread, &QThread::finished, this, &BackgroundWork::conclude, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void BackgroundWork::cancel()
{
    m_cancel = true;
}

void BackgroundWork::deliverProgress()
{
    m_progressPosted = false;
    if (m_thread)
        emit progress(m_done.load(), m_total.load());
}

void BackgroundWork::conclude()
{
    if (!m_thread)
        return;
    m_thread->wait();
    // Deleted later: this is called by the thread's own signal.
    m_thread->deleteLater();
    m_thread = nullptr;
    emit finished(m_error);
}

QString BackgroundWork::runAndWait(Work work)
{
    BackgroundWork runner;
    QEventLoop loop;
    QString escaped;
    connect(&runner, &BackgroundWork::finished, &loop, [&](const QString& error) {
        escaped = error;
        loop.quit();
    });
    runner.start(std::move(work));
    loop.exec();
    return escaped;
}
