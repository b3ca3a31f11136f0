#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>

class ChecksumDialog;
class FindEmptyDialog;
class MainWindow;
class QAction;
class SearchWizard;
struct Options;
struct ProgramState;

// The commands of the Tools menu and the search wizard: find empty files and folders, the
// checksum calculator, the wizard, the file-manager entry and the external tools.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    ToolCommands(MainWindow& window, Options& options, ProgramState& state);

    // Lists the empty files and folders of a folder tree, asked in a dialog.
    void findEmpty();
    // The search wizard; its answers become the criteria and the search starts.
    void runSearchWizard();
    // Stops a running find-empty walk.
    void stop();

private:
    // The six external tools and the options naming their programs.
    QList<std::pair<QAction*, QString Options::*>> toolPrograms() const;
    QString pickFolder(const QString& preset);

    MainWindow& m_window;
    Options& m_options;
    ProgramState& m_state;
    ChecksumDialog* m_checksum = nullptr;
    FindEmptyDialog* m_findEmpty = nullptr;
    SearchWizard* m_wizard = nullptr;
    std::atomic<bool> m_abort{false};
};
