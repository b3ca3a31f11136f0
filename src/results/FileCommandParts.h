#pragma once

// What the delete, move and link commands share between their two files: the questions and
// single acts (FileCommands.cpp) and the work beside the window thread (FileBatch.cpp).

#include "results/FileCommands.h"
#include "results/RemovalProof.h"

#include <QMutex>
#include <QString>
#include <map>
#include <vector>

namespace FileCommandParts {

inline const QString folderType = QStringLiteral("[folder]");

inline QString about(const QString& name, const QString& text)
{
    return name + QStringLiteral("\r\n\n") + text;
}

} // namespace FileCommandParts

// What the work off the window thread found and did for one row.
struct FileCommands::Outcome
{
    Proof proof;
    bool readOnlyFailed = false;
    bool done = false;          // the file is gone from where it was
    QString error;              // the removal failed with this
    QString movedTo;            // a move's new path
    int64_t freed = 0;          // bytes really freed
    bool archiveErased = false; // an archive's last member went, and the archive with it
    bool folderRemoved = false; // the file's folder was left empty and removed
};

// A batch: its rows as the list held them when it started, what its worker did, and what of
// that the list has not heard yet.
struct FileCommands::Batch
{
    struct Item
    {
        RowId id;
        ResultRow row;
        std::vector<size_t> others; // the other rows of its set, as indexes into rows
    };
    // What the worker did with a row, for the window thread to settle.
    struct Done
    {
        enum Kind
        {
            Acted,    // outcome says what happened
            Unmarked, // left alone: protected, or the person said no
            Failed    // a member's archive rewrite failed: reason says why
        };
        Kind kind;
        size_t item;
        Outcome outcome;
        QString reason;
    };
    struct Member
    {
        size_t item;
        Proof proof;
    };

    Action action = Action::Delete;
    LinkKind linkKind = LinkKind::Hard;
    std::vector<Item> rows; // the marked rows in list order, then the rest of their sets
    size_t marked = 0;      // how many of rows are marked ones
    // Rows gone or about to go in this batch: no longer copies that stay. The workers' own, each
    // set's rows written by one worker only (bytes, not bits: neighbours may be another's).
    std::vector<char> gone;
    std::map<QString, std::vector<Member>> members; // by archive, waiting for their rewrite
    QMutex mutex;                                   // guards what follows
    std::vector<Done> done;
    int position = 0;
    QString name;
    // The window thread's own: news taken from done, and how many of them the list has heard.
    std::vector<Done> settling;
    size_t settled = 0;
};
