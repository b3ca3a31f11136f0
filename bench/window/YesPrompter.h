#pragma once

#include "common/Prompter.h"

#include <QStringList>
#include <cstdio>

// A person who says yes: every question answered yes, "yes to all" to the read-only question,
// the first button elsewhere; every box named on standard error.
class YesPrompter : public Prompter
{
public:
    YesPrompter() { Prompter::install(this); }
    ~YesPrompter() override { Prompter::install(nullptr); }
    void show(Kind, const QString& text) override { std::fprintf(stderr, "box: %s\n", qPrintable(text)); }
    bool ask(Kind, const QString&) override { return true; }
    int choose(Kind, const QString& text, const QStringList& buttons, int) override
    {
        if (buttons.size() == 5)
            return 4;
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return 0;
    }
};
