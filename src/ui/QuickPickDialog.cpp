#include "ui/QuickPickDialog.h"

#include "ui/QtBridge.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

QuickPickDialog::QuickPickDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool), m_list(new QListWidget(this)), m_ok(new QPushButton(u"确定(&O)"_s, this)),
      m_cancel(new QPushButton(u"取消(&C)"_s, this))
{
    setObjectName(u"QuickPickDialog"_s);
    setWindowTitle(u"选择文件组:"_s);
    QtBridge::setHint(this, u"双击选择"_s);
    setMaximumSize(600, 350);
    m_list->setObjectName(u"GroupList"_s);
    QtBridge::setHint(m_list, u"双击选择"_s);
    m_ok->setObjectName(u"B_ok"_s);
    m_ok->setDefault(true);
    m_cancel->setObjectName(u"B_cancel"_s);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    setGroups(builtInGroups());
    // The least size leaves both buttons their text and the list a few rows, at any font size.
    const QSize button = buttonSize();
    setMinimumSize(std::max(200, 2 * button.width() + 12),
                   std::max(140, button.height() + 20 + 4 * m_list->fontMetrics().lineSpacing()));
    resize(420, 260);
}

QSize QuickPickDialog::buttonSize() const
{
    const QSize hint = m_ok->sizeHint().expandedTo(m_cancel->sizeHint());
    return {std::max(80, hint.width()), std::max(28, hint.height())};
}

QStringList QuickPickDialog::builtInGroups()
{
    return {u"任何文件 (*.*)"_s,
            u"数据文件 (*.dat *.db *.dbf *.mdb *.my?)"_s,
            u"文档 (*.doc *.pdf *.rtf *.xl? *.ppt)"_s,
            u"存档文件 (*.zip *.cab *.arc *.arj *.rar)"_s,
            u"图像 (*.bmp *.gif *.jpg *.jpeg *.pcx *.png *.psd *.tif *.wmf)"_s,
            u"垃圾文件 (*.bak *.tmp *.~* *.old *.xxx)"_s,
            u"音乐文件 (*.mpa *.mp2 *.mp3 *.wav *.wma *.mid *.midi *.aif *.aiff *.au *.rmi *.snd *.ogg)"_s,
            u"程序文件 (*.exe *.dll *.com *.sys *.ocx *.vbx *.bat *.msi)"_s,
            u"源程序 (*.asm *.c *.cpp *.css *.h *.bas *.vba *.dpr *.dfm *.inc *.pas *.js *.java)"_s,
            u"设置 (*.ini *.cfg *.conf)"_s,
            u"文本文件 (*.txt *.bak)"_s,
            u"视频剪辑 (*.avi *.mov *.mpg *.m1v *.mpeg *.qt *.wm *.wmv)"_s,
            u"网页 (*.htm *.html *.php *.asp *.xml)"_s};
}

void QuickPickDialog::setGroups(const QStringList& groups)
{
    m_list->clear();
    m_list->addItems(groups);
}

QStringList QuickPickDialog::groups() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

std::optional<QString> QuickPickDialog::selectedGroup() const
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text();
}

void QuickPickDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The list fills the window but for a strip at the bottom where the buttons sit.
    const int w = width();
    const int h = height();
    const QSize button = buttonSize();
    m_list->setGeometry(4, 4, w - 8, h - button.height() - 20);
    const int top = h - 8 - button.height();
    m_cancel->setGeometry(w - 4 - button.width(), top, button.width(), button.height());
    m_ok->setGeometry(w - 8 - 2 * button.width(), top, button.width(), button.height());
}
