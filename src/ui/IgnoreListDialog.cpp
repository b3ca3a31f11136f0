/*
 * Shows the dialog's own IgnoreList as a tree. Each recorded group is a top row with the date it
 * was added, and its files, each with path and size, sit beneath it. removeChosen collects the
 * chosen paths, removes them from the list, adds them to m_removed and then rebuilds the tree with
 * fill. The caller reads removed() afterwards.
 */
#include "ui/IgnoreListDialog.h"

#include "common/Formats.h"
#include "common/Text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

IgnoreListDialog::IgnoreListDialog(const IgnoreList& list, QWidget* parent)
    : QDialog(parent), m_list(list), m_tree(new QTreeWidget(this)), m_count(new QLabel(this)),
      m_remove(new QPushButton(Text::tr("删除(&D)"), this))
{
    setObjectName(u"IgnoreListDialog"_s);
    setWindowTitle(Text::tr("不是重复文件"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(Text::tr("这些文件被标为“不是重复文件”：只要内容不变，以后的搜索不会把它们列为重复文件。"
                                      "删除一个条目，它的组会再次被列出。"),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about);
    m_tree->setObjectName(u"LV_ignored"_s);
    m_tree->setHeaderLabels({Text::tr("文件"), Text::tr("大小"), Text::tr("添加日期")});
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setRootIsDecorated(true);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_tree);
    layout->addWidget(m_count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_remove->setObjectName(u"B_remove"_s);
    buttons->addButton(m_remove, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_remove, &QPushButton::clicked, this, &IgnoreListDialog::removeChosen);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &IgnoreListDialog::updateButtons);
    layout->addWidget(buttons);
    resize(640, 400);
    fill();
}

void IgnoreListDialog::fill()
{
    m_tree->clear();
    // Keyed by group number, the entries of one group gather under one row whatever their order;
    // top rows appear in the order each group's first entry is met.
    QMap<int, QTreeWidgetItem*> groups;
    for (const IgnoreList::Entry& entry : m_list.entries()) {
        QTreeWidgetItem*& group = groups[entry.group];
        if (!group) {
            group = new QTreeWidgetItem(m_tree);
            // A group's date comes from its first entry.
            group->setText(2, entry.added.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s));
        }
        auto* item = new QTreeWidgetItem(group, {entry.path, formatSize(entry.size), QString()});
        // The path is kept as item data, and removeChosen reads it from there.
        item->setData(0, Qt::UserRole, entry.path);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Captions are set once all entries are placed, when each group's child count is final; a
    // group of 3 files reads "3 个文件".
    for (QTreeWidgetItem* group : std::as_const(groups))
        group->setText(0, Text::tr("%n 个文件", nullptr, group->childCount()));
    m_tree->expandAll();
    m_tree->resizeColumnToContents(1);
    m_tree->resizeColumnToContents(2);
    m_count->setText(Text::tr("%n 个文件", nullptr, int(m_list.entries().size())));
    // After a refill nothing is selected, so this leaves Remove disabled.
    updateButtons();
}

void IgnoreListDialog::removeChosen()
{
    QStringList paths;
    for (const QTreeWidgetItem* item : m_tree->selectedItems()) {
        // A row without children is a file. A group row stands for every file under it.
        if (item->childCount() == 0) {
            paths.append(item->data(0, Qt::UserRole).toString());
            continue;
        }
        for (int i = 0; i < item->childCount(); ++i)
            paths.append(item->child(i)->data(0, Qt::UserRole).toString());
    }
    m_list.remove(paths);
    // m_removed gathers the paths of every removal made while the dialog is open.
    m_removed.append(paths);
    fill();
}

void IgnoreListDialog::updateButtons()
{
    m_remove->setEnabled(!m_tree->selectedItems().isEmpty());
}
