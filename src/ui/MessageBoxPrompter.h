#pragma once

#include "common/Prompter.h"

// The program's message boxes: modal, centred on the screen, with the fixed titles, icons and
// button texts. Installs itself while it lives.
class MessageBoxPrompter : public Prompter
{
public:
    MessageBoxPrompter();
    ~MessageBoxPrompter() override;
    void show(Kind kind, const QString& text) override;
    bool ask(Kind kind, const QString& text) override;
    int choose(Kind kind, const QString& text, const QStringList& buttons, int escape) override;
};
