#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The options of gemelloscan-cli: one table that the parser, --help, the manual page and the
// bash completion are all made from, so none of them can name an option the others lack.
struct CliOption
{
    enum class Id
    {
        // Matching
        Name,
        Type,
        Date,
        Time,
        Md5,
        NoSize,
        NoCrc,
        SimilarPictures,
        Similarity,
        IncludeSimilar,
        // Scope
        Masks,
        MinSize,
        MaxSize,
        MinDate,
        MaxDate,
        Recursive,
        NoSubfolders,
        Zips,
        Sfx,
        Hidden,
        System,
        HiddenFolders,
        SystemFolders,
        ExcludeFolder,
        ExcludeMask,
        Protect,
        Files0From,
        // Checksum cache and criteria
        CacheFile,
        CacheDb,
        Criteria,
        IgnoreList,
        HeadDecisionMin,
        // Output
        Format,
        Output,
        Null,
        Quiet,
        Threads,
        Summary,
        SaveResults,
        Help,
        Version,
        // Acting on the duplicates
        Delete,
        Trash,
        MoveTo,
        Link,
        Keep,
        DryRun,
        Yes,
        // Other modes
        Empty,
        Checksum,
        Check,
        LoadResults,
        Catalogue,
        Host,
        CatalogueSets,
        Hosts
    };
    // What the value is, for the completion to offer the right words or names.
    enum class Value
    {
        None, // a switch
        Text,
        Folder,
        File,
        Choice, // one of choices
        Rules   // a comma-separated list of choices
    };
    enum class Group
    {
        Matching,
        Scope,
        Cache,
        Output,
        Acting,
        Modes
    };

    Id id;
    Group group;
    QString name;    // "--min-size"
    QChar shortName; // 'q', or none
    Value value = Value::None;
    QString valueName;   // "SIZE"
    QStringList choices; // the words a Choice or Rules value takes
    QString help;        // --help's text, lines after the first indented to its column
    QString manual;      // the manual page's text, in roff
    bool hidden = false; // parsed, but for measurements only: neither listed nor completed

    bool takesValue() const { return value != Value::None; }
    // "-o, --output FILE", as --help and the manual show it.
    QString synopsis() const;

    static const QList<CliOption>& all();
    static QString groupHeading(Group group);       // --help's
    static QString groupManualHeading(Group group); // the manual page's
    // The text --help prints.
    static QString usage();
    // The manual page's OPTIONS section, in roff.
    static QString manualOptions();
    // The bash completion: the template's @VALUE_CASES@ become the case branches that complete
    // an option's value, @OPTIONS@ the options offered.
    static QString bashCompletion(QString completionTemplate);
};
