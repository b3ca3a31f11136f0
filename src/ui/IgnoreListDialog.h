#pragma once

#include "results/IgnoreList.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// The files recorded as no duplicates, grouped as they were recorded: the chosen entries (or
// whole groups) can be forgotten, so their sets are listed again by later searches.
class IgnoreListDialog : public QDialog
{
    Q_OBJECT
public:
    IgnoreListDialog(const IgnoreList& list, QWidget* parent = nullptr);
    // The paths the person chose to forget.
    const QStringList& removed() const { return m_removed; }

private:
    void fill();
    void removeChosen();
    void updateButtons();

    IgnoreList m_list;
    QStringList m_removed;
    QTreeWidget* m_tree;
    QLabel* m_count;
    QPushButton* m_remove;
};
