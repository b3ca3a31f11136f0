#include "ui/SearchRunner.h"

#include "common/Text.h"
#include "engine/SearchEngine.h"
#include "log/Log.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Rows per batch at most: the window stores a batch in a few milliseconds, so it answers
// between batches even when the engine lists a million rows at once.
constexpr qsizetype batchRows = 2048;
// How long one delivery may keep the window thread before it lets other events in.
constexpr qint64 deliverySliceMs = 20;

// Collects rows on the worker and hands them over in batches: the first rows at once, so the
// first screenful shows while the search goes on, then at most every 100 ms or every
// batchRows rows.
class BatchingObserver : public SearchObserver
{
public:
    explicit BatchingObserver(SearchRunner* runner) : m_runner(runner), m_scanLogging(Log::scanning())
    {
        m_sinceFlush.start();
    }

    void rowAdded(const ResultRow& row) override
    {
        if (m_pending.isEmpty())
            m_pending.reserve(batchRows);
        m_pending.append(row);
        ++m_rows;
        if (m_rows <= 64 || m_pending.size() >= batchRows || m_sinceFlush.elapsed() >= 100)
            flush();
    }
    void progress(const SearchCounts& counts, const QString& folderText) override
    {
        if (!folderText.isEmpty() || m_sinceProgress.isValid() == false || m_sinceProgress.elapsed() >= 100) {
            m_sinceProgress.start();
            flush();
            emit m_runner->progress(counts.folderCount, m_rows, folderText);
        }
    }
    void hashing(int64_t done, int64_t total) override { emit m_runner->hashing(done, total); }
    // Rows found before a log line are handed over first: the window sees both in order.
    void logLine(LogKind kind, const QString& label, const QString& data) override
    {
        flush();
        SearchRunner::Report report;
        report.kind = kind;
        report.label = label;
        report.text = data;
        m_runner->post(std::move(report));
    }
    bool scanLogging() const override { return m_scanLogging; }
    void warning(const QString& text) override
    {
        flush();
        SearchRunner::Report report;
        report.warning = true;
        report.text = text;
        m_runner->post(std::move(report));
    }
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        SearchRunner::Report report;
        report.rows = std::move(m_pending);
        m_runner->post(std::move(report));
        m_pending.clear();
        m_sinceFlush.restart();
    }

private:
    SearchRunner* m_runner;
    const bool m_scanLogging;
    QList<ResultRow> m_pending;
    qint64 m_rows = 0;
    QElapsedTimer m_sinceFlush;
    QElapsedTimer m_sinceProgress;
};

} // namespace

SearchRunner::SearchRunner(QObject* parent) : QObject(parent), m_nextSlice(new QTimer(this))
{
    m_nextSlice->setSingleShot(true);
    m_nextSlice->setInterval(0);
    connect(m_nextSlice, &QTimer::timeout, this, &SearchRunner::deliver);
    qRegisterMetaType<QList<ResultRow>>();
    qRegisterMetaType<SearchCounts>();
    qRegisterMetaType<SearchObserver::LogKind>();
    qRegisterMetaType<SearchStats>();
}

SearchRunner::~SearchRunner()
{
    requestStop();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void SearchRunner::start(const SearchCriteria& criteria)
{
    if (m_thread) {
        m_thread->wait();
        collectReports(true);
    }
    m_abort = false;
    m_counts = {};
    m_stats = {};
    m_thread = QThread::create([this, criteria] {
        BatchingObserver observer(this);
        // An exception on the worker never reaches the event loop: it is reported here.
        try {
            SearchEngine engine(criteria, observer, m_abort);
            m_counts = engine.run();
            m_stats = engine.stats();
        } catch (const std::exception& e) {
            observer.logLine(SearchObserver::LogKind::Error, Text::tr("异常"), QString::fromUtf8(e.what()));
        }
        observer.flush();
    });
    m_thread->setObjectName(u"search"_s);
    // Queued behind the worker's last rows; a finish already delivered by stopAndWait leaves
    // nothing to collect.
    connect(m_thread, &QThread::finished, this, &SearchRunner::collect, Qt::QueuedConnection);
    m_thread->start();
}

void SearchRunner::requestStop()
{
    m_abort = true;
}

void SearchRunner::stopAndWait()
{
    requestStop();
    if (!m_thread)
        return;
    m_thread->wait();
    collectReports(true);
}

void SearchRunner::post(Report report)
{
    bool first = false;
    {
        QMutexLocker lock(&m_mutex);
        first = m_pending.isEmpty();
        m_pending.append(std::move(report));
    }
    if (first)
        // Delivered on the timer: a chain of posted deliveries, each posting the next batch's,
        // would keep the event loop from its timers for as long as the worker lists rows.
        QMetaObject::invokeMethod(m_nextSlice, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void SearchRunner::deliver()
{
    deliverReports(false);
}

void SearchRunner::deliverReports(bool all)
{
    if (m_delivering)
        return; // the running delivery takes what came meanwhile
    m_delivering = true;
    QElapsedTimer slice;
    slice.start();
    bool more = false;
    for (;;) {
        Report report;
        {
            QMutexLocker lock(&m_mutex);
            if (m_pending.isEmpty())
                break;
            // The worker may report faster than the window stores: after a slice the rest
            // waits for the next turn of the event loop, so input and painting go on.
            if (!all && slice.elapsed() >= deliverySliceMs) {
                more = true;
                break;
            }
            report = m_pending.takeFirst();
        }
        if (!report.rows.isEmpty())
            emit rowsFound(report.rows);
        else if (report.warning)
            emit warning(report.text);
        else
            emit logLine(report.kind, report.label, report.text);
    }
    m_delivering = false;
    if (more) {
        m_nextSlice->start();
    } else if (m_collectAfterDelivery) {
        m_collectAfterDelivery = false;
        collect();
    }
}

void SearchRunner::collect()
{
    collectReports(false);
}

void SearchRunner::collectReports(bool now)
{
    if (!m_thread || !m_thread->isFinished())
        return;
    if (m_delivering || (!now && hasPending())) {
        // finished() comes after the last report: the delivery that empties the queue collects.
        m_collectAfterDelivery = true;
        return;
    }
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_collectAfterDelivery = false;
    // Whatever the worker reported before it ended comes first, also after stopAndWait, when
    // the queued deliveries have not run yet.
    deliverReports(true);
    emit finished(m_counts, m_stats, m_abort.load());
}

bool SearchRunner::hasPending()
{
    QMutexLocker lock(&m_mutex);
    return !m_pending.isEmpty();
}
