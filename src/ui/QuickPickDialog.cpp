/*
 * A tool window that lists file-group lines and starts with the built-in groups. It closes as
 * accepted on OK, on a double-clicked line or through the default button, and as rejected on
 * Cancel. Callers may replace the lines with setGroups, read them back with groups, and after exec
 * ask selectedGroup for the chosen line. resizeEvent places the widgets by hand instead of using a
 * layout, so the least size worked out in the constructor is what keeps the list and both buttons
 * in view.
 */
#include "ui/QuickPickDialog.h"

#include "common/Text.h"
#include "ui/QtBridge.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

QuickPickDialog::QuickPickDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool), m_list(new QListWidget(this)), m_ok(new QPushButton(Text::tr("确定(&O)"), this)),
      m_cancel(new QPushButton(Text::tr("取消(&C)"), this))
{
    setObjectName(u"QuickPickDialog"_s);
    setWindowTitle(Text::tr("选择文件组:"));
    QtBridge::setHint(this, Text::tr("双击选择"));
    // resizeEvent takes every size up to this cap, and the list grows to fill it.
    setMaximumSize(600, 350);
    m_list->setObjectName(u"GroupList"_s);
    QtBridge::setHint(m_list, Text::tr("双击选择"));
    m_ok->setObjectName(u"B_ok"_s);
    m_ok->setDefault(true);
    m_cancel->setObjectName(u"B_cancel"_s);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    setGroups(builtInGroups());
    // The least size leaves both buttons their text and the list a few rows, at any font size.
    const QSize button = buttonSize();
    // Example: buttons of 80 by 28 and a line spacing of 15 give a least size of max(200, 172) =
    // 200 wide and max(140, 28 + 20 + 60 = 108) = 140 high.
    setMinimumSize(std::max(200, 2 * button.width() + 12),
                   std::max(140, button.height() + 20 + 4 * m_list->fontMetrics().lineSpacing()));
    // The opening size of 420 by 260 lies inside the 600 by 350 cap set above.
    resize(420, 260);
}

QSize QuickPickDialog::buttonSize() const
{
    // expandedTo takes the larger width and the larger height of the two hints, so both buttons
    // share one size however long their captions are.
    const QSize hint = m_ok->sizeHint().expandedTo(m_cancel->sizeHint());
    return {std::max(80, hint.width()), std::max(28, hint.height())};
}

QStringList QuickPickDialog::builtInGroups()
{
    return {Text::tr("任何文件 (*.*)"),
            Text::tr("数据文件 (*.dat *.db *.dbf *.mdb *.my?)"),
            Text::tr("文档 (*.doc *.pdf *.rtf *.xl? *.ppt)"),
            Text::tr("存档文件 (*.zip *.cab *.arc *.arj *.rar)"),
            Text::tr("图像 (*.bmp *.gif *.jpg *.jpeg *.pcx *.png *.psd *.tif *.wmf)"),
            Text::tr("垃圾文件 (*.bak *.tmp *.~* *.old *.xxx)"),
            Text::tr("音乐文件 (*.mpa *.mp2 *.mp3 *.wav *.wma *.mid *.midi *.aif *.aiff *.au *.rmi *.snd *.ogg)"),
            Text::tr("程序文件 (*.exe *.dll *.com *.sys *.ocx *.vbx *.bat *.msi)"),
            Text::tr("源程序 (*.asm *.c *.cpp *.css *.h *.bas *.vba *.dpr *.dfm *.inc *.pas *.js *.java)"),
            Text::tr("设置 (*.ini *.cfg *.conf)"),
            Text::tr("文本文件 (*.txt *.bak)"),
            Text::tr("视频剪辑 (*.avi *.mov *.mpg *.m1v *.mpeg *.qt *.wm *.wmv)"),
            Text::tr("网页 (*.htm *.html *.php *.asp *.xml)")};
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
    // A current item that is not selected, for instance after its selection was cleared, counts as
    // no choice.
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
    // The list ends at 4 + (h - height - 20) = h - height - 16, and the buttons start at h - 8 -
    // height, so an 8-pixel gap lies between them.
    m_list->setGeometry(4, 4, w - 8, h - button.height() - 20);
    const int top = h - 8 - button.height();
    // Cancel keeps a 4-pixel margin at the right edge; OK sits to its left with a 4-pixel gap (w -
    // 8 - 2 * width).
    m_cancel->setGeometry(w - 4 - button.width(), top, button.width(), button.height());
    m_ok->setGeometry(w - 8 - 2 * button.width(), top, button.width(), button.height());
}
