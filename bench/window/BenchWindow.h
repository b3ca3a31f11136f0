#pragma once

#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "ui/MainWindow.h"

// The main window as start-up makes it (stored state restored, options loaded), quiet: no box
// at the end of a search and no daily tip opening over what is measured. Not shown yet.
struct BenchWindow
{
    static ProgramState quietState()
    {
        ProgramState state;
        state.cmdlineQuiet = true;
        return state;
    }

    ProgramState state = quietState();
    CacheStore cache;
    SettingsStore store;
    MainWindow form{store, state, cache};

    BenchWindow()
    {
        form.restoreStoredState();
        form.options().loadSettings(store);
    }
};
