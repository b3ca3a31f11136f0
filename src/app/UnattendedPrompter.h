#pragma once

#include "common/Prompter.h"

// The boxes of an unattended run (/Q with /C): nobody is there to close them, so each is a line
// on standard error instead, every question is answered No, and an error makes the program's
// exit status non-zero.
class UnattendedPrompter : public Prompter
{
public:
    UnattendedPrompter();
    ~UnattendedPrompter() override;
    void show(Kind kind, const QString& text) override;
    bool ask(Kind kind, const QString& text) override;
    int errors() const { return m_errors; }

private:
    int m_errors = 0;
};
