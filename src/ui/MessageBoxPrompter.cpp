/*
 * Puts up the program's message boxes through the Prompter interface. The constructor passes
 * itself to Prompter::install and the destructor passes null. Each of show, ask and choose first
 * checks the calling thread and returns the escape-like answer without a box off the window
 * thread; otherwise it builds a modal QMessageBox with the kind's icon and title and the text's
 * line breaks normalised.
 */
#include "ui/MessageBoxPrompter.h"

#include "common/Text.h"
#include "ui/QtBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <cstdio>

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
    // Reached only for a value outside the enum's three kinds.
    return QMessageBox::NoIcon;
}

// Boxes are shown only on the window thread. A worker never waits for a person: a box asked
// for on another thread is a programming error, reported on standard error and answered No.
bool offWindowThread(Prompter::Kind kind, const QString& text)
{
    if (QThread::currentThread() == qApp->thread())
        return false;
    std::fprintf(stderr, "%s (box asked for off the window thread): %s\n", qPrintable(Prompter::title(kind)),
                 qPrintable(text));
    return true;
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
    if (offWindowThread(kind, text))
        return;
    QMessageBox box(iconOf(kind), title(kind), QtBridge::displayText(text));
    box.setObjectName(u"MessageBox"_s);
    QPushButton* ok = box.addButton(Text::tr("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // OK is both default and escape, so Enter and Esc both just close the box.
    box.setEscapeButton(ok);
    box.exec();
}

int MessageBoxPrompter::choose(Kind kind, const QString& text, const QStringList& buttons, int escape)
{
    if (offWindowThread(kind, text))
        return escape;
    QMessageBox box(iconOf(kind), title(kind), QtBridge::displayText(text));
    box.setObjectName(u"MessageBox"_s);
    QList<QPushButton*> pushed;
    for (const QString& caption : buttons)
        pushed.append(box.addButton(caption, QMessageBox::ActionRole));
    if (!pushed.isEmpty())
        box.setDefaultButton(pushed.first());
    if (escape >= 0 && escape < pushed.size())
        box.setEscapeButton(pushed[escape]);
    box.exec();
    // The answer is the clicked button's position in buttons: with three captions and escape 2,
    // Esc gives 2; a close that clicks none of them also gives escape.
    const qsizetype index = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return index >= 0 ? int(index) : escape;
}

bool MessageBoxPrompter::ask(Kind kind, const QString& text)
{
    if (offWindowThread(kind, text))
        return false;
    QMessageBox box(iconOf(kind), title(kind), QtBridge::displayText(text));
    box.setObjectName(u"MessageBox"_s);
    // Yes is the default, so Enter confirms, while Esc picks No.
    QPushButton* yes = box.addButton(Text::tr("是(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Text::tr("否(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Only Yes is Yes: Esc, the close box and anything else are No.
    return box.clickedButton() == yes;
}
