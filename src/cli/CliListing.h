#pragma once

// The listings the command line writes: the fdupes paths, the machine formats (TSV, CSV, JSON)
// and the window's export formats.

#include "cli/CliRequest.h"
#include "common/BlockList.h"
#include "engine/PathStore.h"
#include "engine/ResultRow.h"
#include "results/ListExport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

// The paths the fdupes listing needs, kept small for a million rows.
class PathListing
{
public:
    void add(int set, const QString& full) { m_rows.push_back({set, m_paths.add(full)}); }
    qsizetype size() const { return qsizetype(m_rows.size()); }
    // Sets in set-number order, each in the order its files were found, a blank line after
    // each; handed to write in pieces of about a megabyte. end: the byte after each path ('\n',
    // or NUL, since a name may hold a newline).
    void write(const std::function<void(const QByteArray&)>& write, char end) const;

private:
    BlockList<std::pair<int, PathStore::Ref>> m_rows;
    PathStore m_paths;
};

// A TSV cell: a backslash, tab, newline or carriage return in a name would break the table. A
// byte of a name that is not valid UTF-8 is written \xNN.
QString tsvCell(const QString& text);
// A CSV cell as RFC 4180 has it: quoted when it holds a comma, a quote or a line break, its
// quotes doubled. A byte of a name that is not valid UTF-8 is written \xNN, as in the TSV.
QString csvCell(const QString& text);
// The machine formats: one header line of column keys, then a line a row in set order.
// similarity: pictures were matched by likeness, and a column says each row's; host: the rows
// come from the shared catalogue, and a last column names each row's machine.
QByteArray machineText(const QList<ResultRow>& rows, QChar separator, QString (*cellOf)(const QString&),
                       bool similarity, bool host = false);
// The JSON listing: the sets with their rows, and the run's statistics.
QByteArray jsonText(const QList<ResultRow>& rows, const QJsonObject& statistics);
// The window's export formats with their ready-made templates and first-use fields. Handed to
// write a piece at a time.
void writeExportText(const QList<ResultRow>& rows, CliRequest::Format format, const ExportSink& write);
