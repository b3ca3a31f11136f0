#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The file-group picker: a list of named mask groups, one per line; a double click chooses.
class QuickPickDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QuickPickDialog(QWidget* parent = nullptr);

    static QStringList builtInGroups();
    void setGroups(const QStringList& groups);
    QStringList groups() const;
    // The chosen line, or nothing when no group is selected.
    std::optional<QString> selectedGroup() const;
    QListWidget* list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each button's size: at least 80 by 28 pixels, more when the font asks for it.
    QSize buttonSize() const;

    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
