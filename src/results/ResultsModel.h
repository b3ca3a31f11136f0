#pragma once

#include "common/BlockList.h"
#include "engine/PathStore.h"
#include "engine/PictureLikeness.h"
#include "engine/ResultRow.h"
#include "results/SetNumbers.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// What the results list holds.
enum class ListKind
{
    Empty = 1,
    Duplicates = 2
};

// The rows of the results list: fourteen typed cells each, marks, the set-aware sort and the
// cell colours. A model, so the view stays fast with hundreds of thousands of rows.
// How the list shows and sorts its rows, as a person set it.
struct ListLook
{
    // The background of sets 1, 2, 3 and 4 (then again from 1); alternating rows take the
    // third and the second.
    std::array<QColor, 4> setColors = {QColor(0xFF, 0xFF, 0xD5), QColor(0xD5, 0xD5, 0xFF), QColor(0xFF, 0xFF, 0xFF),
                                       QColor(0xE3, 0xF0, 0xE3)};
    bool colorSets = true;
    bool colorSetsInAnyOrder = false; // else only while sorted by set
    bool alternateColors = true;
    bool colorCompressed = true; // archive members and compressed files in their own text colour
    bool advancedSort = true;    // numbers in names and paths sort by value
};

class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultsModel(QObject* parent = nullptr);

    void setLook(const ListLook& look);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A row as the engine gave it, made from what the list keeps.
    ResultRow row(int r) const;
    // What names a row while it lives, whatever sorts, filters and removals move it: commands
    // that wait for an answer or for work find their rows again by it.
    using RowId = uint32_t;
    RowId idOf(int row) const { return m_order[size_t(row)]; }
    // Where the row stands in the list now; -1 once it left the list (or the filter hides it).
    int rowOf(RowId id) const { return id < m_position.size() ? m_position[id] : -1; }
    // The row whose full path is full, found without making each row's path; -1 when none.
    int rowOfPath(const QString& full) const;
    // The marked rows in list order.
    QList<RowId> markedIds() const;
    void appendRows(const QList<ResultRow>& rows);
    void clear();
    void setListKind(ListKind kind) { m_kind = kind; }
    ListKind listKind() const { return m_kind; }
    // The text colour rules stay off while a search runs.
    void setSearching(bool on) { m_searching = on; }

    // Sorts by column: a new column ascending, the same column again reversed exactly.
    void sortByColumn(int column);
    // Sorts ascending by column whatever the current order (the end of a search: by set).
    void sortAscending(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool setColorsOn() const { return m_setColorsOn; }
    // Recomputes whether rows are coloured by set (after a sort, once the window has shown).
    void updateSetColors();

    int markedCount() const { return m_marked; }
    // Whether rows of similar pictures came since the list was last cleared.
    bool hasSimilarRows() const { return m_similarRows; }
    // Whether the row is a picture found alike, not the same bytes.
    bool isLookalike(int row) const { return valid(row) && at(row).similarity >= 0 && at(row).similarity < 100; }
    // The likeness similar pictures were found at: the proof of their removal asks for it again.
    int similarity() const { return m_similarity; }
    void setSimilarity(int percent) { m_similarity = percent; }
    int firstMarked(int start) const;
    void unmarkItem(int row);
    void setMark(int row, bool on);
    QString fullName(int row) const;
    int64_t markedDiskSize() const;
    // Distinct set numbers in the list.
    int setCount() const;

    // What the marking commands read of a row, without making the row's texts.
    bool isMarked(int row) const { return at(row).mark; }
    bool isProtected(int row) const { return at(row).isProtected; }
    bool isMember(int row) const { return at(row).isArchiveMember; }
    // A row of a saved list whose file changed since the list was made: it cannot be marked
    // until it is read again (refreshRow).
    bool isChanged(int row) const { return at(row).changed; }
    int changedCount() const;
    // Protects the rows (kept on purpose: never marked by a command, never removed).
    void setProtected(const QList<int>& rows);
    // A row read again: its facts become row's, and it may be marked again.
    void refreshRow(int row, const ResultRow& facts);
    int setOf(int row) const { return at(row).set; }
    int64_t modifiedMs(int row) const { return at(row).dateValid ? at(row).dateMs : 0; }
    // A cell's text form: numbers in plain digits, the date as the list shows it.
    QString cellText(int row, int column) const { return cellText(at(row), column); }
    // The folder column's text, as the list shows it.
    QString folderText(int row) const { return pathOf(at(row)); }
    // The folder part of a row's full path, with its trailing "/".
    const QString& fullFolder(int row) const { return m_paths.folderText(at(row).fullPath); }
    // Where a row's file lies: its folder with a trailing "/", or for an archive member its
    // archive's path and "/".
    QString placeOf(int row) const
    {
        const StoredRow& r = at(row);
        return r.isArchiveMember ? fullOf(r).left(r.archiveLength) + u'/' : pathOf(r);
    }
    // Gives every row the mark marks holds for it (one per row), with one change signal.
    void setMarks(const std::vector<bool>& marks);
    // The rows a marking command chose to keep, one flag per row: shown in bold while unmarked.
    void setKept(const std::vector<bool>& kept);
    bool isKept(int row) const { return at(row).kept && !at(row).mark; }
    // Sets whose every row is marked: removing the marked rows would leave them no copy.
    int setsAllMarked() const;

    // Shows only the sets with a row whose path holds text (letter case ignored), each set
    // whole; the other rows wait aside, marks and all, until the filter changes. Empty text
    // shows every row again, in the list's order.
    void setFilter(const QString& text);
    const QString& filter() const { return m_filter; }
    int hiddenCount() const { return int(m_hidden.size()); }

    // Marks the given rows (markSelected's marking; the caller clears the selection).
    void markRows(const QList<int>& rows);
    // Inverts the marks of the given rows.
    void toggleRows(const QList<int>& rows);

    // How many rows a file command is about to process: with nothing marked the selected rows
    // are marked; with marks and more selected rows the user is asked whether to mark those too.
    // selectionCleared tells the caller to clear the view's selection.
    struct Total
    {
        int marked = 0;
        bool selectionCleared = false;
    };
    Total totalMarked(const QList<int>& selectedRows);

    // A disk row's file got a new name in its folder: full path, name and type follow it.
    void renameRow(int row, const QString& newName);
    // Takes one row off the list (the file is not touched).
    void removeRow(int row);
    // Takes every row wanted says yes to off the list in one step; gives their set numbers.
    QList<int> removeRowsWhere(const std::function<bool(int row)>& wanted);
    // Keep at least one, after a row of set left the list: a set down to one row loses that
    // row too when keepOne is on (its file stays). Gives whether the set numbers now have a
    // gap (one row or none left). The debug log names a row taken off this way.
    bool removeOrphan(int set, bool keepOne);
    // What a removal of many rows did: rows that left the list (those kept-at-least-one
    // included), and whether the set numbers now have a gap.
    struct Removal
    {
        int rows = 0;
        bool gap = false;
    };
    // Takes the rows of ids off the list in one step (ids no longer listed are passed over),
    // with keep-at-least-one applied once to every set that lost a row, as removeOrphan does.
    Removal removeIds(const QList<RowId>& ids, bool keepOne);
    // removeOrphan for each of sets, in one step.
    Removal removeOrphans(const QList<int>& sets, bool keepOne);
    // The rows of set in list order, up to limit of them.
    QList<int> rowsOfSet(int set, int limit = std::numeric_limits<int>::max()) const;

    // Closes the gaps in the set numbers, keeping the sets' order; groupCount sizes the bit set.
    void renumberSets(int groupCount);

    // What deleting all but the first listed file of every set would free.
    int64_t possibleDiskSpaceSavings() const;

    QColor backgroundOf(int row) const;
    QColor textColorOf(int row) const;

    static QString headerText(int column);
    static QString columnName(int column);

signals:
    void marksChanged();

private:
    // A row as the list keeps it: a million rows fit in about 120 bytes each. Texts are
    // made when the view asks for a cell; the path is held once, in the path store.
    struct StoredRow
    {
        PathStore::Ref fullPath;
        int64_t size = 0;
        int64_t diskSize = 0;
        qint64 dateMs = 0;
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t mtimeNs = 0;
        int64_t ctimeNs = 0;
        int set = 0;
        int memberNumber = 0;
        uint32_t crc = 0;      // the checksum column when it is a CRC
        int32_t checksumText = -1; // else its text, by index
        int32_t names = -1;    // the path and file texts, by index, when the full path does not give them
        uint32_t links = 0;
        uint32_t archiveLength = 0; // an archive member's archive: the first characters of fullPath
        uint32_t attributes = 0;    // the attribute text, by index
        uint32_t type = 0;          // the type text, by index
        ContentHash hash;
        bool hashKnown = false;
        bool changed = false; // a saved list's row whose file changed since: never marked
        bool mark = false;
        bool kept = false;
        bool isArchiveMember = false;
        bool isProtected = false;
        bool remote = false;
        bool dateValid = false;
        int8_t similarity = -1;
        int32_t pixelWidth = 0;
        int32_t pixelHeight = 0;
    };
    StoredRow store(const ResultRow& row);
    // What the disk told of a row's file: its size, times, identity and content hash.
    static void setFacts(StoredRow& r, const ResultRow& row);
    struct SortKeys;
    SortKeys sortKeys(int column) const;
    // Each row's rank by its path, by list position.
    std::vector<int64_t> pathRanks(bool advanced) const;
    // List positions in the keys' ascending order.
    std::vector<uint32_t> sortedPositions(const SortKeys& keys) const;
    // Rows stay where they were stored, in blocks that never move, so a million rows never
    // get copied when more arrive; the list's order is a permutation over them, and a sort
    // moves four bytes a row.
    StoredRow& stored(uint32_t i) { return m_stored[i]; }
    const StoredRow& stored(uint32_t i) const { return m_stored[i]; }
    StoredRow& at(int row) { return stored(m_order[size_t(row)]); }
    const StoredRow& at(int row) const { return stored(m_order[size_t(row)]); }
    bool valid(int row) const { return row >= 0 && size_t(row) < m_order.size(); }
    QString fullOf(const StoredRow& r) const { return m_paths.text(r.fullPath); }
    QString pathOf(const StoredRow& r) const;
    QString fileOf(const StoredRow& r) const
    {
        return r.names >= 0 ? m_names[size_t(r.names)].second : m_paths.nameText(r.fullPath);
    }
    QString csumOf(const StoredRow& r) const;
    const QString& attrOf(const StoredRow& r) const { return m_shortTexts[r.attributes]; }
    const QString& typeOf(const StoredRow& r) const { return m_shortTexts[r.type]; }
    // Attribute and type texts are few: each is held once.
    uint32_t shortText(const QString& text);
    QString cellText(const StoredRow& r, int column) const;

    ListLook m_look;
    BlockList<StoredRow, 13> m_stored;
    bool m_similarRows = false;
    int m_similarity = PictureLikeness::similar;
    std::vector<uint32_t> m_order;  // list position -> stored row
    std::vector<uint32_t> m_hidden; // rows the filter keeps out of the list
    // The inverse of m_order: stored row -> list position, -1 when not in the list.
    std::vector<int32_t> m_position;
    // Each set's stored rows as a chain, so a set is found without a pass over the list. Rows
    // that left the list stay in their chains until the sets are renumbered; their position
    // tells them apart.
    struct SetChain
    {
        uint32_t first = 0;
        uint32_t last = 0;
    };
    static constexpr uint32_t chainEnd = std::numeric_limits<uint32_t>::max();
    QHash<int, SetChain> m_sets;
    std::vector<uint32_t> m_nextInSet;
    void chain(uint32_t id);
    void rechainSets();
    template <typename F> void forEachInSet(int set, F f) const;
    // The rows of set still listed, at most limit of them, as stored rows.
    int listedOfSet(int set, int limit, uint32_t* first) const;
    void updatePositions(size_t from);
    // Takes the listed rows flagged gone (position -1) off the list, rows sorted ascending:
    // run by run while the runs are few, in one reset when many.
    void takeOff(const std::vector<int>& rows);
    Removal removeWithOrphans(std::vector<int> rows, std::vector<int> sets, bool keepOne);
    QString m_filter;
    PathStore m_paths;
    QStringList m_roots; // the selected folders rows were found in, each once
    QHash<QString, int32_t> m_rootIds;
    QStringList m_checksumTexts;
    std::vector<std::pair<QString, QString>> m_names;
    QStringList m_shortTexts;
    QHash<QString, uint32_t> m_shortTextIds;
    ListKind m_kind = ListKind::Duplicates;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_setColorsOn = true;
    bool m_searching = false;
    int m_marked = 0;
};
