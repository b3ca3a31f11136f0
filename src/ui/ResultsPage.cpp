/*
 * The results tab: a table view over ResultsModel, with a toolbar, a context menu, a filter field
 * and the status line. The constructor runs its build and connect steps in a fixed order, building
 * the list first and laying out last. Changes to marks and selection restart a 300 ms single-shot
 * timer. Its timeout, showMarkStatus, writes the mark totals and, when needed, calls updateStatus
 * to renumber sets; while a search runs these handlers skip the timer and the view is disabled.
 * Widths the program gave columns are kept in m_programWidths, so fitRowsToFont can scale them
 * with the font and leave alone widths a person changed. Row commands resolve the current row to a
 * file on this disk through currentDiskFile.
 */
#include "ui/ResultsPage.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/PathAccess.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/Filters.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/FileCommands.h"
#include "results/FileRemoval.h"
#include "results/KeepRules.h"
#include "results/Marking.h"
#include "results/RowActions.h"
#include "ui/KeepRulesDialog.h"
#include "ui/QtBridge.h"
#include "ui/Shell.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

ResultsPage::ResultsPage(Options& options, const ProgramState& state, QWidget* parent)
    : QWidget(parent), m_options(options), m_state(state), m_model(new ResultsModel(this)),
      m_view(new QTableView(this)), m_toolbar(new QToolBar(this)), m_filter(new QLineEdit(this)),
      m_filterTimer(new QTimer(this)), m_popup(new QMenu(this)), m_selectionTimer(new QTimer(this))
{
    setObjectName(u"TS_results"_s);
    buildList();
    connectList();
    buildToolbar();
    buildPopup();
    connectMarking();
    buildFilter();
    connectRowCommands();
    connectListCommands();
    buildLayout();
}

void ResultsPage::buildList()
{
    m_view->setObjectName(u"FileReport"_s);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // An inactive window (no window manager gives focus under a bare X server) keeps the
    // list's colours: rows never look greyed out.
    QPalette palette = m_view->palette();
    // For each role listed, the inactive colour is copied from the active one.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::Base, QPalette::Highlight, QPalette::HighlightedText, QPalette::AlternateBase})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    // While the list holds still (a command runs) it is disabled: its text stays readable on
    // the marked rows' grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    m_view->setPalette(palette);
    m_view->horizontalHeader()->setSectionsMovable(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSortIndicatorShown(true);
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    // The mark column is fixed at 22 pixels and kept out of m_programWidths, so font changes never
    // rescale it.
    m_view->setColumnWidth(ResultColumn::Mark, 22);
    m_view->horizontalHeader()->setSectionResizeMode(ResultColumn::Mark, QHeaderView::Fixed);
    // These four columns start hidden; applyColumnOptions never touches them, and showSimilarity
    // below drives the likeness column from then on.
    for (int column : {int(ResultColumn::ArchiveMember), int(ResultColumn::Protected), int(ResultColumn::MemberNumber),
                       int(ResultColumn::Similarity)})
        m_view->setColumnHidden(column, true);
    // The likeness column is shown while the list holds similar pictures.
    const auto showSimilarity = [this] {
        m_view->setColumnHidden(ResultColumn::Similarity, !m_model->hasSimilarRows());
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, showSimilarity);
    connect(m_model, &QAbstractItemModel::modelReset, this, showSimilarity);
    // The other columns' default widths are the options' own, as a stored layout restores them.
    setProgramWidth(ResultColumn::Set, 50);
    restoreColumnLayout();
}

void ResultsPage::connectList()
{
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // While a command runs the click is refused, and the indicator is put back to the model's
        // real sort, since the header has already moved it.
        if (refuseWhileCommandRuns(m_state)) {
            m_view->horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
            return;
        }
        m_model->sortByColumn(column);
        m_view->horizontalHeader()->setSortIndicator(column, m_model->sortOrder());
    });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() != ResultColumn::Mark) {
            // A double click outside the mark column flips that row's mark.
            m_model->setMark(index.row(), !m_model->row(index.row()).mark);
            startSelectionTimer();
        }
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_searching)
            startSelectionTimer();
    });
    // Unlike the status line, automatic viewing is not delayed: moving the current row views it at
    // once.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { autoView(); });
    connect(m_model, &ResultsModel::marksChanged, this, [this] {
        if (!m_searching)
            startSelectionTimer();
    });

    m_selectionTimer->setObjectName(u"SelectionTimer"_s);
    // With 300 ms, a burst of mark or selection changes yields a single status update once the
    // changes stop.
    m_selectionTimer->setInterval(300);
    m_selectionTimer->setSingleShot(true);
    connect(m_selectionTimer, &QTimer::timeout, this, &ResultsPage::showMarkStatus);
}

void ResultsPage::buildFilter()
{
    // The filter: typing waits for a pause, so a million rows are not sifted at every key.
    m_filter->setObjectName(u"FR_filter"_s);
    m_filter->setPlaceholderText(Text::tr("筛选: 只显示路径中包含此文字的组 (Ctrl+F)"));
    m_filter->setClearButtonEnabled(true);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(250);
    // Each keystroke restarts the 250 ms timer, so applyFilter runs once after typing pauses.
    connect(m_filter, &QLineEdit::textChanged, m_filterTimer, qOverload<>(&QTimer::start));
    connect(m_filterTimer, &QTimer::timeout, this, [this] { applyFilter(m_filter->text()); });
    QAction*& filter = m_actions.filter;
    filter = new QAction(Text::tr("筛选"), this);
    filter->setObjectName(u"PM_filter"_s);
    filter->setShortcut(QKeySequence(u"Ctrl+F"_s));
    // WidgetWithChildrenShortcut: Ctrl+F works only while the focus is inside this page.
    filter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(filter);
    connect(filter, &QAction::triggered, this, [this] {
        m_filter->setFocus();
        m_filter->selectAll();
    });
}

void ResultsPage::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(2, 2, 2, 2);
    auto* filterLabel = new QLabel(Text::tr("筛选(&I):"));
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    // Stretch 1 gives the filter field the row's spare width, and the view below takes the page's
    // spare height.
    filterRow->addWidget(m_filter, 1);
    layout->addLayout(filterRow);
    layout->addWidget(m_view, 1);
}

bool ResultsPage::markByRules()
{
    // Returns false when there are no rows or the dialog is cancelled, and true after marking.
    if (m_model->rowCount() == 0)
        return false;
    KeepRulesDialog dialog(this);
    // Without a store, rules are neither loaded into the dialog nor kept afterwards.
    if (m_store)
        dialog.setRules(KeepRulesDialog::stored(*m_store));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (m_store)
        KeepRulesDialog::store(*m_store, dialog.rules());
    Marking::byRules(*m_model, dialog.rules());
    // The selection is cleared so the status line does not report marking of selected rows.
    m_view->clearSelection();
    startSelectionTimer();
    return true;
}

void ResultsPage::applyFilter(const QString& text)
{
    m_filterTimer->stop();
    if (m_filter->text() != text)
        m_filter->setText(text);
    // setText above emits textChanged, which restarts the timer, so the timer is stopped again
    // here.
    m_filterTimer->stop();
    // Nothing happens when the model already has this filter.
    if (text == m_model->filter())
        return;
    // The list keeps its rows while a command works through them: the filter waits.
    if (m_state.deleting || m_state.moving) {
        // Restarting the timer tries again every 250 ms until the delete or move ends.
        m_filterTimer->start();
        return;
    }
    showHourglass(true);
    m_model->setFilter(text);
    showHourglass(false);
    updateStatus();
}

bool ResultsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return QWidget::eventFilter(watched, event);
    // A font change rescales rows and program-given columns; the event still goes on to the view.
    if (event->type() == QEvent::FontChange)
        fitRowsToFont();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Space toggles the marks of the selected rows, and the view never receives it.
    if (key->key() == Qt::Key_Space) {
        toggleSelected();
        return true;
    }
    // The list's commands come before the view's own keys: the view claims Ctrl+A for
    // selecting every row, so the key reaches it here rather than as a shortcut. A disabled
    // command's key does nothing.
    const QKeySequence pressed(key->keyCombination());
    // Only actions added to the view are compared, and only an exact key sequence counts as a
    // match.
    for (QAction* action : m_view->actions()) {
        if (action->shortcut() == pressed) {
            if (action->isEnabled())
                action->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsPage::fitRowsToFont()
{
    const QFontMetrics metrics = m_view->fontMetrics();
    // Rows are 6 pixels taller than the font's height.
    m_view->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    // columns at the width the program gave them grow and shrink with the font; a width a
    // person set stays. The date column always fits a whole date and time, the size columns
    // their headings.
    const double scale = m_fontHeight > 0 ? double(metrics.height()) / m_fontHeight : 1.0;
    m_fontHeight = metrics.height();
    const QFontMetrics header = m_view->horizontalHeader()->fontMetrics();
    // The date width is measured on a fixed sample whose fields are all two digits wide, plus 16
    // pixels.
    const int dateWidth = metrics.horizontalAdvance(dateText(QDateTime(QDate(2088, 12, 28), QTime(23, 58, 58)))) + 16;
    for (auto it = m_programWidths.begin(); it != m_programWidths.end(); ++it) {
        const int column = it.key();
        // A column whose width no longer equals its program width was resized by a person and is
        // skipped.
        if (m_view->columnWidth(column) != it.value())
            continue;
        int width = int(std::lround(it.value() * scale));
        if (column == ResultColumn::Date)
            width = std::max(width, dateWidth);
        if (column == ResultColumn::Size || column == ResultColumn::DiskSize)
            width = std::max(width, header.horizontalAdvance(ResultsModel::headerText(column)) + 16);
        m_view->setColumnWidth(column, width);
        // The new width is stored back, so the next font change's comparison matches it.
        it.value() = width;
    }
}

void ResultsPage::setProgramWidth(int column, int width)
{
    m_view->setColumnWidth(column, width);
    // Recording the width marks the column as program-sized for fitRowsToFont.
    m_programWidths.insert(column, width);
}

int ResultsPage::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QList<int> ResultsPage::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    // Rows are sorted ascending, so callers receive them in model order rather than in the order
    // they were selected.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ResultsPage::clearSelection()
{
    m_view->clearSelection();
}

int ResultsPage::totalMarked()
{
    const ResultsModel::Total total = m_model->totalMarked(selectedRows());
    // The model may report that the selection it counted was cleared, and the view then clears its
    // own.
    if (total.selectionCleared)
        m_view->clearSelection();
    return total.marked;
}

void ResultsPage::markSelected()
{
    m_model->markRows(selectedRows());
    m_view->clearSelection();
    startSelectionTimer();
}

void ResultsPage::toggleSelected()
{
    m_model->toggleRows(selectedRows());
    startSelectionTimer();
}

void ResultsPage::startSelectionTimer()
{
    m_selectionTimer->start();
}

void ResultsPage::showMarkStatus()
{
    m_selectionTimer->stop();
    // The action text is cleared first and set again only while rows are selected.
    setStatusAction(QString());
    if (!selectedRows().isEmpty())
        setStatusAction(Text::tr("文件标记"));
    const int m = m_model->markedCount();
    // Disk sizes are summed only when something is marked.
    const int64_t sum = m > 0 ? m_model->markedDiskSize() : 0;
    const int n = m_model->rowCount();
    if (m_model->listKind() == ListKind::Empty)
        setStatusText(Text::tr("%1 个已标记 / 共 %2").arg(QString::number(m), QString::number(n)));
    else
        setStatusText(Text::tr("%1 个已标记 / 共 %2个。总计占用磁盘大小: %3。删除后没有副本的组: %4")
                          .arg(QString::number(m), QString::number(n), formatSize(sum),
                               QString::number(m > 0 && !m_options.removeOrphans ? m_model->setsAllMarked() : 0)) +
                      changedText());
    // With marks present only the buttons refresh, unless a renumbering is pending; with no marks
    // the full status, including renumbering, is rebuilt.
    if (m > 0) {
        updateButtons();
        if (m_renumberPending)
            updateStatus();
    } else {
        updateStatus();
    }
}

QString ResultsPage::changedText() const
{
    const int changed = m_model->changedCount();
    return changed > 0 ? Text::tr("，%1 个已更改").arg(changed) : QString();
}

void ResultsPage::updateStatus()
{
    // Set numbers stay as they are while a command runs; it brings the status line up to date
    // when it ends.
    if (m_state.deleting || m_state.moving) {
        // During a delete or move only the buttons are refreshed.
        updateButtons();
        return;
    }
    const int n = m_model->rowCount();
    if (m_model->listKind() == ListKind::Duplicates) {
        showHourglass(true);
        setStatusText(Text::tr("重新计算组数 ... 请稍候"));
        QElapsedTimer timer;
        timer.start();
        // An empty list skips renumbering; renumberSets is given m_groupCount.
        if (n > 0)
            m_model->renumberSets(m_groupCount);
        // The time is logged only under the command-line debug switch.
        if (m_state.cmdlineDebug)
            logDebug(u"Renumbering"_s, u"Time="_s + QString::number(timer.elapsed()) + u"ms"_s);
        m_renumberPending = false;
        showHourglass(false);
        QString text =
            Text::tr("总计: %1 组和  %2 个文件").arg(QString::number(m_model->setCount()), QString::number(n));
        if (!m_model->filter().isEmpty())
            text += Text::tr(" (已筛选: \"%1\"，另有 %2 个文件未显示)")
                        .arg(m_model->filter(), QString::number(m_model->hiddenCount()));
        setStatusText(text + changedText());
    } else {
        setStatusText(Text::tr("总计: %1 项目").arg(n));
    }
    updateButtons();
}

void ResultsPage::applyColumnOptions()
{
    const QList<std::pair<int, bool>> shown = {{ResultColumn::Path, m_options.showPathColumn},
                                               {ResultColumn::File, m_options.showNameColumn},
                                               {ResultColumn::Type, m_options.showTypeColumn},
                                               {ResultColumn::Size, m_options.showSizeColumn},
                                               {ResultColumn::DiskSize, m_options.showDiskSizeColumn},
                                               {ResultColumn::Date, m_options.showDateColumn},
                                               {ResultColumn::Crc, m_options.showChecksumColumn},
                                               {ResultColumn::Attributes, m_options.showAttributesColumn},
                                               {ResultColumn::FullPath, m_options.showFullPathColumn}};
    // Columns not in this table keep whatever hidden state they have.
    for (const auto& [column, on] : shown)
        m_view->setColumnHidden(column, !on);
    m_model->setLook(QtBridge::listLook(m_options));
    // The viewport is repainted so the new colours show at once.
    m_view->viewport()->update();
}

void ResultsPage::restoreColumnLayout()
{
    QHeaderView* header = m_view->horizontalHeader();
    // Columns from Path through FullPath are walked in enum order, and only these are stored or
    // restored.
    for (int column = ResultColumn::Path; column <= ResultColumn::FullPath; ++column) {
        const auto it = m_options.columns.constFind(ResultsModel::columnName(column));
        if (it == m_options.columns.cend())
            continue;
        // A stored width of 0 or less keeps the program's default.
        if (it->width > 0)
            setProgramWidth(column, it->width);
        // Positions outside 0..Count-1 are ignored. Each column moves from its visual place at
        // that moment, so a later move can shift columns placed earlier.
        if (it->position >= 0 && it->position < ResultColumn::Count)
            header->moveSection(header->visualIndex(column), it->position);
    }
    // Scales the restored widths to the font that is in use now.
    fitRowsToFont();
}

void ResultsPage::storeColumnLayout()
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int column = ResultColumn::Path; column <= ResultColumn::FullPath; ++column) {
        ColumnLayout& layout = m_options.columns[ResultsModel::columnName(column)];
        layout.position = header->visualIndex(column);
        // Hidden columns keep their last stored width, because a hidden section's width reads 0.
        if (!m_view->isColumnHidden(column))
            layout.width = m_view->columnWidth(column);
    }
}

void ResultsPage::setSearching(bool on)
{
    m_searching = on;
    m_model->setSearching(on);
    m_view->setEnabled(!on);
    // The toolbar is enabled only when no search runs and the list has rows.
    m_toolbar->setEnabled(!on && m_model->rowCount() > 0);
}

void ResultsPage::beginSearch()
{
    // A new list starts unfiltered.
    const QSignalBlocker quiet(m_filter);
    m_filter->clear();
    m_filterTimer->stop();
    setPopupAttached(false);
    setSearching(true);
}

void ResultsPage::endSearch(int setCount, bool focusList)
{
    setSearching(false);
    setPopupAttached(true);
    if (focusList)
        m_view->setFocus();
    setGroupCount(setCount);
    // After a search the list sorts by set, ascending, with the header's indicator set to match.
    m_model->sortAscending(ResultColumn::Set);
    m_view->horizontalHeader()->setSortIndicator(ResultColumn::Set, Qt::AscendingOrder);
    updateButtons();
}

void ResultsPage::setBusy(bool busy)
{
    m_view->setEnabled(!busy);
    m_filter->setEnabled(!busy);
    // Even when allowed, the toolbar stays disabled for an empty list.
    allowToolbar(!busy);
}

void ResultsPage::allowToolbar(bool allowed)
{
    m_toolbar->setEnabled(allowed && m_model->rowCount() > 0);
}

QFont ResultsPage::listFont() const
{
    return m_view->font();
}

void ResultsPage::setListFont(const QFont& font)
{
    m_view->setFont(font);
}

void ResultsPage::setShowGrid(bool on)
{
    m_view->setShowGrid(on);
}

QString ResultsPage::currentDiskFile(const QString& memberQuestion)
{
    const int row = currentRow();
    if (row < 0)
        return QString();
    // A file of another machine is only listed: its path names nothing here.
    if (m_model->row(row).remote) {
        showInfo(Text::tr("此文件在另一台机器上，这里只列出它的记录。"));
        return QString();
    }
    // An archive member is no file of its own: its archive may be opened instead.
    if (m_model->isMember(row)) {
        // If the person agrees, the archive is opened instead. Either way no file name is
        // returned.
        if (askWarning(memberQuestion))
            openCurrentArchive();
        return QString();
    }
    const QString name = m_model->fullName(row);
    if (existsAt(name))
        return name;
    bool renumber = false;
    // The row may be dropped here, and renumber tells whether sets need renumbering. The pending
    // flag makes the next showMarkStatus call updateStatus.
    RowActions::offerToRemoveMissing(*m_model, row, m_options.removeOrphans, renumber);
    m_renumberPending = m_renumberPending || renumber;
    startSelectionTimer();
    return QString();
}

QString ResultsPage::currentFolder() const
{
    const int row = currentRow();
    if (row < 0 || m_model->row(row).remote)
        return QString();
    // For an archive member, the folder of its archive.
    return m_model->isMember(row) ? folderOf(m_model->row(row).archive) : m_model->folderText(row);
}

void ResultsPage::viewCurrent()
{
    const QString name = currentDiskFile(Text::tr("不支持查看存档文件。你要打开它吗？"));
    if (name.isEmpty())
        return;
    if (!m_options.viewerProgram.isEmpty()) {
        logOperation(Text::tr("查看"), name);
        openWith(m_options.viewerProgram, name);
        return;
    }
    // With no viewer program set, the built-in viewer is asked, with no checksum and a size of 0.
    emit viewRequested(name, QString(), 0, pictureBeside(currentRow()));
}

PictureBeside ResultsPage::pictureBeside(int row) const
{
    // Only rows of similar pictures, whose similarity is not negative, get a companion picture.
    if (row < 0 || m_model->row(row).similarity < 0)
        return {};
    // Beside the row, the picture its set keeps: the set's first (what keeping the first keeps)
    // while it is left unmarked, else another left unmarked. Beside the first itself, left
    // unmarked, another picture of the set.
    const QList<int> rows = m_model->rowsOfSet(m_model->row(row).set);
    const auto isFirst = [this](int r) { return m_model->row(r).memberNumber == 1; };
    // unmarked leaves out the row itself and archive members.
    const auto unmarked = [&](int r) { return r != row && !m_model->isMember(r) && !m_model->isMarked(r); };
    const auto first = std::find_if(rows.cbegin(), rows.cend(), [&](int r) { return unmarked(r) && isFirst(r); });
    const auto other = std::find_if(rows.cbegin(), rows.cend(), unmarked);
    const auto any = std::find_if(rows.cbegin(), rows.cend(), [&](int r) { return r != row && !m_model->isMember(r); });
    // The order of preference is an unmarked first member, then any unmarked row, then any other
    // row even if marked; -1 when the row is alone.
    const int beside = first != rows.cend() ? *first : other != rows.cend() ? *other : any != rows.cend() ? *any : -1;
    if (beside < 0)
        return {};
    // kept is true only when the companion stays unmarked and this row is the one that goes, being
    // marked itself or not the first. Example: the unmarked first viewed beside an unmarked second
    // gives false.
    const bool kept = unmarked(beside) && (m_model->isMarked(row) || !isFirst(row));
    return {m_model->fullName(beside), m_model->row(row).similarity, kept};
}

void ResultsPage::showAutoViewChoice()
{
    // The blocker keeps the check box from signalling a change of its own while it is set.
    const QSignalBlocker quiet(m_autoview);
    m_autoview->setChecked(m_options.autoView);
}

void ResultsPage::focusList()
{
    m_view->setFocus();
}

void ResultsPage::autoView()
{
    const int row = currentRow();
    // Automatic viewing passes over archive members and missing files without asking.
    if (!m_options.autoView || m_searching || row < 0 || m_model->isMember(row))
        return;
    const QString name = m_model->fullName(row);
    if (existsAt(name))
        emit viewRequested(name, m_model->cellText(row, ResultColumn::Crc), m_model->row(row).size, pictureBeside(row));
}

void ResultsPage::openCurrent()
{
    const QString name = currentDiskFile(Text::tr("不支持打开存档文件。你要打开它吗？"));
    if (name.isEmpty())
        return;
    // The person is asked before opening only when warnOpen is set.
    if (m_options.warnOpen && !askWarning(name + Text::tr("\r\n\n你要打开此文件？")))
        return;
    logOperation(Text::tr("打开"), name);
    openDocument(name);
}

void ResultsPage::exploreCurrentFolder()
{
    const QString folder = currentFolder();
    // Refused while a search runs.
    if (folder.isEmpty() || m_searching)
        return;
    logOperation(Text::tr("查看"), folder);
    openWith(m_options.fileManager, folder);
}

QString ResultsPage::currentArchive() const
{
    const int row = currentRow();
    if (row < 0)
        return QString();
    if (m_model->isMember(row))
        return m_model->row(row).archive;
    const QString name = m_model->fullName(row);
    // A row typed "[folder]" is never taken as an archive, whatever its name.
    return m_model->row(row).type != u"[folder]"_s && isZipOrExe(name) ? name : QString();
}

void ResultsPage::openCurrentArchive()
{
    const QString archive = currentArchive();
    if (archive.isEmpty())
        return;
    // Either the program's own archive browser or the configured outside program opens the
    // archive.
    if (m_options.openArchivesInBrowser)
        emit archiveRequested(archive);
    else
        openWith(m_options.archiveProgram, archive);
}

void ResultsPage::showCurrentProperties()
{
    // A file of another machine: the facts its machine published, all there is to show here.
    if (const int row = currentRow(); row >= 0 && m_model->row(row).remote) {
        const ResultRow r = m_model->row(row);
        showInfo(r.fullPath + u"\r\n\n"_s + Text::tr("机器: ") + r.host + u"\r\n"_s + Text::tr("文件大小: ") +
                 formatSize(r.size) + u"\r\n"_s + Text::tr("最后修改时间: ") + dateText(r.date) + u"\r\n"_s +
                 u"CRC: "_s + r.checksum + u"\r\n"_s + Text::tr("此文件在另一台机器上，这里只列出它的记录。"));
        return;
    }
    const QString path = currentDiskFile(Text::tr("不支持查看存档文件的属性。\r\n你要打开它吗？"));
    if (!path.isEmpty())
        showFileProperties(path);
}

void ResultsPage::showFileProperties(const QString& path)
{
    struct stat st
    {
    };
    ::lstat(bytesOfName(path).constData(), &st);
    // A disk size above 0 is shown; otherwise the file's own size is shown as its disk space.
    const int64_t disk = int64_t(diskSize(path));
    // Only whole seconds of the modification time are kept.
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    showInfo(path + u"\r\n\n"_s + Text::tr("文件大小: ") + formatSize(st.st_size) + u"\r\n"_s +
             Text::tr("占用磁盘空间: ") + formatSize(disk > 0 ? disk : st.st_size) + u"\r\n"_s +
             Text::tr("最后修改时间: ") + dateText(modified) + u"\r\n"_s + Text::tr("属性: ") +
             formatAttributes(fileAttributes(path).value_or(0)));
}

void ResultsPage::openCurrentFolder()
{
    const QString folder = currentFolder();
    if (folder.isEmpty())
        return;
    logOperation(Text::tr("查看"), folder);
    // The folder opens in the program's own folder browser, not the outside file manager.
    emit folderBrowserRequested(folder);
}
