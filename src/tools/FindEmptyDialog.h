#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

// "搜索空白文件/文件夹": where to look for empty files and folders, and which. It keeps its
// values while the program runs; nothing is stored.
class FindEmptyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindEmptyDialog(QWidget* parent = nullptr);

    QString folder() const;
    void setFolder(const QString& folder);
    bool emptyFiles() const;
    bool emptyFolders() const;
    bool skipExcluded() const;
    // The folder picker of the main window.
    void setPicker(std::function<QString(const QString& preset)> pick) { m_pick = std::move(pick); }

    // B_search: checks the choices and closes with OK, or says what is missing.
    void search();

signals:
    void exclusionsRequested();
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_folder;
    QCheckBox* m_files;
    QCheckBox* m_folders;
    QCheckBox* m_skipExcluded;
    std::function<QString(const QString&)> m_pick;
};
