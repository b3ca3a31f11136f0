#pragma once

#include "results/ResultsModel.h"
#include "ui/ResultsActions.h"
#include "viewers/FileViewer.h"

#include <QHash>
#include <QSet>
#include <QWidget>

struct Options;
struct ProgramState;
class PropertyStore;
class QLineEdit;
class QAction;
class QCheckBox;
class QMenu;
class QTableView;
class QTimer;
class QToolBar;

// Which results toolbar commands the selection and marks allow (before asking whether the
// command exists yet).
struct ResultsButtons
{
    bool toolbar = false;
    bool explore = false, openFolder = false, view = false, openZip = false, properties = false, open = false;
    bool move = false, remove = false, deleteFiles = false;
};
// currentIsArchive: the current row is itself a ZIP archive or a self-extracting program.
ResultsButtons resultsButtons(int rows, int selected, int marked, bool currentIsMember, bool currentIsArchive = false);

// The page "找到文件": the results list FileReport, its toolbar and its context menu. The
// model holds the rows; the page handles marks, selection, sorting clicks and the status line.
class ResultsPage : public QWidget
{
    Q_OBJECT

public:
    ResultsPage(Options& options, const ProgramState& state, QWidget* parent = nullptr);

    ResultsModel* model() const { return m_model; }
    QToolBar* toolbar() const { return m_toolbar; }
    QMenu* popup() const { return m_popup; }
    const ResultsActions& actions() const { return m_actions; }

    int currentRow() const;
    QList<int> selectedRows() const;
    void clearSelection();
    // How many rows a file command is about to process (marks selected rows when needed).
    int totalMarked();

    void updateButtons();
    void updateStatus();
    void showMarkStatus();
    void updateListPopup();
    void markSelected();
    void toggleSelected();

    // Column visibility from the list options; column order and widths from and to Options.
    void applyColumnOptions();
    void restoreColumnLayout();
    void storeColumnLayout();

    void setSearching(bool on);
    // A search starts: the list is empty, its menu detached until the search ends.
    void beginSearch();
    // The search ended with setCount sets: sorted by set, buttons for the rows; focusList puts
    // the focus in the list.
    void endSearch(int setCount, bool focusList);
    // While a search or a delete batch runs the list takes no input.
    void setBusy(bool busy);
    // The toolbar works when allowed and there are rows.
    void allowToolbar(bool allowed);
    QFont listFont() const;
    void setListFont(const QFont& font);
    void setShowGrid(bool on);
    bool renumberPending() const { return m_renumberPending; }
    void setRenumberPending(bool on) { m_renumberPending = on; }
    void setGroupCount(int count) { m_groupCount = count; }
    void setPopupAttached(bool on) { m_popupAttached = on; }
    // Where the keep rules are kept between runs.
    void setSettingsStore(PropertyStore* store) { m_store = store; }
    // Marks by the keep rules the person puts in order; false when cancelled.
    bool markByRules();
    QLineEdit* filterField() const { return m_filter; }
    // Shows only the sets with a path holding text; empty shows every set.
    void applyFilter(const QString& text);
    void startSelectionTimer();

    // The commands on the current row.
    void viewCurrent();
    void openCurrent();
    void exploreCurrentFolder();
    void openCurrentArchive();
    void showCurrentProperties();
    void openCurrentFolder();

    // The properties box of a disk file.
    static void showFileProperties(const QString& path);
    // Hands the current row's file to the viewer while automatic viewing is on.
    void autoView();
    // The automatic-view box shows the stored choice (after the stored state is read).
    void showAutoViewChoice();
    void focusList();
    // What the viewer shows beside the row's picture: nothing unless it was found by likeness.
    PictureBeside pictureBeside(int row) const;

signals:
    // The built-in folder browser is to show folder.
    void folderBrowserRequested(const QString& folder);
    // The built-in viewer is to show path; key and size tell it the same content again; a
    // picture found by likeness is shown beside the picture its set keeps.
    void viewRequested(const QString& path, const QString& key, qint64 size, const PictureBeside& beside);
    // Automatic viewing was switched off.
    void autoViewStopped();
    // The built-in archive browser is to show archive.
    void archiveRequested(const QString& archive);

protected:
    // The current row's file when it is a disk file that is still there. Otherwise nothing:
    // a member asks memberQuestion (Yes opens its archive), a missing file offers to leave
    // the list.
    QString currentDiskFile(const QString& memberQuestion);
    // The folder holding the current row's file (for a member, its archive's folder).
    QString currentFolder() const;
    // The archive "打开存档文件" shows for the current row: a member's archive, or the row's own
    // file when that is a ZIP archive or a self-extracting program; empty for other rows.
    QString currentArchive() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The rows' height follows the list's font, whichever way it changed.
    void fitRowsToFont();
    // Rows of a saved list whose files changed since, told in the status line while there are.
    QString changedText() const;
    void setProgramWidth(int column, int width);

private:
    // The list itself, its columns and what clicks and marks set going.
    void buildList();
    void connectList();
    void buildFilter();
    void buildLayout();
    // In ResultsPageCommands.cpp: the toolbar, the context menu and their commands.
    void buildToolbar();
    void buildPopup();
    void connectMarking();
    // The commands on the current row.
    void connectRowCommands();
    // Remove from the list, the help on selecting, the context menu itself.
    void connectListCommands();
    QAction* addCommand(QToolBar* bar, const QString& name, const QString& caption, const QString& hint);

    Options& m_options;
    const ProgramState& m_state;
    ResultsModel* m_model;
    QTableView* m_view;
    QToolBar* m_toolbar;
    QCheckBox* m_autoview;
    QLineEdit* m_filter;
    QTimer* m_filterTimer;
    PropertyStore* m_store = nullptr;
    QMenu* m_popup;
    QTimer* m_selectionTimer;
    ResultsActions m_actions;
    int m_fontHeight = 0;            // the list font's height the column widths were fitted to
    QHash<int, int> m_programWidths; // the width the program gave each column last
    bool m_searching = false;
    bool m_renumberPending = false;
    bool m_popupAttached = true;
    int m_groupCount = 0;
};
