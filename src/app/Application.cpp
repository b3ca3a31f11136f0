#include "Application.h"

#include "Log.h"
#include "ProgramState.h"
#include "Prompter.h"

#include <exception>

using namespace Qt::StringLiterals;

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!m_handlerInstalled)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Handle_exception(QString::fromUtf8(e.what()));
    } catch (...) {
        Handle_exception(u"未知异常"_s);
    }
    return false;
}

void Handle_exception(const QString& message)
{
    Log_debug(u"异常"_s, message);
    if (!Program_state().Searching)
        Show_error(u"异常错误: "_s + u"\r\n\n"_s + message);
}
