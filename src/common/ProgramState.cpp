#include "ProgramState.h"

ProgramState& Program_state()
{
    static ProgramState state;
    return state;
}

void ProgramState::reset()
{
    Cmdline_folder = Cmdline_start = Cmdline_quiet = Cmdline_print = Cmdline_close = Cmdline_debug = false;
    Head_crc_min_size = 4194304;
    Cmdline_criteria_file.clear();
    Cmdline_folder_path.clear();
    Program_folder.clear();
    Log_file_path.clear();
    Cache_file_path.clear();
    Filegroups_file_path.clear();
    Hints_file_path.clear();
    Tips_file_path.clear();
    Searching = Deleting = false;
    Abort_requested = false;
    First_show_pending = Tips_pending = true;
    Deleted_file_count = 0;
    Freed_byte_count = 0;
}
