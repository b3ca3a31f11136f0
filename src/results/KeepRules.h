#pragma once

#include "common/Result.h"
#include "engine/ResultRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the rules look at of one row of a set.
struct KeepFacts
{
    QString fullPath;     // the path, an archive member's with its archive's in front
    int64_t modified = 0; // ms since the epoch
    bool isProtected = false; // in a protected folder
    bool member = false;  // in an archive
    int64_t pixels = 0;   // a similar picture's width times height; 0 when not known

    static KeepFacts of(const ResultRow& row);
};

// One rule for choosing the copy of a set that stays, with its direction: "last" turns the
// preference round (newest instead of oldest, outside the folder instead of inside ...).
struct KeepRule
{
    enum Kind
    {
        Protected,  // in a protected folder
        Folder,     // inside value
        Modified,   // oldest
        PathLength, // shortest path
        Depth,      // fewest folders deep
        Name,       // file name matches the mask value
        DiskFile,   // a disk file before an archive member
        Pixels,     // the largest picture
        LastKind = Pixels
    };
    Kind kind = Protected;
    bool last = false;
    QString value;

    // The rule as a word of the command line and the stored list: protected, folder:PATH,
    // oldest, newest, shortest-path, ...
    QString word() const;
    static Result<KeepRule> fromWord(const QString& word);
    // The rule for people: "在受保护的文件夹中", "最旧的" ...
    QString description() const;
    // Both directions of each kind, for people.
    static QString directionText(Kind kind, bool last);
    static QString kindText(Kind kind);

    bool operator==(const KeepRule&) const = default;
};

// The rules in their order. In a set, the row they rank first stays; ties keep the list's order.
struct KeepRules
{
    QList<KeepRule> rules;

    // The index in set (rows in the list's order) of the row that stays; -1 for an empty set.
    int keptIn(const QList<KeepFacts>& set) const;

    // Comma-separated words, as --keep takes them; an unknown word or a bad mask is an error.
    static Result<KeepRules> parse(const QString& text);
    QStringList words() const;
    // The words --help lists, a kind a line.
    static QString wordHelp();
    // Every word in both directions, a word that takes a value with its ":", for the completion.
    static QStringList allWords();
};
