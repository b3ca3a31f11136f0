/*
 * Once a ProgramState is installed, each event delivery runs inside a try block; exceptions that
 * escape go to handleException, which logs them and calls showError only while no search runs.
 */
#include "app/Application.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"

#include <exception>

using namespace Qt::StringLiterals;

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Before installExceptionHandler is called, exceptions pass through to the caller unchanged.
    if (!m_state)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleException(QString::fromUtf8(e.what()), *m_state);
    } catch (...) {
        handleException(Text::tr("未知异常"), *m_state);
    }
    // A caught exception reports the event as not handled.
    return false;
}

void handleException(const QString& message, const ProgramState& state)
{
    logDebug(Text::tr("异常"), message);
    if (!state.searching)
        showError(Text::tr("异常错误: ") + u"\r\n\n"_s + message);
}
