#pragma once

#include <QDateTime>
#include <QString>

// What decides where an entry goes: the /D switch, the three logging options and the log file.
struct LogGate
{
    bool cmdlineDebug = false;
    bool logToFile = false;
    bool logOperations = false;
    bool logSearch = false;
    QString logFilePath;
};

// The activity report page; lines are appended in order. Any thread may call.
class ActivityReportSink
{
public:
    virtual ~ActivityReportSink() = default;
    virtual void appendLine(const QString& line) = 0;
};

// The status bar's three panels and the busy cursor. Any thread may call.
class StatusSink
{
public:
    virtual ~StatusSink() = default;
    virtual void setPanel(int panel, const QString& text) = 0;
    virtual QString panel(int panel) const = 0;
    virtual void setHourglass(bool on) = 0;
};

namespace Log {
void setGate(const LogGate& gate);
LogGate gate();
// The program's own log folder, made with the first line written into it; a folder the person
// named must be there already.
void setOwnFolder(const QString& folder);
// Whether the scanning steps are logged: callers skip building their texts when not.
bool scanning();
// Sinks are not owned; null detaches.
void setActivityReport(ActivityReportSink* sink);
void setStatusSink(StatusSink* sink);

// Character cells of text as a terminal or the old code page counts them: an East Asian wide
// or full-width character takes two.
int cellWidth(const QString& text);
// label padded with blanks on the right to cells character cells; a longer label is not cut.
QString padLabel(const QString& label, int cells);

// "2009/03/05 07:04:09.045" with the system's date separator.
QString timestamp(const QDateTime& when, QChar dateSeparator);
QChar systemDateSeparator();
// The body of a log-file line: label padded to 12 cells + ": " + data, or the bare label.
QString fileLineBody(const QString& label, const QString& data);
// An activity report line: label padded to 16 cells, + ": " + data when there is data.
QString reportLine(const QString& label, const QString& data);
} // namespace Log

QString logTimestamp();
void logDebug(const QString& label, const QString& data);
void logOperation(const QString& label, const QString& data);
void logScanning(const QString& label, const QString& data);
void setStatusAction(const QString& text);
void setStatusText(const QString& text);
void showHourglass(bool on);
