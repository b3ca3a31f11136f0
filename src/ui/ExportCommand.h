#pragma once

#include <functional>

class ExportWizard;
class PropertyStore;
class QWidget;
class ResultsPage;
struct ExportOutcome;
struct ExportSettings;
struct Options;
struct ProgramState;

// Export and print of the results list: the wizard, the file, the log line and what follows.
class ExportCommand
{
public:
    ExportCommand(ResultsPage& results, const Options& options, ProgramState& state, PropertyStore& store,
                  QWidget* window);
    ~ExportCommand();

    // The wizard with the print format chosen when print is set.
    void exportList(bool print = false);
    // Print: the list in the print format, handed to the program that opens web pages.
    void print();
    // /P in an unattended run: the print format with its stored settings, no wizard. False when
    // the file could not be written; the reason is logged and shown as an error line.
    bool printUnattended();

    ExportWizard& wizard();

    // A list of at least this many rows is written beside the window thread.
    static constexpr int backgroundRows = 5000;
    // Called when such an export starts and when it ends: the program state says a command
    // holds the list meanwhile, and the window's commands follow it.
    void setBusyChanged(std::function<void()> changed) { m_busyChanged = std::move(changed); }

private:
    // Writes the file and does what follows; false when the file could not be written.
    bool write(const ExportSettings& settings, int after);
    ExportOutcome writeFile(const ExportSettings& settings);

    ResultsPage& m_results;
    const Options& m_options;
    ProgramState& m_state;
    PropertyStore& m_store;
    QWidget* m_window;
    ExportWizard* m_wizard = nullptr;
    std::function<void()> m_busyChanged;
};
