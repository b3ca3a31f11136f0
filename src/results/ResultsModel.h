#pragma once

#include "engine/ResultRow.h"

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

struct Options;

// The columns of the results list, by their fixed index.
enum ResultColumn
{
    FRC_mark,
    FRC_sett,
    FRC_path,
    FRC_file,
    FRC_type,
    FRC_size,
    FRC_dsiz,
    FRC_date,
    FRC_csum,
    FRC_attr,
    FRC_full,
    FRC_izip,
    FRC_prot,
    FRC_inum,
    FRC_count
};

// What the results list holds.
enum class ListKind
{
    Empty = 1,
    Duplicates = 2
};

// The rows of the results list: fourteen typed cells each, marks, the set-aware sort and the
// cell colours. A model, so the view stays fast with hundreds of thousands of rows.
class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultsModel(const Options& options, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const ResultRow& row(int r) const { return m_rows[size_t(r)]; }
    const std::vector<ResultRow>& rows() const { return m_rows; }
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

    // The comparison of the sort, ascending: negative, zero or positive.
    int compareRows(const ResultRow& a, const ResultRow& b, int column) const;

    int markedCount() const { return m_marked; }
    int firstMarked(int start) const;
    void unmarkItem(int row);
    void setMark(int row, bool on);
    QString fullName(int row) const;
    int64_t markedDiskSize() const;
    // Distinct set numbers in the list.
    int setCount() const;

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
    const Options& m_options;
    std::vector<ResultRow> m_rows;
    ListKind m_kind = ListKind::Duplicates;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_setColorsOn = true;
    bool m_searching = false;
    int m_marked = 0;
};

// Closes the gaps of set numbers in rows, keeping their order: sets {1, 3, 4, 7} become
// {1, 2, 3, 4}.
void renumberSets(std::vector<ResultRow>& rows, int groupCount);
