/*
 * Stands in for the prompter in tests, installed for its own lifetime. It logs each box's kind and
 * text and whether it asked, runs m_whileOpen while a question is open, and hands out queued
 * answers in call order.
 */
#include "support/ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter(QList<bool> answers) : m_answers(std::move(answers))
{
    Prompter::install(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    Prompter::install(nullptr);
}

void ScriptedPrompter::show(Kind kind, const QString& text)
{
    m_boxes.append({kind, text, false});
}

bool ScriptedPrompter::ask(Kind kind, const QString& text)
{
    m_boxes.append({kind, text, true});
    if (m_whileOpen)
        m_whileOpen();
    // Once the queue is empty, each later question gets false.
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

int ScriptedPrompter::choose(Kind kind, const QString& text, const QStringList& buttons, int escape)
{
    Q_UNUSED(buttons);
    m_boxes.append({kind, text, true});
    if (m_whileOpen)
        m_whileOpen();
    // Once the queue is empty, the escape index is returned.
    return m_choices.isEmpty() ? escape : m_choices.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const Box& box : m_boxes)
        out.append(box.text);
    return out;
}
