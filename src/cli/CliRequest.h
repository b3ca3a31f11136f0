#pragma once

#include "options/CheckList.h"
#include "options/SearchPreparation.h"
#include "results/SetActions.h"
#include "tools/ChecksumTool.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

// What gemelloscan-cli was asked to do, as values: the flags applied left to right over an empty
// criteria page and the settings dialog's defaults.
struct CliRequest
{
    enum class Mode
    {
        Search,        // the duplicate search of the folders
        Empty,         // --empty: the empty files and folders of the folders, no search
        Checksum,      // --checksum KIND FILE...: sums as md5sum writes them
        Check,         // --check SUMS: verifies a sums file (the kind by each value's length unless given)
        Load,          // --load-results FILE: a saved list instead of a search
        Catalogue,     // --catalogue CONNECTION: the folders' files published to the shared catalogue
        CatalogueSets, // --catalogue-sets CONNECTION: the catalogue's sets across machines
        Help,
        Version
    } mode = Mode::Search;
    QString error; // bad usage, for standard error

    SearchRequest search; // sizes in bytes, dates, masks, exclusions, scope, match keys, CRC and MD5
    CheckList folders;    // the folders to search, the protected ones marked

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
    QString output;             // -o: a file instead of standard output
    bool nullSeparated = false; // fdupes format: NUL after each path, and after each set
    bool quiet = false;
    bool summary = false;
    QString saveResults; // also save the list here
    QString ignoreList;  // files recorded as no duplicates
    QString loadResults; // act on this saved list instead of searching
    QString catalogue;   // the catalogue's connection text
    QString host;        // the name to publish under; empty: this machine's host name
    QStringList hosts;   // the machines whose sets are listed; empty: all

    static constexpr int maxThreads = 256;
    int threads = 0;                            // 0: as many as the machine has cores
    std::optional<int64_t> headDecisionMinSize; // bytes; nothing: the engine's own bound
    QString cacheFile;                          // loaded at start, saved at the end
    QString cacheDatabase;                      // a connection text

    // What to do with the sets found: keep the first file of each set (or its protected files,
    // or the first by the keep rules) and act on the others; nothing: only list them.
    std::optional<SetActionPlan> setAction;
    bool dryRun = false;
    bool yes = false;

    std::optional<ChecksumTool::Kind> checksum; // with --check: the kind of every value
    QStringList checksumFiles;
    QString checkFile;

    static CliRequest parse(const QStringList& arguments);
    // The --format names.
    static const QList<std::pair<QString, Format>>& formats();
};
