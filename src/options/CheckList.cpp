/*
 * Stores check lists as numbered "Item<n>" and "Item<n>s" keys in a property store section, and
 * finds or places entries in such lists. read and write use the same key layout; write erases the
 * section first, so no entry of a longer earlier list survives.
 */
#include "options/CheckList.h"

#include "options/PropertyCodec.h"
#include "options/PropertyStore.h"

using namespace Qt::StringLiterals;

namespace CheckLists {

CheckList read(const PropertyStore& store, const QString& section, bool threeStates)
{
    CheckList list;
    int count = 0;
    // When "Count" is absent, count stays 0 and the list comes back empty; a negative count also
    // gives an empty list.
    PropertyCodec::readInt(store, section, u"Count"_s, count);
    // The count is only a claim: a hand-edited or damaged file may promise billions of entries,
    // so the list ends at the first entry that is not there.
    for (int n = 0; n < count; ++n) {
        const QString item = u"Item"_s + QString::number(n);
        const std::optional<QString> read = store.read(section, item);
        if (!read)
            break;
        const QString& text = *read;
        // An empty text is skipped without ending the loop; the entries that remain are numbered
        // without gaps by the next write.
        if (text.isEmpty())
            continue;
        const QString state = store.read(section, item + u's').value_or(QString());
        CheckItem entry{text, CheckItem::Unchecked};
        // A state of "yes" is checked in the folder list but unchecked in an exclusion list, and
        // "Protected" in an exclusion list reads as unchecked.
        if (threeStates && state == u"Protected"_s)
            entry.state = CheckItem::Protected;
        else if (threeStates ? !state.isEmpty() : state == u"Checked"_s)
            entry.state = CheckItem::Checked;
        list.append(entry);
    }
    return list;
}

void write(PropertyStore& store, const QString& section, const CheckList& list)
{
    store.eraseSection(section);
    PropertyCodec::writeInt(store, section, u"Count"_s, int(list.size()));
    for (qsizetype n = 0; n < list.size(); ++n) {
        const QString item = u"Item"_s + QString::number(n);
        store.write(section, item, list[n].text);
        if (list[n].state == CheckItem::Checked)
            store.write(section, item + u's', u"Checked"_s);
        else if (list[n].state == CheckItem::Protected)
            store.write(section, item + u's', u"Protected"_s);
    }
}

qsizetype insertSorted(CheckList& list, const QString& text, CheckItem::State state)
{
    qsizetype at = 0;
    // "<= 0" puts the new entry after any entry equal to it ignoring case: inserting "b" into [a,
    // B, c] gives index 2. The list must already be sorted this way.
    while (at < list.size() && QString::compare(list[at].text, text, Qt::CaseInsensitive) <= 0)
        ++at;
    list.insert(at, CheckItem{text, state});
    return at;
}

qsizetype indexOf(const CheckList& list, const QString& text, Qt::CaseSensitivity cs)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        // A linear scan; with duplicates, the first match wins.
        if (list[i].text.compare(text, cs) == 0)
            return i;
    }
    return -1;
}

} // namespace CheckLists
