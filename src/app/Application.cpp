#include "app/Application.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "log/Log.h"

#include <exception>

using namespace Qt::StringLiterals;

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!m_state)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleException(QString::fromUtf8(e.what()), *m_state);
    } catch (...) {
        handleException(u"未知异常"_s, *m_state);
    }
    return false;
}

void handleException(const QString& message, const ProgramState& state)
{
    logDebug(u"异常"_s, message);
    if (!state.searching)
        showError(u"异常错误: "_s + u"\r\n\n"_s + message);
}
