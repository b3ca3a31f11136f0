#pragma once

#include <QString>
#include <QStringList>

// Every message box of the program goes through the installed prompter: the windows install
// one that shows QMessageBox, tests install a scripted one, the CLI keeps the default, which
// writes to standard error and answers every question No.
class Prompter
{
public:
    enum class Kind
    {
        Error,
        Info,
        Warning
    };

    virtual ~Prompter() = default;
    virtual void show(Kind kind, const QString& text) = 0;
    // Only an explicit Yes returns true; any other way of closing the box is No.
    virtual bool ask(Kind kind, const QString& text) = 0;
    // A box with buttons of its own (texts with their & keys), the first the default: gives the
    // index of the button pressed, escape when the box was closed any other way. Without
    // anybody to answer, the box is shown as text and escape is the answer.
    virtual int choose(Kind kind, const QString& text, const QStringList& buttons, int escape);

    static QString title(Kind kind);
    // The prompter in use; never null.
    static Prompter& current();
    // Installs prompter (not owned); null restores the default.
    static void install(Prompter* prompter);
};

void showError(const QString& text);
void showInfo(const QString& text);
void showWarning(const QString& text);
bool askInfo(const QString& text);
bool askWarning(const QString& text);
bool askError(const QString& text);
