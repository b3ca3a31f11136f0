#pragma once

#include "common/Result.h"
#include "engine/ResultRow.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// A result list kept in a file, to come back to: every row with the facts the proof before a
// removal checks (path, size, times, device and inode, the folder's device and inode, the
// search's folder, checksum, archive member), its set, mark and protection, and what the search
// was asked. JSON, named by its "format" and "version"; the layout is in the README.
struct SavedResults
{
    static constexpr int version = 1;

    QList<ResultRow> rows; // in the list's order, each set's members together
    QJsonObject criteria;  // what the search was asked, as the program that saved it said it
    QDateTime saved;
};

struct SearchCriteria;

// What the search was asked, kept with a saved list for the person who opens it.
QJsonObject criteriaObject(const SearchCriteria& criteria);

// A file that is no saved result list, is damaged, or is of a later version is refused, and
// the error says which.
Result<SavedResults> readSavedResults(const QByteArray& json);

Result<void> saveResults(const QString& path, const SavedResults& results);
Result<SavedResults> loadResults(const QString& path);

// The rows as the disk has them now: a row whose file is gone leaves the list, as an outside
// deletion would, and so does a set left with one row; a changed row stays, listed in changed
// (its index in rows), for the proof to refuse it.
struct DiskCheck
{
    QList<ResultRow> rows;
    QList<int> changed;
    int gone = 0;
};
DiskCheck checkAgainstDisk(QList<ResultRow> rows);

// A changed row read again: its file as it is now, when it is still a regular file in the same
// folder and holds the same bytes as peer (an unchanged row of its set, read to its end too);
// nothing when it is gone, moved elsewhere or no longer a copy.
std::optional<ResultRow> readAgain(const ResultRow& row, const ResultRow& peer);
