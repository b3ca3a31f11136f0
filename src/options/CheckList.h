#pragma once

#include <QList>
#include <QString>

class PropertyStore;

// One entry of a check list: the exclusion lists know checked and unchecked, the folder list
// also protected (searched, and its files never deleted). The three states exclude each other.
struct CheckItem
{
    enum State
    {
        Unchecked,
        Checked,
        Protected
    };
    QString text;
    State state = Unchecked;

    bool operator==(const CheckItem&) const = default;
};
using CheckList = QList<CheckItem>;

namespace CheckLists {

// Reads a list section: "Count" (absent = 0), "Item<n>" the text (empty ones skipped),
// "Item<n>s" its state. The folder list (threeStates) takes any value there as checked and
// "Protected" as protected; the exclusion lists take only "Checked" as checked.
CheckList read(const PropertyStore& store, const QString& section, bool threeStates);
// Erases the section and writes the list anew; "Item<n>s" only for checked or protected items.
void write(PropertyStore& store, const QString& section, const CheckList& list);

// Inserts text at its place in a list kept sorted ignoring letter case; returns its index.
qsizetype insertSorted(CheckList& list, const QString& text, CheckItem::State state);
// Index of the entry equal to text, or -1. Paths compare exactly on Linux; masks ignore case.
qsizetype indexOf(const CheckList& list, const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace CheckLists
