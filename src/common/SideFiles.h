#pragma once

#include "common/Result.h"

#include <QString>
#include <QStringList>

struct ProgramState;

// The folders the program's own files live in, each with a trailing "/".
struct SideFolders
{
    QString log;   // written: the log
    QString cache; // written: the checksum cache file and the default SQLite database
    QString lists; // written: lists the person keeps
    QString data;  // read only, installed with the program: hints, tips, file groups, Readme.htm
};

// The XDG folders of this user, and the data folder installed beside the program's folder
// (../share/gemelloscan); in a portable install (a file named "portable" beside the program)
// the program's folder for all of them. Nothing is created here.
SideFolders sideFolders(const QString& programDir);
// The program's own folder for every one of them: a portable install.
SideFolders portableFolders(const QString& programDir);

// Sets the folders and the default side-file paths.
void deriveSideFilePaths(ProgramState& state, const SideFolders& folders);

// A path from an option (log or cache label): absolute as it stands, a bare name relative to
// the folder given (the log's or the cache's).
QString sideFilePath(const QString& folder, const QString& text);

// Makes the folder a file is about to be written to, and any missing folder above it, readable
// by their owner only, as the XDG folders are meant to be.
Result<void> makeFolderFor(const QString& filePath);

// A text file's lines: UTF-16 when it starts with a byte-order mark (either order), otherwise
// UTF-8 (a UTF-8 byte-order mark is dropped). Line ends CR LF or LF. Nothing when unreadable.
QStringList readTextLines(const QString& path);
// The whole text, decoded the same way, line breaks kept.
QString readTextFile(const QString& path);
