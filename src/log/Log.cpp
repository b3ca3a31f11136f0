/*
 * Keeps the program-wide logging state: a gate copied in under a mutex, an atomic flag that
 * mirrors the gate's search option so it can be checked without the lock, and atomic pointers to
 * an activity report page and a status bar. logOperation sends a line to the report and, when
 * operations are logged, through logDebug to the file; logScanning reaches the file only while the
 * flag is set. logDebug appends one timestamped line per call, opening and closing the file under
 * the mutex, and shows any write error only after releasing it. The cell-width helpers pad labels
 * so columns line up when East Asian characters take two cells.
 */
#include "log/Log.h"

#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"

#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

QMutex g_mutex; // guards g_gate and g_ownFolder; also serialises writes to the log file
LogGate g_gate;
QString g_ownFolder;
// Read for every file of a search: a flag spares the lock while the scanning log is off.
std::atomic<bool> g_scanning{false};
// The sinks are atomics so any thread can load them without the mutex; each caller loads once and
// uses that one pointer for both the null check and the call.
std::atomic<ActivityReportSink*> g_report{nullptr};
std::atomic<StatusSink*> g_status{nullptr};

// A code point inside one of these ranges counts two cells; anything outside them counts one.
bool isWide(char32_t c)
{
    // East Asian Wide and Fullwidth ranges of Unicode's EastAsianWidth table, coarsely.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

namespace Log {

void setGate(const LogGate& gate)
{
    QMutexLocker lock(&g_mutex);
    g_gate = gate;
    // The flag is written under the same lock as the gate, but Log::scanning reads it with a
    // relaxed load, so another thread may see the change slightly later.
    g_scanning = gate.logSearch;
}

void setOwnFolder(const QString& folder)
{
    QMutexLocker lock(&g_mutex);
    g_ownFolder = folder;
}

LogGate gate()
{
    QMutexLocker lock(&g_mutex);
    return g_gate;
}

void setActivityReport(ActivityReportSink* sink)
{
    g_report.store(sink);
}

void setStatusSink(StatusSink* sink)
{
    g_status.store(sink);
}

int cellWidth(const QString& text)
{
    int cells = 0;
    // toUcs4 turns a surrogate pair into one code point: "A中" counts 1 + 2 = 3 cells, and U+20000,
    // two UTF-16 units, counts 2.
    for (char32_t c : text.toUcs4())
        cells += isWide(c) ? 2 : 1;
    return cells;
}

QString padLabel(const QString& label, int cells)
{
    const int width = cellWidth(label);
    // padLabel("中文", 12): width 4, so 8 blanks are appended; a label of 14 cells comes back whole.
    return width >= cells ? label : label + QString(cells - width, u' ');
}

QChar systemDateSeparator()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : format) {
        // The first character that is neither a letter nor a quote is taken: "yyyy/MM/dd" gives
        // '/', "dd.MM.yyyy" gives '.'; a format with no such character falls back to '/'.
        if (!c.isLetter() && c != u'\'')
            return c;
    }
    return u'/';
}

QString timestamp(const QDateTime& when, QChar dateSeparator)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The order is always year, month, day, whatever the locale's order; only the separator comes
    // from the locale. Every field is zero-padded, so 9 ms prints as "009".
    return u"%1%2%3%4%5 %6:%7:%8.%9"_s.arg(d.year(), 4, 10, QChar(u'0'))
        .arg(dateSeparator)
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(dateSeparator)
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'))
        .arg(t.second(), 2, 10, QChar(u'0'))
        .arg(t.msec(), 3, 10, QChar(u'0'));
}

QString fileLineBody(const QString& label, const QString& data)
{
    if (data.isEmpty())
        return label;
    return padLabel(label, 12) + u": "_s + data;
}

QString reportLine(const QString& label, const QString& data)
{
    // Unlike fileLineBody, the label is padded even when there is no data.
    QString line = padLabel(label, 16);
    if (!data.isEmpty())
        line += u": "_s + data;
    return line;
}

} // namespace Log

QString logTimestamp()
{
    return Log::timestamp(QDateTime::currentDateTime(), Log::systemDateSeparator());
}

void logDebug(const QString& label, const QString& data)
{
    QString error;
    QString path;
    {
        QMutexLocker lock(&g_mutex);
        // Nothing is written, and no error is shown, when neither /D nor file logging is on or no
        // log path is set.
        if (!(g_gate.cmdlineDebug || g_gate.logToFile) || g_gate.logFilePath.isEmpty())
            return;
        path = g_gate.logFilePath;
        // The timestamp is taken while the mutex is held, so lines from different threads reach
        // the file in the order of their times.
        const QString line = logTimestamp() + u"  "_s + Log::fileLineBody(label, data) + u'\n';
        // Opened and closed for every line, so nothing is lost when the program ends abnormally.
        QFile file(path);
        // The log's folder is made with its first line, never at start.
        bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
        // The folder is made only for a path that starts with the program's own folder; a failed
        // open anywhere else is reported at once.
        if (!opened && !g_ownFolder.isEmpty() && path.startsWith(g_ownFolder) && makeFolderFor(path))
            opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
        if (!opened) {
            error = file.errorString();
        } else {
            const QByteArray bytes = line.toUtf8();
            // A short write or a failed flush counts as an error.
            if (file.write(bytes) != bytes.size() || !file.flush())
                error = file.errorString();
            file.close();
        }
    }
    // The box is shown outside the lock: the window thread may log again while it is open.
    if (!error.isEmpty())
        showError(Text::tr("写入文件时发生错误") + path + u": "_s + u"\r\n"_s + Text::tr("原因: ") + error);
}

void logOperation(const QString& label, const QString& data)
{
    if (ActivityReportSink* report = g_report.load())
        report->appendLine(Log::reportLine(label, data));
    // gate() copies the gate under the lock, and logDebug takes the lock again and checks its own
    // conditions, so an operation reaches the file only when /D or file logging is also on and a
    // path is set.
    if (Log::gate().logOperations)
        logDebug(label, data);
}

bool Log::scanning()
{
    return g_scanning.load(std::memory_order_relaxed);
}

void logScanning(const QString& label, const QString& data)
{
    if (Log::scanning())
        logDebug(label, data);
}

void setStatusAction(const QString& text)
{
    if (StatusSink* status = g_status.load())
        status->setPanel(1, text + u' ');
}

void setStatusText(const QString& text)
{
    if (StatusSink* status = g_status.load())
        status->setPanel(2, u' ' + text);
}

void showHourglass(bool on)
{
    if (StatusSink* status = g_status.load())
        status->setHourglass(on);
}

