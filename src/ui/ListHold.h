#pragma once

#include "common/ProgramState.h"

#include <functional>
#include <utility>

// Holds the results list still while it lives, as a delete does: its commands and the watch
// for outside deletions wait. changed is told when the hold starts and when it ends, so the
// window can grey its commands and bring them back.
class ListHold
{
public:
    ListHold(ProgramState& state, std::function<void()> changed)
        : m_state(state), m_changed(std::move(changed)), m_was(state.deleting)
    {
        m_state.deleting = true;
        if (m_changed)
            m_changed();
    }
    ~ListHold()
    {
        m_state.deleting = m_was;
        if (m_changed)
            m_changed();
    }
    ListHold(const ListHold&) = delete;
    ListHold& operator=(const ListHold&) = delete;

private:
    ProgramState& m_state;
    std::function<void()> m_changed;
    bool m_was;
};
