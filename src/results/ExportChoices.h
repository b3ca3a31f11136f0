#pragma once

#include "results/ListExport.h"

#include <QList>
#include <QString>
#include <QStringList>

class PropertyStore;

// One field check box of the export wizard.
struct ExportField
{
    const char16_t* name; // the check box
    const char16_t* caption; // the source text; text() is what the check box shows
    int column;
    bool onByDefault;

    QString text() const;
};
const QList<ExportField>& exportFields();

// Every choice of the export wizard, with its stored sections: "ExportOptions" for the rows,
// the format and the order; one section a format for the rest.
struct ExportChoices
{
    enum Rows
    {
        AllRows,
        MarkedRows
    };
    enum Delimiter
    {
        Tab,
        Comma,
        Semicolon,
        Other
    };
    enum Existing
    {
        AskFirst,
        Replace,
        Append
    };
    enum After
    {
        ShowInfo,
        OpenInEditor,
        OpenWithDefault
    };

    int rows = AllRows;                // RG_exselect
    int format = ExportSettings::Text; // RG_format
    int sort = 0;                      // RG_exsort, kept for its stored value only
    QList<bool> fields;                // by exportFields()
    bool fieldNames = true;            // stored as "CB_exfieldnames"
    int delimiter = Tab;
    QString otherDelimiter;                          // Fdelother
    QStringList prefix;                              // Mexprefix
    QString lineTemplate = QStringLiteral("%DATA%"); // Fexline
    QStringList postfix;                             // Mexpostfix
    QString path;                                    // Fexlabel
    QString initialFolder;                           // the save dialog's
    int existing = AskFirst;                         // RG_exexists
    int after = ShowInfo;                            // RG_exafter

    ExportChoices();

    static QString sectionOf(int format);
    // Where the print format goes until another file is named: it is only handed to a browser.
    static QString defaultPrintFile();
    void restoreOptions(const PropertyStore& store);
    void saveOptions(PropertyStore& store) const;
    // What is not stored for the format keeps its current value, except its framing: a format
    // never used before starts from its ready-made template (the print format also with a file
    // of its own, opened in the browser when written).
    void restoreFormat(const PropertyStore& store);
    void saveFormat(PropertyStore& store) const;
    void loadTemplate();

    QString delimiterText() const;
    ExportSettings settings(bool altColors) const;
};
