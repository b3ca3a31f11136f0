#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// What the export reads of a list: the window's results model, or the rows of a command-line
// search.
class ExportRows
{
public:
    virtual ~ExportRows() = default;
    virtual int count() const = 0;
    // A column's text as the list shows it.
    virtual QString cellText(int row, int column) const = 0;
    // The path with its raw bytes kept (see FileName.h).
    virtual QString fullName(int row) const = 0;
    virtual int setOf(int row) const = 0;
    virtual bool isMarked(int row) const = 0;
    virtual bool isMember(int row) const = 0;
    virtual bool isProtected(int row) const = 0;
    // The copy a marking command chose to keep (drawn in bold).
    virtual bool isKept(int row) const = 0;
    // Whether the list colours its rows by set in the current order.
    virtual bool setColorsOn() const = 0;
};

// The list written to a file from templates: prefix lines, an optional header line, a line per
// row and postfix lines, every line ending in CR LF. One writer serves the delimited text,
// HTML, XML, list and print formats; the templates give each its framing.
struct ExportSettings
{
    enum Format
    {
        Text,
        Html,
        Xml,
        List,
        Print
    } format = Text;
    bool onlyMarked = false;
    QList<int> fields; // columns, in the export's field order
    bool header = true;
    QString delimiter = QStringLiteral("\t");
    QStringList prefix;
    QString lineTemplate = QStringLiteral("%DATA%");
    QStringList postfix;
    QString path;
    bool append = false;    // else the file is created or replaced
    bool altColors = false; // rows uncoloured by set are classed by even and odd set numbers
    bool quoted = false;    // values quoted as comma-separated files quote them
};

// The export's fields in their fixed order, and those chosen on first use.
QList<int> exportFieldOrder();
QList<int> defaultExportFields();

// A ready-made framing for a format, loaded in the wizard on request.
struct ExportTemplate
{
    QStringList prefix;
    QString lineTemplate;
    QStringList postfix;
    QString delimiter;
    bool header = true;
};
ExportTemplate exportTemplate(ExportSettings::Format format);
// The extension the save dialog adds for the format.
QString exportExtension(ExportSettings::Format format);

// A line template holding %SHPATH% makes a shell script: each row's path goes in quoted for sh,
// lines end in LF and there is no header line. Each set's kept copy (its bold row, else its
// first row in the list's order) and every protected row are comment lines, whatever rows the
// export covers, so a script never removes the last copy.
bool isShellScript(const ExportSettings& settings);
// The name quoted for sh as one word, its raw bytes kept.
QString shellQuoted(const QString& name);

// One row's line, and the header line.
QString exportLine(const ExportRows& rows, int row, const ExportSettings& settings);
QString exportHeaderLine(const ExportSettings& settings);

struct ExportOutcome
{
    int count = 0;        // rows written
    QString error;        // why the file could not be written; empty when it was
    bool stopped = false; // told to stop: nothing was written, an old file is as it was
};
// Why no file can be written at path (its folder is missing or is a file, the place is read
// only ...), in the program's words; empty when nothing stands in the way.
QString exportPathProblem(const QString& path);
// The error box for a file that could not be written.
QString exportErrorText(const QString& path, const QString& reason);
// Writes the file beside its place under a temporary name and renames it over the old one, so
// a failure or a stop leaves an existing file as it was; appending copies the old content
// first. The rows go to the file as they are made: memory stays flat however long the list.
ExportOutcome writeExport(const ExportRows& rows, const ExportSettings& settings,
                          const std::atomic<bool>* stop = nullptr);
// Where the export's bytes go, a piece at a time; false when a piece could not be taken.
using ExportSink = std::function<bool(const QByteArray& piece)>;
// The whole export handed to sink in order, in pieces of about 64 KiB. False when sink refused
// a piece or stop was set, which end it early; count is the rows handed over.
bool streamExport(const ExportRows& rows, const ExportSettings& settings, const ExportSink& sink, int* count = nullptr,
                  const std::atomic<bool>* stop = nullptr);
// The whole export as bytes, for a caller that wants it in memory.
QByteArray exportBytes(const ExportRows& rows, const ExportSettings& settings, int* count = nullptr);
