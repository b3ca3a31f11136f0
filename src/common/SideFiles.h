#pragma once

#include <QString>
#include <QStringList>

struct ProgramState;

// The side files sit in the program's folder when it is writable (a portable install),
// otherwise in the per-user data folder. Sets programFolder and the side-file paths.
void deriveSideFilePaths(ProgramState& state, const QString& programDir, const QString& userDataDir);
// The folder that receives side files for a program living in programDir.
QString sideFileFolder(const QString& programDir, const QString& userDataDir);

// A path from an option (log or cache label): absolute as it stands, a bare name relative to
// the side-file folder.
QString sideFilePath(const ProgramState& state, const QString& text);

// A text file's lines: UTF-16 when it starts with a byte-order mark (either order), otherwise
// UTF-8 (a UTF-8 byte-order mark is dropped). Line ends CR LF or LF. Nothing when unreadable.
QStringList readTextLines(const QString& path);
// The whole text, decoded the same way, line breaks kept.
QString readTextFile(const QString& path);
