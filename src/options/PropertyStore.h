#pragma once

#include <QString>
#include <optional>

// A store of text items grouped in sections: the per-user settings store, or a criteria file.
class PropertyStore
{
public:
    virtual ~PropertyStore() = default;
    // The item's text, or nothing when the section or the item is absent.
    virtual std::optional<QString> read(const QString& section, const QString& item) const = 0;
    virtual void write(const QString& section, const QString& item, const QString& value) = 0;
    virtual void eraseSection(const QString& section) = 0;
};
