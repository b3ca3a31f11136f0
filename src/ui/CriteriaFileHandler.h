#pragma once

#include <QString>
#include <functional>

class CriteriaPage;
class QWidget;
struct Options;

// Criteria files: the criteria page, the options stored with it and the folder list, read
// from and written to a file; the open and save dialogs start at the names used last.
class CriteriaFileHandler
{
public:
    CriteriaFileHandler(CriteriaPage& page, Options& options, QWidget* dialogParent = nullptr);

    void load(const QString& path);
    // Shows the error box on failure.
    bool save(const QString& path);
    // "载入搜索条件": the open dialog, then load.
    void open();
    // "搜索条件另存为": the save dialog, then save and say where.
    void saveAs();
    // "清除搜索条件": asks first.
    void clear();

    // The file dialogs: the chosen path, empty when cancelled. Replaceable in tests.
    enum class Mode
    {
        Open,
        Save
    };
    std::function<QString(Mode mode, const QString& start)> chooseFile;

private:
    QString runFileDialog(Mode mode, const QString& start) const;

    CriteriaPage& m_page;
    Options& m_options;
    QWidget* m_dialogParent;
    QString m_fileName;  // the file loaded or saved last
    QString m_lastSaved; // where the save dialog starts next time
};
