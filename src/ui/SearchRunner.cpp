#include "ui/SearchRunner.h"

#include "common/Prompter.h"
#include "log/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Collects rows on the worker and hands them over in batches: the first rows at once, so the
// first screenful shows while the search goes on, then at most every 100 ms.
class BatchingObserver : public ScanObserver
{
public:
    explicit BatchingObserver(SearchRunner* runner) : m_runner(runner) { m_sinceFlush.start(); }

    void rowAdded(const ResultRow& row) override
    {
        m_pending.append(row);
        ++m_rows;
        if (m_rows <= 64 || m_sinceFlush.elapsed() >= 100)
            flush();
    }
    void progress(const SearchRun& run, const QString& folderText) override
    {
        if (!folderText.isEmpty() || m_sinceProgress.isValid() == false || m_sinceProgress.elapsed() >= 100) {
            m_sinceProgress.start();
            flush();
            emit m_runner->progress(run.folderCount, m_rows, folderText);
        }
    }
    void hashing(int64_t done, int64_t total) override { emit m_runner->hashing(done, total); }
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        emit m_runner->rowsFound(m_pending);
        m_pending.clear();
        m_sinceFlush.restart();
    }

private:
    SearchRunner* m_runner;
    QList<ResultRow> m_pending;
    qint64 m_rows = 0;
    QElapsedTimer m_sinceFlush;
    QElapsedTimer m_sinceProgress;
};

} // namespace

SearchRunner::SearchRunner(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QList<ResultRow>>();
    qRegisterMetaType<SearchRun>();
    qRegisterMetaType<SearchStats>();
}

SearchRunner::~SearchRunner()
{
    requestStop();
    wait();
}

void SearchRunner::start(const PreparedSearch& prepared, const SearchEngine::Settings& settings)
{
    wait();
    m_abort = false;
    m_thread = QThread::create([this, prepared, settings] {
        BatchingObserver observer(this);
        SearchRun run = prepared.run;
        SearchStats stats;
        // An exception on the worker never reaches the event loop: it is handled here.
        try {
            SearchEngine engine(settings, observer, m_abort);
            run = engine.run(prepared);
            stats = engine.stats();
        } catch (const std::exception& e) {
            logDebug(u"异常"_s, QString::fromUtf8(e.what()));
        }
        observer.flush();
        emit finished(run, stats, m_abort.load());
    });
    m_thread->setObjectName(u"search"_s);
    m_thread->start();
}

bool SearchRunner::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void SearchRunner::requestStop()
{
    m_abort = true;
}

void SearchRunner::wait()
{
    if (!m_thread)
        return;
    // Events keep flowing while waiting: the worker may need the window thread, for a message
    // box about an unwritable log file, before it can end.
    while (!m_thread->wait(50))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    delete m_thread;
    m_thread = nullptr;
}
