/*
 * Installs itself as the Prompter for its lifetime. Each message becomes one flushed stderr line
 * with CRLF made LF, errors are counted, and every question answers false.
 */
#include "app/UnattendedPrompter.h"

#include <cstdio>

using namespace Qt::StringLiterals;

UnattendedPrompter::UnattendedPrompter()
{
    Prompter::install(this);
}

UnattendedPrompter::~UnattendedPrompter()
{
    Prompter::install(nullptr);
}

void UnattendedPrompter::show(Kind kind, const QString& text)
{
    if (kind == Kind::Error)
        ++m_errors;
    QString line = text;
    line.replace(u"\r\n"_s, u"\n"_s);
    std::fprintf(stderr, "gemelloscan: %s: %s\n", qPrintable(title(kind)), qPrintable(line));
    std::fflush(stderr);
}

bool UnattendedPrompter::ask(Kind kind, const QString& text)
{
    show(kind, text);
    return false;
}
