/*
 * Wires the Tools menu actions to their commands and runs the find-empty walk. The constructor
 * connects every action once. The checksum dialog, the find-empty dialog and the wizard are each
 * created on first use, with the window as parent, and reused after that. findEmpty runs four
 * steps in a fixed order: askEmptySearch gathers the dialog's answers, beginEmptySearch clears the
 * results and sets the searching flag, walkEmpty runs EmptyFinder beside the window thread while a
 * timer moves its rows into the model, and endEmptySearch and summarizeEmptySearch restore the
 * window and report. m_abort is set by stop, read by the finder, and decides whether the summary
 * reports a cancel.
 */
#include "ui/ToolCommands.h"

#include "common/BackgroundWork.h"
#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ResultsModel.h"
#include "tools/ChecksumDialog.h"
#include "tools/EmptyFinder.h"
#include "tools/FileManagerMenu.h"
#include "tools/FindEmptyDialog.h"
#include "tools/SearchWizard.h"
#include "ui/CriteriaPage.h"
#include "ui/Dialogs.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/LanguageDialog.h"
#include "ui/MainActions.h"
#include "ui/QuickPickDialog.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SettingsDialog.h"

#include <QApplication>
#include <QMutex>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

// The references are kept for the object's whole life, so every one of them must outlive it; the
// window is also the QObject parent, so this object goes when the window does.
ToolCommands::ToolCommands(const MainActions& actions, Dialogs& dialogs, CriteriaPage& criteria, ResultsModel& model,
                           Options& options, ProgramState& state, QWidget* window)
    : QObject(window), m_actions(actions), m_dialogs(dialogs), m_criteria(criteria), m_model(model), m_options(options),
      m_state(state), m_window(window)
{
    connect(actions.findEmpty, &QAction::triggered, this, &ToolCommands::findEmpty);
    // The menu entry and the toolbar button both lead to the one runSearchWizard, so the wizard is
    // created and begun the same way from either.
    for (QAction* action : {actions.wizard, actions.tbWizard})
        connect(action, &QAction::triggered, this, &ToolCommands::runSearchWizard);
    connect(actions.checksum, &QAction::triggered, this, &ToolCommands::showChecksumDialog);
    // The folder menu entry of the file managers: present while its file is there.
    actions.integrate->setChecked(FileManagerMenu::isIntegrated());
    // The lambda captures only the action pointer; on is the check state the trigger delivers,
    // already toggled by the click.
    connect(actions.integrate, &QAction::triggered, this, [integrate = actions.integrate](bool on) {
        // integrate registers this executable's own path and remove takes the entry away; either
        // returns a Result whose error text is reported below.
        const Result<void> done =
            on ? FileManagerMenu::integrate(QCoreApplication::applicationFilePath()) : FileManagerMenu::remove();
        // The check mark says what is on disk, whatever the person asked for.
        integrate->setChecked(FileManagerMenu::isIntegrated());
        // On failure the error goes both to the debug log and to a box, the box's wording chosen
        // by whether the entry was being added or removed.
        if (!done) {
            logDebug(Text::tr("异常"), done.error());
            showError((on ? Text::tr("无法集成到文件管理器的文件夹弹出菜单:\r\n")
                          : Text::tr("无法从文件管理器的文件夹弹出菜单中移除:\r\n")) +
                      done.error());
        } else {
            showInfo(on ? Text::tr("Gemelloscan 现在已集成到文件管理器的文件夹弹出菜单")
                        : Text::tr("Gemelloscan 不再集成在文件管理器的文件夹弹出菜单中了"));
        }
    });
    connect(actions.language, &QAction::triggered, this, &ToolCommands::chooseLanguage);
    // The external tools: each started with no arguments, never through a shell.
    for (const auto& [action, program] : toolPrograms()) {
        // member is a pointer to an Options field, so the program is read at trigger time and a
        // change made in the settings takes effect without connecting again.
        connect(action, &QAction::triggered, this, [this, member = program] {
            // Trimming makes a name of only blanks count as no program, the same test
            // showToolEntries uses to hide the entry.
            const QString command = (m_options.*member).trimmed();
            if (command.isEmpty()) {
                showError(Text::tr("没有定义程序作为此功能！请看设置中的工具项。"));
                return;
            }
            // The trimmed text is passed as the program itself with an empty argument list; it is
            // not split, so the whole text must name one program. A false return, when the program
            // can't start, shows the command in an error box.
            if (!QProcess::startDetached(command, {}))
                showError(Text::tr("无法启动程序: ") + command);
        });
    }
}

void ToolCommands::chooseLanguage()
{
    // languageOfWord turns the stored option word into the dialog's value and languageWord turns
    // the choice back; a cancelled dialog leaves the option as it was.
    LanguageDialog dialog(languageOfWord(m_options.language), m_window);
    if (dialog.exec() == QDialog::Accepted)
        m_options.language = languageWord(dialog.chosen());
}

void ToolCommands::showToolEntries()
{
    // An entry is visible exactly when its option holds text other than blanks, matching the check
    // its trigger makes.
    for (const auto& [action, program] : toolPrograms())
        action->setVisible(!(m_options.*program).trimmed().isEmpty());
}

void ToolCommands::showChecksumDialog()
{
    // Made once: it keeps the file, the known value and the kind while the program runs.
    if (!m_checksum) {
        // Parented to the window, so Qt deletes it with the window; this pointer is never reset,
        // so later calls reuse the same dialog.
        m_checksum = new ChecksumDialog(m_window);
        connect(m_checksum, &ChecksumDialog::helpRequested, this, [] { showHelpTopic(u"Checksum"_s); });
    }
    m_checksum->exec();
}

void ToolCommands::stop()
{
    // Only sets the flag; the finder, given m_abort, sees it and ends its walk, and
    // beginEmptySearch clears it again before the next walk.
    m_abort.store(true);
}

QString ToolCommands::pickFolder(const QString& preset)
{
    // The window's shared folder picker is used, seeded with preset, so it opens where the caller
    // points.
    FolderPicker& picker = m_dialogs.folderPicker();
    picker.setFolder(preset);
    // Cancel gives an empty string; a picked folder comes back with its trailing separator
    // stripped.
    return picker.pick(Text::tr("选择要搜索的文件夹"), true, false) ? stripTrailingSeparator(picker.folder())
                                                                    : QString();
}

// The pairs are built on each call in menu order; the member pointers let callers read whatever
// the options hold at that moment.
QList<std::pair<QAction*, QString Options::*>> ToolCommands::toolPrograms() const
{
    const MainActions& a = m_actions;
    return {{a.toolBackup, &Options::backupProgram}, {a.toolBurn, &Options::burnProgram},
            {a.toolExplore, &Options::fileManager},  {a.toolView, &Options::viewerProgram},
            {a.toolEdit, &Options::textEditor},      {a.toolZip, &Options::archiveProgram}};
}

void ToolCommands::runSearchWizard()
{
    // The two callbacks let the wizard borrow the window's folder picker and quick-pick dialog
    // instead of owning its own.
    if (!m_wizard) {
        m_wizard = new SearchWizard(m_window);
        m_wizard->pickFolder = [this](const QString& preset) { return pickFolder(preset); };
        // An empty string is returned both when the quick pick is cancelled and when it is
        // accepted without a selected group.
        m_wizard->pickFileGroup = [this]() -> QString {
            QuickPickDialog& quick = m_dialogs.quickPick();
            if (quick.exec() != QDialog::Accepted)
                return QString();
            return quick.selectedGroup().value_or(QString());
        };
        connect(m_wizard, &SearchWizard::settingsRequested, this, [this](bool moreOptions) {
            // The wizard's flag chooses the settings page: the Search page when true, the Exclude
            // page when false.
            emit settingsRequested(moreOptions ? SettingsDialog::Search : SettingsDialog::Exclude);
        });
        connect(m_wizard, &SearchWizard::helpRequested, this, [] { showHelpTopic(u"SearchWizard"_s); });
    }
    // The page's fields are written into the options first, so the wizard begins from what the
    // page shows, not from older stored values.
    m_criteria.storeFields(m_options);
    m_wizard->begin(m_criteria.folders(), m_options);
    // Cancelling the wizard leaves the criteria page and the options untouched.
    if (m_wizard->exec() != QDialog::Accepted)
        return;
    // A copy of the folder list is changed by apply, given the current time, then written back;
    // loadFields shows the changed options on the page before searchRequested lets the window
    // start the search.
    CheckList folders = m_criteria.folders();
    m_wizard->answers().apply(folders, m_options, QDateTime::currentDateTime());
    m_criteria.setFolders(folders);
    m_criteria.loadFields(m_options);
    emit searchRequested();
}

void ToolCommands::findEmpty()
{
    // A cancelled or refused dialog ends the command before any state, list or cursor changes.
    const std::optional<EmptySearch> search = askEmptySearch();
    if (!search)
        return;
    // The order matters: begin sets the searching flag and the busy cursor, walkEmpty returns only
    // with the walk's counts, and end clears the flag and restores the cursor, so the cursor is
    // normal again when the summary's box appears.
    const QDateTime started = beginEmptySearch(*search);
    const EmptyCounts counts = walkEmpty(*search);
    endEmptySearch();
    summarizeEmptySearch(counts, started);
}

std::optional<EmptySearch> ToolCommands::askEmptySearch()
{
    // Created once; its Exclude request opens the settings at the Exclude page and its picker is
    // the window's folder picker.
    if (!m_findEmpty) {
        m_findEmpty = new FindEmptyDialog(m_window);
        m_findEmpty->setPicker([this](const QString& preset) { return pickFolder(preset); });
        connect(m_findEmpty, &FindEmptyDialog::exclusionsRequested, this,
                [this] { emit settingsRequested(SettingsDialog::Exclude); });
        connect(m_findEmpty, &FindEmptyDialog::helpRequested, this, [] { showHelpTopic(u"FindEmptyFiles"_s); });
    }
    const CheckList folders = m_criteria.folders();
    // The dialog's folder is seeded from the first criteria folder only while it is empty, so a
    // folder chosen in an earlier run is kept.
    if (m_findEmpty->folder().isEmpty() && !folders.isEmpty())
        m_findEmpty->setFolder(folders.first().text);
    // Even after OK nothing starts while a search, a deletion or a move is running; the flags are
    // read after the dialog closes, at the moment the walk would begin.
    if (m_findEmpty->exec() != QDialog::Accepted || m_state.searching || m_state.deleting || m_state.moving)
        return std::nullopt;

    EmptySearch search;
    search.start = m_findEmpty->folder();
    search.files = m_findEmpty->emptyFiles();
    search.folders = m_findEmpty->emptyFolders();
    // Whether hidden files, hidden folders and system folders are walked comes from the options,
    // not from this dialog.
    search.hiddenFiles = m_options.includeHiddenFiles;
    search.hiddenFolders = m_options.includeHiddenFolders;
    search.systemFolders = m_options.includeSystemFolders;
    // Only the checked skip folders are passed, each with its trailing separator stripped; with
    // the dialog's choice off the list stays empty.
    if (m_findEmpty->skipExcluded()) {
        for (const CheckItem& item : m_options.skipFolders) {
            if (item.state == CheckItem::Checked)
                search.skipFolders.append(stripTrailingSeparator(item.text));
        }
    }
    return search;
}

QDateTime ToolCommands::beginEmptySearch(const EmptySearch& search)
{
    // Cleared first, so a stop from an earlier walk can't cancel this one.
    m_abort.store(false);
    // Sent before the model is cleared, while the old rows still exist.
    emit emptySearchStarting();
    m_model.clear();
    m_model.setListKind(ListKind::Empty);
    emit pageRequested(Page::Results);
    // Taken after the page switch; the same time goes out with emptySearchStarted and comes back
    // to summarizeEmptySearch for the elapsed time.
    const QDateTime started = QDateTime::currentDateTime();
    m_state.searching = true;
    emit emptySearchStarted(started);
    logOperation(Text::tr("正在搜索文件夹"), search.start);
    setStatusAction(Text::tr("正在搜索文件夹"));
    // Paired with restoreOverrideCursor in endEmptySearch; the two must stay balanced or the busy
    // cursor stays after the walk.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    ScanProgressDialog& progress = m_dialogs.scanProgress();
    progress.begin();
    // The progress dialog is begun before the walk and ended in endEmptySearch.
    progress.setFoundLabel(Text::tr("找到空白文件/文件夹: "));
    return started;
}

EmptyCounts ToolCommands::walkEmpty(const EmptySearch& search)
{
    // The walk runs off the window thread; rows and counts come back through a queue the
    // window empties on a timer, so it keeps answering.
    struct Shared
    {
        // Guards the three fields below: the worker writes them, deliver reads them on the window
        // thread.
        QMutex lock;
        // The rows found since the last delivery; deliver swaps them out, so each row reaches the
        // model once.
        QList<ResultRow> rows;
        QString folder;
        // The latest counts from the finder, replaced whole each time, not added to.
        EmptyCounts counts;
    };
    // Shared ownership keeps the block alive for as long as either the worker's lambda or deliver
    // holds it.
    auto shared = std::make_shared<Shared>();
    // Read once here, on the window thread, so the status line's choice stays fixed for the whole
    // walk.
    const bool showFolders = m_options.showFolderProgress;
    ScanProgressDialog& progress = m_dialogs.scanProgress();
    // Holds the lock only to swap the pending rows out and copy the folder and counts; the model
    // and the progress dialog are updated after it is released, so the worker isn't held while the
    // list grows.
    const auto deliver = [this, shared, &progress, showFolders] {
        QList<ResultRow> rows;
        QString folder;
        EmptyCounts counts;
        {
            QMutexLocker locked(&shared->lock);
            rows.swap(shared->rows);
            folder = shared->folder;
            counts = shared->counts;
        }
        m_model.appendRows(rows);
        progress.showProgress(counts.folders, m_model.rowCount());
        // The status line shows the folder being walked when the option is on, otherwise the
        // number of folders so far followed by a space, as "42 ".
        setStatusText(showFolders ? folder : QString::number(counts.folders) + u' ');
    };
    QTimer pump;
    // Every 100 ms deliver moves into the list what the worker has found so far.
    pump.setInterval(100);
    connect(&pump, &QTimer::timeout, this, deliver);
    pump.start();
    // Written by the worker, read once its thread has ended.
    EmptyCounts counts;
    BackgroundWork::runAndWait([search, shared, this, &counts](BackgroundWork::Context&) {
        // The finder shares m_abort, so stop ends the walk early; run takes a callback per found
        // row and one per folder carrying the counts so far, and returns the final counts.
        EmptyFinder finder(search, m_abort);
        counts = finder.run(
            [&](const ResultRow& row) {
                // The worker never touches the model; it only queues rows under the lock.
                QMutexLocker locked(&shared->lock);
                shared->rows.append(row);
            },
            [&](const QString& folder, const EmptyCounts& found) {
                QMutexLocker locked(&shared->lock);
                shared->folder = folder;
                shared->counts = found;
            });
    });
    // The timer is stopped first and deliver runs once more, so rows queued after the last tick
    // still reach the list.
    pump.stop();
    deliver();
    return counts;
}

void ToolCommands::endEmptySearch()
{
    // The flag is cleared before anything else, so other commands may start once the walk has
    // ended.
    m_state.searching = false;
    m_dialogs.scanProgress().end();
    setStatusAction(Text::tr("清理"));
    setStatusText(QString());
    setStatusAction(QString());
    QApplication::restoreOverrideCursor();
    // The count is taken after the final delivery, so it includes every row found.
    const int n = m_model.rowCount();
    emit emptySearchEnded(n);
    setStatusText(Text::tr("总计: %1 项目").arg(n));
}

void ToolCommands::summarizeEmptySearch(const EmptyCounts& counts, const QDateTime& started)
{
    const int n = m_model.rowCount();
    // The elapsed time runs from the moment beginEmptySearch returned, before the walk started.
    const QString elapsed = formatSeconds(secondsSince(started));
    // The walk's counts: the folders searched and the files counted by the finder.
    const QString searchedCounts =
        Text::tr("%1 个文件夹和 %2 个文件。").arg(QString::number(counts.folders), QString::number(counts.found));
    const QString searched = Text::tr("已搜索 ") + searchedCounts;
    // A cancelled walk only logs and sets the status; no box appears and the page stays on the
    // results, which keep the rows found before the stop.
    if (m_abort.load()) {
        logOperation(Text::tr("搜索被取消"), QString());
        setStatusAction(Text::tr("搜索被取消"));
        return;
    }
    setStatusAction(Text::tr("搜索完成"));
    logOperation(Text::tr("已搜索 "), searchedCounts);
    // With rows found the box is shown only when the options ask for it and the program wasn't
    // started quiet from the command line.
    if (n > 0) {
        logOperation(Text::tr("搜索完成"),
                     Text::tr("找到空项目: ") + QString::number(n) + u"  "_s + Text::tr("总计搜索时间: ") + elapsed);
        if (m_options.showResultBox && !m_state.cmdlineQuiet)
            showInfo(Text::tr("总计找到 %1 空 项目 被找到").arg(n) + u"\r\n\n"_s + searched + u"\r\n"_s +
                     Text::tr("总计搜索时间: ") + u"  "_s + elapsed);
    } else {
        logOperation(Text::tr("搜索完成"), Text::tr("没有找到空白文件/文件夹！") + u"\r\n"_s);
        // With nothing found the window returns to the criteria page, but only along with the box;
        // without it the empty results page stays.
        if (m_options.showResultBox && !m_state.cmdlineQuiet) {
            showInfo(Text::tr("没有找到空白文件/文件夹！") + u"\r\n\n"_s + searched + u"\r\n"_s +
                     Text::tr("总计搜索时间: ") + u"  "_s + elapsed);
            emit pageRequested(Page::Criteria);
        }
    }
}
