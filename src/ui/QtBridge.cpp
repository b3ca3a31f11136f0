#include "ui/QtBridge.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QWidget>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QtBridge {

QColor toColor(int stored, const QColor& systemColor)
{
    if (stored < 0)
        return systemColor.isValid() ? systemColor : QColor(Qt::black);
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

int fromColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont toFont(const FontSpec& stored)
{
    QFont font = QApplication::font();
    if (!stored.Name.isEmpty() && QFontDatabase::hasFamily(stored.Name))
        font.setFamily(stored.Name);
    else if (stored.Pitch == u"fpFixed"_s)
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (stored.Size > 0)
        font.setPointSize(stored.Size);
    else if (stored.Height < 0)
        font.setPixelSize(-stored.Height);
    font.setBold(stored.Style.contains(u"fsBold"_s));
    font.setItalic(stored.Style.contains(u"fsItalic"_s));
    font.setUnderline(stored.Style.contains(u"fsUnderline"_s));
    font.setStrikeOut(stored.Style.contains(u"fsStrikeOut"_s));
    return font;
}

FontSpec fromFont(const QFont& font, const FontSpec& previous)
{
    FontSpec stored = previous;
    stored.Name = font.family();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    stored.Size = int(std::lround(points));
    stored.Height = -int(std::lround(points * 96.0 / 72.0));
    stored.Pitch = font.fixedPitch() ? u"fpFixed"_s : u"fpDefault"_s;
    stored.Style.clear();
    if (font.bold())
        stored.Style << u"fsBold"_s;
    if (font.italic())
        stored.Style << u"fsItalic"_s;
    if (font.underline())
        stored.Style << u"fsUnderline"_s;
    if (font.strikeOut())
        stored.Style << u"fsStrikeOut"_s;
    return stored;
}

QString longHint(const QString& hint)
{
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
    if (chosen.pointSize() > 0)
        chosen.setPointSize(std::clamp(chosen.pointSize(), 6, 24));
    return chosen;
}

QIcon icon(const QString& name)
{
    QIcon result;
    result.addFile(u":/icons/16/"_s + name + u".png"_s, QSize(16, 16));
    result.addFile(u":/icons/24/"_s + name + u".png"_s, QSize(24, 24));
    return result;
}

QString displayText(const QString& text)
{
    return QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace QtBridge
