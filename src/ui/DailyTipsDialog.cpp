/*
 * Shows one tip at a time from a list of HTML strings, wrapping any index into the list's range.
 * The constructor builds the browser, the previous, next and close buttons and the show-at-start
 * check box. It then loads the built-in tips and shows the one for the day of the year. setTips
 * and the buttons all go through showTip, which keeps m_index inside the list and draws that tip.
 * Links in a tip are not followed by the browser but passed out through linkClicked.
 */
#include "ui/DailyTipsDialog.h"

#include "common/Text.h"
#include "ui/QtBridge.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DailyTipsDialog::DailyTipsDialog(QWidget* parent)
    : QDialog(parent), m_text(new QTextBrowser(this)),
      m_showNextTime(new QCheckBox(Text::tr("启动时显示每日提示(&S)"), this))
{
    setObjectName(u"DailyTipsDialog"_s);
    setWindowTitle(Text::tr("每日提示"));
    auto* heading = new QLabel(Text::tr("<b>你知道吗？</b>"), this);
    auto* picture = new QLabel(this);
    picture->setPixmap(QtBridge::icon(u"help"_s).pixmap(24, 24));
    m_text->setObjectName(u"TipText"_s);
    // With the browser's own link handling off, a click such as the "Wizard" link in the built-in
    // tips loads nothing into the browser; anchorClicked below forwards the link to whoever
    // listens to linkClicked.
    m_text->setOpenLinks(false);
    m_text->document()->setDefaultStyleSheet(u"a { color: blue; font-weight: bold; text-decoration: underline; }"_s);
    connect(m_text, &QTextBrowser::anchorClicked, this, &DailyTipsDialog::linkClicked);
    m_showNextTime->setObjectName(u"CB_shownexttime"_s);
    auto* previous = new QPushButton(Text::tr("上一条(&P)"), this);
    previous->setObjectName(u"B_previous"_s);
    auto* next = new QPushButton(Text::tr("下一条(&N)"), this);
    next->setObjectName(u"B_next"_s);
    auto* close = new QPushButton(Text::tr("关闭(&C)"), this);
    close->setObjectName(u"B_close"_s);
    close->setDefault(true);
    // Previous and next only step m_index by one and leave the wrapping to showTip, so previous on
    // the first tip shows the last one.
    connect(previous, &QPushButton::clicked, this, [this] { showTip(m_index - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showTip(m_index + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showNextTime);
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(480, 280);
    setTips(builtInTips());
    // A different tip each day, the same one all day.
    showTip(QDate::currentDate().dayOfYear());
}

void DailyTipsDialog::setTips(const QStringList& tips)
{
    m_tips = tips;
    // Showing the current index again wraps it into the new list: with index 5 and a new list of
    // three tips, tip 2 is shown.
    showTip(m_index);
}

void DailyTipsDialog::showTip(int index)
{
    // With no tips the browser is emptied and m_index keeps its old value.
    if (m_tips.isEmpty()) {
        m_text->clear();
        return;
    }
    const int n = int(m_tips.size());
    // The double modulo keeps negative indexes in range too: with 30 tips, index -1 gives ((-1 %
    // 30) + 30) % 30 = 29, and day 365 gives 5.
    m_index = ((index % n) + n) % n;
    m_text->setHtml(m_tips[m_index]);
}

bool DailyTipsDialog::showNextTime() const
{
    // The setting is the check box's state itself, so it is whatever the user left ticked when the
    // dialog closed.
    return m_showNextTime->isChecked();
}

void DailyTipsDialog::setShowNextTime(bool on)
{
    m_showNextTime->setChecked(on);
}

QStringList DailyTipsDialog::builtInTips()
{
    return {
        Text::tr("先删除重复的<b>存档文件</b>: 一个 ZIP "
                 "文件往往包含许多其它地方也有的文件，删除整个存档文件释放的空间最多。"),
        Text::tr("文件类型框右边的按钮打开<b>文件组</b>列表: 双击一组，例如“图像”，就不必自己输入文件类型了。"),
        Text::tr("一次只处理一类文件: 先按大小找大文件，再按类型找图片或音乐，结果列表更短也更容易检查。"),
        Text::tr("最有用的排序是按<b>组</b>、按<b>类型</b>和按<b>大小</b>: 点击列标题排序，再点一次反向排序。"),
        Text::tr("存档文件中的文件在列表中用不同的颜色显示。颜色可以在“设置”的“文件列表视图”页上修改。"),
        Text::tr("要暂时不搜索某个文件夹，不必把它从列表中删除: 只要取消它前面的勾选。"),
        Text::tr("在“设置”的“进程”页上选择<b>在磁盘上存储 CRC 缓存</b>，再次搜索没有改变的文件时就不必重新读取它们。"),
        Text::tr("如果搜索时有文件或文件夹没有被找到，打开“进程”页上的日志选项，日志文件会说明原因。"),
        Text::tr("程序网站上的常见问题页回答了许多使用中的疑问。"),
        Text::tr("按住 <b>Ctrl</b> 键点击，可以在列表中选择多个不相邻的文件。"),
        Text::tr("按住 <b>Shift</b> 键点击，可以选择一整段连续的文件。"),
        Text::tr("打开日志文件后，每一次删除和移动都有永久的记录，以后可以查看删除了什么。"),
        Text::tr("要比较两个大文件是否相同，可以用“工具”菜单中的<b>计算/验证文件校验</b>。"),
        Text::tr("不使用回收站删除文件要快得多，但删除的文件就不能恢复了。这个选项在“设置”的“操作”页上。"),
        Text::tr("“设置”的“警告”页上的<b>程序/系统文件类型列表</b>决定删除或移动哪些文件类型之前先警告你。"),
        Text::tr("在“设置”的“工具”页上定义辅助程序，就可以从“工具”菜单直接启动它们。"),
        Text::tr("把窗口最大化，就能同时看到结果列表的所有列。"),
        Text::tr("“显示”菜单中有许多视图选项，例如列表的<b>网格线</b>。"),
        Text::tr("可以修改文件列表的字体，例如 10 号的 Verdana 字体读起来很清楚。"),
        Text::tr("拖动列标题之间的分隔线可以改变列宽，程序会记住新的宽度。"),
        Text::tr(
            "文件组列表来自程序文件夹中的文本文件 <b>Gemelloscan_filegroups.txt</b>，你可以编辑它，加入自己的文件组。"),
        Text::tr("第一次使用？<a href=\"Wizard\">搜索向导</a>一步一步地帮你设置搜索。"),
        Text::tr("在文件夹列表上点右键选择<b>保护/不保护</b>: 受保护文件夹中的文件会被列出，但永远不会被删除。"),
        Text::tr("工具栏可以显示大图标或小图标，带或不带文字: 在“显示”菜单中选择。"),
        Text::tr("把程序集成到文件管理器后，可以在文件夹上点右键选择“搜索重复文件...”。"),
        Text::tr("校验计算器可以验证下载的文件: 把网站给出的 MD5 或 SHA-1 值粘贴进去比较。"),
        Text::tr("快捷键: <b>Ctrl-F</b> 开始搜索，<b>Ctrl-W</b> 打开搜索向导，<b>Ctrl-S</b> 打开设置。"),
        Text::tr("文件夹路径很长时，在“显示”菜单中选择<b>宽文件夹列表</b>。"),
        Text::tr("日期可以直接输入，也可以双击日期框从日历中选择。"),
        Text::tr("不必打印长列表: 把它导出为 <b>HTML</b> 文件，在浏览器中查看和搜索更方便。"),
    };
}
