#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

// The program-wide state: command-line switches, side-file paths, run flags and the counters
// since start. One instance lives for the whole run (Program_state()).
struct ProgramState
{
    bool Cmdline_folder = false;
    bool Cmdline_start = false;
    bool Cmdline_quiet = false;
    bool Cmdline_print = false;
    bool Cmdline_close = false;
    bool Cmdline_debug = false;
    uint32_t Head_crc_min_size = 4194304;
    QString Cmdline_criteria_file;
    QString Cmdline_folder_path;

    QString Program_folder; // with a trailing "/"
    QString Log_file_path;
    QString Cache_file_path;
    QString Filegroups_file_path;
    QString Hints_file_path;
    QString Tips_file_path;

    bool Searching = false;
    bool Deleting = false;
    std::atomic<bool> Abort_requested{false};
    bool First_show_pending = true;
    bool Tips_pending = true;

    uint32_t Deleted_file_count = 0;
    int64_t Freed_byte_count = 0;

    // Back to the values at program start.
    void reset();
};

ProgramState& Program_state();
