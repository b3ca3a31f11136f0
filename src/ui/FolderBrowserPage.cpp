/*
 * Browses folders in two panes: a tree of folders only on the left, and on the right the entries
 * of the folder current in the tree. Each pane has its own file-system model; the tree's model is
 * rooted at "/", and the detail model is re-rooted whenever the tree's current item changes.
 * showFolder picks a tree item and lets that signal move the detail pane. split and setSplit read
 * and set the tree pane's width.
 */
#include "ui/FolderBrowserPage.h"

#include "ui/FileIconProvider.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FolderBrowserPage::FolderBrowserPage(QWidget* parent)
    : QWidget(parent), m_splitter(new QSplitter(Qt::Horizontal, this)), m_folders(new QFileSystemModel(this))
{
    setObjectName(u"TS_tree"_s);
    m_splitter->setObjectName(u"OvcSplitter"_s);
    m_folders->setIconProvider(FileIconProvider::shared());
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(u"/"_s);
    auto* detailModel = new QFileSystemModel(this);
    detailModel->setIconProvider(FileIconProvider::shared());
    detailModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_tree = new QTreeView(m_splitter);
    m_tree->setObjectName(u"FolderTree"_s);
    m_tree->setModel(m_folders);
    // Only the name column stays visible in the tree.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();
    // Only the name column shows: it is as wide as the names, and the pane scrolls sideways
    // rather than cut them short at a default column width.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_detail = new QTreeView(m_splitter);
    m_detail->setObjectName(u"FolderDetail"_s);
    m_detail->setModel(detailModel);
    m_detail->setRootIsDecorated(false);
    m_detail->setAlternatingRowColors(true);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, detailModel](const QModelIndex& current) {
                // setRootPath starts watching the folder and returns its index, which becomes the
                // detail view's root.
                m_detail->setRootIndex(detailModel->setRootPath(m_folders->filePath(current)));
            });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}

bool FolderBrowserPage::showFolder(const QString& folder)
{
    // A trailing slash is dropped except on "/" itself, so "/data/" looks up "/data"; a path the
    // model cannot find gives false.
    const QModelIndex index = m_folders->index(folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder);
    if (!index.isValid())
        return false;
    // Making the item current fires currentChanged, which re-roots the detail pane.
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    return true;
}

void FolderBrowserPage::setListFont(const QFont& font)
{
    m_tree->setFont(font);
    m_detail->setFont(font);
    // The splitter never squeezes the folder tree below room for a name beside its indentation
    // and icon, whatever the font size.
    m_tree->setMinimumWidth(24 * QFontMetrics(font).averageCharWidth());
}

int FolderBrowserPage::split() const
{
    const QList<int> sizes = m_splitter->sizes();
    return sizes.isEmpty() ? 0 : sizes.first();
}

void FolderBrowserPage::setSplit(int treeWidth, int pageWidth)
{
    // The detail pane keeps at least 100 pixels: a tree width of 300 in a 350-wide page gives
    // {300, 100}.
    m_splitter->setSizes({treeWidth, std::max(100, pageWidth - treeWidth)});
}
