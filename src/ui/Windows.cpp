/*
 * Builds the splash picture and the about box in code, and gives each later window its object name
 * and caption. The splash picture is painted once into a pixmap with no image file. The about box
 * lays out its icon, four labels and a close button, and leaves the labels' texts to whoever shows
 * it.
 */
#include "ui/Windows.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QPixmap splashPicture()
{
    // A fixed 420 by 200 picture, filled with one colour before anything is drawn on it.
    QPixmap picture(420, 200);
    picture.fill(QColor(0x2B, 0x57, 0x9A));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two overlapping sheets: the program's mark.
    painter.setPen(QPen(Qt::white, 3));
    // The first sheet is drawn fainter (alpha 60) and the second, offset 25 pixels right and 20
    // down, stronger (alpha 120), so where they overlap the second lies on top.
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(QRectF(30, 50, 70, 90), 6, 6);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRectF(55, 70, 70, 90), 6, 6);
    painter.setPen(Qt::white);
    // Each font starts from the application font, so its family follows the program's; only the
    // size and weight change.
    QFont title = QApplication::font();
    title.setPointSize(24);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(150, 55, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, u"Gemelloscan"_s);
    QFont subtitle = QApplication::font();
    subtitle.setPointSize(13);
    painter.setFont(subtitle);
    painter.drawText(QRect(150, 105, 260, 30), Qt::AlignLeft | Qt::AlignVCenter, u"查找重复文件"_s);
    // The last line goes back to the plain application font.
    painter.setFont(QApplication::font());
    painter.drawText(QRect(150, 150, 260, 24), Qt::AlignLeft | Qt::AlignVCenter, u"正在启动..."_s);
    return picture;
}
} // namespace

SplashScreen::SplashScreen() : QSplashScreen(splashPicture())
{
    setObjectName(u"SplashScreen"_s);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(u"关于 Gemelloscan"_s);
    // The constructor sets no text on the four labels; they are public members for the caller to
    // fill.
    L_program = new QLabel(this);
    L_program->setObjectName(u"L_program"_s);
    QFont bold = L_program->font();
    bold.setBold(true);
    bold.setPointSize(10);
    L_program->setFont(bold);
    L_version = new QLabel(this);
    L_version->setObjectName(u"L_version"_s);
    Description = new QLabel(this);
    Description->setObjectName(u"Description"_s);
    // Word wrap lets a long description break into lines instead of widening the box.
    Description->setWordWrap(true);
    ProducerURL = new QLabel(this);
    ProducerURL->setObjectName(u"ProducerURL"_s);
    // A link in the label's rich text opens in the system's browser instead of being sent to the
    // program.
    ProducerURL->setOpenExternalLinks(true);
    auto* close = new QPushButton(u"确定(&O)"_s, this);
    close->setObjectName(u"B_close"_s);
    // As the default button it is pressed by Enter, and it closes the box through accept.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* picture = new QLabel(this);
    // The program's window icon is drawn at 48 by 48 pixels, top-aligned beside the text column.
    picture->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* text = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(L_program), static_cast<QWidget*>(L_version),
                       static_cast<QWidget*>(Description), static_cast<QWidget*>(ProducerURL)})
        text->addWidget(w);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Only the width is fixed; the height follows the layout, so a longer description makes the
    // box taller.
    setFixedWidth(380);
}

// Sets only the object name and the caption; it builds no layout and no content.
LaterWindow::LaterWindow(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
}
