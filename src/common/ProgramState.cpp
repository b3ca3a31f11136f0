/*
 * Holds the one program-wide ProgramState and sets its fields back to their start values.
 */
#include "common/ProgramState.h"

ProgramState& programState()
{
    // Made on the first call; C++ makes that first initialisation thread safe.
    static ProgramState state;
    return state;
}

void ProgramState::reset()
{
    cmdlineFolder = cmdlineStart = cmdlineQuiet = cmdlinePrint = cmdlineClose = cmdlineDebug = false;
    // 4194304 bytes is 4 MiB.
    headCrcMinSize = 4194304;
    cmdlineCriteriaFile.clear();
    cmdlineFolderPath.clear();
    programFolder.clear();
    logFilePath.clear();
    cacheFilePath.clear();
    filegroupsFilePath.clear();
    hintsFilePath.clear();
    tipsFilePath.clear();
    searching = deleting = false;
    abortRequested = false;
    firstShowPending = tipsPending = true;
    deletedFileCount = 0;
    freedByteCount = 0;
}
