#pragma once

#include <QApplication>

// The application object; exceptions that reach the event loop go to handleException once the
// handler is installed.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    void installExceptionHandler() { m_handlerInstalled = true; }

private:
    bool m_handlerInstalled = false;
};

// Logs the exception and, unless a search runs (an unattended run must not stop at a box),
// shows it.
void handleException(const QString& message);
