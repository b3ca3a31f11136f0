/*
 * Paints the start-up picture in code and hands it to QSplashScreen, so no image file is needed;
 * the picture is drawn once, at construction.
 */
#include "ui/SplashScreen.h"

#include "common/Text.h"

#include <QApplication>
#include <QFont>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
QPixmap splashPicture()
{
    // A 420×200 blue pixmap: the mark sits on the left, and the three lines of text start at x
    // 150.
    QPixmap picture(420, 200);
    picture.fill(QColor(0x2B, 0x57, 0x9A));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two overlapping sheets: the program's mark.
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(QRectF(30, 50, 70, 90), 6, 6);
    // The second sheet, 25 px further right and 20 px lower, is drawn later and more opaque, so it
    // appears to lie on top of the first.
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRectF(55, 70, 70, 90), 6, 6);
    painter.setPen(Qt::white);
    QFont title = QApplication::font();
    title.setPointSize(24);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(150, 55, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, u"Gemelloscan"_s);
    QFont subtitle = QApplication::font();
    subtitle.setPointSize(13);
    painter.setFont(subtitle);
    painter.drawText(QRect(150, 105, 260, 30), Qt::AlignLeft | Qt::AlignVCenter, Text::tr("查找重复文件"));
    painter.setFont(QApplication::font());
    painter.drawText(QRect(150, 150, 260, 24), Qt::AlignLeft | Qt::AlignVCenter, Text::tr("正在启动..."));
    return picture;
}
} // namespace

SplashScreen::SplashScreen() : QSplashScreen(splashPicture())
{
    setObjectName(u"SplashScreen"_s);
}
