/*
 * Lays out and runs the search-criteria page: a folder list with check states, the file-type
 * combo, size and date range fields, check boxes, and a right column with a getting-started panel,
 * two link labels and the start button. The controls have no layout; a resize of the group box
 * reaches eventFilter, which calls layoutControls and placeFirstHelp, both sized from metrics().
 * The page filters events of many of its children, so double clicks and keys open pickers or emit
 * signals. Folder edits read the list into a CheckList, change it and rebuild it through
 * setFolders, and showState sets a row's check mark, look and stored state together. loadFields
 * and storeFields copy the fields to and from Options.
 */
#include "ui/CriteriaPage.h"

#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "engine/PictureLikeness.h"
#include "log/Log.h"
#include "options/Options.h"
#include "options/SearchPreparation.h"
#include "ui/FolderPicker.h"
#include "ui/QtBridge.h"
#include "ui/QuickPickDialog.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Item data role holding each folder row's CheckItem state. The itemChanged handler reads it to
// tell a row that was protected from one the user just clicked.
constexpr int stateRole = Qt::UserRole + 1;

// Marked here, looked up where it is shown: the table is built before the language is chosen.
const char* const gettingStarted = QT_TRANSLATE_NOOP("Text", R"(<h3>入门：</h3>
<ol>
<li>选择要搜索的顶层文件夹：使用<a href="Wizard">向导</a>，或文件夹列表旁的添加文件夹按钮。</li>
<li>输入要查找的文件类型，用分号隔开（例如 *.jpg;*.png），或选择一个<a href="Quick">文件组</a>。</li>
<li>设置最小和最大文件大小（KB）；最大值留空表示不限。</li>
<li>设置修改日期的范围，或两个字段都留空。</li>
<li>检查<a href="Search">搜索选项</a>、<a href="Exclude">排除项</a>和 <a href="Cache">CRC 缓存</a>。</li>
<li>按<b>开始搜索重复文件</b>开始。</li>
<li>查看重复文件组的列表，标记不需要的文件，然后删除或移动它们。<a href="Help">帮助</a>说明每一步。</li>
</ol>)");

// These are the left edge of the left column and the least y of the folder list, in group
// coordinates. metrics() pushes the list lower when the group's title needs more room.
constexpr int left = 12;
constexpr int listTop = 42;

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The size and date fields: the page watches them for Enter, the date fields for a double click.
QLineEdit* filteredField(const QString& name, const QString& hint, QWidget* parent, QObject* filter)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    QtBridge::setHint(field, hint);
    field->installEventFilter(filter);
    return field;
}

// A label that opens more options on a double click, which the page's event filter sees.
QLabel* linkLabel(const QString& name, const QString& text, const QString& hint, QWidget* parent, QObject* filter)
{
    auto* label = namedLabel(name, text, parent);
    QtBridge::setHint(label, hint);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(filter);
    return label;
}
} // namespace

CriteriaPage::CriteriaPage(QWidget* parent)
    : QWidget(parent), m_group(new QGroupBox(Text::tr("你要在何处以及如何搜索？"), this))
{
    setObjectName(u"TS_criteria"_s);
    m_group->setObjectName(u"GB_criteria"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_group);

    // The order of the steps is the tab order and the stacking order of the controls.
    buildLabels();
    buildFolderList();
    buildFields();
    buildFolderButtons();
    buildFolderPopup();
    connectFolderList();
    buildStartColumn();

    // The group's resize events drive all placement, since the controls are positioned by hand.
    m_group->installEventFilter(this);
    m_fmasks->setCurrentText(QString());
}

void CriteriaPage::buildLabels()
{
    m_labels[0] = namedLabel(u"L_folders"_s, Text::tr("要搜索的文件夹: "), m_group);
    m_labels[1] = namedLabel(u"L_masks"_s, Text::tr("文件类型: "), m_group);
    m_labels[2] = namedLabel(u"L_size"_s, Text::tr("文件大小范围(&S): "), m_group);
    m_labels[3] = namedLabel(u"L_date"_s, Text::tr("最后修改日期(&D):  "), m_group);
    m_labels[4] = namedLabel(u"L_sizesep"_s, u" _ "_s, m_group);
    m_labels[5] = namedLabel(u"L_datesep"_s, u" _ "_s, m_group);
}

void CriteriaPage::buildFolderList()
{
    m_folderList = new QListWidget(m_group);
    m_folderList->setObjectName(u"FolderList"_s);
    QtBridge::setHint(m_folderList, Text::tr("右键点击弹出选项"));
    m_folderList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The protected folders' lock keeps to the line's height, so every line is as high.
    m_folderList->setIconSize(QSize(16, 16));
    m_labels[0]->setBuddy(m_folderList);
}

void CriteriaPage::buildFields()
{
    // The combo is editable, but typed text is never inserted as an item; the item history is set
    // only by loadFields and rememberMaskText.
    m_fmasks = new QComboBox(m_group);
    m_fmasks->setObjectName(u"Fmasks"_s);
    m_fmasks->setEditable(true);
    m_fmasks->setInsertPolicy(QComboBox::NoInsert);
    QtBridge::setHint(m_fmasks, Text::tr("定义要处理的文件类型，像文档或图片"));
    m_labels[1]->setBuddy(m_fmasks);

    m_fminsize = filteredField(u"Fminsize"_s, Text::tr("定义要处理的最小文件大小"), m_group, this);
    m_fmaxsize = filteredField(u"Fmaxsize"_s, Text::tr("定义要处理的最大文件大小"), m_group, this);
    m_fmindat = filteredField(u"Fmindat"_s, Text::tr("定义要处理的最早日期 (双击选择)"), m_group, this);
    m_fmaxdat = filteredField(u"Fmaxdat"_s, Text::tr("定义要处理的最晚日期 (双击选择)"), m_group, this);
    m_labels[2]->setBuddy(m_fminsize);
    m_labels[3]->setBuddy(m_fmindat);
    auto* kb = namedLabel(u"L_kb"_s, u" KB"_s, m_group);
    // No member keeps this label, so layoutControls finds it by its object name L_kb.
    kb->setProperty("sizeUnit", true);

    m_subfolders = new QCheckBox(Text::tr("搜索子文件夹"), m_group);
    m_subfolders->setObjectName(u"CB_subfolders"_s);
    m_subfolders->installEventFilter(this);
    m_zips = new QCheckBox(Text::tr("搜索 ZIP 存档文件"), m_group);
    m_zips->setObjectName(u"CB_zips"_s);
    m_zips->installEventFilter(this);

    m_similar = new QCheckBox(Text::tr("相似图片"), m_group);
    m_similar->setObjectName(u"CB_similar"_s);
    QtBridge::setHint(m_similar, Text::tr("图片按相似度成组: 缩放、重新压缩、转换格式的副本也能找到"));
    m_similar->installEventFilter(this);
    // Each item's data is its percentage; storeFields reads it and setSimilarity looks it up. The
    // combo is enabled only while the similar-pictures box is checked.
    m_similarity = new QComboBox(m_group);
    m_similarity->setObjectName(u"Fsimilarity"_s);
    m_similarity->addItem(Text::tr("非常相似 (%1%)").arg(PictureLikeness::verySimilar), PictureLikeness::verySimilar);
    m_similarity->addItem(Text::tr("相似 (%1%)").arg(PictureLikeness::similar), PictureLikeness::similar);
    m_similarity->addItem(Text::tr("有些相似 (%1%)").arg(PictureLikeness::somewhatSimilar),
                          PictureLikeness::somewhatSimilar);
    QtBridge::setHint(m_similarity, Text::tr("组中每张图片与该组第一张图片至少有多相似"));
    m_similarity->setEnabled(false);
    connect(m_similar, &QCheckBox::toggled, m_similarity, &QWidget::setEnabled);
}

void CriteriaPage::setSimilarity(int percent)
{
    // The percentage is looked up by item data. A value with no item gets a new item labelled with
    // the bare number, appended last and chosen: 73 adds "73%".
    int index = m_similarity->findData(percent);
    if (index < 0) {
        // A step of a criteria file or the command line that is none of the named ones.
        m_similarity->addItem(u"%1%"_s.arg(percent), percent);
        index = m_similarity->count() - 1;
    }
    m_similarity->setCurrentIndex(index);
}

void CriteriaPage::buildFolderButtons()
{
    // The index order matters. Buttons 0 to 4 stand beside the folder list and button 5 beside the
    // file-type combo in layoutControls, and pickFileGroup places its dialog from button 5.
    const QList<std::tuple<const char16_t*, const char16_t*, QString>> buttons = {
        {u"SB_select", u"folder-new", Text::tr("添加文件夹|添加要搜索的新文件夹")},
        {u"SB_edit", u"edit", Text::tr("编辑文件夹|编辑已选中要搜索的文件夹")},
        {u"SB_remove", u"remove", Text::tr("移除文件夹|从列表中移除已选中的文件夹")},
        {u"SB_moveup", u"up", Text::tr("向上移")},
        {u"SB_movedown", u"down", Text::tr("向下移")},
        {u"SB_mask", u"groups", Text::tr("快速选定|快速选定常用文件格式")}};
    for (int i = 0; i < 6; ++i) {
        const auto& [name, icon, hint] = buttons[i];
        auto* b = new QToolButton(m_group);
        b->setObjectName(QString::fromUtf16(name));
        b->setIcon(QtBridge::icon(QString::fromUtf16(icon)));
        b->setAutoRaise(true);
        QtBridge::setHint(b, hint);
        m_buttons[i] = b;
    }
    connect(m_buttons[0], &QToolButton::clicked, this, &CriteriaPage::addFolderRequested);
    connect(m_buttons[1], &QToolButton::clicked, this, &CriteriaPage::editFolder);
    connect(m_buttons[2], &QToolButton::clicked, this, &CriteriaPage::removeFolder);
    connect(m_buttons[3], &QToolButton::clicked, this, &CriteriaPage::moveFolderUp);
    connect(m_buttons[4], &QToolButton::clicked, this, &CriteriaPage::moveFolderDown);
    connect(m_buttons[5], &QToolButton::clicked, this, &CriteriaPage::pickFileGroup);
}

void CriteriaPage::buildFolderPopup()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(u"FolderPopup"_s);
    // An entry with no name becomes a separator. The add entry has no handler and re-emits
    // addFolderRequested, like the add button. updateFolderPopup finds the actions by these object
    // names.
    const QList<std::tuple<const char16_t*, QString, void (CriteriaPage::*)()>> entries = {
        {u"FP_select", Text::tr("添加文件夹(&A)..."), nullptr},
        {u"FP_edit", Text::tr("编辑文件夹(&E)..."), &CriteriaPage::editFolder},
        {u"FP_remove", Text::tr("移除文件夹(&R)"), &CriteriaPage::removeFolder},
        {nullptr, QString(), nullptr},
        {u"FP_moveup", Text::tr("向上移动文件夹(&M)"), &CriteriaPage::moveFolderUp},
        {u"FP_movedown", Text::tr("向下移动文件夹(&D)"), &CriteriaPage::moveFolderDown},
        {nullptr, QString(), nullptr},
        {u"FP_protect", Text::tr("保护/不保护(&P)"), &CriteriaPage::protectFolder},
        {nullptr, QString(), nullptr},
        {u"FP_checkall", Text::tr("全部选中(&C)"), &CriteriaPage::checkAllFolders},
        {u"FP_uncheckall", Text::tr("全部取消"), &CriteriaPage::uncheckAllFolders},
        {u"FP_clearlist", Text::tr("清除列表"), &CriteriaPage::clearFolderList}};
    for (const auto& [name, caption, handler] : entries) {
        if (!name) {
            m_popup->addSeparator();
            continue;
        }
        QAction* a = m_popup->addAction(caption);
        a->setObjectName(QString::fromUtf16(name));
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        else
            connect(a, &QAction::triggered, this, &CriteriaPage::addFolderRequested);
    }
    // The popup entries carry the hints of the buttons they stand for.
    QtBridge::setHint(m_popup->findChild<QAction*>(u"FP_select"_s), Text::tr("添加文件夹|添加要搜索的新文件夹"));
    QtBridge::setHint(m_popup->findChild<QAction*>(u"FP_edit"_s), Text::tr("编辑文件夹|编辑已选中要搜索的文件夹"));
    QtBridge::setHint(m_popup->findChild<QAction*>(u"FP_protect"_s),
                      Text::tr("保护/不保护在选定文件夹中找到的文件以免被删除"));
}

void CriteriaPage::connectFolderList()
{
    // The enabled entries are worked out from the selection just before the menu opens. The point
    // arrives in viewport coordinates and is mapped from there.
    connect(m_folderList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateFolderPopup();
        m_popup->exec(m_folderList->viewport()->mapToGlobal(at));
    });
    connect(m_folderList, &QListWidget::itemDoubleClicked, this, [this] { editFolder(); });
    // A click on a protected folder's box checks it: its look follows, the lock goes.
    connect(m_folderList, &QListWidget::itemChanged, this, [](QListWidgetItem* item) {
        // Only rows stored as protected are acted on. showState blocks the list's signals, so its
        // own changes never come back here.
        const bool locked = item->data(stateRole).toInt() == int(CheckItem::Protected);
        if (locked && item->checkState() != Qt::PartiallyChecked)
            showState(item, item->checkState() == Qt::Checked ? CheckItem::Checked : CheckItem::Unchecked);
    });
    m_folderList->installEventFilter(this);
    m_fmindat->installEventFilter(this);
    m_fmaxdat->installEventFilter(this);
    if (m_fmasks->lineEdit())
        m_fmasks->lineEdit()->installEventFilter(this);
}

void CriteriaPage::buildStartColumn()
{
    // Both are plain labels: the double click that opens them is caught in eventFilter.
    m_exclude = linkLabel(u"L_exclude"_s, Text::tr(">> 排除..."), Text::tr("定义要排除的文件夹"), m_group, this);
    m_moreOpts =
        linkLabel(u"L_moreopts"_s, Text::tr(">> 更多的搜索选项..."), Text::tr("点击打开设置对话框"), m_group, this);

    m_find = new QPushButton(Text::tr("开始搜索重复文件"), m_group);
    m_find->setObjectName(u"B_find"_s);
    m_find->setDefault(true);
    QtBridge::setHint(m_find, Text::tr("现在点击开始搜索"));
    connect(m_find, &QPushButton::clicked, this, &CriteriaPage::findRequested);

    m_firstHelp = new QTextBrowser(m_group);
    m_firstHelp->setObjectName(u"FirstHelp"_s);
    // The browser does not follow the panel's anchors; each clicked link goes out through
    // gettingStartedLinkClicked instead.
    m_firstHelp->setOpenLinks(false);
    m_firstHelp->setFrameShape(QFrame::NoFrame);
    // This is the starting cap, which placeFirstHelp lifts once the group is first resized.
    m_firstHelp->setMaximumWidth(420);
    m_firstHelp->setHtml(Text::tr(gettingStarted));
    connect(m_firstHelp, &QTextBrowser::anchorClicked, this, &CriteriaPage::gettingStartedLinkClicked);
}

bool CriteriaPage::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is not consumed, so the group still handles it as well.
    if (watched == m_group && event->type() == QEvent::Resize) {
        layoutControls();
        placeFirstHelp(m_showStart, true);
    } else if ((watched == m_exclude || watched == m_moreOpts) && event->type() == QEvent::MouseButtonDblClick) {
        emit(watched == m_exclude ? exclusionsRequested() : moreOptionsRequested());
        return true;
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               (watched == m_fmindat || watched == m_fmaxdat || watched == m_fmasks->lineEdit())) {
        if (watched == m_fmindat)
            pickMinDate();
        else if (watched == m_fmaxdat)
            pickMaxDate();
        else
            pickFileGroup();
        return true;
    } else if (watched == m_folderList && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text == u"+"_s) {
            emit addFolderRequested();
            return true;
        }
        if (text == u"-"_s) {
            removeFolder();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Enter in the size, date and check-box fields starts the search.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit findRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CriteriaPage::setWide(bool wide)
{
    // Switches between the two least list widths, 383 and 182 px, and places everything again.
    m_wide = wide;
    layoutControls();
}

CriteriaPage::Metrics CriteriaPage::metrics() const
{
    Metrics m;
    const QFontMetrics font = m_group->fontMetrics();
    // Heights come from the size hints of live controls, so they follow the font and style.
    m.lineHeight = m_labels[0]->sizeHint().height();
    m.rowHeight = m_fminsize->sizeHint().height();
    m.checkHeight = m_subfolders->sizeHint().height();
    // Below the group's title, whatever its font.
    m.top = std::max(listTop, m_group->contentsRect().top() + m.lineHeight + 6);
    // The list is at least 24 average characters wide, so a large font widens it.
    m.listWidth = std::max(m_wide ? 383 : 182, 24 * font.averageCharWidth());
    // Size fields fit eight digits plus 16 px, and date fields fit a sample date text plus 24 px,
    // each with a floor.
    m.sizeWidth = std::max(70, font.horizontalAdvance(u"99999999"_s) + 16);
    m.dateWidth = std::max(96, font.horizontalAdvance(u"2088-12-28"_s) + 24);
    m.bottomBlock = 3 * (m.lineHeight + m.rowHeight + 6) + m.checkHeight + 6 + m.rowHeight + 16;
    m.find = QSize(std::max(m_find->sizeHint().width() + 24, 180), std::max(32, m_find->sizeHint().height()));
    // Takes the wider of the two check rows, each with the gap layoutControls leaves between its
    // controls.
    m.checkRowWidth = std::max(m_subfolders->sizeHint().width() + 16 + m_zips->sizeHint().width(),
                               m_similar->sizeHint().width() + 8 + m_similarity->sizeHint().width());
    return m;
}

QSize CriteriaPage::neededSize() const
{
    const Metrics m = metrics();
    // The left column ends at the widest of the list with its button strip, the two date fields
    // with their separator, and the check rows. Example: listWidth 182 gives 12 + 182 + 4 + 26 =
    // 224.
    const int buttonsRight = left + m.listWidth + 4 + 26;
    const int fieldsRight = left + 2 * m.dateWidth + m_labels[5]->sizeHint().width();
    const int leftColumn = std::max({buttonsRight, fieldsRight, left + m.checkRowWidth});
    // The start button keeps to the bottom right, beside the check boxes; its links above it.
    const int linksWidth = std::max(m_exclude->sizeHint().width(), m_moreOpts->sizeHint().width());
    const int width = leftColumn + 16 + std::max(m.find.width(), linksWidth) + 12;
    // The height is the larger of two stacks: the list's 60 px minimum plus bottomBlock, or two
    // link lines above the start button.
    const int height = std::max(m.top + 60 + m.bottomBlock + 8, m.top + 2 * m.lineHeight + 24 + m.find.height());
    // The group's frame and the page's own margins.
    return QSize(width + 12 + 4, height + 12 + 4);
}

void CriteriaPage::layoutControls()
{
    const Metrics m = metrics();
    const int listWidth = m.listWidth;
    const int groupHeight = m_group->height();
    const int rowHeight = m.rowHeight;
    const int lineHeight = m.lineHeight;
    const int checkHeight = m.checkHeight;
    const int top = m.top;
    // The list takes the height left over, never less than 60 px. A group 500 px high with top 42
    // and bottomBlock 194 gives 500 − 42 − 194 − 8 = 256.
    const int listHeight = std::max(60, groupHeight - top - m.bottomBlock - 8);

    m_labels[0]->setGeometry(left, top - lineHeight - 2, listWidth, lineHeight);
    m_folderList->setGeometry(left, top, listWidth, listHeight);
    const int buttonLeft = left + listWidth + 4;
    // Only the first five buttons stand beside the list, 28 px apart; the sixth goes beside the
    // combo.
    for (int i = 0; i < 5; ++i)
        m_buttons[i]->setGeometry(buttonLeft, top + i * 28, 26, 26);

    int y = top + listHeight + 8;
    m_labels[1]->setGeometry(left, y, listWidth, lineHeight);
    y += lineHeight + 2;
    m_fmasks->setGeometry(left, y, listWidth, rowHeight);
    m_buttons[5]->setGeometry(buttonLeft, y, 26, rowHeight);
    y += rowHeight + 6;

    const int sepWidth = m_labels[4]->sizeHint().width();
    m_labels[2]->setGeometry(left, y, std::max(listWidth + 40, m_labels[2]->sizeHint().width()), lineHeight);
    y += lineHeight + 2;
    m_fminsize->setGeometry(left, y, m.sizeWidth, rowHeight);
    m_labels[4]->setGeometry(left + m.sizeWidth, y, sepWidth, rowHeight);
    m_fmaxsize->setGeometry(left + m.sizeWidth + sepWidth, y, m.sizeWidth, rowHeight);
    // The label is looked up by name on every layout and skipped if absent.
    if (auto* kb = m_group->findChild<QLabel*>(u"L_kb"_s))
        kb->setGeometry(left + 2 * m.sizeWidth + sepWidth, y, std::max(40, kb->sizeHint().width()), rowHeight);
    y += rowHeight + 6;

    m_labels[3]->setGeometry(left, y, std::max(listWidth + 40, m_labels[3]->sizeHint().width()), lineHeight);
    y += lineHeight + 2;
    m_fmindat->setGeometry(left, y, m.dateWidth, rowHeight);
    m_labels[5]->setGeometry(left + m.dateWidth, y, sepWidth, rowHeight);
    m_fmaxdat->setGeometry(left + m.dateWidth + sepWidth, y, m.dateWidth, rowHeight);
    y += rowHeight + 8;

    const int subWidth = m_subfolders->sizeHint().width();
    m_subfolders->setGeometry(left, y, subWidth, checkHeight);
    m_zips->setGeometry(left + subWidth + 16, y, m_zips->sizeHint().width(), checkHeight);
    y += checkHeight + 6;
    const int similarWidth = m_similar->sizeHint().width();
    // The check box is centred vertically on the taller combo row.
    m_similar->setGeometry(left, y + (rowHeight - checkHeight) / 2, similarWidth, checkHeight);
    m_similarity->setGeometry(left + similarWidth + 8, y, m_similarity->sizeHint().width(), rowHeight);

    // The right column: getting-started panel on top, the links and the start button below it.
    const int helpLeft = left + listWidth + 64;
    const QSize findSize = m.find;
    // The start button and its links keep to the right edge at any width: below the panel they
    // meet nothing, and moved right of it they ran off the window with the wide folder list.
    const int right = m_group->width() - 12;
    const int findLeft = right - findSize.width();
    const int findTop = groupHeight - 12 - findSize.height();
    m_find->setGeometry(findLeft, findTop, findSize.width(), findSize.height());
    // A link narrower than the start button lines up with the button's left edge; a wider one ends
    // at the right edge. With right 700 and a 180 px button, findLeft is 520: a 120 px link starts
    // at 520, a 200 px one at 500.
    const auto placeLink = [&](QWidget* link, int linkTop) {
        const int width = link->sizeHint().width();
        link->setGeometry(std::min(findLeft, right - width), linkTop, width, lineHeight);
    };
    placeLink(m_moreOpts, findTop - lineHeight - 6);
    placeLink(m_exclude, findTop - 2 * lineHeight - 10);
    m_firstHelp->move(helpLeft, top - lineHeight - 2);
    // The panel reaches down to 10 px above the upper link and is never under 40 px high. Its
    // width is left to placeFirstHelp.
    m_firstHelp->resize(m_firstHelp->width(), std::max(40, findTop - 2 * lineHeight - 20 - m_firstHelp->y()));
}

void CriteriaPage::placeFirstHelp(bool show, bool fromResize)
{
    // The choice is kept in m_showStart so the next resize honours it.
    m_showStart = show;
    const int w = m_group->width() - m_firstHelp->x() - 20;
    // After a resize, the 420 px cap is lifted and the panel fills the space to 20 px from the
    // group's edge, shown only when that space is over 80 px. Otherwise the width is held between
    // 20 and 420 px, and the panel is shown above 50 px. Example: group 800 px and panel at x 258
    // give w = 522, so a resize makes it 522 px wide and other calls 420.
    if (fromResize) {
        m_firstHelp->setVisible(w > 80 && show);
        m_firstHelp->setMaximumWidth(QWIDGETSIZE_MAX);
        m_firstHelp->resize(std::max(w, 50), m_firstHelp->height());
    } else {
        m_firstHelp->setVisible(w > 50 && show);
        m_firstHelp->resize(std::clamp(w, 20, 420), m_firstHelp->height());
    }
}

void CriteriaPage::showState(QListWidgetItem* item, CheckItem::State state)
{
    // What is set here is no click: the list's change signal waits.
    const QSignalBlocker quiet(item->listWidget());
    item->setData(stateRole, int(state));
    // Protected maps to the partial check mark, which folders() reads back as Protected.
    item->setCheckState(state == CheckItem::Checked     ? Qt::Checked
                        : state == CheckItem::Protected ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    // Protected folders look greyed: their files are listed but never deleted. The grey alone
    // reads as "switched off", so a lock and a tooltip say what it means.
    const bool locked = state == CheckItem::Protected;
    item->setForeground(locked ? QBrush(Qt::gray) : QBrush());
    item->setIcon(locked ? QtBridge::icon(u"lock"_s) : QIcon());
    item->setToolTip(locked ? Text::tr("受保护: 搜索，但不删除") : QString());
}

CheckList CriteriaPage::folders() const
{
    // The state is read from the check marks alone, not from stateRole.
    CheckList list;
    for (int i = 0; i < m_folderList->count(); ++i) {
        const QListWidgetItem* item = m_folderList->item(i);
        CheckItem::State state = CheckItem::Unchecked;
        if (item->checkState() == Qt::Checked)
            state = CheckItem::Checked;
        else if (item->checkState() == Qt::PartiallyChecked)
            state = CheckItem::Protected;
        list.append({item->text(), state});
    }
    return list;
}

void CriteriaPage::setFolders(const CheckList& folders)
{
    // Every row is rebuilt, so the current row is lost; callers that keep a selection set it again
    // afterwards.
    m_folderList->clear();
    for (const CheckItem& entry : folders) {
        auto* item = new QListWidgetItem(entry.text, m_folderList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        showState(item, entry.state);
    }
}

int CriteriaPage::addFolder(const QString& path, CheckItem::State state)
{
    // Paths compare exactly. A path already listed only takes the new state and keeps its place,
    // and its row is returned.
    for (int i = 0; i < m_folderList->count(); ++i) {
        if (m_folderList->item(i)->text() == path) {
            showState(m_folderList->item(i), state);
            return i;
        }
    }
    auto* item = new QListWidgetItem(path, m_folderList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    showState(item, state);
    return m_folderList->count() - 1;
}

void CriteriaPage::loadFields(const Options& options)
{
    m_fmasks->clear();
    m_fmasks->addItems(options.recentFileMasks);
    m_fmasks->setCurrentText(options.fileMasks);
    m_fminsize->setText(options.minSizeText);
    m_fmaxsize->setText(options.maxSizeText);
    m_fmindat->setText(options.minDateText);
    m_fmaxdat->setText(options.maxDateText);
    m_subfolders->setChecked(options.includeSubfolders);
    m_zips->setChecked(options.searchArchives);
    m_similar->setChecked(options.similarPictures);
    setSimilarity(options.similarity);
}

void CriteriaPage::storeFields(Options& options) const
{
    QStringList items;
    for (int i = 0; i < m_fmasks->count(); ++i)
        items.append(m_fmasks->itemText(i));
    options.recentFileMasks = items;
    options.fileMasks = m_fmasks->currentText().trimmed();
    options.minSizeText = m_fminsize->text().trimmed();
    options.maxSizeText = m_fmaxsize->text().trimmed();
    options.minDateText = m_fmindat->text().trimmed();
    options.maxDateText = m_fmaxdat->text().trimmed();
    options.includeSubfolders = m_subfolders->isChecked();
    options.searchArchives = m_zips->isChecked();
    options.similarPictures = m_similar->isChecked();
    options.similarity = m_similarity->currentData().toInt();
}

int CriteriaPage::currentFolder() const
{
    const QListWidgetItem* item = m_folderList->currentItem();
    // Returns -1 when there is no current item or it is not selected, so a current row the user
    // deselected counts as none.
    return item && item->isSelected() ? m_folderList->row(item) : -1;
}

void CriteriaPage::addFolder()
{
    // Without a picker factory nothing happens.
    if (!m_picker)
        return;
    FolderPicker& picker = m_picker();
    if (!picker.pick(Text::tr("选择要搜索的文件夹"), true, false))
        return;
    // showRequested is emitted once the picker is accepted. The trailing separator is dropped so
    // the path compares equal to those already listed.
    emit showRequested();
    addFolder(stripTrailingSeparator(picker.folder()), CheckItem::Checked);
}

void CriteriaPage::editFolder()
{
    CheckList list = folders();
    if (list.isEmpty() || !m_picker)
        return;
    const int selected = currentFolder();
    // With no selection, the first folder is edited.
    const QString old = list[selected >= 0 ? selected : 0].text;
    FolderPicker& picker = m_picker();
    picker.setFolder(old);
    if (!picker.pick(Text::tr("修改要搜索的文件夹"), true, false))
        return;
    const QString edited = stripTrailingSeparator(picker.folder());
    // On Linux a folder whose name differs in letter case is another folder: paths compare
    // exactly here.
    if (edited != old) {
        // If the new path is already listed elsewhere, that row is removed so the path appears
        // only once.
        const qsizetype existing = CheckLists::indexOf(list, edited);
        if (existing >= 0)
            list.removeAt(existing);
    }
    qsizetype at = CheckLists::indexOf(list, old);
    if (at < 0) {
        list.append({edited, CheckItem::Checked});
        at = list.size() - 1;
    }
    // The edited entry becomes Checked, so a protected folder loses its protection. Example: [A,
    // B, C] with B changed to C gives [A, C], with C selected.
    list[at] = {edited, CheckItem::Checked};
    setFolders(list);
    m_folderList->setCurrentRow(int(at));
}

void CriteriaPage::removeFolder()
{
    const int row = currentFolder();
    // Only a selected row is removed; the popup, the button and the - key all come here.
    if (row >= 0)
        delete m_folderList->takeItem(row);
}

void CriteriaPage::moveFolderUp()
{
    const int row = currentFolder();
    if (row <= 0 || m_folderList->count() < 2)
        return;
    CheckList list = folders();
    // The whole entry moves, its protection included.
    list.swapItemsAt(row, row - 1);
    setFolders(list);
    m_folderList->setCurrentRow(row - 1);
}

void CriteriaPage::moveFolderDown()
{
    const int row = currentFolder();
    if (row < 0 || m_folderList->count() < 2 || row >= m_folderList->count() - 1)
        return;
    CheckList list = folders();
    list.swapItemsAt(row, row + 1);
    setFolders(list);
    m_folderList->setCurrentRow(row + 1);
}

void CriteriaPage::protectFolder()
{
    const int row = currentFolder();
    if (row < 0)
        return;
    CheckList list = folders();
    // Only Protected and Checked alternate: an unchecked row becomes Protected, and a protected
    // one becomes Checked.
    list[row].state = list[row].state == CheckItem::Protected ? CheckItem::Checked : CheckItem::Protected;
    showState(m_folderList->item(row), list[row].state);
}

void CriteriaPage::checkAllFolders()
{
    for (int i = 0; i < m_folderList->count(); ++i)
        showState(m_folderList->item(i), CheckItem::Checked);
}

void CriteriaPage::uncheckAllFolders()
{
    for (int i = 0; i < m_folderList->count(); ++i)
        showState(m_folderList->item(i), CheckItem::Unchecked);
}

void CriteriaPage::clearFolderList()
{
    m_folderList->clear();
}

void CriteriaPage::updateFolderPopup()
{
    const int n = m_folderList->count();
    const int row = currentFolder();
    // Each entry is enabled under the same test its handler makes before acting. Edit needs only a
    // non-empty list because editFolder falls back to the first row.
    const auto set = [this](const char16_t* name, bool on) {
        if (QAction* a = m_popup->findChild<QAction*>(QString::fromUtf16(name)))
            a->setEnabled(on);
    };
    set(u"FP_select", true);
    set(u"FP_edit", n > 0);
    set(u"FP_remove", row >= 0);
    set(u"FP_protect", row >= 0);
    set(u"FP_moveup", row > 0 && n >= 2);
    set(u"FP_movedown", row >= 0 && n >= 2 && row < n - 1);
    set(u"FP_checkall", n > 0);
    set(u"FP_uncheckall", n > 0);
    set(u"FP_clearlist", n > 0);
}

void CriteriaPage::pickFileGroup()
{
    if (!m_quickPick)
        return;
    QuickPickDialog& quickPick = m_quickPick();
    // The dialog is placed 42 px right of and below the quick-pick button's position in the group,
    // counted from the window's top-left corner.
    const QPoint corner = window()->geometry().topLeft() + m_buttons[5]->pos() + QPoint(42, 42);
    quickPick.move(corner);
    // The groups file is read again at each opening when the path is set and the file exists;
    // otherwise the dialog keeps the groups it already has.
    if (!m_filegroupsPath.isEmpty() && QFileInfo::exists(m_filegroupsPath))
        quickPick.setGroups(readTextLines(m_filegroupsPath));
    if (quickPick.exec() != QDialog::Accepted)
        return;
    // Accepting the dialog with no group chosen leaves the text unchanged.
    if (const std::optional<QString> group = quickPick.selectedGroup())
        m_fmasks->setCurrentText(*group);
}

void CriteriaPage::pickDate(QLineEdit* field)
{
    QDate start = QDate::currentDate();
    // An empty field opens the picker at today's date. Text that does not parse is logged and
    // shown as an error, and no picker opens.
    if (!field->text().trimmed().isEmpty()) {
        const QDateTime parsed = parseDateField(field->text());
        if (!parsed.isValid()) {
            const QString message = u"\""_s + field->text() + Text::tr("\" 不是有效的日期");
            logDebug(Text::tr("异常"), message);
            showError(Text::tr("异常错误: \r\n\n") + message);
            return;
        }
        start = parsed.date();
    }
    std::optional<QDate> chosen;
    // When set, datePicker stands in for the calendar dialog, and an empty result means cancelled.
    if (datePicker) {
        chosen = datePicker(start);
    } else {
        QDialog dialog(this);
        dialog.setObjectName(u"TCalendarDialog"_s);
        dialog.setWindowTitle(Text::tr("选择日期"));
        auto* calendar = new QCalendarWidget(&dialog);
        calendar->setObjectName(u"Calendar"_s);
        calendar->setSelectedDate(start);
        calendar->setGridVisible(true);
        auto* buttons = new QDialogButtonBox(&dialog);
        buttons->addButton(Text::tr("确定(&O)"), QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(Text::tr("取消(&C)"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        // Activating a date, by double click or Enter, accepts the dialog at once.
        connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(calendar);
        layout->addWidget(buttons);
        if (dialog.exec() == QDialog::Accepted)
            chosen = calendar->selectedDate();
    }
    if (chosen)
        field->setText(QLocale::system().toString(*chosen, QLocale::ShortFormat));
}

void CriteriaPage::pickMinDate()
{
    pickDate(m_fmindat);
}

void CriteriaPage::pickMaxDate()
{
    pickDate(m_fmaxdat);
}

void CriteriaPage::clearCriteria()
{
    // Folders are unchecked and the list is trimmed to its first seven rows. The other fields go
    // back to their starting values: subfolders on, archives and similar pictures off, and
    // similarity at PictureLikeness::similar.
    uncheckAllFolders();
    while (m_folderList->count() > 7)
        delete m_folderList->takeItem(m_folderList->count() - 1);
    m_fmasks->setCurrentText(QString());
    m_fminsize->clear();
    m_fmaxsize->clear();
    m_fmindat->clear();
    m_fmaxdat->clear();
    m_subfolders->setChecked(true);
    m_zips->setChecked(false);
    m_similar->setChecked(false);
    setSimilarity(PictureLikeness::similar);
}

void CriteriaPage::setBusy(bool busy)
{
    m_find->setEnabled(!busy);
    // Disabling the group also disables every control inside it.
    m_group->setEnabled(!busy);
}

void CriteriaPage::rememberMaskText()
{
    // The typed text is saved first because clearing the combo drops it. The combo is rebuilt only
    // when maskHistory returns a different list.
    const QString text = m_fmasks->currentText();
    QStringList items;
    for (int i = 0; i < m_fmasks->count(); ++i)
        items.append(m_fmasks->itemText(i));
    const QStringList history = maskHistory(items, text);
    if (history != items) {
        m_fmasks->clear();
        m_fmasks->addItems(history);
        m_fmasks->setCurrentText(text);
    }
}

void CriteriaPage::deselectMaskText()
{
    if (QLineEdit* edit = m_fmasks->lineEdit())
        edit->deselect();
}

void CriteriaPage::focusField(CriteriaField field)
{
    QWidget* control = nullptr;
    switch (field) {
    case CriteriaField::FolderList:
        control = m_folderList;
        break;
    case CriteriaField::MinSize:
        control = m_fminsize;
        break;
    case CriteriaField::MaxSize:
        control = m_fmaxsize;
        break;
    case CriteriaField::MinDate:
        control = m_fmindat;
        break;
    case CriteriaField::MaxDate:
        control = m_fmaxdat;
        break;
    case CriteriaField::Masks:
        control = m_fmasks;
        break;
    case CriteriaField::None:
        break;
    }
    // CriteriaField::None leaves the focus where it is.
    if (control)
        control->setFocus();
}

void CriteriaPage::setGettingStarted(const QString& html)
{
    m_firstHelp->setHtml(html);
}

void CriteriaPage::polishLinks()
{
    // Each label is underlined and takes the palette's link colour as its text colour.
    for (QLabel* link : {m_exclude, m_moreOpts}) {
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
        link->setPalette(palette);
    }
}
