#pragma once

#include "common/Prompter.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers each question in turn from a script and records every box shown, so question
// sequences are tested without windows. Installs itself while it lives.
class ScriptedPrompter : public Prompter
{
public:
    struct Box
    {
        Kind kind;
        QString text;
        bool question;
    };

    explicit ScriptedPrompter(QList<bool> answers = {});
    ~ScriptedPrompter() override;

    void show(Kind kind, const QString& text) override;
    // Takes the next scripted answer; a question beyond the script is answered No.
    bool ask(Kind kind, const QString& text) override;
    // Takes the next scripted choice; a box beyond the script gets its escape answer.
    int choose(Kind kind, const QString& text, const QStringList& buttons, int escape) override;
    void setChoices(QList<int> choices) { m_choices = std::move(choices); }
    // Runs while each box is open, before it is answered: timers firing, the list changing.
    void setWhileOpen(std::function<void()> whileOpen) { m_whileOpen = std::move(whileOpen); }

    void setAnswers(QList<bool> answers) { m_answers = std::move(answers); }
    const QList<Box>& boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

private:
    QList<bool> m_answers;
    QList<int> m_choices;
    std::function<void()> m_whileOpen;
    QList<Box> m_boxes;
};
