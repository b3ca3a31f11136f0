#pragma once

#include "common/Result.h"

#include <QString>

// The folder menu entry "搜索重复文件..." of the desktop's file managers: a Dolphin service
// menu and a Nautilus script in the user's data folder, each starting the program with /F and
// the folder.
namespace FileManagerMenu {

// Where the two files go (under $XDG_DATA_HOME, else ~/.local/share).
QString dolphinFile();
QString nautilusFile();

// Present when the Dolphin service menu file exists.
bool isIntegrated();
// Writes both files, executable, for program (the running program's path).
Result<void> integrate(const QString& program);
// Removes both files; files that are not there are no failure.
Result<void> remove();

// An argument of a .desktop Exec line, quoted when it must be (blanks, quotes, $ ...).
QString desktopExecArgument(const QString& argument);

} // namespace FileManagerMenu
