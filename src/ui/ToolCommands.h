#pragma once

#include "ui/Page.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <optional>

class ChecksumDialog;
class CriteriaPage;
class Dialogs;
class FindEmptyDialog;
class QAction;
class QWidget;
class ResultsModel;
class SearchWizard;
struct EmptyCounts;
struct EmptySearch;
struct MainActions;
struct Options;
struct ProgramState;

// The commands of the Tools menu and the search wizard: find empty files and folders, the
// checksum calculator, the wizard, the file-manager entry and the external tools. It works on
// the criteria page, the results list and the window's dialogs; what the window itself must do
// (show a page, run a search, follow a find-empty walk) it asks through its signals.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    // window is the parent of the tools' dialogs.
    ToolCommands(const MainActions& actions, Dialogs& dialogs, CriteriaPage& criteria, ResultsModel& model,
                 Options& options, ProgramState& state, QWidget* window);

    // Lists the empty files and folders of a folder tree, asked in a dialog.
    void findEmpty();
    // The search wizard; its answers become the criteria and the search starts.
    void runSearchWizard();
    // Stops a running find-empty walk.
    void stop();
    // The Tools menu shows the external tools whose program the options name.
    void showToolEntries();

signals:
    void pageRequested(Page page);
    void settingsRequested(int page);
    // The wizard's answers are in the criteria page.
    void searchRequested();
    // A find-empty walk is about to empty the list: the viewer lets go of its file and the list
    // takes no input.
    void emptySearchStarting();
    // The list is empty and the walk runs from now on.
    void emptySearchStarted(const QDateTime& since);
    // The walk has ended with rowCount rows in the list; its summary follows.
    void emptySearchEnded(int rowCount);

private:
    // The six external tools and the options naming their programs.
    QList<std::pair<QAction*, QString Options::*>> toolPrograms() const;
    QString pickFolder(const QString& preset);
    void showChecksumDialog();
    // The interface's language, stored for the next start.
    void chooseLanguage();
    // The find-empty dialog's answers; nothing when cancelled or while another command runs.
    std::optional<EmptySearch> askEmptySearch();
    QDateTime beginEmptySearch(const EmptySearch& search);
    // Runs the walk beside the window thread, its rows reaching the list as it goes.
    EmptyCounts walkEmpty(const EmptySearch& search);
    void endEmptySearch();
    void summarizeEmptySearch(const EmptyCounts& counts, const QDateTime& started);

    const MainActions& m_actions;
    Dialogs& m_dialogs;
    CriteriaPage& m_criteria;
    ResultsModel& m_model;
    Options& m_options;
    ProgramState& m_state;
    QWidget* m_window;
    ChecksumDialog* m_checksum = nullptr;
    FindEmptyDialog* m_findEmpty = nullptr;
    SearchWizard* m_wizard = nullptr;
    std::atomic<bool> m_abort{false};
};
