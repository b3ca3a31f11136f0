#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ResultsModel;
struct Options;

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
    bool append = false; // else the file is created or replaced
};

// The export's fields in their fixed order.
QList<int> exportFieldOrder();

// One row's line (header: the header line).
QString exportLine(const ResultsModel& model, int row, const ExportSettings& settings, const Options& options);
QString exportHeaderLine(const ExportSettings& settings);

struct ExportOutcome
{
    int count = 0;  // rows written
    QString error;  // empty when the file was written
};
// Writes the file. A replaced file is written beside it under a temporary name and renamed
// over it, so a failure leaves the old file as it was.
ExportOutcome writeExport(const ResultsModel& model, const ExportSettings& settings, const Options& options);
