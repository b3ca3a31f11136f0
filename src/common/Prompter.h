#pragma once

#include <QString>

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

    static QString title(Kind kind);
    // The prompter in use; never null.
    static Prompter& current();
    // Installs prompter (not owned); null restores the default.
    static void install(Prompter* prompter);
};

void Show_error(const QString& text);
void Show_info(const QString& text);
void Show_warning(const QString& text);
bool Ask_info(const QString& text);
bool Ask_warning(const QString& text);
bool Ask_error(const QString& text);

// Waits ms milliseconds while the event loop keeps running, so the window stays responsive.
void Wait_ms(int ms);
