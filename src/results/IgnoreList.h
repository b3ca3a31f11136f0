#pragma once

#include "common/Result.h"
#include "engine/ResultRow.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

// Files a person said are no duplicates of each other (copies kept on purpose: a backup, a
// template), so later searches leave them be. Each file is recorded by its path and content
// hash; a recorded file whose content changed counts as new. JSON, named by its "format" and
// "version"; the layout is in the README.
class IgnoreList
{
public:
    static constexpr int version = 1;
    // The list the window keeps, in the folder of lists the person keeps.
    static QString fileName() { return QStringLiteral("ignore-list.json"); }

    struct Entry
    {
        QString path;
        ContentHash hash;
        int64_t size = 0;
        int group = 0; // the files recorded together share a number
        QDateTime added;
    };

    // An absent file is an empty list; a damaged or foreign one is refused with its reason.
    static Result<IgnoreList> load(const QString& path);
    Result<void> save(const QString& path) const;

    const QList<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Records a set's members as one group; rows without a known hash are read for it. A file
    // that cannot be read is not recorded, and the error names it.
    Result<void> addSet(const QList<ResultRow>& members, const std::atomic<bool>* abort = nullptr);
    // Forgets the entries of these paths.
    void remove(const QStringList& paths);

    // A search's rows with the list applied: a set whose every member is recorded, unchanged,
    // leaves; in a set that also has new members the recorded ones are protected. Set numbers
    // are closed up again.
    struct Applied
    {
        QList<ResultRow> rows;
        int setsLeft = 0;      // sets taken out
        int rowsProtected = 0; // recorded members kept in mixed sets
    };
    Applied apply(QList<ResultRow> rows) const;
    // What becomes of each row, given its set and whether it is recorded (unchanged): the one
    // rule behind apply and the list's own application of it.
    enum class Fate : uint8_t
    {
        Listed,
        Protected,
        Left
    };
    static std::vector<Fate> fates(const std::vector<std::pair<int, bool>>& setAndRecorded);
    // Whether row is a recorded file with the content it had then.
    bool isRecorded(const ResultRow& row) const;
    // Whether path is recorded at all: cheaper than isRecorded, for most rows are not.
    bool holds(const QString& path) const { return m_byPath.contains(path); }

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_byPath;
    void index();
};
