#pragma once

#include <QApplication>

// The probes' application: names every event that took over 50 ms to handle, on standard error.
class TimedApp : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override;
};
