#pragma once

#include "engine/SearchCriteria.h"
#include "options/CheckList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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

// The criteria page and the options turned into the engine's criteria, with the checks a user
// must pass, in order; the list ends at the first error.
struct PreparedSearch
{
    SearchCriteria criteria;
    QList<CriteriaCheck> checks;
    QString folderText; // the searched folders joined by ";"
    bool refused() const { return !checks.isEmpty() && checks.last().kind == CriteriaCheck::Error; }
};

// folderList: the checked and protected entries are searched. The hashing policy's threads
// and cache are left for the caller to set.
PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now);

// Parses the file-type field into masks: a group line "图片 (*.JPG;*.png)" keeps what stands
// inside the parentheses; ";" and blanks separate; "*.*" is dropped; lower case.
QStringList parseMasks(const QString& text);
// Puts text first in a mask history of at most 15 entries, unless it is already there.
QStringList maskHistory(const QStringList& items, const QString& text);
// A date field's text as a date-time; invalid when empty or no date.
QDateTime parseDateField(const QString& text);
