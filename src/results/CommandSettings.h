#pragma once

#include <QStringList>

// How the list's commands remove a file, as a person set it.
struct RemovalPolicy
{
    bool useTrash = true;           // deleted files go to the Trash, not away for good
    bool removeEmptyFolders = true; // a folder a command empties goes too, as does an emptied archive
    bool removeOrphans = true;      // a set left with one row leaves the list: a copy always stays
};

// Which questions the commands ask before they act.
struct CommandWarnings
{
    bool everyFile = false;   // before each file
    bool wholeSet = true;     // before the last file of a set
    bool archive = true;      // before an archive member
    bool readOnly = true;     // before a read-only file
    bool programFiles = true; // before a program or system file
    QStringList programFileMasks;
};

// What a command reads of the options, taken once when it starts.
struct CommandSettings
{
    RemovalPolicy removal;
    CommandWarnings warnings;
};
