#pragma once

#include "engine/ResultRow.h"
#include "engine/SearchCriteria.h"
#include "engine/SearchObserver.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>

// Runs a search on a worker thread. Rows (in small batches), log lines and warnings reach the
// window thread in the order the engine reported them, a slice at a time so the window keeps
// answering, and finished() comes after all of them.
// Nothing on the window thread ever waits for the worker except stopAndWait(), after the stop
// flag is set.
class SearchRunner : public QObject
{
    Q_OBJECT

public:
    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    void start(const SearchCriteria& criteria);
    // Sets the stop flag; the engine tests it after every entry and every read block.
    void requestStop();
    // Sets the stop flag, waits until the worker has ended and delivers its last reports and
    // finished() before returning (closing the window during a search).
    void stopAndWait();

    // What the worker reports, queued for the window thread in the order it came.
    struct Report
    {
        QList<ResultRow> rows; // a batch of rows, or else:
        bool warning = false;
        SearchObserver::LogKind kind = SearchObserver::LogKind::Error;
        QString label;
        QString text; // the log line's data, or the warning
    };
    // Called on the worker.
    void post(Report report);

signals:
    void rowsFound(const QList<ResultRow>& rows);
    void progress(qint64 folderCount, qint64 rowCount, const QString& folderText);
    void hashing(qint64 done, qint64 total);
    void logLine(SearchObserver::LogKind kind, const QString& label, const QString& data);
    void warning(const QString& text);
    void finished(const SearchCounts& counts, const SearchStats& stats, bool cancelled);

private:
    // Hands every queued report on, in order; never re-entered, so a box one of them opens
    // does not open the next inside it.
    void deliver();
    // all: everything queued at once (the worker has ended and the caller waits for it).
    void deliverReports(bool all);
    void collect();
    // now: deliver what is queued and finish at once, rather than after the queued deliveries.
    void collectReports(bool now);
    bool hasPending();

    std::atomic<bool> m_abort{false};
    QThread* m_thread = nullptr;
    // Starts every delivery and every further slice of one: a timer, since the event loop
    // runs timers only after the posted calls that keep coming.
    QTimer* m_nextSlice;
    QMutex m_mutex; // guards m_pending, filled by the worker
    QList<Report> m_pending;
    bool m_delivering = false;
    bool m_collectAfterDelivery = false; // the worker ended while a report was being handed on
    // Written by the worker before it ends, read after QThread::wait.
    SearchCounts m_counts;
    SearchStats m_stats;
};
