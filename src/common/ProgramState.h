#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

// The program-wide state: command-line switches, side-file paths, run flags and the counters
// since start. One instance lives for the whole run (programState()).
struct ProgramState
{
    bool cmdlineFolder = false;
    bool cmdlineStart = false;
    bool cmdlineQuiet = false;
    bool cmdlinePrint = false;
    bool cmdlineClose = false;
    bool cmdlineDebug = false;
    uint32_t headCrcMinSize = 4194304;
    QString cmdlineCriteriaFile;
    QString cmdlineFolderPath;

    QString programFolder; // with a trailing "/"
    QString logFilePath;
    QString cacheFilePath;
    QString filegroupsFilePath;
    QString hintsFilePath;
    QString tipsFilePath;

    bool searching = false;
    bool deleting = false;
    std::atomic<bool> abortRequested{false};
    bool firstShowPending = true;
    bool tipsPending = true;

    uint32_t deletedFileCount = 0;
    int64_t freedByteCount = 0;

    // Back to the values at program start.
    void reset();
};

ProgramState& programState();
