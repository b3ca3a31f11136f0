#include "common/BackgroundWork.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Work that runs until it is told to stop.
void untilCancelled(BackgroundWork::Context& context)
{
    while (!context.cancelled())
        QThread::msleep(1);
}

} // namespace

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void progressAndTheEndReachTheWindowThreadInOrder()
    {
        BackgroundWork work;
        QThread* worker = nullptr;
        qint64 written = 0;
        QStringList told;
        bool allOnThisThread = true;
        connect(&work, &BackgroundWork::progress, this, [&](qint64 done, qint64 total) {
            allOnThisThread = allOnThisThread && QThread::currentThread() == thread();
            told.append(u"%1 of %2"_s.arg(done).arg(total));
        });
        connect(&work, &BackgroundWork::finished, this, [&](const QString& error) {
            allOnThisThread = allOnThisThread && QThread::currentThread() == thread();
            told.append(u"finished"_s + error);
        });
        QSignalSpy finished(&work, &BackgroundWork::finished);
        QSemaphore reported;
        QVERIFY(work.start([&](BackgroundWork::Context& context) {
            worker = QThread::currentThread();
            for (qint64 i = 1; i <= 1000; ++i)
                context.progress(i, 1000);
            written = 42;
            reported.release();
        }));
        QVERIFY(work.isRunning());
        // The window thread takes no event while the work reports: a thousand reports wait
        // for it as one, with the latest figures.
        reported.acquire();
        QVERIFY(finished.wait());
        QCOMPARE(told, (QStringList{u"1000 of 1000"_s, u"finished"_s}));
        QVERIFY(allOnThisThread);
        QVERIFY(worker && worker != thread());
        QVERIFY(!work.isRunning());
        QCOMPARE(written, 42); // what the work wrote is there once it is told to have ended
    }

    void cancelStopsTheWorkAndAnotherWaitsForItsEnd()
    {
        BackgroundWork work;
        QSignalSpy finished(&work, &BackgroundWork::finished);
        QVERIFY(work.start(untilCancelled));
        QVERIFY(!work.start(untilCancelled)); // one at a time
        work.cancel();
        QVERIFY(work.isCancelled());
        QVERIFY(finished.wait());
        QCOMPARE(finished.size(), 1);

        // The next run starts afresh; what escapes it ends it and is told.
        QVERIFY(work.start([](BackgroundWork::Context& context) {
            if (!context.cancelled())
                throw std::runtime_error("the disk went away");
        }));
        QVERIFY(finished.wait());
        QCOMPARE(finished.last().first().toString(), u"the disk went away"_s);
    }

    void aRunnerDestroyedMidWayStopsItsWorkFirst()
    {
        std::atomic<bool> stopped{false};
        bool told = false;
        {
            BackgroundWork work;
            connect(&work, &BackgroundWork::finished, this, [&] { told = true; });
            QVERIFY(work.start([&](BackgroundWork::Context& context) {
                untilCancelled(context);
                stopped = true;
            }));
        }
        QVERIFY(stopped.load());
        QCoreApplication::processEvents();
        QVERIFY(!told);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "TestBackgroundWork.moc"
