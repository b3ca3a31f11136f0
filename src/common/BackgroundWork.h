#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QThread;

// Runs one piece of work at a time on a thread beside the window thread, so the window keeps
// drawing and answering input. What the work reports reaches the thread that made the runner
// as queued signals: progress (only the latest, however fast the work reports), then
// finished() once the work has ended. The work itself never touches a widget and never waits
// for a person; it polls cancelled() and stops early when told.
class BackgroundWork : public QObject
{
    Q_OBJECT

public:
    // What the work sees of its runner, on the worker thread.
    class Context
    {
    public:
        explicit Context(BackgroundWork& runner) : m_runner(runner) {}
        bool cancelled() const;
        // The flag itself, for code that takes a stop flag.
        const std::atomic<bool>* cancelFlag() const;
        void progress(qint64 done, qint64 total);

    private:
        BackgroundWork& m_runner;
    };
    using Work = std::function<void(Context&)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    // Cancels the running work and waits for it to end; finished() is not sent then.
    ~BackgroundWork() override;

    // Starts work on a new worker thread; false (and nothing started) while work runs.
    bool start(Work work);
    // Runs work beside this thread and waits for its end in an event loop of its own, so the
    // window keeps drawing and answering meanwhile. Gives what an exception that escaped the
    // work said, empty when none did.
    static QString runAndWait(Work work);
    // From the call of start() until finished() has been sent.
    bool isRunning() const { return m_thread != nullptr; }
    // Tells the running work to stop; it ends at its next poll.
    void cancel();
    bool isCancelled() const { return m_cancel.load(); }

signals:
    void progress(qint64 done, qint64 total);
    // The work has ended and its thread is gone: what it wrote is safe to read. error is what an
    // exception that escaped the work said, empty when none did.
    void finished(const QString& error);

private:
    void deliverProgress();
    void conclude();

    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_progressPosted{false};
    QString m_error; // written by the worker, read once it has ended
};
