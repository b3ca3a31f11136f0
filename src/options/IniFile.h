#pragma once

#include "common/Result.h"

#include "options/PropertyStore.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A plain INI file in UTF-8 that a person can write by hand: "[Section]" headers and
// "key=value" lines, values trimmed. Sections and items keep the order in which they were read
// or first written; names compare ignoring letter case.
//
// A value that holds a line break is written in double quotes with C escapes (\n, \r, \", \\),
// so that it reads back exactly; so is a value that is itself wrapped in double quotes. Every
// other value is written as it stands, and a value read without surrounding quotes is taken as
// it stands.
class IniFile : public PropertyStore
{
public:
    // Reads path; a missing or unreadable file gives an empty store and false.
    bool load(const QString& path);
    // Writes to a temporary file beside path and renames it over the old one, so a failure
    // leaves the old file as it was.
    Result<void> save(const QString& path) const;

    void parse(const QString& text);
    QString toText() const;

    std::optional<QString> read(const QString& section, const QString& item) const override;
    void write(const QString& section, const QString& item, const QString& value) override;
    void eraseSection(const QString& section) override;

private:
    struct Section
    {
        QString name;
        QList<std::pair<QString, QString>> items;
        QHash<QString, qsizetype> index; // case-folded item name -> its place in items

        const QString* value(const QString& item) const;
        void set(const QString& item, const QString& value);
    };
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index; // case-folded section name -> its place in m_sections
};
