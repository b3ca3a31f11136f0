#pragma once

#include <QImage>
#include <QStringList>

// The program: start-up, the event loop and shutdown. Returns the exit code.
int runProgram(int argc, char** argv);

// Handles --version and --help (print and exit, no window): true when one was given.
bool handleInfoArguments(const QStringList& arguments, int& exitCode);

// The program's icon at a size in pixels, for the window and for the installed icon files.
QImage programIconImage(int size);
