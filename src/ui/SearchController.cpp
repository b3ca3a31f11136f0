/*
 * Runs one search from the window thread. start() works through the checks from prepareSearch,
 * stopping or prompting as each check requires. It then clears the model, marks the state as
 * searching, logs the criteria, sets up hashing and hands the criteria to the SearchRunner worker.
 * The runner's queued signals pass on to the model and the window only while m_state.searching is
 * true, and warnings are kept until the end. finish() clears the flag, applies the ignore list and
 * builds the summary, then shows boxes unless closing or quiet, and emits the print,
 * deletion-watch or close requests.
 */
#include "ui/SearchController.h"

#include "common/Formats.h"
#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/CacheStore.h"
#include "engine/SearchObserver.h"
#include "log/Log.h"
#include "options/Options.h"
#include "results/ListMaintenance.h"
#include "results/ResultsModel.h"
#include "results/SavedResults.h"
#include "ui/SearchRunner.h"
#include "ui/SearchSummary.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SearchController::SearchController(const Options& options, ProgramState& state, CacheStore& cache, ResultsModel& model,
                                   QObject* parent)
    : QObject(parent), m_options(options), m_state(state), m_cache(cache), m_model(model),
      m_runner(new SearchRunner(this))
{
    connect(m_runner, &SearchRunner::rowsFound, this, [this](const QList<ResultRow>& rows) {
        // A batch delivered while no search is marked running is dropped.
        if (m_state.searching)
            m_model.appendRows(rows);
    });
    connect(m_runner, &SearchRunner::progress, this, &SearchController::showProgress);
    connect(m_runner, &SearchRunner::logLine, this,
            [](SearchObserver::LogKind kind, const QString& label, const QString& data) {
                // Error lines go to the debug log; every other kind goes to the scanning log.
                if (kind == SearchObserver::LogKind::Error)
                    logDebug(label, data);
                else
                    logScanning(label, data);
            });
    // Warnings are only stored here; finish() shows them once the worker has ended.
    connect(m_runner, &SearchRunner::warning, this, [this](const QString& text) { m_warnings.append(text); });
    connect(m_runner, &SearchRunner::hashing, this, [this](qint64 done, qint64 total) {
        if (m_state.searching)
            emit hashing(done, total);
    });
    // The runner emits finished only after every queued report has been delivered, so the model
    // holds all rows when finish runs.
    connect(m_runner, &SearchRunner::finished, this, &SearchController::finish);
}

SearchController::~SearchController() = default;

bool SearchController::isSearching() const
{
    return m_state.searching;
}

bool SearchController::start(const CheckList& folders)
{
    // A second start during a search is refused before any check or prompt.
    if (m_state.searching)
        return false;
    PreparedSearch prepared = prepareSearch(m_options, folders, QDateTime::currentDateTime());
    // Checks are handled in order. The first Error shows its text, emits refused with the field to
    // focus and stops. A declined Ask check stops silently, and warnings shown before the refusal
    // stay shown.
    for (const CriteriaCheck& check : prepared.checks) {
        switch (check.kind) {
        case CriteriaCheck::Error:
            showError(check.text);
            emit refused(check.field);
            return false;
        case CriteriaCheck::AskError:
            if (!askError(check.text))
                return false;
            break;
        case CriteriaCheck::AskWarning:
            if (!askWarning(check.text))
                return false;
            break;
        case CriteriaCheck::Warning:
            showWarning(check.text);
            break;
        case CriteriaCheck::Notice:
            break; // told once the search starts, with its criteria
        }
    }
    SearchCriteria& criteria = prepared.criteria;
    // Set when any chosen folder is protected; finish may set it again from the ignore list.
    m_state.protectedInSearch = std::any_of(criteria.folders.begin(), criteria.folders.end(),
                                            [](const SearchFolder& folder) { return folder.isProtected; });
    m_narrowed = !criteria.masks.isEmpty() || criteria.sizeFilter() || criteria.dateFilter();
    m_warnings.clear();
    // Invalidated so that the first progress report of this search refreshes the status line at
    // once.
    m_statusShown.invalidate();

    m_model.setListKind(ListKind::Duplicates);
    m_model.clear();
    m_model.setSimilarity(criteria.similarity);
    m_lastCriteria = criteriaObject(criteria);
    m_start = QDateTime::currentDateTime();
    // The flag is set before the runner starts, so the first rows and progress reports are not
    // dropped by the guards above.
    m_state.searching = true;
    emit started();

    logCriteria(prepared);
    setStatusAction(Text::tr("正在搜索文件夹"));
    // Notices are logged only now that the search runs, and each goes to the status line; the last
    // one stays shown.
    for (const CriteriaCheck& check : std::as_const(prepared.checks)) {
        if (check.kind == CriteriaCheck::Notice) {
            logOperation(Text::tr("警告"), check.text);
            setStatusText(check.text);
        }
    }

    // The worker opens its own connection: one belongs to the thread that opened it.
    const bool inDatabase = m_options.cacheChecksums && m_cache.inDatabase();
    // The database connection name is passed only when checksums are cached and the cache lives in
    // the database; otherwise it is empty.
    setUpHashing(criteria.hashing, 0, m_state.headCrcMinSize, m_cache.forSearch(m_options.cacheChecksums),
                 inDatabase ? m_options.databaseConnection : QString());
    m_runner->start(criteria);
    return true;
}

void SearchController::logCriteria(const PreparedSearch& prepared)
{
    logOperation(u"----------------"_s, QString());
    logOperation(Text::tr("正在搜索文件夹"), prepared.folderText);
    if (!m_options.fileMasks.isEmpty())
        logOperation(Text::tr(" - 文件类型"), m_options.fileMasks);
    if (prepared.criteria.minSize > 0)
        logOperation(Text::tr(" - 最小尺寸"), formatSize(prepared.criteria.minSize));
    // The maximum is logged only when it is below maxFileSize, that is, when it really limits the
    // search.
    if (prepared.criteria.maxSize < maxFileSize)
        logOperation(Text::tr(" - 最大尺寸"), formatSize(prepared.criteria.maxSize));
    if (!m_options.minDateText.isEmpty())
        logOperation(Text::tr(" - 最早日期"), m_options.minDateText);
    if (!m_options.maxDateText.isEmpty())
        logOperation(Text::tr(" - 最晚日期"), m_options.maxDateText);
    if (m_options.searchArchives)
        logOperation(Text::tr(" - 在 ZIP 文件中？"), u"Yes"_s);
}

void SearchController::stop()
{
    m_runner->requestStop();
}

void SearchController::stopAndWait()
{
    // The window is closing: nothing may hold it open with a box.
    m_closing = true;
    // m_closing stays true across the wait, and the runner's stopAndWait emits finished before it
    // returns. The whole of finish therefore runs without boxes.
    m_runner->stopAndWait();
    m_closing = false;
}

void SearchController::showProgress(qint64 folderCount, qint64 rowCount, const QString& folderText)
{
    if (!m_state.searching)
        return;
    emit progress(folderCount, rowCount);
    // Progress is passed on every time, but the status line is refreshed at most every 100 ms:
    // reports 30 and 80 ms after a refresh skip it.
    if (m_statusShown.isValid() && m_statusShown.elapsed() < 100)
        return;
    m_statusShown.start();
    setStatusAction(Text::tr("正在搜索文件夹"));
    if (!folderText.isEmpty())
        setStatusText(m_options.showFolderProgress ? folderText : QString::number(folderCount) + u' ');
}

void SearchController::finish(SearchCounts run, const SearchStats& stats, bool cancelled)
{
    if (!m_state.searching)
        return;
    // Boxes wait for the search to end: the worker never waits for a person.
    for (const QString& text : std::as_const(m_warnings)) {
        if (m_closing)
            logDebug(Text::tr("错误"), text);
        else
            showError(text);
    }
    m_warnings.clear();
    // Elapsed time is taken before the ignore list and the savings estimate, so neither is
    // counted.
    const int64_t elapsed = secondsSince(m_start);
    m_state.searching = false;
    IgnoreList::Applied applied;
    // The ignore list applies only when one is set, it is not empty and the run found sets. If 12
    // sets were found and 3 were left out, 9 are reported.
    if (m_ignoreList && !m_ignoreList->isEmpty() && run.setCount > 0) {
        applied = ListMaintenance::applyIgnoreList(m_model, *m_ignoreList);
        run.setCount -= applied.setsLeft;
        if (applied.setsLeft > 0 || applied.rowsProtected > 0) {
            logOperation(Text::tr("不是重复文件"),
                         Text::tr("%1 组未列出，%2 个文件受保护").arg(applied.setsLeft).arg(applied.rowsProtected));
            m_state.protectedInSearch = m_state.protectedInSearch || applied.rowsProtected > 0;
        }
    }
    setStatusAction(Text::tr("清理"));
    setStatusText(QString());
    setStatusAction(QString());
    // ended carries the count after the ignore list, and is sent after the searching flag is
    // cleared.
    emit ended(run.setCount);
    const int64_t rows = m_model.rowCount();
    setStatusText(totalsText(run.setCount, rows));

    SummaryInput input;
    input.run = run;
    input.stats = stats;
    input.narrowed = m_narrowed;
    input.rows = rows;
    input.elapsedSeconds = elapsed;
    // The flag as it stands now: a stop asked for after the engine's last test still counts.
    input.cancelled = cancelled;
    input.compareChecksums = m_options.compareChecksums;
    input.showCacheStatistics = m_options.showCacheStatistics;
    input.cacheChecksums = m_options.cacheChecksums;
    input.cmdlineDebug = m_state.cmdlineDebug;
    // A cancelled run leaves the cache's load notice untaken.
    if (!input.cancelled)
        input.cacheNotice = m_cache.takeLoadNotice();
    // Savings are estimated only for a completed run that found sets, under the hourglass.
    if (!input.cancelled && run.setCount > 0) {
        showHourglass(true);
        setStatusText(Text::tr("正在计算如果所有额外的副本被删除后可能获得的空间 ..."));
        input.savings = m_model.possibleDiskSpaceSavings();
        setStatusText(QString());
        showHourglass(false);
    }
    SearchSummary summary = summarizeSearch(input);
    // Sets left out are told, so that nobody wonders where a set went.
    if (applied.setsLeft > 0 && !summary.box.isEmpty())
        summary.box += u"\r\n"_s + Text::tr("%n 组记为“不是重复文件”，没有列出。", nullptr, applied.setsLeft);
    for (const auto& [label, data] : summary.reportLines)
        logOperation(label, data);
    setStatusAction(summary.statusAction);
    // A box needs text, the result-box option, no quiet option and no closing window.
    const bool showBox = !summary.box.isEmpty() && m_options.showResultBox && !m_state.cmdlineQuiet && !m_closing;
    if (showBox)
        showInfo(summary.box);
    // nothingFound follows only a shown box for a completed run with zero sets.
    if (!input.cancelled && run.setCount == 0 && showBox)
        emit nothingFound();
    setStatusText(summary.statusText);

    if (rows > 10000 && m_options.warnCriteria && !m_state.cmdlineQuiet && !m_closing)
        showWarning(Text::tr("当上千个文件被列出时，性能可能会很慢。\r\n尝试缩小搜索条件，同一时间出来少一些文件。"));
    if (m_state.cmdlinePrint) {
        logOperation(Text::tr("打印列表"), Text::tr("被命令行选项 /P 触发"));
        emit printRequested();
        // The print option is cleared, so later searches do not print again.
        m_state.cmdlinePrint = false;
    }
    // The deletion watch is skipped when the program closes after the search.
    if (run.setCount > 0 && !m_state.cmdlineClose)
        emit deletionWatchRequested();
    if (m_state.cmdlineClose)
        emit closeRequested();
}
