// The main window's pages and the commands that work on them, built and wired.
#include "ui/MainWindow.h"

#include "common/ProgramState.h"
#include "common/Text.h"
#include "results/DeletionWatch.h"
#include "results/ListMaintenance.h"
#include "ui/ActivityReport.h"
#include "ui/CriteriaPage.h"
#include "ui/ExportCommand.h"
#include "ui/FileCommandHost.h"
#include "ui/FolderBrowserPage.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"
#include "ui/QtBridge.h"
#include "ui/ResultsPage.h"
#include "ui/SettingsDialog.h"
#include "viewers/ArchiveBrowser.h"
#include "viewers/FileViewer.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The order matters: buildFrame creates the tab widget the tabs go into, and the results page must
// exist before the file commands, viewer and export, which connect to it and to the deletion
// watch.
void MainWindow::buildPages()
{
    buildFrame();
    m_criteria = new CriteriaPage;
    buildResultsPage();
    buildFileCommands();
    buildViewer();
    buildExport();
    m_report = new ActivityReport;
    m_report->setObjectName(u"TS_report"_s);
    // Changing the report's font writes it back into the options; fromFont keeps any fields of the
    // old spec it does not set.
    connect(m_report, &ActivityReport::fontChanged, this, [this](const QFont& font) {
        m_options.activityLogFont = QtBridge::fromFont(font, m_options.activityLogFont);
    });

    // In the order of Page.
    m_pages->addTab(m_criteria, Text::tr("搜索条件"));
    m_pages->addTab(m_results, Text::tr("找到文件"));
    m_pages->addTab(buildZipPage(), Text::tr("存档文件浏览器"));
    m_folderBrowser = new FolderBrowserPage;
    m_pages->addTab(m_folderBrowser, Text::tr("文件夹浏览器"));
    m_pages->addTab(m_report, Text::tr("活动报告"));
    // Page(index) holds only because the tabs above were added in Page's order.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // The results toolbar is allowed again on each page switch unless a search runs.
        m_results->allowToolbar(!m_state.searching);
        // On the results page Ctrl+F filters the list; a new search there would empty it.
        m_actions->find->setShortcut(Page(index) == Page::Results ? QKeySequence() : QKeySequence(u"Ctrl+F"_s));
    });
}

void MainWindow::buildFrame()
{
    auto* central = new QWidget(this);
    central->setObjectName(u"Central"_s);
    m_topline = new QFrame(central);
    m_topline->setObjectName(u"Topline"_s);
    m_topline->setFrameShape(QFrame::HLine);
    m_topline->setFrameShadow(QFrame::Sunken);
    // A sunken 2-pixel rule above the tabs; the tab widget's stretch of 1 gives it all the spare
    // height.
    m_topline->setFixedHeight(2);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(u"PageControl1"_s);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_topline);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);
}

void MainWindow::buildResultsPage()
{
    m_results = new ResultsPage(m_options, m_state);
    m_results->setSettingsStore(&m_store);
    connect(m_results, &ResultsPage::folderBrowserRequested, this, &MainWindow::showInFolderBrowser);
    m_deletionWatch = new DeletionWatch(
        *m_results->model(), [this] { return m_options.removeOrphans; }, this);
    // Row numbers are redone only when the removal asks for it, but the selection timer restarts
    // on every removal.
    connect(m_deletionWatch, &DeletionWatch::rowsRemoved, this, [this](bool renumber) {
        if (renumber)
            m_results->setRenumberPending(true);
        m_results->startSelectionTimer();
    });
}

void MainWindow::buildFileCommands()
{
    // The callback runs whenever the host reports a change; it reads m_viewer and m_archiveBrowser
    // only later, after buildViewer and buildZipPage have set them.
    m_commandHost = new FileCommandHost(this, *m_results, [this] {
        enableButtons();
        // The program's own batches are no outside deletions: the watch waits for their end.
        m_deletionWatch->setPaused(m_state.deleting || m_state.moving || m_state.searching);
    });
    m_fileCommands = std::make_unique<FileCommands>(
        *m_results->model(), [this] { return commandSettings(m_options); }, m_state, m_cacheStore, *m_commandHost);
    const ResultsActions& ra = m_results->actions();
    // The menu item and its toolbar twin share one handler, each working on the rows selected at
    // the time.
    for (QAction* action : {ra.deleteMarked, ra.tbDelete})
        connect(action, &QAction::triggered, this, [this] { m_fileCommands->deleteMarked(m_results->selectedRows()); });
    for (QAction* action : {ra.moveMarked, ra.tbMove})
        connect(action, &QAction::triggered, this, [this] { m_fileCommands->moveMarked(m_results->selectedRows()); });
    connect(ra.linkMarked, &QAction::triggered, this,
            [this] { m_fileCommands->linkMarked(LinkKind::Hard, m_results->selectedRows()); });
    connect(ra.reflinkMarked, &QAction::triggered, this,
            [this] { m_fileCommands->linkMarked(LinkKind::Reflink, m_results->selectedRows()); });
    connect(m_commandHost, &FileCommandHost::removed, this, [this](const QString& path) {
        if (m_viewer->viewedFile() == path)
            m_viewer->clearViewer();
        // The archive on show lost a member, or went itself.
        const QString shown = QFileInfo(m_archiveBrowser->archive()).absoluteFilePath();
        // Comparing absolute paths, a removed /a/b.zip closes the browser and a removed
        // /a/b.zip/x.txt reopens it to refresh its list; the added slash keeps /a/b.zipx from
        // matching. The isEmpty checks keep both cases off when no archive is open.
        if (!m_archiveBrowser->archive().isEmpty() && path == shown)
            m_archiveBrowser->closeArchive();
        else if (!m_archiveBrowser->archive().isEmpty() && path.startsWith(shown + u'/'))
            m_archiveBrowser->openArchive(m_archiveBrowser->archive());
    });
    // Asked for in the summary of a command: shown once the command has ended.
    connect(
        m_commandHost, &FileCommandHost::logRequested, this,
        [this] {
            // The View toggle is ticked and the interface updated before the switch, so the
            // report's tab is in place when showPage selects it.
            m_actions->showReport->setChecked(true);
            updateUserInterface();
            showPage(Page::ActivityReport);
        },
        Qt::QueuedConnection);
}

void MainWindow::buildViewer()
{
    m_viewer = new FileViewer(m_options, this);
    connect(m_results, &ResultsPage::viewRequested, this,
            [this](const QString& path, const QString& key, qint64 size, const PictureBeside& beside) {
                if (!m_viewer->isVisible()) {
                    // Shown beside the list, which keeps the keyboard: the viewer follows its row.
                    m_viewer->setAttribute(Qt::WA_ShowWithoutActivating, true);
                    m_viewer->show();
                    m_viewer->setAttribute(Qt::WA_ShowWithoutActivating, false);
                    m_actions->showViewer->setChecked(true);
                }
                m_viewer->viewFile(path, key, size, beside);
                // Focus goes back to the list, so the arrow keys keep moving the viewed row.
                activateWindow();
                m_results->focusList();
            });
    connect(m_results, &ResultsPage::archiveRequested, this,
            [this](const QString& archive) { m_archiveBrowser->openArchive(archive, true); });
    // Keeps the View menu's tick in step with the viewer's window, as the closed signal below
    // does.
    connect(m_results, &ResultsPage::autoViewStopped, this, [this] {
        m_viewer->closeWindow();
        m_actions->showViewer->setChecked(false);
    });
    connect(m_viewer, &FileViewer::settingsRequested, this, [this] { showSettings(SettingsDialog::Viewer); });
    connect(m_viewer, &FileViewer::propertiesRequested, this, &ResultsPage::showFileProperties);
    connect(m_viewer, &FileViewer::helpRequested, this, [] { showHelpTopic(u"Viewer"_s); });
    connect(m_viewer, &FileViewer::closed, this, [this] { m_actions->showViewer->setChecked(false); });
}

void MainWindow::buildExport()
{
    m_export = std::make_unique<ExportCommand>(*m_results, m_options, m_state, m_store, this);
    // A long list's export holds the list as a delete does.
    m_export->setBusyChanged([this] {
        enableButtons();
        m_deletionWatch->setPaused(m_state.deleting || m_state.moving || m_state.searching);
    });
    for (QAction* action : {m_actions->exportList, m_actions->tbExport})
        connect(action, &QAction::triggered, this, [this] { m_export->exportList(); });
    // The main menu, the toolbar and the results page's own print item all run the same print.
    for (QAction* action : {m_actions->print, m_actions->tbPrint, m_results->actions().print})
        connect(action, &QAction::triggered, this, [this] { m_export->print(); });
    // Export and print have nothing to write while the list is empty.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_results->model(), signal, this, [this] { m_actions->enableListCommands(listIdle()); });
    // modelReset has a signature unlike the other two signals, so it cannot share their loop; a
    // reset, such as a cleared list, re-checks too.
    connect(m_results->model(), &QAbstractItemModel::modelReset, this,
            [this] { m_actions->enableListCommands(listIdle()); });
}

QWidget* MainWindow::buildZipPage()
{
    m_archiveBrowser = new ArchiveBrowser(m_options);
    m_zipViewer = m_archiveBrowser->view();
    // Looked up by object name; it stays null if the browser has no such label.
    m_zipName = m_archiveBrowser->findChild<QLabel*>(u"L_zipname"_s);
    // Opening an archive shows its page.
    connect(m_archiveBrowser, &ArchiveBrowser::shown, this, [this] {
        m_actions->showZip->setChecked(true);
        updateUserInterface();
        showPage(Page::ArchiveBrowser);
    });
    connect(m_archiveBrowser, &ArchiveBrowser::propertiesRequested, this, &ResultsPage::showFileProperties);
    connect(m_archiveBrowser, &ArchiveBrowser::memberDeleted, this, [this](const QString& full) {
        bool renumber = false;
        // removeListed reports whether a row went and sets renumber when numbers must be redone.
        if (ListMaintenance::removeListed(*m_results->model(), full, m_options.removeOrphans, renumber)) {
            if (renumber)
                m_results->setRenumberPending(true);
            // The status line is the browser's while its page shows.
            if (currentPage() == Page::Results)
                m_results->startSelectionTimer();
        }
    });
    // The browser's rewrite is a command on the disk as a delete is: the list's commands wait.
    connect(m_archiveBrowser, &ArchiveBrowser::busyChanged, this, [this](bool busy) {
        // Marking the rewrite as a delete makes enableButtons hold back the list's commands until
        // it ends.
        m_state.deleting = busy;
        enableButtons();
    });
    m_archiveBrowser->setRefusal([this](const QString& full) {
        // The browser asks this before deleting a member; the model and the current removeOrphans
        // decide whether the list refuses.
        return ListMaintenance::refusalToRemove(*m_results->model(), full, m_options.removeOrphans);
    });
    // The browser itself is the page widget put in the archive tab.
    return m_archiveBrowser;
}
