#pragma once

#include <QApplication>

struct ProgramState;

// The application object; exceptions that reach the event loop go to handleException once the
// handler is installed.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // From here on exceptions reaching the event loop are handled; state tells whether a search runs.
    void installExceptionHandler(const ProgramState& state) { m_state = &state; }

private:
    const ProgramState* m_state = nullptr;
};

// Logs the exception and, unless a search runs (an unattended run must not stop at a box),
// shows it.
void handleException(const QString& message, const ProgramState& state);
