/*
 * Converts between the stored option formats and Qt: colours packed into integers, fonts kept as
 * FontSpec records with style and pitch words, and hints split at a bar into tooltip and status
 * text. It also gathers the list's colour options into a ListLook, builds two-size icons from
 * resources, normalises line breaks for display, and runs the font and file dialogs, which give
 * nothing or an empty path on cancel.
 */
#include "ui/QtBridge.h"

#include "options/Options.h"
#include "results/ResultsModel.h"
#include "ui/FileIconProvider.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QtBridge {

QColor toColor(int stored, const QColor& systemColor)
{
    // A negative value means the system colour, and black when none is valid.
    if (stored < 0)
        return systemColor.isValid() ? systemColor : QColor(Qt::black);
    // The low byte is red, the next green, the third blue: 0x0000FF gives pure red, 0xFF0000 pure
    // blue.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

int fromColor(const QColor& color)
{
    // The inverse of toColor; alpha is dropped.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont toFont(const FontSpec& stored)
{
    QFont font = QApplication::font();
    // An unknown family keeps the application font, unless the spec asks for fixed pitch, which
    // takes the system's fixed font instead.
    if (!stored.name.isEmpty() && QFontDatabase::hasFamily(stored.name))
        font.setFamily(stored.name);
    else if (stored.pitch == u"fpFixed"_s)
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A positive size is in points; a negative height is in pixels, so -16 gives 16 pixels.
    if (stored.size > 0)
        font.setPointSize(stored.size);
    else if (stored.height < 0)
        font.setPixelSize(-stored.height);
    font.setBold(stored.style.contains(u"fsBold"_s));
    font.setItalic(stored.style.contains(u"fsItalic"_s));
    font.setUnderline(stored.style.contains(u"fsUnderline"_s));
    font.setStrikeOut(stored.style.contains(u"fsStrikeOut"_s));
    return font;
}

FontSpec fromFont(const QFont& font, const FontSpec& previous)
{
    // Starting from previous keeps any fields of the spec that are not set here.
    FontSpec stored = previous;
    stored.name = font.family();
    // A pixel-sized font is turned into points at 96 per inch: 16 px gives 12 pt, stored as size
    // 12 and height -16.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    stored.size = int(std::lround(points));
    stored.height = -int(std::lround(points * 96.0 / 72.0));
    stored.pitch = font.fixedPitch() ? u"fpFixed"_s : u"fpDefault"_s;
    stored.style.clear();
    if (font.bold())
        stored.style << u"fsBold"_s;
    if (font.italic())
        stored.style << u"fsItalic"_s;
    if (font.underline())
        stored.style << u"fsUnderline"_s;
    if (font.strikeOut())
        stored.style << u"fsStrikeOut"_s;
    return stored;
}

ListLook listLook(const Options& options)
{
    ListLook look;
    look.setColors = {toColor(options.setColor1), toColor(options.setColor2), toColor(options.setColor3),
                      toColor(options.setColor4)};
    look.colorSets = options.colorSets;
    look.colorSetsInAnyOrder = options.colorSetsInAnyOrder;
    look.alternateColors = options.alternateColors;
    look.colorCompressed = options.colorCompressed;
    look.advancedSort = options.advancedSort;
    return look;
}

QString longHint(const QString& hint)
{
    // "Open|Open a file" gives "Open a file"; with no bar the whole hint is both texts.
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

static QString shortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

void setHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
}

void setHint(QAction* action, const QString& hint)
{
    action->setToolTip(shortHint(hint));
    action->setStatusTip(longHint(hint));
}

std::optional<QFont> chooseListFont(QWidget* parent, const QFont& start, const QString& title)
{
    QFontDialog dialog(start, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog.selectedFont();
    // Pixel-sized fonts report a point size of -1 and are left as chosen; point sizes are kept
    // within 6 to 24, so 30 becomes 24.
    if (chosen.pointSize() > 0)
        chosen.setPointSize(std::clamp(chosen.pointSize(), 6, 24));
    return chosen;
}

QIcon icon(const QString& name)
{
    QIcon result;
    // The 16 and 24 pixel files let Qt pick the closer size for menus and toolbars.
    result.addFile(u":/icons/16/"_s + name + u".png"_s, QSize(16, 16));
    result.addFile(u":/icons/24/"_s + name + u".png"_s, QSize(24, 24));
    return result;
}

QString displayText(const QString& text)
{
    // CRLF pairs go first; replacing lone CRs first would turn each pair into two line breaks.
    return QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

QString chooseDataFile(QWidget* parent, bool open, const QString& title, const QString& objectName,
                       const QStringList& filters, const QString& suffix, const QString& start)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setIconProvider(FileIconProvider::shared());
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (open)
        dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    // With no start file the dialog opens in the documents folder; otherwise start is preselected.
    if (start.isEmpty())
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    else
        dialog.selectFile(start);
    // Cancel, or accepting with no file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace QtBridge
