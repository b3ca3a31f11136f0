#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The switches and paths of a command line. On Linux an absolute path also begins with "/", so
// an argument is a switch only when it is exactly one of /F /S /Q /P /C /D (any letter case),
// or "/M" followed by one to eight decimal digits; every other argument is a path argument.
struct CommandLine
{
    bool folder = false;
    bool start = false;
    bool quiet = false;
    bool print = false;
    bool close = false;
    bool debug = false;
    std::optional<uint32_t> headCrcMinSize; // bytes, from /M
    QString criteriaFile;                   // absolute path of a ".ini" named on the line
    QString folderPath;                     // only with /F; a relative one made absolute
    QStringList warnings;                   // ignored switches, for standard error

    // arguments without the program name; relative paths resolve against workingDir.
    static CommandLine parse(const QStringList& arguments, const QString& workingDir);
};
