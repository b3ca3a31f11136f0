/*
 * Sends every message and question to the installed Prompter, or else to StderrPrompter, which
 * prints "title: text" to standard error and answers No. The free show and ask functions pick the
 * kind and call Prompter::current(), so installing a prompter redirects all of them at once.
 */
#include "common/Prompter.h"
#include "common/Text.h"

#include <atomic>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class StderrPrompter : public Prompter
{
public:
    void show(Kind kind, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title(kind)), qPrintable(text));
    }
    bool ask(Kind kind, const QString& text) override
    {
        show(kind, text);
        return false;
    }
};

StderrPrompter g_defaultPrompter;
// Atomic, so install and current can run on different threads; the prompter pointed to is not
// owned.
std::atomic<Prompter*> g_prompter{&g_defaultPrompter};

} // namespace

QString Prompter::title(Kind kind)
{
    switch (kind) {
    case Kind::Error:
        return Text::tr("错误");
    case Kind::Info:
        return Text::tr("信息");
    case Kind::Warning:
        return Text::tr("警告");
    }
    // Reached only for a value outside the enum, which gets no title.
    return QString();
}

int Prompter::choose(Kind kind, const QString& text, const QStringList& buttons, int escape)
{
    // The base ignores the buttons: it shows the text and answers escape, since nobody can press
    // anything.
    Q_UNUSED(buttons);
    show(kind, text);
    return escape;
}

Prompter& Prompter::current()
{
    return *g_prompter.load();
}

void Prompter::install(Prompter* prompter)
{
    g_prompter.store(prompter ? prompter : &g_defaultPrompter);
}

void showError(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Error, text);
}

void showInfo(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Info, text);
}

void showWarning(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Warning, text);
}

bool askInfo(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Info, text);
}

bool askWarning(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Warning, text);
}

bool askError(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Error, text);
}
