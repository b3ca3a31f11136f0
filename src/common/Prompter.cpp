#include "Prompter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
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
std::atomic<Prompter*> g_prompter{&g_defaultPrompter};

} // namespace

QString Prompter::title(Kind kind)
{
    switch (kind) {
    case Kind::Error:
        return u"错误"_s;
    case Kind::Info:
        return u"信息"_s;
    case Kind::Warning:
        return u"警告"_s;
    }
    return QString();
}

Prompter& Prompter::current()
{
    return *g_prompter.load();
}

void Prompter::install(Prompter* prompter)
{
    g_prompter.store(prompter ? prompter : &g_defaultPrompter);
}

void Show_error(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Error, text);
}

void Show_info(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Info, text);
}

void Show_warning(const QString& text)
{
    Prompter::current().show(Prompter::Kind::Warning, text);
}

bool Ask_info(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Info, text);
}

bool Ask_warning(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Warning, text);
}

bool Ask_error(const QString& text)
{
    return Prompter::current().ask(Prompter::Kind::Error, text);
}

void Wait_ms(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A local loop sleeps until the timer fires instead of spinning; the steady clock behind
    // QTimer never wraps.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
