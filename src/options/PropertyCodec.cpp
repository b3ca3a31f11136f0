/*
 * Turns typed option values into the text a PropertyStore holds and back, and binds that to the
 * StateVisitor interface. The write helpers always store a value. The read helpers touch the
 * target only when the item exists, so absent keys keep defaults; readBool, readSet's members and
 * the font pitch are also left unchanged on text they cannot decode. StateWriter and StateReader
 * forward every visitor call to the matching write or read helper for a fixed section, which lets
 * one visit function serve both saving and loading.
 */
#include "options/PropertyCodec.h"

#include "options/PropertyStore.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace PropertyCodec {

QString encodeInt(int value)
{
    return QString::number(value);
}

int decodeInt(const QString& text)
{
    bool ok = false;
    // Base 10 only: "0x10" and "12abc" both fail and give 0, while " 42 " gives 42.
    const int value = text.trimmed().toInt(&ok, 10);
    // readInt therefore sets a present but unparsable value to 0; it does not keep the old value.
    return ok ? value : 0;
}

QString encodeBool(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

std::optional<int> decodeEnum(const QString& text, const QStringList& names)
{
    const QString wanted = text.trimmed();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Trimmed and compared ignoring case; the first match gives its index, and duplicate names
        // can never be reached past it.
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

std::optional<bool> decodeBool(const QString& text)
{
    static const QStringList names = {u"False"_s, u"True"_s};
    const std::optional<int> index = decodeEnum(text, names);
    if (!index)
        return std::nullopt;
    // "true", " TRUE " and "True" all decode to true; "1" or "yes" decode to nothing.
    return *index == 1;
}

QString encodeSet(const QStringList& members)
{
    // For example, {fsBold, fsItalic} gives "[fsBold,fsItalic]", and an empty set gives "[]".
    return u'[' + members.join(u',') + u']';
}

QStringList decodeSet(const QString& text, const QStringList& known)
{
    // Whitespace, commas and brackets all split, so "[fsbold, fsItalic]" and "fsBold fsItalic"
    // decode alike.
    static const QRegularExpression separators(u"[\\s,\\[\\]]+"_s);
    QStringList members;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        // Unknown names are dropped. A match is stored in its canonical spelling from known, and
        // repeated names stay repeated.
        if (const std::optional<int> index = decodeEnum(part, known))
            members.append(known[*index]);
    }
    return members;
}

void writeInt(PropertyStore& store, const QString& section, const QString& item, int value)
{
    store.write(section, item, encodeInt(value));
}

void readInt(const PropertyStore& store, const QString& section, const QString& item, int& value)
{
    if (const std::optional<QString> text = store.read(section, item))
        value = decodeInt(*text);
}

void writeBool(PropertyStore& store, const QString& section, const QString& item, bool value)
{
    store.write(section, item, encodeBool(value));
}

void readBool(const PropertyStore& store, const QString& section, const QString& item, bool& value)
{
    if (const std::optional<QString> text = store.read(section, item)) {
        if (const std::optional<bool> decoded = decodeBool(*text))
            value = *decoded;
    }
}

void writeText(PropertyStore& store, const QString& section, const QString& item, const QString& value)
{
    // Trimmed both here and on read, so leading or trailing blanks never survive a round trip.
    store.write(section, item, value.trimmed());
}

void readText(const PropertyStore& store, const QString& section, const QString& item, QString& value)
{
    if (const std::optional<QString> text = store.read(section, item))
        value = text->trimmed();
}

void writeSet(PropertyStore& store, const QString& section, const QString& item, const QStringList& members)
{
    store.write(section, item, encodeSet(members));
}

void readSet(const PropertyStore& store, const QString& section, const QString& item, const QStringList& known,
             QStringList& members)
{
    if (const std::optional<QString> text = store.read(section, item))
        members = decodeSet(*text, known);
}

void writeList(PropertyStore& store, const QString& section, const QString& item, const QStringList& lines)
{
    // With section "Settings" and item "Fmasks.Items" the list lives in "Settings.Fmasks.Items".
    const QString listSection = section + u'.' + item;
    // Erasing first removes Item keys left over from a longer earlier list.
    store.eraseSection(listSection);
    // An empty list leaves no section at all; readList then finds no Count and keeps whatever the
    // target held.
    if (lines.isEmpty())
        return;
    store.write(listSection, u"Count"_s, encodeInt(int(lines.size())));
    for (qsizetype n = 0; n < lines.size(); ++n)
        store.write(listSection, u"Item"_s + QString::number(n), lines[n]);
}

void readList(const PropertyStore& store, const QString& section, const QString& item, QStringList& lines)
{
    const QString listSection = section + u'.' + item;
    int count = 0;
    readInt(store, listSection, u"Count"_s, count);
    // A missing, unparsable or non-positive Count leaves lines untouched.
    if (count <= 0)
        return;
    // The list ends at the first line that is not there, whatever the count claims.
    QStringList read;
    // With Count=3 but only Item0 and Item1 present, two lines are read.
    for (int n = 0; n < count; ++n) {
        const std::optional<QString> line = store.read(listSection, u"Item"_s + QString::number(n));
        if (!line)
            break;
        read.append(*line);
    }
    // The target is replaced only after reading; its lines are not trimmed.
    lines = read;
}

const QStringList& fontStyleNames()
{
    static const QStringList names = {u"fsBold"_s, u"fsItalic"_s, u"fsUnderline"_s, u"fsStrikeOut"_s};
    return names;
}

const QStringList& fontPitchNames()
{
    static const QStringList names = {u"fpDefault"_s, u"fpVariable"_s, u"fpFixed"_s};
    return names;
}

void writeFont(PropertyStore& store, const QString& section, const QString& item, const FontSpec& font)
{
    // Each key is the item name with the field appended directly, for example
    // "TextView.FontCharset".
    writeInt(store, section, item + u"Charset"_s, font.charset);
    writeInt(store, section, item + u"Color"_s, font.color);
    writeInt(store, section, item + u"Height"_s, font.height);
    writeText(store, section, item + u"Name"_s, font.name);
    writeInt(store, section, item + u"Orientation"_s, font.orientation);
    // The pitch is written untrimmed, but readFont accepts it back only if it matches a pitch
    // name.
    store.write(section, item + u"Pitch"_s, font.pitch);
    writeInt(store, section, item + u"Size"_s, font.size);
    writeSet(store, section, item + u"Style"_s, font.style);
}

void readFont(const PropertyStore& store, const QString& section, const QString& item, FontSpec& font)
{
    readInt(store, section, item + u"Charset"_s, font.charset);
    readInt(store, section, item + u"Color"_s, font.color);
    readInt(store, section, item + u"Height"_s, font.height);
    readText(store, section, item + u"Name"_s, font.name);
    readInt(store, section, item + u"Orientation"_s, font.orientation);
    if (const std::optional<QString> pitch = store.read(section, item + u"Pitch"_s)) {
        if (const std::optional<int> index = decodeEnum(*pitch, fontPitchNames()))
            font.pitch = fontPitchNames()[*index];
    }
    readInt(store, section, item + u"Size"_s, font.size);
    readSet(store, section, item + u"Style"_s, fontStyleNames(), font.style);
}

void writePlacement(PropertyStore& store, const QString& section, const WindowPlacement& placement)
{
    writeInt(store, section, u"Flags"_s, placement.flags);
    writeInt(store, section, u"ShowCmd"_s, placement.showCommand);
    const QRect& r = placement.normalRect;
    // left, top, right, bottom with the right and bottom edges exclusive, as the rectangle is kept
    store.write(section, u"NormalPos"_s,
                u"%1,%2,%3,%4"_s.arg(r.left()).arg(r.top()).arg(r.left() + r.width()).arg(r.top() + r.height()));
    writeInt(store, section, u"PixelsPerInch"_s, placement.pixelsPerInch);
    writeInt(store, section, u"Color"_s, placement.color);
}

void readPlacement(const PropertyStore& store, const QString& section, WindowPlacement& placement)
{
    readInt(store, section, u"Flags"_s, placement.flags);
    readInt(store, section, u"ShowCmd"_s, placement.showCommand);
    if (const std::optional<QString> text = store.read(section, u"NormalPos"_s)) {
        const QStringList parts = text->split(u',');
        // Anything other than exactly four comma-separated parts keeps the old rectangle. A bad
        // part inside four still decodes to 0.
        if (parts.size() == 4) {
            const int left = decodeInt(parts[0]);
            const int top = decodeInt(parts[1]);
            const int right = decodeInt(parts[2]);
            const int bottom = decodeInt(parts[3]);
            // Inverse of writePlacement: "10,20,310,220" gives width 300 and height 200.
            placement.normalRect = QRect(left, top, right - left, bottom - top);
        }
    }
    readInt(store, section, u"PixelsPerInch"_s, placement.pixelsPerInch);
    readInt(store, section, u"Color"_s, placement.color);
}

} // namespace PropertyCodec

// The store is held by reference and must outlive the writer; the section name is moved in and
// kept.
StateWriter::StateWriter(PropertyStore& store, QString section) : m_store(store), m_section(std::move(section)) {}

// The reference is non-const only so that one visit function can take either a writer or a reader;
// the writer never changes the value.
void StateWriter::item(const QString& name, bool& value)
{
    PropertyCodec::writeBool(m_store, m_section, name, value);
}

void StateWriter::item(const QString& name, int& value)
{
    PropertyCodec::writeInt(m_store, m_section, name, value);
}

void StateWriter::item(const QString& name, QString& value)
{
    PropertyCodec::writeText(m_store, m_section, name, value);
}

void StateWriter::list(const QString& name, QStringList& lines)
{
    PropertyCodec::writeList(m_store, m_section, name, lines);
}

void StateWriter::font(const QString& name, FontSpec& font)
{
    PropertyCodec::writeFont(m_store, m_section, name, font);
}

// Like StateWriter, it holds a reference to the store and applies every call to the one section
// given here.
StateReader::StateReader(const PropertyStore& store, QString section) : m_store(store), m_section(std::move(section)) {}

void StateReader::item(const QString& name, bool& value)
{
    PropertyCodec::readBool(m_store, m_section, name, value);
}

void StateReader::item(const QString& name, int& value)
{
    PropertyCodec::readInt(m_store, m_section, name, value);
}

void StateReader::item(const QString& name, QString& value)
{
    PropertyCodec::readText(m_store, m_section, name, value);
}

void StateReader::list(const QString& name, QStringList& lines)
{
    PropertyCodec::readList(m_store, m_section, name, lines);
}

void StateReader::font(const QString& name, FontSpec& font)
{
    PropertyCodec::readFont(m_store, m_section, name, font);
}
