/*
 * Commands on the results list that reach beyond a single search: saving the duplicates list to a
 * file, opening a saved list or the shared catalogue's duplicate sets, reading changed rows again,
 * and recording sets in the ignore list. Slow work goes through runHeld, which holds the list
 * still through ListHold and blocks in BackgroundWork::runAndWait until the work ends. Locals the
 * worker writes are therefore read only after it returns. An opened list passes through
 * checkAgainstDisk and then showList, which fills the model in slices and sets kept flags,
 * protection and the likeness step before listOpened is emitted. busy() turns most commands away
 * while a search, delete or move runs.
 */
#include "ui/ResultListCommands.h"

#include "common/BackgroundWork.h"
#include "common/FileName.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "engine/FileCatalogue.h"
#include "engine/PictureLikeness.h"
#include "log/Log.h"
#include "results/FileRemoval.h"
#include "results/ResultsModel.h"
#include "results/SavedResults.h"
#include "ui/IgnoreListDialog.h"
#include "ui/ListHold.h"
#include "ui/QtBridge.h"

#include <QDir>
#include <QEventLoop>
#include <QInputDialog>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

ResultListCommands::ResultListCommands(ResultsModel& model, ProgramState& state, QWidget* window)
    : QObject(window), m_model(model), m_state(state), m_window(window)
{
    // These are the default prompts; tests assign their own functions to these members after
    // construction.
    chooseFile = [this](Mode mode, const QString& start) { return runFileDialog(mode, start); };
    chooseCatalogue = [this](const QString& start) {
        QInputDialog box(m_window);
        box.setWindowTitle(Text::tr("打开目录中的重复文件"));
        box.setLabelText(Text::tr("几台机器共用的文件目录 (PostgreSQL):\n"
                                  "postgresql://用户@服务器:端口/数据库，密码来自 ~/.pgpass 或 PGPASSWORD"));
        box.setTextValue(start);
        // The box is widened to about 70 average characters so a long connection text fits, and it
        // is never narrower than its own size hint.
        box.resize(std::max(box.sizeHint().width(), box.fontMetrics().averageCharWidth() * 70),
                   box.sizeHint().height());
        // The text is trimmed, and it is empty when the box is cancelled; the caller treats an
        // empty text as a cancel.
        return box.exec() == QDialog::Accepted ? box.textValue().trimmed() : QString();
    };
}

bool ResultListCommands::busy() const
{
    return m_state.searching || m_state.deleting || m_state.moving;
}

void ResultListCommands::runHeld(const std::function<void(const std::atomic<bool>* cancel)>& work)
{
    // The hold lives until this function returns, so the list stays held through the hourglass and
    // the wait. ListHold is given a callback that emits busyChanged.
    const ListHold hold(m_state, [this] { emit busyChanged(); });
    showHourglass(true);
    // runAndWait returns only once work has finished, so locals the work captured by reference may
    // be read as soon as runHeld returns.
    BackgroundWork::runAndWait([&work](BackgroundWork::Context& context) { work(context.cancelFlag()); });
    showHourglass(false);
}

void ResultListCommands::appendInSlices(const QList<ResultRow>& rows)
{
    // A million rows take a second to store: the window answers between slices, as during a
    // search, with the list held still meanwhile.
    constexpr qsizetype slice = 32768;
    // Up to 32768 rows go in at once, with no event loop.
    if (rows.size() <= slice) {
        m_model.appendRows(rows);
        return;
    }
    const ListHold hold(m_state, [this] { emit busyChanged(); });
    QEventLoop loop;
    QTimer slicer;
    qsizetype next = 0;
    // A timer with interval 0 fires each time the local loop has nothing else to do, and each
    // firing appends one slice. Example: 100000 rows go in as 32768, 32768, 32768 and 1696 rows,
    // and the loop quits after the fourth. mid stops at the end of the list, so the last slice
    // holds only what remains.
    connect(&slicer, &QTimer::timeout, &loop, [&] {
        m_model.appendRows(rows.mid(next, slice));
        next += slice;
        if (next >= rows.size()) {
            slicer.stop();
            loop.quit();
        }
    });
    slicer.start(0);
    // The local loop runs until the last slice is in, so the function returns with every row
    // stored, as its callers expect.
    loop.exec();
}

QString ResultListCommands::ignoreListPath() const
{
    return m_state.folders.lists + IgnoreList::fileName();
}

void ResultListCommands::loadIgnoreList()
{
    Result<IgnoreList> list = IgnoreList::load(ignoreListPath());
    // The flag is kept so that notDuplicates refuses to write over a file it could not read; the
    // list in memory is emptied in that case.
    m_ignoreUsable = bool(list);
    if (!list) {
        showError(Text::tr("无法读取忽略列表: %1").arg(list.error()));
        m_ignore = IgnoreList();
        return;
    }
    m_ignore = std::move(*list);
}

void ResultListCommands::saveResults()
{
    // Nothing is saved while a command runs or when the list is empty.
    if (busy() || m_model.rowCount() == 0)
        return;
    if (m_model.listKind() != ListKind::Duplicates) {
        showInfo(Text::tr("只有重复文件的列表可以保存为结果列表。"));
        return;
    }
    // The last path opened or saved is offered as the starting point.
    const QString path = chooseFile(Mode::Save, m_lastFile);
    if (path.isEmpty())
        return;
    m_lastFile = path;
    SavedResults results;
    results.rows.reserve(m_model.rowCount());
    for (int r = 0; r < m_model.rowCount(); ++r) {
        ResultRow row = m_model.row(r);
        // The model keeps kept flags apart from the rows, so each row's flag is copied into it
        // before saving.
        row.kept = m_model.isKept(r);
        results.rows.append(std::move(row));
    }
    results.criteria = m_criteria;
    results.saved = QDateTime::currentDateTime();
    Result<void> saved;
    // The file is written beside the window thread; the cancel flag is ignored.
    runHeld([&](const std::atomic<bool>*) { saved = ::saveResults(path, results); });
    if (!saved) {
        showError(Text::tr("无法保存结果列表: %1").arg(saved.error()));
        return;
    }
    logOperation(Text::tr("保存结果"), path);
    setStatusText(Text::tr("结果列表已保存到 %1").arg(QDir::toNativeSeparators(path)));
}

void ResultListCommands::openResults()
{
    if (busy())
        return;
    const QString path = chooseFile(Mode::Open, m_lastFile);
    if (!path.isEmpty())
        openResultsFile(path);
}

int ResultListCommands::showList(DiskCheck& check, const QJsonObject& criteria)
{
    // Rows the disk check found changed are flagged before the model receives them, so they arrive
    // already changed and cannot be marked until they are read again.
    for (int i : std::as_const(check.changed))
        check.rows[i].changed = true;
    // Sets are counted by their distinct set numbers, and that count is returned.
    QSet<int> sets;
    bool anyProtected = false;
    std::vector<bool> kept;
    kept.reserve(size_t(check.rows.size()));
    for (const ResultRow& row : std::as_const(check.rows)) {
        sets.insert(row.set);
        anyProtected = anyProtected || row.isProtected;
        kept.push_back(row.kept);
    }
    m_model.setListKind(ListKind::Duplicates);
    m_model.clear();
    appendInSlices(check.rows);
    // Kept flags are given after the rows are in, one flag for each row in the same order.
    m_model.setKept(kept);
    m_state.protectedInSearch = anyProtected;
    m_criteria = criteria;
    // Similar pictures are proven at the likeness the list was made with.
    m_model.setSimilarity(std::clamp(m_criteria.value(u"similarity"_s).toInt(PictureLikeness::similar),
                                     PictureLikeness::leastSimilarity, 100));
    return int(sets.size());
}

void ResultListCommands::openCatalogue()
{
    if (busy())
        return;
    // The prompt starts from the last connection used. Only when none has been used yet and
    // catalogueOffered is set does that function's answer start the prompt.
    const QString connection =
        chooseCatalogue(m_lastCatalogue.isEmpty() && catalogueOffered ? catalogueOffered() : m_lastCatalogue);
    if (!connection.isEmpty())
        openCatalogueAt(connection);
}

namespace {

// This machine's rows are acted on in the folder each was listed in, as that folder is now: a
// folder swapped for a link later is refused, as after a search. A folder that is not one now
// leaves its rows without a folder, so the proof refuses them.
void noteFolders(QList<ResultRow>& rows)
{
    // lstat results are cached per folder text, because many rows share one folder and each folder
    // is then looked up once.
    QHash<QString, std::pair<uint64_t, uint64_t>> folders;
    for (ResultRow& row : rows) {
        // Rows of other machines are left untouched.
        if (row.remote)
            continue;
        // For an archive member, the folder taken is the folder of its archive.
        const QString folder = folderOf(row.isArchiveMember ? row.archive : row.fullPath);
        auto known = folders.constFind(folder);
        if (known == folders.cend()) {
            struct stat st
            {
            };
            // lstat does not follow links, so a folder that has become a symbolic link is not a
            // directory here; such folders, and missing ones, get the pair (0, 0).
            const bool isFolder = ::lstat(bytesOfName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
            known = folders.insert(folder, isFolder ? std::pair<uint64_t, uint64_t>(st.st_dev, st.st_ino)
                                                    : std::pair<uint64_t, uint64_t>(0, 0));
        }
        // Each row of this machine takes its folder and that folder's device and inode, to be
        // compared when the row is acted on.
        row.root = folder;
        row.folderDevice = known->first;
        row.folderInode = known->second;
    }
}

} // namespace

void ResultListCommands::openCatalogueAt(const QString& connection)
{
    if (busy())
        return;
    m_lastCatalogue = connection;
    // The result starts as a failure with an empty message, so it stays failed if the worker never
    // assigns it.
    Result<std::vector<CatalogueRow>> found = Result<std::vector<CatalogueRow>>::failure(QString());
    DiskCheck check;
    setStatusText(Text::tr("正在读取文件目录中的重复文件 ..."));
    runHeld([&](const std::atomic<bool>*) {
        // The connection belongs to this thread: opened, used and closed here.
        FileCatalogue catalogue;
        const Result<void> opened = catalogue.open(connection);
        // A failure to open is carried into found, so the single check below covers both failures.
        found = opened ? catalogue.duplicateRows({}) : Result<std::vector<CatalogueRow>>::failure(opened.error());
        if (!found)
            return;
        // Rows are grouped into sets, with FileCatalogue::defaultHost() given as this machine's
        // host.
        QList<ResultRow> rows = FileCatalogue::setsOf(*found, FileCatalogue::defaultHost());
        // A row of another machine shows it: "host:/path", which names nothing on this disk.
        for (ResultRow& row : rows) {
            if (!row.remote)
                continue;
            // Example: host "alpha" and path "/data/a.txt" become "alpha:/data/a.txt".
            row.fullPath = row.host + u':' + row.fullPath;
            if (row.isArchiveMember)
                row.archive = row.host + u':' + row.archive;
            row.path = row.host + u':' + row.path;
        }
        noteFolders(rows);
        // The disk check also runs on the worker thread, inside the hold.
        check = checkAgainstDisk(std::move(rows));
    });
    // The progress text is cleared on success and on failure alike.
    setStatusText(QString());
    if (!found) {
        showError(Text::tr("无法打开文件目录: %1").arg(found.error()));
        return;
    }
    const int sets = showList(check, QJsonObject());
    QSet<QString> hosts;
    // The distinct hosts of the listed rows, logged below as one sorted line.
    for (const ResultRow& row : std::as_const(check.rows))
        hosts.insert(row.host);
    // A connection text holds no password (it is refused): it may be logged as it is.
    logOperation(Text::tr("打开目录中的重复文件"), connection);
    QStringList machines(hosts.cbegin(), hosts.cend());
    machines.sort();
    logOperation(Text::tr(" - 机器"), machines.join(u", "_s));
    if (check.gone > 0)
        logOperation(Text::tr(" - 已不存在"), QString::number(check.gone));
    emit listOpened(sets);
}

void ResultListCommands::openResultsFile(const QString& path)
{
    if (busy())
        return;
    // The path is remembered even when loading fails, so the next prompt starts from it.
    m_lastFile = path;
    Result<SavedResults> loaded = Result<SavedResults>::failure(QString());
    DiskCheck check;
    setStatusText(Text::tr("正在打开结果列表并与磁盘核对 ..."));
    runHeld([&](const std::atomic<bool>*) {
        loaded = loadResults(path);
        if (loaded)
            check = checkAgainstDisk(std::move(loaded->rows));
    });
    setStatusText(QString());
    if (!loaded) {
        showError(Text::tr("无法打开结果列表: %1").arg(loaded.error()));
        return;
    }
    const int sets = showList(check, loaded->criteria);
    QStringList roots;
    for (const ResultRow& row : std::as_const(check.rows)) {
        // Roots are kept in the order they first appear, each only once.
        if (!roots.contains(row.root))
            roots.append(row.root);
    }
    // The folders the list's commands will act in: a list names its own, so they are told.
    logOperation(Text::tr("打开结果"), path);
    for (const QString& root : std::as_const(roots))
        logOperation(Text::tr(" - 文件夹"), root);
    if (check.gone > 0)
        logOperation(Text::tr(" - 已不存在"), QString::number(check.gone));
    if (!check.changed.isEmpty())
        logOperation(Text::tr(" - 已更改"), QString::number(check.changed.size()));
    emit listOpened(sets);
    QStringList since;
    if (check.gone > 0)
        since.append(Text::tr("%n 个文件已不存在，其行已从列表中移除", nullptr, check.gone));
    if (!check.changed.isEmpty())
        since.append(Text::tr("%n 个文件已更改，在“重新检查”之前不能标记", nullptr, int(check.changed.size())));
    if (!since.isEmpty())
        showInfo(Text::tr("结果列表保存后:") + u"\n"_s + since.join(u'\n'));
}

void ResultListCommands::recheck()
{
    // There is nothing to do when no row is changed.
    if (busy() || m_model.changedCount() == 0)
        return;
    // Each changed row with an unchanged row of its set to compare with, both found again by
    // id once the reading is done.
    struct Pair
    {
        ResultsModel::RowId id;
        ResultRow row;
        ResultRow peer;
        std::optional<ResultRow> fresh;
    };
    std::vector<Pair> pairs;
    QList<ResultsModel::RowId> orphans;
    for (int r = 0; r < m_model.rowCount(); ++r) {
        if (!m_model.isChanged(r))
            continue;
        Pair pair{m_model.idOf(r), m_model.row(r), {}, std::nullopt};
        bool found = false;
        // The first unchanged row of the set becomes the peer. A set whose rows have all changed
        // has no peer, so its changed rows leave the list without being read.
        for (int other : m_model.rowsOfSet(m_model.setOf(r))) {
            if (!m_model.isChanged(other)) {
                pair.peer = m_model.row(other);
                found = true;
                break;
            }
        }
        if (found)
            pairs.push_back(std::move(pair));
        else
            orphans.append(pair.id);
    }
    setStatusText(Text::tr("正在重新检查已更改的文件 ..."));
    // If the work is cancelled, the remaining pairs keep an empty fresh value and so leave the
    // list below.
    runHeld([&pairs](const std::atomic<bool>* cancel) {
        for (Pair& pair : pairs) {
            if (cancel->load())
                return;
            // readAgain gives a fresh row when the file still matches its peer, and nothing
            // otherwise.
            pair.fresh = readAgain(pair.row, pair.peer);
        }
    });
    setStatusText(QString());
    int same = 0;
    QList<ResultsModel::RowId> leave = orphans;
    for (const Pair& pair : pairs) {
        const int r = m_model.rowOf(pair.id);
        // A row that is gone from the model, so that rowOf gives a negative number, is passed
        // over.
        if (r < 0)
            continue;
        if (pair.fresh) {
            m_model.refreshRow(r, *pair.fresh);
            ++same;
        } else {
            leave.append(pair.id);
            logOperation(Text::tr("不再是副本"), pair.row.fullPath);
        }
    }
    m_model.removeIds(leave, true);
    // The count of rows that left includes the orphans as well as the rows that no longer matched.
    logOperation(Text::tr("重新检查", "log"),
                 Text::tr("%1 个文件仍是副本，%2 个离开了列表").arg(same).arg(leave.size()));
    emit listChanged();
}

void ResultListCommands::notDuplicates(int row)
{
    // Only the duplicates list can be recorded, and only for a row within range.
    if (busy() || row < 0 || row >= m_model.rowCount() || m_model.listKind() != ListKind::Duplicates)
        return;
    if (!m_ignoreUsable) {
        showError(Text::tr("忽略列表无法读取，无法记录: %1").arg(ignoreListPath()));
        return;
    }
    const int set = m_model.setOf(row);
    QList<ResultsModel::RowId> ids;
    QList<ResultRow> members;
    for (int r : m_model.rowsOfSet(set)) {
        ids.append(m_model.idOf(r));
        members.append(m_model.row(r));
    }
    // The work is done on a copy, so m_ignore changes only once the save has succeeded.
    IgnoreList list = m_ignore;
    Result<void> added;
    showHourglass(true);
    BackgroundWork::runAndWait(
        [&](BackgroundWork::Context& context) { added = list.addSet(members, context.cancelFlag()); });
    showHourglass(false);
    if (added) {
        // The lists folder is made first, since it may not exist yet; a failure there takes the
        // place of the save's result.
        if (const Result<void> made = makeFolderFor(ignoreListPath()); !made)
            added = made;
        else
            added = list.save(ignoreListPath());
    }
    if (!added) {
        showError(Text::tr("无法记录为不是重复文件: %1").arg(added.error()));
        return;
    }
    m_ignore = std::move(list);
    // Every row of the set leaves the model.
    m_model.removeIds(ids, false);
    logOperation(Text::tr("不是重复文件"), Text::tr("第 %1 组 (%2 个文件)").arg(set).arg(members.size()));
    setStatusText(Text::tr("第 %1 组已记为不是重复文件").arg(set));
    emit listChanged();
}

void ResultListCommands::editIgnoreList()
{
    IgnoreListDialog dialog(m_ignore, m_window);
    if (dialog.exec() != QDialog::Accepted || dialog.removed().isEmpty())
        return;
    // The change is made on a copy, so a failed save leaves the list in memory as it was. A
    // cancelled dialog, or one that removed nothing, writes nothing.
    IgnoreList list = m_ignore;
    list.remove(dialog.removed());
    if (const Result<void> saved = list.save(ignoreListPath()); !saved) {
        showError(Text::tr("无法保存忽略列表: %1").arg(saved.error()));
        return;
    }
    m_ignore = std::move(list);
}

QString ResultListCommands::runFileDialog(Mode mode, const QString& start) const
{
    const bool open = mode == Mode::Open;
    // The objectName differs between the open and save dialogs, and "gsresults" is the suffix the
    // dialog is given.
    return QtBridge::chooseDataFile(
        m_window, open, open ? Text::tr("打开结果") : Text::tr("保存结果"), open ? u"OpenResults"_s : u"SaveResults"_s,
        {Text::tr("结果列表 (*.gsresults)"), Text::tr("所有文件 (*)")}, u"gsresults"_s, start);
}
