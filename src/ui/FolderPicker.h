#pragma once

#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

// The folder picker: a folder field and a tree of the file system. The caller sets the caption
// and the two flags, shows it, then reads the folder and whether it exists.
class FolderPicker : public QDialog
{
    Q_OBJECT

public:
    explicit FolderPicker(QWidget* parent = nullptr);

    void setMustExist(bool on) { m_mustExist = on; }
    void setMayCreate(bool on) { m_mayCreate = on; }
    QString folder() const;
    void setFolder(const QString& path);
    // True when the chosen folder existed or was created.
    bool exists() const { return m_exists; }

    // Shows the picker modally with caption and flags; true on OK.
    bool pick(const QString& caption, bool mustExist, bool mayCreate);

public slots:
    void acceptFolder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectInTree(const QString& path);

    QLineEdit* m_folder;
    QTreeView* m_tree;
    QFileSystemModel* m_model;
    bool m_mustExist = false;
    bool m_mayCreate = false;
    bool m_exists = false;
    QString m_pending; // the folder to keep in view while the tree loads
};
