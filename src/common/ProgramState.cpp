#include "ProgramState.h"

ProgramState& Program_state()
{
    static ProgramState state;
    return state;
}
