// gemelloscan-cli: the duplicate search without windows, for servers, scripts and benchmarks.
#include "cli/CliListing.h"
#include "cli/CliOptions.h"
#include "cli/CliRequest.h"
#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Language.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/CacheDatabase.h"
#include "engine/CatalogueWalk.h"
#include "engine/CrcCache.h"
#include "engine/FileCatalogue.h"
#include "engine/PathStore.h"
#include "engine/PictureLikeness.h"
#include "engine/SearchEngine.h"
#include "options/SearchPreparation.h"
#include "results/IgnoreList.h"
#include "results/ListExport.h"
#include "results/SavedResults.h"
#include "results/SetActions.h"
#include "tools/ChecksumTool.h"
#include "tools/EmptyFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_abort{false};

void onInterrupt(int)
{
    g_abort.store(true);
}

class CollectingObserver : public SearchObserver
{
public:
    CollectingObserver(bool showProgress, bool pathsOnly, bool quiet)
        : m_showProgress(showProgress), m_pathsOnly(pathsOnly), m_quiet(quiet)
    {
        m_timer.start();
    }
    void rowAdded(const ResultRow& row) override
    {
        if (m_pathsOnly)
            paths.add(row.set, row.fullPath);
        if (!m_pathsOnly || keepRows)
            rows.append(row);
    }
    bool pathsOnly() const override { return m_pathsOnly && !keepRows; }
    void progress(const SearchCounts& run, const QString&) override
    {
        if (!m_showProgress || m_timer.elapsed() < 200)
            return;
        m_timer.restart();
        // Sets are known only once every checksum is: the walk shows what it has seen.
        std::fputs(qPrintable(Text::tr("\r正在搜索文件夹: %1  文件: %2   ").arg(run.folderCount).arg(run.fileCount)),
                   stderr);
        std::fflush(stderr);
    }
    void hashing(int64_t done, int64_t total) override
    {
        if (!m_showProgress || m_timer.elapsed() < 200 || total <= 0)
            return;
        m_timer.restart();
        clearProgress();
        std::fputs(qPrintable(Text::tr("\r正在计算校验: %1 / %2 MB   ").arg(done >> 20).arg(total >> 20)), stderr);
        std::fflush(stderr);
    }
    // What a window would show in a box goes to standard error; the search goes on.
    void warning(const QString& text) override
    {
        clearProgress();
        std::fprintf(stderr, "%s: %s\n", qPrintable(Prompter::title(Prompter::Kind::Error)), qPrintable(text));
    }
    // A file or folder the search could not take (unreadable, vanished, changed while read, a
    // damaged archive) is never skipped in silence.
    void logLine(LogKind kind, const QString& label, const QString& data) override
    {
        if (kind != LogKind::Error)
            return;
        ++skipped;
        if (m_quiet)
            return;
        clearProgress();
        std::fprintf(stderr, "gemelloscan-cli: %s: %s: %s\n", qPrintable(Text::tr("跳过")), qPrintable(label.trimmed()),
                     qPrintable(displayName(data)));
    }
    int64_t skipped = 0;
    void finish() { clearProgress(); }
    void clearProgress()
    {
        if (m_showProgress)
            std::fputs("\r\033[K", stderr);
    }
    QList<ResultRow> rows;
    PathListing paths;
    bool keepRows = false; // the rows are acted on after the search

private:
    bool m_showProgress;
    bool m_pathsOnly;
    bool m_quiet;
    QElapsedTimer m_timer;
};

// The empty files and folders of each folder, one path a line (a folder's with "/").
int runEmptySearch(const CliRequest& request)
{
    std::signal(SIGINT, onInterrupt);
    EmptySearch search;
    search.hiddenFiles = request.search.criteria.hiddenFiles;
    search.hiddenFolders = request.search.criteria.hiddenFolders;
    search.systemFolders = request.search.criteria.systemFolders;
    search.skipFolders = request.search.skipFolders;
    int status = 0;
    for (const CheckItem& folder : request.folders) {
        if (!QFileInfo(folder.text).isDir()) {
            std::fprintf(stderr, "gemelloscan-cli: %s%s\n", qPrintable(Text::tr("不是文件夹: ")),
                         qPrintable(displayName(folder.text)));
            status = 1;
            continue;
        }
        search.start = folder.text;
        EmptyFinder finder(search, g_abort);
        finder.run([](const ResultRow& row) {
            const QByteArray line =
                bytesOfName(row.fullPath) + (row.type == u"[folder]"_s && !row.fullPath.endsWith(u'/') ? "/\n" : "\n");
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        });
    }
    return g_abort.load() ? 3 : status;
}

// A file's checksum as the sums tools write it: the calculator's "(无)", a CRC-32 of 0, has its
// digits there.
Result<QString> sumOf(const QString& path, ChecksumTool::Kind kind)
{
    Result<QString> value = ChecksumTool::compute(path, kind);
    if (value && *value == u"(无)"_s)
        return Result<QString>(u"00000000"_s);
    return value;
}

// The sums of files as md5sum writes them.
int runChecksums(const CliRequest& request)
{
    bool allGood = true;
    for (const QString& path : request.checksumFiles) {
        const Result<QString> value = sumOf(path, *request.checksum);
        if (!value) {
            std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(displayName(path)), qPrintable(value.error()));
            allGood = false;
            continue;
        }
        const QByteArray line = ChecksumTool::sumsLine(*value, path);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    return allGood ? 0 : 1;
}

// The check of a sums file as md5sum -c does it.
int runCheck(const CliRequest& request)
{
    using namespace ChecksumTool;
    QFile sums(request.checkFile);
    if (!sums.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(request.checkFile),
                     qPrintable(sums.errorString()));
        return 2;
    }
    // Names in a sums file are relative to the folder it was written in: the current one.
    const QList<SumsEntry> entries = parseSums(sums.readAll());
    if (entries.isEmpty()) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(request.checkFile),
                     qPrintable(Text::tr("没有找到正确格式的校验行")));
        return 1;
    }
    bool allGood = true;
    for (const SumsEntry& entry : entries) {
        const Kind kind = request.checksum.value_or(*kindOfLength(entry.value.size()));
        const Result<QString> value = sumOf(entry.path, kind);
        const bool ok = value && *value == entry.value;
        allGood = allGood && ok;
        // Names as md5sum -c shows them: escaped, and the line marked, when they need it.
        bool escaped = false;
        const QByteArray name = sumsName(entry.path, escaped);
        std::printf("%s%s: %s\n", escaped ? "\\" : "", name.constData(),
                    ok      ? "OK"
                    : value ? "FAILED"
                            : "FAILED open or read");
    }
    return allGood ? 0 : 1;
}

QJsonObject statisticsOf(const SearchCounts& run, const SearchStats& stats, int64_t elapsedMs, bool stopped,
                         int64_t skipped)
{
    return {{u"completed"_s, !stopped},
            {u"skipped"_s, qint64(skipped)},
            {u"folders"_s, qint64(run.folderCount)},
            {u"files"_s, qint64(run.fileCount)},
            {u"sets"_s, run.setCount},
            {u"rows"_s, qint64(run.rowCount)},
            {u"elapsed_ms"_s, qint64(elapsedMs)},
            {u"crc_time_ms"_s, qint64(stats.crcTimeMs)},
            {u"md5_time_ms"_s, qint64(stats.md5TimeMs)},
            {u"head_checksums"_s, qint64(stats.headCrcCount)},
            {u"crcs_computed"_s, qint64(stats.crcCount)},
            {u"cache_requests"_s, qint64(stats.cacheRequests)},
            {u"cache_hits"_s, qint64(stats.cacheHits)},
            {u"bytes_read"_s, qint64(stats.bytesRead)}};
}

// Similar pictures are acted on only when asked: the ones left are counted, never passed over
// in silence.
void reportSimilarLeft(const SetActionSummary& summary)
{
    if (summary.similarLeft > 0)
        std::fprintf(stderr, "%s\n",
                     qPrintable(Text::tr("%n 个相似而不完全相同的图片未处理 (用 --include-similar 也处理它们)", nullptr,
                                         summary.similarLeft)));
}

// Deletes, trashes, moves or links every file but the kept ones of each set; true when every
// file was handled.
// similarity: the likeness similar pictures were found at, where the request does not say it
// (a saved list).
bool actOnSets(const CliRequest& request, const QList<ResultRow>& rows, std::optional<int> similarity = std::nullopt)
{
    SetActionPlan plan = *request.setAction;
    if (similarity)
        plan.similarity = *similarity;
    plan.dryRun = true;
    const auto print = [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(displayName(line))); };
    if (request.dryRun) {
        const SetActionSummary planned = runSetActions(rows, plan, print);
        std::fprintf(stderr, "%s\n",
                     qPrintable(Text::tr("将处理 %n 个文件 (--dry-run: 什么也没有做)", nullptr, planned.done)));
        reportSimilarLeft(planned);
        return planned.refused == 0;
    }
    if (!request.yes) {
        const SetActionSummary planned = runSetActions(rows, plan, [](const QString&) {});
        if (planned.done + planned.refused == 0)
            return true;
        // The answer read is y or Y in every language.
        if (planned.similarDone > 0)
            std::fputs(qPrintable(Text::tr("将处理 %n 个文件，其中 %1 个是相似而不完全相同的图片。继续吗? [y/N] ",
                                           nullptr, planned.done)
                                      .arg(planned.similarDone)),
                       stderr);
        else
            std::fputs(qPrintable(Text::tr("将处理 %n 个文件。继续吗? [y/N] ", nullptr, planned.done)), stderr);
        std::fflush(stderr);
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin) || (answer[0] != 'y' && answer[0] != 'Y')) {
            std::fputs(qPrintable(Text::tr("什么也没有做。\n")), stderr);
            return true;
        }
    }
    plan.dryRun = false;
    const SetActionSummary summary = runSetActions(rows, plan, print);
    std::fprintf(stderr, "%s\n",
                 qPrintable(Text::tr("已处理 %n 个文件，拒绝 %1 个，失败 %2 个，释放 %3", nullptr, summary.done)
                                .arg(summary.refused)
                                .arg(summary.failed)
                                .arg(formatSize(summary.freed))));
    reportSimilarLeft(summary);
    return summary.refused == 0 && summary.failed == 0;
}

// The checks of the criteria on standard error, a window's questions as warnings; false when
// they refuse the search.
bool criteriaPass(const PreparedSearch& prepared)
{
    for (const CriteriaCheck& check : prepared.checks) {
        const QString kind = check.kind == CriteriaCheck::Error ? Text::tr("错误") : Text::tr("警告");
        QString text = check.text;
        text.replace(u"\r\n"_s, u"\n"_s);
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(kind), qPrintable(text));
    }
    return !prepared.refused();
}

// Standard output, or the -o file.
bool openOutput(QFile& out, const QString& output)
{
    const bool opened = output.isEmpty() ? out.open(stdout, QIODevice::WriteOnly) : out.open(QIODevice::WriteOnly);
    if (!opened)
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(output), qPrintable(out.errorString()));
    return opened;
}

// Nothing is removed without a person's yes: asked on a terminal, given as --yes otherwise. A
// move needs its folder.
bool actionAllowed(const CliRequest& request)
{
    if (!request.setAction)
        return true;
    if (!request.dryRun && !request.yes && !::isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n",
                     qPrintable(Text::tr("标准输入不是终端: 删除、移动或链接文件需要 --yes (或先用 --dry-run)")));
        return false;
    }
    if (request.setAction->kind == SetActionPlan::Kind::Move && !QFileInfo(request.setAction->folder).isDir()) {
        std::fprintf(stderr, "gemelloscan-cli: %s%s\n", qPrintable(Text::tr("不是文件夹: ")),
                     qPrintable(request.setAction->folder));
        return false;
    }
    return true;
}

// One connection for the whole run, opened before the search so that a table out of reach ends
// the run at once: connecting costs as much as searching a small folder.
bool openCacheDatabase(CacheDatabase& database, const QString& connection, CollectingObserver& observer)
{
    if (const Result<void> opened = database.open(connection); !opened) {
        std::fprintf(stderr, "gemelloscan-cli: %s %s\n",
                     qPrintable(database.connected() ? Text::tr("数据库出错！") : Text::tr("无法连接到数据库！")),
                     qPrintable(opened.error()));
        return false;
    }
    database.setStoreErrorHandler([&observer](const QString& text) { observer.warning(u"Database error: "_s + text); });
    return true;
}

// The checksum cache a run asked for: the file (loading while the walk starts) or the table.
struct Checksums
{
    CrcCacheDict file;
    CacheDatabase database;
    ChecksumCache* used = nullptr;

    bool open(const CliRequest& request, CollectingObserver& observer)
    {
        if (!request.cacheFile.isEmpty()) {
            file.startLoading(request.cacheFile);
            used = &file;
        }
        if (!request.cacheDatabase.isEmpty()) {
            if (!openCacheDatabase(database, request.cacheDatabase, observer))
                return false;
            used = &database;
        }
        return true;
    }
};

// An unchanged cache is not written again. A cache that could not be saved is reported and
// makes the exit status non-zero; the sets are written all the same.
bool saveCacheFile(const CrcCacheDict& cache, const QString& path)
{
    if (path.isEmpty() || (!cache.changed() && QFile::exists(path)))
        return true;
    if (const Result<void> saved = cache.save(path); !saved) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(path), qPrintable(saved.error()));
        return false;
    }
    return true;
}

// The sets in the chosen format. The exports go out as they are made, never whole in memory.
bool writeListing(QFile& out, const CliRequest& request, const CollectingObserver& observer,
                  const QJsonObject& statistics)
{
    bool written = true;
    const auto write = [&](const QByteArray& piece) {
        written = written && out.write(piece) == piece.size();
        return written;
    };
    // A saved list of similar pictures carries the column as the search that made it did.
    const bool similarity =
        request.search.criteria.similarPictures ||
        std::any_of(observer.rows.cbegin(), observer.rows.cend(), [](const ResultRow& r) { return r.similarity >= 0; });
    // The catalogue's rows say which machine each file is on.
    const bool host = request.mode == CliRequest::Mode::CatalogueSets;
    switch (request.format) {
    case CliRequest::Format::Fdupes:
        observer.paths.write(write, request.nullSeparated ? '\0' : '\n');
        break;
    case CliRequest::Format::Tsv:
        write(machineText(observer.rows, u'\t', tsvCell, similarity, host));
        break;
    case CliRequest::Format::Csv:
        write(machineText(observer.rows, u',', csvCell, similarity, host));
        break;
    case CliRequest::Format::Json:
        write(jsonText(observer.rows, statistics));
        break;
    default:
        writeExportText(observer.rows, request.format, write);
        break;
    }
    written = written && out.flush();
    if (!written) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n",
                     qPrintable(request.output.isEmpty() ? u"stdout"_s : request.output),
                     qPrintable(out.errorString()));
    }
    return written;
}

void printSummary(const QJsonObject& statistics)
{
    for (auto it = statistics.constBegin(); it != statistics.constEnd(); ++it)
        std::fprintf(stderr, "%s: %s\n", qPrintable(it.key()),
                     qPrintable(it.value().isBool() ? (it.value().toBool() ? u"true"_s : u"false"_s)
                                                    : QString::number(it.value().toInteger())));
}

// The duplicate search: the sets listed in the chosen format, then acted on when asked.
bool saveList(const CliRequest& request, const QJsonObject& criteria, const QList<ResultRow>& rows)
{
    SavedResults results;
    results.rows = rows;
    results.criteria = criteria;
    results.saved = QDateTime::currentDateTime();
    if (const Result<void> saved = saveResults(request.saveResults, results); !saved) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n", qPrintable(saved.error()));
        return false;
    }
    return true;
}

// A saved list instead of a search: checked against the disk, then listed and acted on as a
// search's sets are, each file proven before its act.
int runLoad(const CliRequest& request)
{
    Result<SavedResults> loaded = loadResults(request.loadResults);
    if (!loaded) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n", qPrintable(loaded.error()));
        return 2;
    }
    QFile out(request.output);
    if (!openOutput(out, request.output) || !actionAllowed(request))
        return 2;
    DiskCheck check = checkAgainstDisk(std::move(loaded->rows));
    for (int changed : std::as_const(check.changed))
        check.rows[changed].changed = true;
    if (!request.quiet) {
        if (check.gone > 0)
            std::fprintf(stderr, "%s\n",
                         qPrintable(Text::tr("%n 个文件已不存在，其行已从列表中移除", nullptr, check.gone)));
        for (int changed : check.changed)
            std::fprintf(stderr, "%s\n",
                         qPrintable(Text::tr("已更改: %1").arg(displayName(check.rows[changed].fullPath))));
    }
    CollectingObserver observer(false, request.format == CliRequest::Format::Fdupes, request.quiet);
    if (request.format == CliRequest::Format::Fdupes) {
        for (const ResultRow& row : std::as_const(check.rows))
            observer.paths.add(row.set, row.fullPath);
    }
    const QJsonObject statistics{
        {u"rows"_s, int(check.rows.size())}, {u"gone"_s, check.gone}, {u"changed"_s, int(check.changed.size())}};
    observer.rows = std::move(check.rows); // moved, not copied: a list may hold a million rows
    if (!writeListing(out, request, observer, statistics))
        return 2;
    // The list as the disk has it now, for a later run.
    if (!request.saveResults.isEmpty() && !saveList(request, loaded->criteria, observer.rows))
        return 2;
    if (request.summary)
        printSummary(statistics);
    // Similar pictures are proven at the likeness the list was made with.
    const int similarity = std::clamp(loaded->criteria.value(u"similarity"_s).toInt(request.search.criteria.similarity),
                                      PictureLikeness::leastSimilarity, 100);
    const bool allDone = !request.setAction || actOnSets(request, observer.rows, similarity);
    return allDone ? 0 : 4;
}

// The sets the ignore list records leave the listing; its files in other sets are protected.
void leaveOutIgnored(const IgnoreList& ignore, CollectingObserver& observer, SearchCounts& counts)
{
    IgnoreList::Applied applied = ignore.apply(std::move(observer.rows));
    counts.setCount -= applied.setsLeft;
    counts.rowCount = applied.rows.size();
    observer.rows = std::move(applied.rows);
    observer.paths = PathListing();
    for (const ResultRow& row : std::as_const(observer.rows))
        observer.paths.add(row.set, row.fullPath);
}

int runSearch(const CliRequest& request)
{
    PreparedSearch prepared = prepareSearch(request.search, request.folders, QDateTime::currentDateTime());
    if (!criteriaPass(prepared))
        return 1;
    // An output file that cannot be written is found before the search, not after it.
    QFile out(request.output);
    if (!openOutput(out, request.output) || !actionAllowed(request))
        return 2;

    std::optional<IgnoreList> ignore;
    if (!request.ignoreList.isEmpty()) {
        Result<IgnoreList> list = IgnoreList::load(request.ignoreList);
        if (list && !QFile::exists(request.ignoreList)) // named, so it must be there
            list = Result<IgnoreList>::failure(request.ignoreList + u": "_s +
                                               QString::fromLocal8Bit(std::strerror(ENOENT)));
        if (!list) {
            std::fprintf(stderr, "gemelloscan-cli: %s\n", qPrintable(list.error()));
            return 2;
        }
        ignore = std::move(*list);
    }

    std::signal(SIGINT, onInterrupt);
    CollectingObserver observer(!request.quiet && ::isatty(STDERR_FILENO), request.format == CliRequest::Format::Fdupes,
                                request.quiet);
    observer.keepRows = request.setAction.has_value() || !request.saveResults.isEmpty() || ignore.has_value();
    Checksums checksums;
    if (!checksums.open(request, observer))
        return 1;
    CrcCacheDict& cache = checksums.file;
    CacheDatabase& database = checksums.database;
    setUpHashing(prepared.criteria.hashing, request.threads, request.headDecisionMinSize, checksums.used);
    SearchEngine engine(prepared.criteria, observer, g_abort);
    QElapsedTimer timer;
    timer.start();
    const SearchCounts run = engine.run();
    database.close(); // the rows still gathered are written now
    if (const Result<void> loaded = cache.finishLoading(); !loaded)
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(request.cacheFile),
                     qPrintable(CrcCacheDict::shownError(loaded.error())));
    const int64_t elapsed = timer.elapsed();
    observer.finish();
    const bool stopped = g_abort.load();
    SearchCounts counts = run;
    if (ignore)
        leaveOutIgnored(*ignore, observer, counts);
    const bool cacheSaved = saveCacheFile(cache, request.cacheFile);
    const QJsonObject statistics = statisticsOf(counts, engine.stats(), elapsed, stopped, observer.skipped);
    if (!writeListing(out, request, observer, statistics))
        return 2;
    // A search cut short saves no list: it would pass for the whole.
    if (!request.saveResults.isEmpty() && !stopped &&
        !saveList(request, criteriaObject(prepared.criteria), observer.rows))
        return 2;
    if (request.summary)
        printSummary(statistics);
    bool allDone = true;
    if (request.setAction && !stopped)
        allDone = actOnSets(request, observer.rows);
    return stopped ? 3 : !cacheSaved ? 2 : allDone ? 0 : 4;
}

// Publishes the folders' files to the shared catalogue, one transaction a folder.
int runCatalogue(const CliRequest& request)
{
    PreparedSearch prepared = prepareSearch(request.search, request.folders, QDateTime::currentDateTime());
    if (!criteriaPass(prepared))
        return 1;
    FileCatalogue catalogue;
    if (const Result<void> opened = catalogue.open(request.catalogue); !opened) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(Text::tr("无法连接到文件目录")),
                     qPrintable(opened.error()));
        return 1;
    }
    const QString host = request.host.isEmpty() ? FileCatalogue::defaultHost() : request.host;
    std::signal(SIGINT, onInterrupt);
    CollectingObserver observer(!request.quiet && ::isatty(STDERR_FILENO), true, request.quiet);
    Checksums checksums;
    if (!checksums.open(request, observer))
        return 1;
    CrcCacheDict& cache = checksums.file;
    CacheDatabase& database = checksums.database;
    setUpHashing(prepared.criteria.hashing, request.threads, request.headDecisionMinSize, checksums.used);
    SearchStats stats;
    QString failure;
    const Result<void> walked = walkForCatalogue(
        prepared.criteria, observer, g_abort,
        [&](int folder, const std::vector<CatalogueEntry>& entries) {
            const QString path = prepared.criteria.folders[folder].path;
            const Result<FileCatalogue::Published> published = catalogue.publish(host, path, entries);
            if (!published) {
                failure = path + u": "_s + published.error();
                return false;
            }
            if (!request.quiet) {
                observer.finish();
                std::fprintf(stderr, "%s\n",
                             qPrintable(Text::tr("已发布 %1 (%2): 新增 %3，移除 %4，未变 %5")
                                            .arg(displayName(path), host)
                                            .arg(published->added)
                                            .arg(published->removed)
                                            .arg(published->kept)));
            }
            return true;
        },
        &stats);
    database.close();
    if (const Result<void> loaded = cache.finishLoading(); !loaded)
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(request.cacheFile),
                     qPrintable(CrcCacheDict::shownError(loaded.error())));
    observer.finish();
    const bool cacheSaved = saveCacheFile(cache, request.cacheFile);
    if (request.summary) {
        printSummary(QJsonObject{{u"files_hashed"_s, qint64(stats.crcCount)},
                                 {u"cache_hits"_s, qint64(stats.cacheHits)},
                                 {u"bytes_read"_s, qint64(stats.bytesRead)}});
    }
    if (g_abort.load())
        return 3;
    if (!walked) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n", qPrintable(failure));
        return 1;
    }
    return cacheSaved ? 0 : 2;
}

// The catalogue's sets across machines, listed as a search's are, with each row's machine.
int runCatalogueSets(const CliRequest& request)
{
    QFile out(request.output);
    if (!openOutput(out, request.output))
        return 2;
    FileCatalogue catalogue;
    if (const Result<void> opened = catalogue.open(request.catalogue); !opened) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(Text::tr("无法连接到文件目录")),
                     qPrintable(opened.error()));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const Result<std::vector<CatalogueRow>> found = catalogue.duplicateRows(request.hosts);
    if (!found) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n", qPrintable(found.error()));
        return 1;
    }
    CollectingObserver observer(false, request.format == CliRequest::Format::Fdupes, request.quiet);
    observer.rows = FileCatalogue::setsOf(*found, FileCatalogue::defaultHost());
    if (request.format == CliRequest::Format::Fdupes) {
        for (const ResultRow& row : std::as_const(observer.rows))
            observer.paths.add(row.set, row.host + u':' + row.fullPath);
    }
    const int sets = observer.rows.isEmpty() ? 0 : observer.rows.back().set;
    const QJsonObject statistics{
        {u"sets"_s, sets}, {u"rows"_s, int(observer.rows.size())}, {u"elapsed_ms"_s, qint64(timer.elapsed())}};
    if (!writeListing(out, request, observer, statistics))
        return 2;
    if (request.summary)
        printSummary(statistics);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    settleTimeZone();
    // The language of the environment, before anything reads the locale.
    useLanguage(Language::System);
    // The application object costs milliseconds of every run: only the database drivers need
    // it. The locale it would set is set here.
    std::setlocale(LC_ALL, "");
    // The image readers' remarks on pictures they read anyway (a PNG's colour profile) are no
    // concern of a search; a picture they cannot read is logged with its reason.
    QLoggingCategory::setFilterRules(u"qt.gui.imageio*=false"_s);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(nameFromBytes(argv[i])); // a folder named in bytes that are not UTF-8 too
    const CliRequest request = CliRequest::parse(arguments);
    std::optional<QCoreApplication> app;
    if (!request.cacheDatabase.isEmpty() || !request.catalogue.isEmpty())
        app.emplace(argc, argv);
    QCoreApplication::setApplicationName(u"gemelloscan-cli"_s);
    if (request.mode == CliRequest::Mode::Help) {
        std::fputs(qPrintable(CliOption::usage()), stdout);
        return 0;
    }
    if (request.mode == CliRequest::Mode::Version) {
        std::printf("gemelloscan-cli %s\n", GEMELLOSCAN_VERSION);
        return 0;
    }
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n%s", qPrintable(request.error),
                     qPrintable(Text::tr("用 --help 查看用法。\n")));
        return 2;
    }
    switch (request.mode) {
    case CliRequest::Mode::Checksum:
        return runChecksums(request);
    case CliRequest::Mode::Check:
        return runCheck(request);
    case CliRequest::Mode::Empty:
        return runEmptySearch(request);
    case CliRequest::Mode::Load:
        return runLoad(request);
    case CliRequest::Mode::Catalogue:
        return runCatalogue(request);
    case CliRequest::Mode::CatalogueSets:
        return runCatalogueSets(request);
    default:
        return runSearch(request);
    }
}
