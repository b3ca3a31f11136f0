#include "ui/ExportCommand.h"

#include "common/BackgroundWork.h"
#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ExportChoices.h"
#include "results/ModelExportRows.h"
#include "ui/ExportWizard.h"
#include "ui/ListHold.h"
#include "ui/ResultsPage.h"
#include "ui/Shell.h"

using namespace Qt::StringLiterals;

namespace {

// Marked here, looked up where it is shown: the text is made before the language is chosen.
const char* const emptyListText =
    QT_TRANSLATE_NOOP("Text", "列表中没有文件。\r\n请首先执行一个搜索并要至少查找出一个文件。");

} // namespace

ExportCommand::ExportCommand(ResultsPage& results, const Options& options, ProgramState& state, PropertyStore& store,
                             QWidget* window)
    : m_results(results), m_options(options), m_state(state), m_store(store), m_window(window)
{}

ExportCommand::~ExportCommand() = default;

ExportWizard& ExportCommand::wizard()
{
    if (!m_wizard)
        m_wizard = new ExportWizard(m_store, m_window);
    return *m_wizard;
}

void ExportCommand::exportList(bool print)
{
    const int rows = m_results.model()->rowCount();
    const int marked = m_results.totalMarked();
    if (rows == 0) {
        showError(Text::tr(emptyListText));
        return;
    }
    if (!wizard().run(marked, print))
        return;
    const ExportChoices& choices = wizard().choices();
    write(choices.settings(m_options.alternateColors), choices.after);
}

void ExportCommand::print()
{
    if (m_results.model()->rowCount() == 0) {
        if (!m_state.cmdlineQuiet)
            showError(Text::tr(emptyListText));
        return;
    }
    exportList(true);
}

bool ExportCommand::printUnattended()
{
    if (m_results.model()->rowCount() == 0)
        return true;
    ExportChoices choices;
    choices.restoreOptions(m_store);
    choices.format = ExportSettings::Print;
    choices.rows = ExportChoices::AllRows;
    choices.restoreFormat(m_store);
    ExportSettings settings = choices.settings(m_options.alternateColors);
    if (settings.path.isEmpty()) {
        const QString reason = Text::tr("没有保存打印文件的文件名：请先在窗口中打印一次列表并输入输出文件名。");
        logOperation(Text::tr("打印列表"), reason);
        showError(reason);
        return false;
    }
    settings.append = false;
    // Nobody is there to read a box or a browser: the file is the print.
    return write(settings, -1);
}

bool ExportCommand::write(const ExportSettings& settings, int after)
{
    if (settings.path == ExportChoices::defaultPrintFile())
        makeFolderFor(settings.path);
    showHourglass(true);
    const ExportOutcome outcome = writeFile(settings);
    showHourglass(false);
    if (outcome.stopped)
        return false; // nothing written, and the old file as it was: nothing to tell
    // Nothing written is said as an error alone: a count of none, or the file opened, would
    // look like success.
    if (!outcome.error.isEmpty()) {
        logOperation(Text::tr("列表导出"), Text::tr("写入文件时发生错误") + settings.path + u": "_s + outcome.error);
        showError(exportErrorText(settings.path, outcome.error));
        return false;
    }
    logOperation(Text::tr("列表导出"),
                 u"Total no. of records exported: "_s + formatCount(outcome.count) + u":  "_s + settings.path);
    switch (after) {
    case ExportChoices::ShowInfo:
        showInfo(settings.path + u"\r\n\n"_s + Text::tr("导出的记录总数: ") + formatCount(outcome.count));
        break;
    case ExportChoices::OpenInEditor:
        if (!openWith(m_options.textEditor, settings.path))
            showError(Text::tr("无法打开: ") + settings.path);
        break;
    case ExportChoices::OpenWithDefault:
        openDocumentOrSay(settings.path);
        break;
    default:
        break;
    }
    return true;
}

ExportOutcome ExportCommand::writeFile(const ExportSettings& settings)
{
    const ResultsModel& model = *m_results.model();
    const ModelExportRows rows(model);
    // A short list is written before anybody could notice the wait.
    if ((settings.onlyMarked ? model.markedCount() : model.rowCount()) < backgroundRows)
        return writeExport(rows, settings);
    // A long one is written beside the window thread, which keeps drawing and answering
    // meanwhile. The worker reads the list itself rather than a copy (a copy of 200,000 paths
    // would cost what writing as it goes saves), so the list holds still as it does for a
    // delete: its commands and the watch for outside deletions wait until the file is written.
    ExportOutcome outcome;
    QString escaped;
    {
        const ListHold hold(m_state, m_busyChanged);
        escaped = BackgroundWork::runAndWait(
            [&](BackgroundWork::Context& context) { outcome = writeExport(rows, settings, context.cancelFlag()); });
    }
    if (!escaped.isEmpty())
        outcome.error = escaped;
    return outcome;
}
