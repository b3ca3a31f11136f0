#pragma once

#include "engine/SearchCriteria.h"
#include "options/CheckList.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct Options;

// The field a check of the criteria concerns; the window focuses its control.
enum class CriteriaField
{
    None,
    FolderList,
    MinSize,
    MaxSize,
    MinDate,
    MaxDate,
    Masks
};

// One message of the checks before a search, in the order the user meets them.
struct CriteriaCheck
{
    enum Kind
    {
        Error,      // shown as an error; the search does not start
        AskError,   // an error-styled question: No stops the search
        AskWarning, // a warning-styled question: No stops the search
        Warning,    // shown as a warning; the search goes on
        Notice      // a line in the log and the status line as the search starts; it goes on
    };
    Kind kind;
    QString text;
    CriteriaField field = CriteriaField::None;
};

// A search request turned into the engine's criteria, with the checks a user must pass, in
// order; the list ends at the first error.
struct PreparedSearch
{
    SearchCriteria criteria;
    QList<CriteriaCheck> checks;
    QString folderText; // the searched folders joined by ";"
    bool refused() const { return !checks.isEmpty() && checks.last().kind == CriteriaCheck::Error; }
};

// A search as asked for, in values: from the criteria page and the options (searchRequestOf),
// or from gemelloscan-cli's flags. prepareSearch checks it and makes the engine's criteria of it.
struct SearchRequest
{
    // Sizes in bytes (a largest size of 0 bounds nothing), dates (invalid: no bound; a latest
    // date at midnight takes in its whole day), scope, match keys, CRC and MD5. The folders,
    // masks and exclusions are made from the folder list and the texts below.
    SearchCriteria criteria;
    QString masks;           // the file-type field, as parseMasks reads it
    QStringList skipFolders; // the checked entries of the two exclusion lists
    QStringList skipMasks;
    bool warnCriteria = true; // ask before a search without sizes or without contents
    bool namedFiles = false;  // the folder list may name files too, each searched alone
    // The text of a size or date field that holds no value, by field: the field bounds nothing
    // and is told, so that a typing error or a damaged criteria file never widens a search unseen.
    QMap<CriteriaField, QString> unread;
};

// The request that the criteria page's fields and the options make.
SearchRequest searchRequestOf(const Options& options);
// Reads a criteria file over a request: what the file holds replaces the request's values, what
// it lacks leaves them; folders becomes the file's folder list. False when it cannot be read.
bool loadCriteriaFile(const QString& path, SearchRequest& request, CheckList& folders);

// folderList: the checked and protected entries are searched. The hashing policy's threads
// and cache are left for the caller to set (setUpHashing).
PreparedSearch prepareSearch(const SearchRequest& request, const CheckList& folderList, const QDateTime& now);
PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now);

// Parses the file-type field into masks: a group line "图片 (*.JPG;*.png)" keeps what stands
// inside the parentheses; ";" and blanks separate; "*.*" is dropped; lower case.
QStringList parseMasks(const QString& text);
// Puts text first in a mask history of at most 15 entries, unless it is already there.
QStringList maskHistory(const QStringList& items, const QString& text);
// A date field's text as a date-time; invalid when empty or no date.
QDateTime parseDateField(const QString& text);
// A size field's text (kilobytes) in bytes: empty is 0; nothing when the text is no whole number
// of kilobytes. A number past the largest size the program handles stays past it, never wraps.
std::optional<int64_t> parseSizeField(const QString& text);
