#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class PropertyStore;

// A font as the settings store keeps it. An empty Name or a Size of 0 stands for the desktop's
// general font face or size, which the windows fill in.
struct FontSpec
{
    int charset = 1;
    int color = -16777208; // the system's window-text colour
    int height = 0;
    QString name;
    int orientation = 0;
    QString pitch = QStringLiteral("fpDefault");
    int size = 0;
    QStringList style; // members of fsBold, fsItalic, fsUnderline, fsStrikeOut

    bool operator==(const FontSpec&) const = default;
};

// A window's placement: flags and show command of the window-placement record, the normal
// rectangle (left, top, right, bottom), the screen density it was saved at, and the form colour.
struct WindowPlacement
{
    int flags = 0;
    int showCommand = 1;
    QRect normalRect;
    int pixelsPerInch = 0;
    int color = -16777201;

    bool operator==(const WindowPlacement&) const = default;
};

// The stored-property encoding. Each read leaves the value unchanged when the item is absent.
namespace PropertyCodec {

QString encodeInt(int value);
// Text that is not a decimal number reads as 0.
int decodeInt(const QString& text);

QString encodeBool(bool value);
// Matched case-insensitively against "True" and "False"; nothing when neither matches.
std::optional<bool> decodeBool(const QString& text);

// An enumeration stored by the name of its value; a name that matches none gives nothing.
std::optional<int> decodeEnum(const QString& text, const QStringList& names);

QString encodeSet(const QStringList& members);
// Member names separated by blanks, commas or brackets; names not in known are dropped.
QStringList decodeSet(const QString& text, const QStringList& known);

void writeInt(PropertyStore& store, const QString& section, const QString& item, int value);
void readInt(const PropertyStore& store, const QString& section, const QString& item, int& value);
void writeBool(PropertyStore& store, const QString& section, const QString& item, bool value);
void readBool(const PropertyStore& store, const QString& section, const QString& item, bool& value);
void writeText(PropertyStore& store, const QString& section, const QString& item, const QString& value);
void readText(const PropertyStore& store, const QString& section, const QString& item, QString& value);
void writeSet(PropertyStore& store, const QString& section, const QString& item, const QStringList& members);
void readSet(const PropertyStore& store, const QString& section, const QString& item, const QStringList& known,
             QStringList& members);

// A string list lives in its own section, section + "." + item: erased, then, only when the
// list is not empty, "Count" and "Item0" ... A stored Count of 0 keeps the current list.
void writeList(PropertyStore& store, const QString& section, const QString& item, const QStringList& lines);
void readList(const PropertyStore& store, const QString& section, const QString& item, QStringList& lines);

// A font's sub-properties are items named item + "Charset", item + "Color" ... without separator.
void writeFont(PropertyStore& store, const QString& section, const QString& item, const FontSpec& font);
void readFont(const PropertyStore& store, const QString& section, const QString& item, FontSpec& font);

void writePlacement(PropertyStore& store, const QString& section, const WindowPlacement& placement);
void readPlacement(const PropertyStore& store, const QString& section, WindowPlacement& placement);

const QStringList& fontStyleNames();
const QStringList& fontPitchNames();

} // namespace PropertyCodec

// Walks the stored properties of a state object; a reader and a writer implement it.
class StateVisitor
{
public:
    virtual ~StateVisitor() = default;
    virtual void item(const QString& name, bool& value) = 0;
    virtual void item(const QString& name, int& value) = 0;
    virtual void item(const QString& name, QString& value) = 0;
    virtual void list(const QString& name, QStringList& lines) = 0;
    virtual void font(const QString& name, FontSpec& font) = 0;
};

class StateWriter : public StateVisitor
{
public:
    StateWriter(PropertyStore& store, QString section);
    void item(const QString& name, bool& value) override;
    void item(const QString& name, int& value) override;
    void item(const QString& name, QString& value) override;
    void list(const QString& name, QStringList& lines) override;
    void font(const QString& name, FontSpec& font) override;

private:
    PropertyStore& m_store;
    QString m_section;
};

class StateReader : public StateVisitor
{
public:
    StateReader(const PropertyStore& store, QString section);
    void item(const QString& name, bool& value) override;
    void item(const QString& name, int& value) override;
    void item(const QString& name, QString& value) override;
    void list(const QString& name, QStringList& lines) override;
    void font(const QString& name, FontSpec& font) override;

private:
    const PropertyStore& m_store;
    QString m_section;
};
