#pragma once

#include "options/CheckList.h"
#include "options/Options.h"
#include "results/FileRemoval.h"
#include "results/KeepRules.h"
#include "tools/ChecksumTool.h"

#include <QString>
#include <QStringList>

// What gemelloscan-cli was asked to do: options applied left to right over the defaults of the
// settings dialog and an empty criteria page.
struct CliOptions
{
    Options options;
    CheckList folders;
    enum class Format
    {
        Fdupes,
        Tsv,
        Json,
        // The window's export formats, through its writer and templates.
        Html,
        Xml,
        Csv,
        Text
    } format = Format::Fdupes;
    QString output;
    QString cacheFile;     // loaded at start, saved at the end
    QString cacheDatabase; // a connection text
    static constexpr int maxThreads = 256;
    int threads = 0;                  // 0: as many as the machine has cores, at most maxThreads
    int64_t headDecisionMinSize = -1; // bytes; -1: the engine's own bound
    bool quiet = false;
    bool nullSeparated = false; // fdupes format: NUL after each path, and after each set
    bool summary = false;
    // What to do with the sets found: keep the first file of each set (or its protected
    // files) and act on the others.
    enum class Action
    {
        None,
        Delete,
        Trash,
        Move,
        Link
    } action = Action::None;
    QString moveTo;
    LinkKind link = LinkKind::Hard;
    std::optional<KeepRules> keep; // else the first file of each set stays
    bool dryRun = false;
    bool yes = false;
    // --checksum KIND FILE...: sums as md5sum writes them instead of a search; --check SUMS
    // verifies a sums file (the kind by each value's length unless given).
    std::optional<ChecksumTool::Kind> checksum;
    QStringList checksumFiles;
    QStringList positional; // the names after the options, before they are known as folders or files
    QString checkFile;
    bool empty = false; // --empty: the empty files and folders of the folders, no search
    bool help = false;
    bool version = false;
    QString error; // bad usage, for standard error

    static CliOptions parse(const QStringList& arguments);
    static QString usage();
};
