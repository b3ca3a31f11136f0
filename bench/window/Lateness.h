#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

// How long the window thread leaves events unanswered: a 10 ms timer whose worst lateness is
// the longest time the event loop was kept from it.
class Lateness
{
public:
    Lateness()
    {
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = std::max(m_worst, now - m_last - 10);
            m_last = now;
        });
    }
    void start()
    {
        m_last = m_clock.elapsed();
        m_worst = 0;
        m_tick.start(10);
    }
    // A wait the timer never got to end counts too.
    void stop()
    {
        m_tick.stop();
        m_worst = std::max(m_worst, m_clock.elapsed() - m_last - 10);
    }
    qint64 worst() const { return m_worst; }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};
