#pragma once

#include "engine/Checksums.h"
#include "engine/ResultRow.h"
#include "engine/SearchRun.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

// Runs a search on a worker thread. Rows and progress reach the window thread as queued
// signals, in order, in small batches; finished() comes after the last rows.
class SearchRunner : public QObject
{
    Q_OBJECT

public:
    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    void start(const PreparedSearch& prepared, const SearchEngine::Settings& settings);
    bool isRunning() const;
    // Sets the stop flag; the engine tests it after every entry and every read block.
    void requestStop();
    // Waits until the worker has ended (closing the window during a search).
    void wait();
    std::atomic<bool>& abortFlag() { return m_abort; }

signals:
    void rowsFound(const QList<ResultRow>& rows);
    void progress(qint64 folderCount, qint64 rowCount, const QString& folderText);
    void hashing(qint64 done, qint64 total);
    void finished(const SearchRun& run, const SearchStats& stats, bool cancelled);

private:
    std::atomic<bool> m_abort{false};
    QThread* m_thread = nullptr;
};
