#pragma once

#include "common/SideFiles.h"

#include <QString>
#include <cstdint>
#include <optional>

// The program's state: command-line switches, side-file paths, run flags and the counters
// since start. The application makes one and hands it to the windows; tests make their own.
struct ProgramState
{
    bool cmdlineFolder = false;
    bool cmdlineStart = false;
    bool cmdlineQuiet = false;
    bool cmdlinePrint = false;
    bool cmdlineClose = false;
    bool cmdlineDebug = false;
    // /M: files from this size on are first told apart by their head and tail checksum.
    std::optional<uint32_t> headCrcMinSize;
    QString cmdlineCriteriaFile;
    QString cmdlineFolderPath;

    SideFolders folders;
    QString logFilePath;
    QString cacheFilePath;
    QString filegroupsFilePath;
    QString hintsFilePath;
    QString tipsFilePath;

    bool searching = false;
    // A delete or link command from its first question to its end, or the export of a long
    // list while it is written: the list holds still meanwhile.
    bool deleting = false;
    bool moving = false;            // a batch of moves: the window stays free meanwhile
    bool protectedInSearch = false; // a protected folder took part in the last search
    bool firstShowPending = true;
    bool tipsPending = true;

    uint32_t deletedFileCount = 0;
    int64_t freedByteCount = 0;
};
