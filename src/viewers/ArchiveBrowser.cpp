/*
 * Shows the members of a ZIP or CAB archive in a table and deletes marked ZIP members by rewriting
 * the archive beside the window thread. ArchiveMembersModel keeps one row per member with a mark,
 * and its colours and columns; ArchiveBrowser owns the view, toolbar and popup, reads archives
 * through readArchive and keeps the actions in step with updateActions. deleteMarked builds a
 * Deletion from the marked rows and keeps it in m_deletion while the rewrite runs, which is what
 * isBusy tests. finishDeletion, reached through the worker's finished signal or directly when
 * nothing is left to delete, takes it back, reports the outcome and reloads the list, keeping the
 * marks of what stayed.
 */
#include "viewers/ArchiveBrowser.h"

#include "common/BackgroundWork.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/PathAccess.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/Filters.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/FileRemoval.h"
#include "results/ZipMembers.h"
#include "viewers/ArchiveDeleteProgress.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor fromStored(int value)
{
    // The stored colour keeps red in the lowest byte, green in the next and blue in the third;
    // 0x123456 gives red 0x56, green 0x34, blue 0x12, and the top byte is ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString noArchive()
{
    return Text::tr("(无存档文件选定)");
}

} // namespace

// A deletion from the archive on show: what the worker is to do, and what it did.
struct ArchiveBrowser::Deletion
{
    QString archive; // the archive's absolute path
    QString shown;   // the page's archive as it was given
    // The stored names to remove, each at most once, in the order of the marked rows.
    QStringList names;
    QStringList refused;                           // refused before the rewrite, with their reasons
    std::optional<Result<ArchiveRewrite>> outcome; // the worker's, read once it has ended
};

ArchiveMembersModel::ArchiveMembersModel(const Options& options, QObject* parent)
    : QAbstractTableModel(parent), m_options(options)
{}

void ArchiveMembersModel::setMembers(const QList<ArchiveEntry>& members)
{
    // Every row starts unmarked; the reset makes views drop everything they held from the old
    // list.
    beginResetModel();
    m_rows.clear();
    for (const ArchiveEntry& entry : members)
        m_rows.push_back({entry, false});
    endResetModel();
    // Sent even when the list is emptied, so the status line follows.
    emit marksChanged();
}

void ArchiveMembersModel::setMark(int row, bool on)
{
    // An out-of-range row or an unchanged mark does nothing and sends no signal, so marksChanged
    // fires only on a real change.
    if (row < 0 || row >= rowCount() || m_rows[size_t(row)].mark == on)
        return;
    m_rows[size_t(row)].mark = on;
    // The whole row is repainted because its background depends on the mark, not only the
    // checkbox.
    emit dataChanged(index(row, 0), index(row, ArchiveColumn::Count - 1));
    emit marksChanged();
}

void ArchiveMembersModel::setAllMarks(bool on)
{
    for (Row& row : m_rows)
        row.mark = on;
    // No range is sent for an empty list, but marksChanged still is, even when no mark changed.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ArchiveColumn::Count - 1));
    emit marksChanged();
}

int ArchiveMembersModel::markedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.mark; }));
}

int ArchiveMembersModel::firstMarked(int from) const
{
    // A negative start counts as 0 and -1 means no marked row at or after it; deleteMarked walks
    // the marks by calling it again with row + 1.
    for (int r = std::max(from, 0); r < rowCount(); ++r) {
        if (m_rows[size_t(r)].mark)
            return r;
    }
    return -1;
}

int64_t ArchiveMembersModel::markedPackedSize() const
{
    int64_t total = 0;
    for (const Row& row : m_rows) {
        // A member whose packed size is unknown adds nothing to the total.
        if (row.mark)
            total += row.entry.packed.value_or(0);
    }
    return total;
}

void ArchiveMembersModel::removeMember(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    emit marksChanged();
}

void ArchiveMembersModel::setMarksLocked(bool locked)
{
    // The lock only blocks the checkbox through flags and setData; setMark called from code still
    // works.
    m_marksLocked = locked;
}

QString ArchiveMembersModel::cellText(int row, int column) const
{
    // The row must be in range; data checks it before calling.
    const ArchiveEntry& e = m_rows[size_t(row)].entry;
    switch (column) {
    case ArchiveColumn::File:
        return displayName(e.name);
    case ArchiveColumn::Type:
        return e.type;
    case ArchiveColumn::Date:
        // A date the archive holds no valid form of shows now.
        return dateText(e.modified.isValid() ? e.modified : QDateTime::currentDateTime());
    case ArchiveColumn::Size:
        return formatMask(e.size, u"###,###,###,###"_s);
    case ArchiveColumn::DiskSize:
        // A member with no packed size shows empty disk-size and ratio cells, and one with no CRC
        // an empty CRC cell.
        return e.packed ? formatMask(*e.packed, u"###,###,###,###"_s) : QString();
    case ArchiveColumn::Ratio:
        return e.packed ? formatRatio(e.size, *e.packed) : QString();
    case ArchiveColumn::Crc:
        return e.crc ? formatCrc(*e.crc) : QString();
    case ArchiveColumn::Attributes:
        return e.attributes;
    case ArchiveColumn::Path:
        return displayName(e.folder);
    default:
        return QString();
    }
}

int ArchiveMembersModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ArchiveMembersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ArchiveColumn::Count;
}

QVariant ArchiveMembersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // The mark column shows only its checkbox, never text.
        return index.column() == ArchiveColumn::Mark ? QVariant() : QVariant(cellText(index.row(), index.column()));
    case Qt::CheckStateRole:
        return index.column() == ArchiveColumn::Mark ? QVariant(row.mark ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == ArchiveColumn::Size || index.column() == ArchiveColumn::DiskSize ||
            index.column() == ArchiveColumn::Ratio)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole:
        // Marked rows are grey; the others alternate between two option colours by row position,
        // so after a sort the colours follow the position, not the member.
        if (row.mark)
            return QColor(0xC0, 0xC0, 0xC0);
        return fromStored(index.row() % 2 == 0 ? m_options.setColor3 : m_options.setColor2);
    default:
        return QVariant();
    }
}

QVariant ArchiveMembersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Indexed by column; value gives an empty string for a section beyond the list.
    static const QStringList texts = {QString(),
                                      Text::tr("文件名称"),
                                      Text::tr("类型"),
                                      Text::tr("  修改时间"),
                                      Text::tr("大小(KB)"),
                                      Text::tr("压缩后大小(KB)"),
                                      Text::tr("压缩率"),
                                      u"  CRC"_s,
                                      Text::tr("属性"),
                                      Text::tr("路径")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return texts.value(section);
    return QVariant();
}

Qt::ItemFlags ArchiveMembersModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the mark column is checkable, and only while marks aren't locked.
    if (index.column() == ArchiveColumn::Mark && !m_marksLocked)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ArchiveMembersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ArchiveColumn::Mark || role != Qt::CheckStateRole || m_marksLocked)
        return false;
    // The row is checked by setMark; true is returned even when the mark was already as asked.
    setMark(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void ArchiveMembersModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ArchiveColumn::Count)
        return;
    // Each column always yields the same kind of key, a number or a text, so keys within one sort
    // compare like with like.
    const auto key = [column](const Row& r) -> std::variant<int64_t, QString> {
        switch (column) {
        case ArchiveColumn::Mark:
            return int64_t(r.mark);
        case ArchiveColumn::Date:
            // An invalid date sorts as 0, before every real date in ascending order.
            return r.entry.modified.isValid() ? r.entry.modified.toMSecsSinceEpoch() : int64_t(0);
        case ArchiveColumn::Size:
            return r.entry.size;
        case ArchiveColumn::DiskSize:
            // An unknown packed size sorts as -1, before members packed to zero bytes.
            return r.entry.packed.value_or(-1);
        case ArchiveColumn::Crc:
            return int64_t(r.entry.crc.value_or(0));
        case ArchiveColumn::Ratio:
            // The key is the saving in thousandths: size 1000 and packed 250 give 1000 - 250000 /
            // 1000 = 750; unknown packed size or size 0 give 0.
            return r.entry.packed && r.entry.size > 0 ? 1000 - *r.entry.packed * 1000 / r.entry.size : int64_t(0);
        case ArchiveColumn::File:
            // Case-folded so names differing only in case sort together.
            return r.entry.name.toCaseFolded();
        case ArchiveColumn::Type:
            return r.entry.type;
        case ArchiveColumn::Attributes:
            return r.entry.attributes;
        default:
            // The path column falls here, folded like the names.
            return r.entry.folder.toCaseFolded();
        }
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A stable sort keeps rows with equal keys in their previous order, so sorting by one column
    // and then another nests the two orders.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
    });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString ArchiveMembersModel::columnName(int column)
{
    // Keys under which a column's layout is kept in the options, indexed by column; an
    // out-of-range column gives an empty name.
    static const QStringList names = {u"ZVC_mark"_s, u"ZVC_file"_s, u"ZVC_type"_s, u"ZVC_date"_s, u"ZVC_size"_s,
                                      u"ZVC_dsiz"_s, u"ZVC_crat"_s, u"ZVC_csum"_s, u"ZVC_attr"_s, u"ZVC_path"_s};
    return names.value(column);
}

ArchiveBrowser::ArchiveBrowser(Options& options, QWidget* parent)
    : QWidget(parent), m_options(options), m_toolbar(new QToolBar(this)), m_name(new QLabel(this)),
      m_view(new QTableView(this)), m_model(new ArchiveMembersModel(options, this)), m_popup(new QMenu(this)),
      m_work(new BackgroundWork(this))
{
    // Every child is created with this widget as parent and deleted with it.
    setObjectName(u"TS_zipview"_s);
    buildToolbar();
    buildMemberList();
    buildPopup();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_name);
    layout->addWidget(m_view, 1);

    // finishDeletion takes the error text the worker's finished signal carries.
    connect(m_work, &BackgroundWork::finished, this, &ArchiveBrowser::finishDeletion);
    // With no archive open the delete button starts disabled.
    updateActions();
}

void ArchiveBrowser::buildToolbar()
{
    m_toolbar->setObjectName(u"ZV_toolbar"_s);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The object name goes on both the action and its tool button.
    const auto button = [this](const QString& name, const QString& text, const QString& hint, const QString& icon) {
        QAction* a = m_toolbar->addAction(QIcon(u":/icons/16/"_s + icon + u".png"_s), text);
        a->setObjectName(name);
        a->setToolTip(hint);
        if (QWidget* w = m_toolbar->widgetForAction(a))
            w->setObjectName(name);
        return a;
    };
    m_choose = button(u"TB_zipsel"_s, Text::tr("打开"), Text::tr("打开存档文件"), u"open"_s);
    m_close = button(u"TB_zipclose"_s, Text::tr("关闭"), Text::tr("关闭存档文件"), u"clear"_s);
    QAction* properties =
        button(u"TB_zipproperties"_s, Text::tr("属性", "button"), Text::tr("查看存档文件属性"), u"properties"_s);
    m_delete = button(u"TB_zipdelete"_s, Text::tr("删除"), Text::tr("删除选中的文件"), u"delete"_s);
    connect(m_choose, &QAction::triggered, this, &ArchiveBrowser::chooseArchive);
    connect(m_close, &QAction::triggered, this, &ArchiveBrowser::closeArchive);
    connect(properties, &QAction::triggered, this, [this] {
        // With no archive, or one no longer on disk, the button opens the chooser instead.
        if (!m_archive.isEmpty() && existsAt(m_archive))
            emit propertiesRequested(m_archive);
        else
            chooseArchive();
    });
    connect(m_delete, &QAction::triggered, this, &ArchiveBrowser::deleteMarked);
}

void ArchiveBrowser::buildMemberList()
{
    m_name->setObjectName(u"L_zipname"_s);
    m_name->setText(Text::tr("(无存档文件选中)"));
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_view->setObjectName(u"ZipViewer"_s);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->setSortingEnabled(true);
    m_view->horizontalHeader()->setSectionsMovable(true);
    // The style's smallest section is wider than the mark's 22 pixels.
    m_view->horizontalHeader()->setMinimumSectionSize(22);
    m_view->setColumnWidth(ArchiveColumn::Mark, 22);
    m_view->horizontalHeader()->setSectionResizeMode(ArchiveColumn::Mark, QHeaderView::Fixed);
    for (const auto& [column, width] : QList<std::pair<int, int>>{{ArchiveColumn::File, 200},
                                                                  {ArchiveColumn::Type, 60},
                                                                  {ArchiveColumn::Date, 120},
                                                                  {ArchiveColumn::Ratio, 50},
                                                                  {ArchiveColumn::Attributes, 60},
                                                                  {ArchiveColumn::Path, 250}})
        m_view->setColumnWidth(column, width);
    // The date column stands after the sizes and the ratio.
    m_view->horizontalHeader()->moveSection(ArchiveColumn::Date, 6);
    // Matches the sort readArchive applies on every read.
    m_view->horizontalHeader()->setSortIndicator(ArchiveColumn::Date, Qt::DescendingOrder);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click toggles the mark, except on the mark column, whose checkbox handles
        // clicks, and while a deletion runs.
        if (index.isValid() && index.column() != ArchiveColumn::Mark && !isBusy())
            m_model->setMark(index.row(), !m_model->isMarked(index.row()));
    });
    connect(m_model, &ArchiveMembersModel::marksChanged, this, &ArchiveBrowser::updateStatus);
}

void ArchiveBrowser::buildPopup()
{
    // The popup's shortcuts work in this list only, as the results list's do in theirs.
    m_popup->setObjectName(u"ZVpopup"_s);
    // Entries with keys are also added to the view, so with WidgetShortcut their keys work only
    // while the list has focus; clearing all marks has no key.
    const auto item = [this](const QString& name, const QString& text, const QString& keys) {
        QAction* a = m_popup->addAction(text);
        a->setObjectName(name);
        if (!keys.isEmpty()) {
            a->setShortcut(QKeySequence(keys));
            a->setShortcutContext(Qt::WidgetShortcut);
            m_view->addAction(a);
        }
        return a;
    };
    m_markSelected = item(u"ZV_markselected"_s, Text::tr("标记选择部分(&M)"), u"Ctrl+M"_s);
    m_markAll = item(u"ZV_markall"_s, Text::tr("全部标记(&A)"), u"Ctrl+A"_s);
    m_clearAll = item(u"ZV_clearall"_s, Text::tr("清除所有标记"), {});
    m_popup->addSeparator();
    m_deleteItem = item(u"ZV_delete"_s, Text::tr("删除标记的文件(&D)..."), u"Del"_s);
    connect(m_markSelected, &QAction::triggered, this, &ArchiveBrowser::markSelected);
    connect(m_markAll, &QAction::triggered, this, [this] { m_model->setAllMarks(true); });
    connect(m_clearAll, &QAction::triggered, this, [this] { m_model->setAllMarks(false); });
    connect(m_deleteItem, &QAction::triggered, this, &ArchiveBrowser::deleteMarked);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A CAB archive is read-only: it has no menu; nor has an archive being rewritten.
        if (m_cab || m_archive.isEmpty() || isBusy())
            return;
        // The entries are enabled afresh each time the popup opens, from the selection and the
        // marks at that moment.
        const bool selected = m_view->selectionModel()->hasSelection();
        m_markAll->setEnabled(m_model->rowCount() > 0);
        m_markSelected->setEnabled(selected);
        m_clearAll->setEnabled(m_model->markedCount() > 0);
        m_deleteItem->setEnabled(selected || m_model->markedCount() > 0);
        m_popup->exec(m_view->viewport()->mapToGlobal(at));
    });
}

bool ArchiveBrowser::isBusy() const
{
    // Busy exactly while a deletion is held, from deleteMarked until finishDeletion takes it.
    return m_deletion != nullptr;
}

void ArchiveBrowser::updateActions()
{
    const bool idle = !isBusy();
    m_choose->setEnabled(idle);
    m_close->setEnabled(idle);
    // Deleting needs an open archive that isn't CAB.
    m_delete->setEnabled(idle && !m_archive.isEmpty() && !m_cab);
    // Marks still count in a CAB archive; only deleting is for ZIP archives.
    for (QAction* a : {m_markSelected, m_markAll, m_deleteItem})
        a->setEnabled(idle && !m_cab);
    // Clearing marks is allowed even in a CAB archive.
    m_clearAll->setEnabled(idle);
    // The list stays readable; only its marks wait.
    m_model->setMarksLocked(!idle);
}

bool ArchiveBrowser::openArchive(const QString& path, bool tell)
{
    logOperation(Text::tr("打开存档文件"), path);
    // A failed read leaves the page as it was and sends no shown signal.
    if (!readArchive(path, tell))
        return false;
    emit shown();
    return true;
}

bool ArchiveBrowser::readArchive(const QString& path, bool tell)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // The member type of the file name chooses the reader: cab goes to listOtherArchive, every
    // other name, .exe included, to listZipArchive.
    const bool cab = memberType(name) == u"cab"_s;
    const QString full = QFileInfo(path).absoluteFilePath();
    const ArchiveListing listing = cab ? listOtherArchive(full) : listZipArchive(full);
    // On failure nothing of the current page changes: the archive, its list and the actions stay
    // as before.
    if (!listing.recognised) {
        logDebug(cab ? Text::tr("CAB 错误") : Text::tr("ZIP 错误"),
                 path + u"   "_s + Text::tr("原因: ") + listing.error);
        if (tell)
            showError(Text::tr("无法打开存档文件 ") + displayName(path) + u"\r\n"_s + Text::tr("原因: ") +
                      listing.error);
        return false;
    }
    // The path is kept as given; the absolute form is used only to read.
    m_archive = path;
    m_cab = cab;
    m_name->setText(displayName(path));
    m_model->setMembers(listing.entries);
    m_model->sort(ArchiveColumn::Date, Qt::DescendingOrder);
    m_view->horizontalHeader()->setSortIndicator(ArchiveColumn::Date, Qt::DescendingOrder);
    // Sizes, dates and checksums whole, at any font.
    if (listing.entries.size() <= 5000) {
        for (int column : {ArchiveColumn::Date, ArchiveColumn::Size, ArchiveColumn::DiskSize, ArchiveColumn::Ratio,
                           ArchiveColumn::Crc}) {
            const int before = m_view->columnWidth(column);
            m_view->resizeColumnToContents(column);
            m_view->setColumnWidth(column, std::max(before, m_view->columnWidth(column)));
        }
    }
    updateActions();
    return true;
}

void ArchiveBrowser::closeArchive()
{
    m_archive.clear();
    m_cab = false;
    // Emptying the list through setMembers also sends marksChanged, so the status line is cleared.
    m_model->setMembers({});
    m_name->setText(noArchive());
    updateActions();
}

void ArchiveBrowser::chooseArchive()
{
    // No archive can be chosen while a deletion runs.
    if (isBusy())
        return;
    QFileDialog dialog(this, Text::tr("选择存档文件"));
    dialog.setObjectName(u"OpenZipDialog"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(u"zip"_s);
    dialog.setNameFilters({Text::tr("ZIP 文件 (*.zip)"), Text::tr("自解压 ZIP 文件 (*.exe)"),
                           Text::tr("Cabinet 文件 (*.cab)"), Text::tr("所有文件 (*)")});
    // Only the first chosen file is opened, with errors shown in a box.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openArchive(dialog.selectedFiles().first(), true);
}

void ArchiveBrowser::markSelected()
{
    // Marking is by the selected rows only; rows already marked stay marked.
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        m_model->setMark(index.row(), true);
    m_view->clearSelection();
}

int ArchiveBrowser::totalMarked()
{
    // With nothing marked, the selection is marked and counted. With marks and at most one
    // selected row, the marks count as they are. With marks and several selected rows of which
    // some are unmarked, the person is asked: 3 marked and 2 selected, one of them unmarked, give
    // 4 after Yes and 3 after No.
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    int count = m_model->markedCount();
    if (count == 0 && !selected.isEmpty()) {
        markSelected();
        return m_model->markedCount();
    }
    if (count == 0 || selected.size() <= 1)
        return count;
    const bool unmarkedSelected = std::any_of(selected.begin(), selected.end(),
                                              [this](const QModelIndex& i) { return !m_model->isMarked(i.row()); });
    if (unmarkedSelected && askWarning(Text::tr("你还要标记选定的文件吗？"))) {
        markSelected();
        count = m_model->markedCount();
    }
    return count;
}

void ArchiveBrowser::deleteMarked()
{
    if (m_archive.isEmpty() || m_cab || isBusy())
        return;
    const int n = totalMarked();
    if (n == 0) {
        showError(Text::tr("没有文件被标记/选定来处理！"));
        return;
    }
    // Where the archive as it was goes, the question says: emptied, it goes with its members.
    const bool whole = n == m_model->rowCount() && m_options.removeEmptyFolders;
    // The extra line depends on the trash option and on whole; a partial permanent deletion adds
    // none.
    const QString where =
        m_options.useTrash
            ? (whole ? Text::tr("\r\n\n存档文件中的所有文件都将被删除，存档文件本身将被移到回收站。")
                     : Text::tr("\r\n\n原来的存档文件将被移到回收站。"))
            : (whole ? Text::tr("\r\n\n存档文件中的所有文件都将被删除，存档文件本身也将被永久删除。") : QString());
    // With the archive warning off no question is asked.
    if (m_options.warnArchive && !askWarning((n == 1 ? Text::tr("你真的要删除此文件？")
                                                     : Text::tr("%n 个文件将被删除。你确定吗？", nullptr, n)) +
                                             where))
        return;
    auto deletion = std::make_shared<Deletion>();
    deletion->archive = QFileInfo(m_archive).absoluteFilePath();
    deletion->shown = m_archive;
    QSet<QString> named;
    // The marked rows in list order, found one after another through firstMarked.
    for (int row = m_model->firstMarked(0); row >= 0; row = m_model->firstMarked(row + 1)) {
        const ArchiveEntry& member = m_model->member(row);
        // The full path of the member inside the archive, as the refusal check expects it.
        const QString full = deletion->archive + u'/' + member.stored;
        // A member listed as a copy goes only with a copy that stays proven the same.
        if (m_refusal) {
            // A reason means the member is kept: it is logged, added to the refused list and never
            // passed to the worker.
            if (const std::optional<QString> reason = m_refusal(full)) {
                logDebug(Text::tr("拒绝删除"), full + u"   "_s + *reason);
                deletion->refused.append(displayName(member.stored) + u": "_s + *reason);
                continue;
            }
        }
        // Two rows with the same stored name go to the worker once.
        if (named.contains(member.stored))
            continue;
        named.insert(member.stored);
        deletion->names.append(member.stored);
    }
    // Held before the early exit, so finishDeletion finds it; with no names left it only reports
    // the refusals and sends no busy signals.
    m_deletion = deletion;
    if (deletion->names.isEmpty()) {
        finishDeletion(QString());
        return;
    }
    // All the members in one rewrite of the archive, beside the window thread: the window
    // answers meanwhile (no hourglass), and Cancel leaves the archive as it was.
    const bool eraseEmpty = m_options.removeEmptyFolders;
    const bool recycle = m_options.useTrash;
    m_work->start([deletion, eraseEmpty, recycle](BackgroundWork::Context& context) {
        // The trash folders are handed over only in trash mode; otherwise members go for good.
        TrashFolders trash;
        // The worker writes the outcome into the shared Deletion; finishDeletion reads it after
        // the work has finished.
        deletion->outcome = deleteMembers(
            deletion->archive, deletion->names, context.cancelFlag(), eraseEmpty, recycle ? &trash : nullptr,
            [&context](int64_t written, int64_t total) { context.progress(written, total); });
    });
    // Made when first needed, as every dialog of the window.
    if (!m_progress) {
        m_progress = new ArchiveDeleteProgress(this);
        // Connected once, since the progress dialog is created once: the worker's progress fills
        // it and its Cancel reaches the worker.
        connect(m_work, &BackgroundWork::progress, m_progress, &ArchiveDeleteProgress::showProgress);
        connect(m_progress, &ArchiveDeleteProgress::cancelRequested, m_work, &BackgroundWork::cancel);
    }
    // updateActions now sees the browser busy and locks the marks; busyChanged(true) is paired
    // with busyChanged(false) in finishDeletion.
    m_progress->begin(m_archive);
    updateActions();
    emit busyChanged(true);
}

void ArchiveBrowser::finishDeletion(const QString& error)
{
    // Moved out, so the browser is no longer busy from here on and a second call returns at once.
    const std::shared_ptr<Deletion> deletion = std::move(m_deletion);
    if (!deletion)
        return;
    if (m_progress)
        m_progress->end();
    const QString& archive = deletion->archive;
    QStringList refused = deletion->refused;
    QSet<QString> deleted;
    bool failed = false;
    bool erased = false;
    if (!deletion->names.isEmpty()) {
        // With no outcome from the worker, the error text passed in, or an unknown-error text,
        // becomes the failure.
        const Result<ArchiveRewrite> rewrite =
            deletion->outcome.value_or(Result<ArchiveRewrite>::failure(error.isEmpty() ? Text::tr("未知异常") : error));
        if (!rewrite) {
            logDebug(Text::tr("ZIP 错误"), deletion->shown + u"   "_s + Text::tr("原因: ") + rewrite.error());
            // The person who pressed Cancel needs no box to say the archive is as it was.
            failed = !m_work->isCancelled();
        } else {
            erased = rewrite->erased;
            // Each member has its own outcome: the deleted ones are logged and signalled with
            // their full path, the others join the refused list with their reasons.
            for (const MemberDeletion& member : rewrite->members) {
                const QString full = archive + u'/' + member.member;
                if (member.outcome == MemberDeletion::Outcome::Deleted) {
                    deleted.insert(member.member);
                    logOperation(Text::tr("删除"), displayName(full));
                    emit memberDeleted(full);
                    continue;
                }
                logDebug(Text::tr("ZIP 错误"), full + u"   "_s + Text::tr("原因: ") + member.reason);
                refused.append(displayName(member.member) + u": "_s + member.reason);
            }
        }
    }
    // Logged whatever the outcome, failed, cancelled or done.
    logOperation(Text::tr("更新存档文件"), deletion->shown);
    // The page, while it still shows this archive, shows it as it now is, what was refused
    // still marked.
    if (m_archive == deletion->shown && !erased) {
        // The marks to keep, by stored name, because rows are rebuilt and their positions change.
        QSet<QString> marked;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->isMarked(row) && !deleted.contains(m_model->member(row).stored))
                marked.insert(m_model->member(row).stored);
        }
        // Read again without a word: the page stays where the person is.
        if (!existsAt(archive) || !readArchive(m_archive, false)) {
            // Without a fresh reading, the deleted marked rows are dropped from the list as it
            // was.
            QList<ArchiveEntry> remaining;
            for (int row = 0; row < m_model->rowCount(); ++row) {
                if (!(m_model->isMarked(row) && deleted.contains(m_model->member(row).stored)))
                    remaining.append(m_model->member(row));
            }
            m_model->setMembers(remaining);
        }
        // Every row's mark is set from the kept names, so what was refused shows marked and the
        // rest unmarked.
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_model->setMark(row, marked.contains(m_model->member(row).stored));
    }
    if (erased) {
        // The emptied archive left its place (for good, or to the Trash in Trash mode).
        if (m_archive == deletion->shown)
            closeArchive();
        logOperation(Text::tr("移动文件夹"), archive);
    }
    // Called after m_deletion was taken, so the actions and marks are released again.
    updateActions();
    updateStatus();
    if (!deletion->names.isEmpty())
        emit busyChanged(false);
    // The count is the total refused, but only the first ten reasons are listed.
    if (!refused.isEmpty())
        showError(Text::tr("%n 个文件没有被删除:\r\n\n", nullptr, int(refused.size())) +
                  refused.mid(0, 10).join(u"\r\n"_s));
    if (failed)
        showError(Text::tr("无法更新存档文件 %1，详见日志。").arg(displayName(deletion->shown)));
}

void ArchiveBrowser::updateStatus()
{
    setStatusAction(m_model->markedCount() > 0 ? Text::tr("文件标记") : QString());
    // The marked count, the total count and the sum of the marked members' packed sizes.
    setStatusText(Text::tr("%1 个已标记 / 共 %2个。总计占用磁盘大小: %3")
                      .arg(m_model->markedCount())
                      .arg(m_model->rowCount())
                      .arg(formatSize(m_model->markedPackedSize())));
}

void ArchiveBrowser::restoreColumnLayout()
{
    QHeaderView* header = m_view->horizontalHeader();
    // Only these six columns keep a layout in the options; the mark, name, type and size columns
    // always keep their own.
    for (int column : {ArchiveColumn::Attributes, ArchiveColumn::Crc, ArchiveColumn::Date, ArchiveColumn::DiskSize,
                       ArchiveColumn::Path, ArchiveColumn::Ratio}) {
        const auto it = m_options.columns.constFind(ArchiveMembersModel::columnName(column));
        if (it == m_options.columns.cend())
            continue;
        // A stored width of 0 or less is ignored, and so is a position of 0 or one outside the
        // header's columns.
        if (it->width > 0)
            m_view->setColumnWidth(column, it->width);
        if (it->position > 0 && it->position < ArchiveColumn::Count)
            header->moveSection(header->visualIndex(column), it->position);
    }
}

void ArchiveBrowser::storeColumnLayout()
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int column : {ArchiveColumn::Attributes, ArchiveColumn::Crc, ArchiveColumn::Date, ArchiveColumn::DiskSize,
                       ArchiveColumn::Path, ArchiveColumn::Ratio}) {
        // The layout is created in the options on first store, keyed by the column's name.
        ColumnLayout& layout = m_options.columns[ArchiveMembersModel::columnName(column)];
        // The visual position is stored, the one restoreColumnLayout moves the column back to.
        layout.position = header->visualIndex(column);
        layout.width = m_view->columnWidth(column);
    }
}
