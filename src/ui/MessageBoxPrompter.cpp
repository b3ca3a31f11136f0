#include "ui/MessageBoxPrompter.h"

#include "ui/QtBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconOf(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Error:
        return QMessageBox::Critical;
    case Prompter::Kind::Info:
        return QMessageBox::Information;
    case Prompter::Kind::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Boxes are windows, so a call from a worker thread runs on the window thread and waits.
template <typename F> auto onWindowThread(F&& f)
{
    if (QThread::currentThread() == qApp->thread())
        return f();
    decltype(f()) result{};
    QMetaObject::invokeMethod(
        qApp, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter()
{
    Prompter::install(this);
}

MessageBoxPrompter::~MessageBoxPrompter()
{
    Prompter::install(nullptr);
}

void MessageBoxPrompter::show(Kind kind, const QString& text)
{
    onWindowThread([&] {
        QMessageBox box(iconOf(kind), title(kind), QtBridge::displayText(text));
        box.setObjectName(u"MessageBox"_s);
        QPushButton* ok = box.addButton(u"确定"_s, QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return true;
    });
}

bool MessageBoxPrompter::ask(Kind kind, const QString& text)
{
    return onWindowThread([&] {
        QMessageBox box(iconOf(kind), title(kind), QtBridge::displayText(text));
        box.setObjectName(u"MessageBox"_s);
        QPushButton* yes = box.addButton(u"是(&Y)"_s, QMessageBox::YesRole);
        QPushButton* no = box.addButton(u"否(&N)"_s, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        // Only Yes is Yes: Esc, the close box and anything else are No.
        return box.clickedButton() == yes;
    });
}
