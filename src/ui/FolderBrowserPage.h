#pragma once

#include <QWidget>

class QFileSystemModel;
class QSplitter;
class QTreeView;

// The page "文件夹浏览器": the folder tree beside the selected folder's entries.
class FolderBrowserPage : public QWidget
{
    Q_OBJECT

public:
    explicit FolderBrowserPage(QWidget* parent = nullptr);

    // Selects folder in the tree; false when it is not there.
    bool showFolder(const QString& folder);
    void setListFont(const QFont& font);
    // Where the splitter divides the page (the tree's width), for the stored state.
    int split() const;
    void setSplit(int treeWidth, int pageWidth);

private:
    QSplitter* m_splitter;
    QFileSystemModel* m_folders;
    QTreeView* m_tree;
    QTreeView* m_detail;
};
