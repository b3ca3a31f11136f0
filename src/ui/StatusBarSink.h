#pragma once

#include "log/Log.h"

#include <QMutex>
#include <QObject>

class QLabel;
class QStatusBar;

// The main window's status bar as three panels: elapsed time (55, centred), current action
// (120, right) and messages (the rest, left). Calls from other threads are queued.
class StatusBarSink : public QObject, public StatusSink
{
    Q_OBJECT

public:
    explicit StatusBarSink(QStatusBar* bar);
    void setPanel(int panel, const QString& text) override;
    void setHourglass(bool on) override;
    QString panel(int panel) const override;

private:
    QLabel* m_panels[3];
    mutable QMutex m_mutex; // guards m_texts, which other threads read
    QString m_texts[3];
    bool m_hourglass = false;
};
