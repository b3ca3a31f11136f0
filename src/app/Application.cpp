#include "app/Application.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "log/Log.h"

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
        handleException(QString::fromUtf8(e.what()));
    } catch (...) {
        handleException(u"未知异常"_s);
    }
    return false;
}

void handleException(const QString& message)
{
    logDebug(u"异常"_s, message);
    if (!programState().searching)
        showError(u"异常错误: "_s + u"\r\n\n"_s + message);
}
