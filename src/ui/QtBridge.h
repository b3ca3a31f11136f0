#pragma once

#include "options/PropertyCodec.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QWidget;
struct ListLook;
struct Options;

// Conversions at the edge between the stored forms and Qt's.
namespace QtBridge {

// Stored colours are 0x00BBGGRR (low byte red); negative values are system colours.
QColor toColor(int stored, const QColor& systemColor = QColor());
int fromColor(const QColor& color);

// An empty face or a size of 0 stands for the desktop's general font; a face that is not
// installed falls back to it.
QFont toFont(const FontSpec& stored);
FontSpec fromFont(const QFont& font, const FontSpec& previous = {});

// The results list's colours and sort rules from the options.
ListLook listLook(const Options& options);

// Hints are written "short|long": the short part is the tool tip, the long part the status
// line's text; a hint without "|" is both.
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);
QString longHint(const QString& hint);

// The font dialog for the lists and the report: starts at start, sizes limited to 6..24;
// nothing when cancelled.
std::optional<QFont> chooseListFont(QWidget* parent, const QFont& start, const QString& title);

// An icon of the program's set (":/icons/16/<name>.png" and ":/icons/24/<name>.png").
QIcon icon(const QString& name);

// Message texts use "\r\n" line ends; a Qt label wants "\n".
QString displayText(const QString& text);

// A file dialog for a file the program reads or writes: start names the file or is empty (the
// documents folder then); gives the path chosen, empty when cancelled.
QString chooseDataFile(QWidget* parent, bool open, const QString& title, const QString& objectName,
                       const QStringList& filters, const QString& suffix, const QString& start);

} // namespace QtBridge
