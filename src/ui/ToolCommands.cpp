#include "ui/ToolCommands.h"

#include "common/BackgroundWork.h"
#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ResultsModel.h"
#include "tools/ChecksumDialog.h"
#include "tools/EmptyFinder.h"
#include "tools/FileManagerMenu.h"
#include "tools/FindEmptyDialog.h"
#include "tools/SearchWizard.h"
#include "ui/ActivityReport.h"
#include "ui/CriteriaPage.h"
#include "ui/Dialogs.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultsPage.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/StatusBarSink.h"
#include "viewers/FileViewer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

ToolCommands::ToolCommands(MainWindow& window, Options& options, ProgramState& state)
    : QObject(&window), m_window(window), m_options(options), m_state(state)
{
    const MainActions& a = window.actions();
    connect(a.findEmpty, &QAction::triggered, this, &ToolCommands::findEmpty);
    for (QAction* action : {a.wizard, a.tbWizard})
        connect(action, &QAction::triggered, this, &ToolCommands::runSearchWizard);
    connect(a.checksum, &QAction::triggered, this, [this] {
        // Made once: it keeps the file, the known value and the kind while the program runs.
        if (!m_checksum) {
            m_checksum = new ChecksumDialog(&m_window);
            connect(m_checksum, &ChecksumDialog::helpRequested, this, [] { showHelpTopic(u"Checksum"_s); });
        }
        m_checksum->exec();
    });
    // The folder menu entry of the file managers: present while its file is there.
    a.integrate->setChecked(FileManagerMenu::isIntegrated());
    connect(a.integrate, &QAction::triggered, this, [](bool on) {
        if (on) {
            if (const Result<void> written = FileManagerMenu::integrate(QCoreApplication::applicationFilePath());
                !written)
                logDebug(u"异常"_s, written.error());
            showInfo(u"Gemelloscan 现在已集成到文件管理器的文件夹弹出菜单"_s);
        } else {
            if (const Result<void> removed = FileManagerMenu::remove(); !removed)
                logDebug(u"异常"_s, removed.error());
            showInfo(u"Gemelloscan 不再集成在文件管理器的文件夹弹出菜单中了"_s);
        }
    });
    // The external tools: each started with no arguments, never through a shell.
    for (const auto& [action, program] : toolPrograms()) {
        connect(action, &QAction::triggered, this, [this, member = program] {
            const QString command = (m_options.*member).trimmed();
            if (command.isEmpty()) {
                showError(u"没有定义程序作为此功能！请看设置中的工具项。"_s);
                return;
            }
            if (!QProcess::startDetached(command, {}))
                showError(u"无法启动程序: "_s + command);
        });
    }
    if (QMenu* tools = window.menuBar()->findChild<QMenu*>(u"M_tools"_s)) {
        connect(tools, &QMenu::aboutToShow, this, [this] {
            for (const auto& [action, program] : toolPrograms())
                action->setVisible(!(m_options.*program).trimmed().isEmpty());
        });
    }
}

void ToolCommands::stop()
{
    m_abort.store(true);
}

QString ToolCommands::pickFolder(const QString& preset)
{
    FolderPicker& picker = m_window.dialogs().folderPicker();
    picker.setFolder(preset);
    return picker.pick(u"选择要搜索的文件夹"_s, true, false) ? stripTrailingSeparator(picker.folder()) : QString();
}

QList<std::pair<QAction*, QString Options::*>> ToolCommands::toolPrograms() const
{
    const MainActions& a = m_window.actions();
    return {{a.toolBackup, &Options::backupProgram}, {a.toolBurn, &Options::burnProgram},
            {a.toolExplore, &Options::fileManager},  {a.toolView, &Options::viewerProgram},
            {a.toolEdit, &Options::textEditor},      {a.toolZip, &Options::archiveProgram}};
}

void ToolCommands::runSearchWizard()
{
    if (!m_wizard) {
        m_wizard = new SearchWizard(&m_window);
        m_wizard->pickFolder = [this](const QString& preset) { return pickFolder(preset); };
        m_wizard->pickFileGroup = [this]() -> QString {
            QuickPickDialog& quick = m_window.dialogs().quickPick();
            if (quick.exec() != QDialog::Accepted)
                return QString();
            return quick.selectedGroup().value_or(QString());
        };
        connect(m_wizard, &SearchWizard::settingsRequested, this, [this](bool moreOptions) {
            m_window.showSettings(moreOptions ? SettingsDialog::Search : SettingsDialog::Exclude);
        });
        connect(m_wizard, &SearchWizard::helpRequested, this, [] { showHelpTopic(u"SearchWizard"_s); });
    }
    m_window.criteria()->storeFields(m_options);
    m_wizard->begin(m_window.criteria()->folders(), m_options);
    if (m_wizard->exec() != QDialog::Accepted)
        return;
    CheckList folders = m_window.criteria()->folders();
    m_wizard->answers().apply(folders, m_options, QDateTime::currentDateTime());
    m_window.criteria()->setFolders(folders);
    m_window.criteria()->loadFields(m_options);
    m_window.startSearch();
}

void ToolCommands::findEmpty()
{
    if (!m_findEmpty) {
        m_findEmpty = new FindEmptyDialog(&m_window);
        m_findEmpty->setPicker([this](const QString& preset) { return pickFolder(preset); });
        connect(m_findEmpty, &FindEmptyDialog::exclusionsRequested, this,
                [this] { m_window.showSettings(SettingsDialog::Exclude); });
        connect(m_findEmpty, &FindEmptyDialog::helpRequested, this, [] { showHelpTopic(u"FindEmptyFiles"_s); });
    }
    const CheckList folders = m_window.criteria()->folders();
    if (m_findEmpty->folder().isEmpty() && !folders.isEmpty())
        m_findEmpty->setFolder(folders.first().text);
    if (m_findEmpty->exec() != QDialog::Accepted || m_state.searching || m_state.deleting || m_state.moving)
        return;

    EmptySearch search;
    search.start = m_findEmpty->folder();
    search.files = m_findEmpty->emptyFiles();
    search.folders = m_findEmpty->emptyFolders();
    search.hiddenFiles = m_options.includeHiddenFiles;
    search.hiddenFolders = m_options.includeHiddenFolders;
    search.systemFolders = m_options.includeSystemFolders;
    if (m_findEmpty->skipExcluded()) {
        for (const CheckItem& item : m_options.skipFolders) {
            if (item.state == CheckItem::Checked)
                search.skipFolders.append(stripTrailingSeparator(item.text));
        }
    }
    m_abort.store(false);
    m_window.viewer()->closeWindow();
    ResultsModel* model = m_window.results()->model();
    m_window.results()->beginSearch();
    model->clear();
    model->setListKind(ListKind::Empty);
    m_window.pages()->setCurrentIndex(1);
    const QDateTime started = QDateTime::currentDateTime();
    m_state.searching = true;
    m_window.enableButtons();
    m_window.startElapsedTime(started);
    m_window.report()->beginSection();
    logOperation(u"正在搜索文件夹"_s, search.start);
    setStatusAction(u"正在搜索文件夹"_s);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    ScanProgressDialog& progress = m_window.dialogs().scanProgress();
    progress.begin();
    progress.setFoundLabel(u"找到空白文件/文件夹: "_s);

    // The walk runs off the window thread; rows and counts come back through a queue the
    // window empties on a timer, so it keeps answering.
    struct Shared
    {
        QMutex lock;
        QList<ResultRow> rows;
        QString folder;
        EmptyCounts counts;
    };
    auto shared = std::make_shared<Shared>();
    const bool showFolders = m_options.showFolderProgress;
    const auto deliver = [this, shared, model, &progress, showFolders] {
        QList<ResultRow> rows;
        QString folder;
        EmptyCounts counts;
        {
            QMutexLocker locked(&shared->lock);
            rows.swap(shared->rows);
            folder = shared->folder;
            counts = shared->counts;
        }
        model->appendRows(rows);
        progress.showProgress(counts.folders, model->rowCount());
        setStatusText(showFolders ? folder : QString::number(counts.folders) + u' ');
    };
    QTimer pump;
    pump.setInterval(100);
    connect(&pump, &QTimer::timeout, this, deliver);
    pump.start();
    // Written by the worker, read once its thread has ended.
    EmptyCounts counts;
    BackgroundWork::runAndWait([search, shared, this, &counts](BackgroundWork::Context&) {
        EmptyFinder finder(search, m_abort);
        counts = finder.run(
            [&](const ResultRow& row) {
                QMutexLocker locked(&shared->lock);
                shared->rows.append(row);
            },
            [&](const QString& folder, const EmptyCounts& found) {
                QMutexLocker locked(&shared->lock);
                shared->folder = folder;
                shared->counts = found;
            });
    });
    pump.stop();
    deliver();

    m_state.searching = false;
    progress.end();
    setStatusAction(u"清理"_s);
    setStatusText(QString());
    setStatusAction(QString());
    m_window.enableButtons();
    QApplication::restoreOverrideCursor();
    const int n = model->rowCount();
    m_window.results()->endSearch(n, m_window.pages()->currentIndex() == 1);
    setStatusText(u"总计: "_s + QString::number(n) + u" 项目"_s);
    m_window.stopElapsedTime();
    const QString elapsed = formatSeconds(secondsSince(started));
    const QString searched = u"已搜索 "_s + QString::number(counts.folders) + u" 个文件夹和 "_s +
                             QString::number(counts.found) + u" 个文件。"_s;
    if (m_abort.load()) {
        logOperation(u"搜索被取消"_s, QString());
        setStatusAction(u"搜索被取消"_s);
        return;
    }
    setStatusAction(u"搜索完成"_s);
    logOperation(u"已搜索 "_s, searched.mid(3));
    if (n > 0) {
        logOperation(u"搜索完成"_s, u"找到空项目: "_s + QString::number(n) + u"  "_s + u"总计搜索时间: "_s + elapsed);
        if (m_options.showResultBox && !m_state.cmdlineQuiet)
            showInfo(u"总计找到 "_s + QString::number(n) + u" 空 "_s + u"项目"_s + u" 被找到"_s + u"\r\n\n"_s +
                     searched + u"\r\n"_s + u"总计搜索时间: "_s + u"  "_s + elapsed);
    } else {
        logOperation(u"搜索完成"_s, u"没有找到空白文件/文件夹！"_s + u"\r\n"_s);
        if (m_options.showResultBox && !m_state.cmdlineQuiet) {
            showInfo(u"没有找到空白文件/文件夹！"_s + u"\r\n\n"_s + searched + u"\r\n"_s + u"总计搜索时间: "_s +
                     u"  "_s + elapsed);
            m_window.pages()->setCurrentIndex(0);
        }
    }
}
