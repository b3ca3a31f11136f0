#include "ui/AboutBox.h"

#include "common/Text.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(Text::tr("关于 Gemelloscan"));
    const auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    QLabel* program = label(u"L_program"_s, u"Gemelloscan"_s + u" - "_s + Text::tr("查找重复文件"));
    QFont bold = program->font();
    bold.setBold(true);
    // A point above the general font, whatever size the desktop gives that.
    if (bold.pointSizeF() > 0)
        bold.setPointSizeF(bold.pointSizeF() + 1);
    program->setFont(bold);
    QLabel* version = label(u"L_version"_s, Text::tr("版本 ") + QApplication::applicationVersion());
    QLabel* description =
        label(u"Description"_s, Text::tr("查找内容相同的文件，按组列出，并帮助你安全地删除或移动不需要的副本。"));
    description->setWordWrap(true);
    QLabel* producer = label(u"ProducerURL"_s, u"<a href=\"https://www.tovrel.example/\">Tovrel</a>"_s);
    producer->setOpenExternalLinks(true);
    auto* close = new QPushButton(Text::tr("确定(&O)"), this);
    close->setObjectName(u"B_close"_s);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* picture = new QLabel(this);
    picture->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* text = new QVBoxLayout;
    for (QWidget* w : {program, version, description, producer})
        text->addWidget(w);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The box is its layout's size hint, which counts the wrapped description's lines at the
    // width it gets: no line is squeezed over another, at any font size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
