// gemelloscan-cli: the duplicate search without windows, for servers, scripts and benchmarks.
#include "cli/CliOptions.h"
#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Prompter.h"
#include "engine/CacheDatabase.h"
#include "engine/CrcCache.h"
#include "engine/Filters.h"
#include "engine/PathStore.h"
#include "engine/SearchEngine.h"
#include "options/SearchPreparation.h"
#include "results/ListExport.h"
#include "results/SetActions.h"
#include "tools/ChecksumTool.h"
#include "tools/EmptyFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_abort{false};

void onInterrupt(int)
{
    g_abort.store(true);
}

// The paths the fdupes listing needs, kept small for a million rows.
class PathListing
{
public:
    void add(int set, const QString& full) { m_rows.push_back({set, m_paths.add(full)}); }
    qsizetype size() const { return qsizetype(m_rows.size()); }
    // Sets in set-number order, each in the order its files were found, a blank line after
    // each; handed to write in pieces of about a megabyte. end: the byte after each path ('\n',
    // or NUL, since a name may hold a newline).
    void write(const std::function<void(const QByteArray&)>& write, char end) const
    {
        std::vector<size_t> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return m_rows[a].first < m_rows[b].first; });
        QByteArray out;
        int set = 0;
        for (size_t i : order) {
            const auto& [rowSet, path] = m_rows[i];
            if (set != 0 && rowSet != set)
                out += end;
            set = rowSet;
            out += bytesOfName(m_paths.text(path)); // the name as it is on disk, as jdupes writes it
            out += end;
            if (out.size() >= (1 << 20)) {
                write(out);
                out.clear();
            }
        }
        if (set != 0)
            out += end;
        write(out);
    }

private:
    std::vector<std::pair<int, PathStore::Ref>> m_rows;
    PathStore m_paths;
};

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
    void progress(const SearchCounts& run, const QString&) override
    {
        if (!m_showProgress || m_timer.elapsed() < 200)
            return;
        m_timer.restart();
        // Sets are known only once every checksum is: the walk shows what it has seen.
        std::fprintf(stderr, "\r正在搜索文件夹: %lld  文件: %lld   ", static_cast<long long>(run.folderCount),
                     static_cast<long long>(run.fileCount));
        std::fflush(stderr);
    }
    void hashing(int64_t done, int64_t total) override
    {
        if (!m_showProgress || m_timer.elapsed() < 200 || total <= 0)
            return;
        m_timer.restart();
        clearProgress();
        std::fprintf(stderr, "\r正在计算校验: %lld / %lld MB   ", static_cast<long long>(done >> 20),
                     static_cast<long long>(total >> 20));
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
        std::fprintf(stderr, "gemelloscan-cli: 跳过: %s: %s\n", qPrintable(label.trimmed()),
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

// Rows grouped by set number, each set in the order its members were found.
QMap<int, QList<const ResultRow*>> setsOf(const QList<ResultRow>& rows)
{
    QMap<int, QList<const ResultRow*>> sets;
    for (const ResultRow& row : rows)
        sets[row.set].append(&row);
    return sets;
}

// A TSV cell: a backslash, tab, newline or carriage return in a name would break the table. A
// byte of a name that is not valid UTF-8 is written \xNN.
QString tsvCell(const QString& text)
{
    QString cell;
    cell.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            cell += u"\\\\"_s;
            break;
        case u'\t':
            cell += u"\\t"_s;
            break;
        case u'\n':
            cell += u"\\n"_s;
            break;
        case u'\r':
            cell += u"\\r"_s;
            break;
        default:
            cell += c;
        }
    }
    // Real backslashes are doubled by now, so each \xNN is a byte.
    return displayName(cell);
}

QByteArray tsvText(const QList<ResultRow>& rows)
{
    QByteArray out = "set\tpath\tfile\ttype\tsize\tdisk_size\tmodified\tchecksum\tattributes\tfull_path\t"
                     "in_archive\tprotected\titem\tarchive\tmember\tdevice\tinode\tlinks\n";
    const auto sets = setsOf(rows);
    for (const auto& members : sets) {
        for (const ResultRow* r : members) {
            const QStringList cells = {QString::number(r->set),
                                       r->path,
                                       r->file,
                                       r->type,
                                       QString::number(r->size),
                                       QString::number(r->diskSize),
                                       r->date.toString(Qt::ISODate),
                                       r->checksum,
                                       r->attributes,
                                       r->fullPath,
                                       r->isArchiveMember ? u"1"_s : u"0"_s,
                                       r->isProtected ? u"1"_s : u"0"_s,
                                       QString::number(r->memberNumber),
                                       r->archive,
                                       r->isArchiveMember ? r->fullPath.mid(r->archive.size() + 1) : QString(),
                                       r->isArchiveMember ? QString() : QString::number(r->device),
                                       r->isArchiveMember ? QString() : QString::number(r->inode),
                                       r->isArchiveMember ? QString() : QString::number(r->links)};
            QStringList escaped;
            for (const QString& cell : cells)
                escaped.append(tsvCell(cell));
            out += escaped.join(u'\t').toUtf8() + '\n';
        }
    }
    return out;
}

// The rows in set order, as the window lists them after a search, for the export writer.
class FoundRows : public ExportRows
{
public:
    explicit FoundRows(const QList<ResultRow>& rows)
    {
        for (const auto& members : setsOf(rows))
            m_rows += members;
    }
    int count() const override { return int(m_rows.size()); }
    QString cellText(int row, int column) const override
    {
        const ResultRow& r = *m_rows[row];
        switch (column) {
        case ResultColumn::Set:
            return QString::number(r.set);
        case ResultColumn::Path:
            return displayName(r.path);
        case ResultColumn::File:
            return displayName(r.file);
        case ResultColumn::Type:
            return r.type;
        case ResultColumn::Size:
            return QString::number(r.size);
        case ResultColumn::DiskSize:
            return QString::number(r.diskSize);
        case ResultColumn::Date:
            return dateText(r.date);
        case ResultColumn::Crc:
            return r.checksum;
        case ResultColumn::Attributes:
            return r.attributes;
        case ResultColumn::FullPath:
            return displayName(r.fullPath);
        default:
            return QString();
        }
    }
    QString fullName(int row) const override { return m_rows[row]->fullPath; }
    int setOf(int row) const override { return m_rows[row]->set; }
    bool isMarked(int row) const override { return m_rows[row]->mark; }
    bool isMember(int row) const override { return m_rows[row]->isArchiveMember; }
    bool isProtected(int row) const override { return m_rows[row]->isProtected; }
    bool isKept(int) const override { return false; } // a search alone marks no copy to keep
    bool setColorsOn() const override { return true; }

private:
    QList<const ResultRow*> m_rows;
};

// The window's export formats with their ready-made templates and first-use fields; csv is the
// delimited text with commas and quoting. Handed to write a piece at a time.
void writeExportText(const QList<ResultRow>& rows, CliOptions::Format format, const ExportSink& write)
{
    ExportSettings settings;
    settings.format = format == CliOptions::Format::Html  ? ExportSettings::Html
                      : format == CliOptions::Format::Xml ? ExportSettings::Xml
                                                          : ExportSettings::Text;
    const ExportTemplate chosen = exportTemplate(settings.format);
    settings.prefix = chosen.prefix;
    settings.lineTemplate = chosen.lineTemplate;
    settings.postfix = chosen.postfix;
    settings.delimiter = chosen.delimiter;
    settings.header = chosen.header;
    settings.fields = defaultExportFields();
    if (format == CliOptions::Format::Csv) {
        settings.delimiter = u","_s;
        settings.quoted = true;
    }
    streamExport(FoundRows(rows), settings, write);
}

// The empty files and folders of each folder, one path a line (a folder's with "/").
int runEmptySearch(const CliOptions& cli)
{
    EmptySearch search;
    search.hiddenFiles = cli.options.includeHiddenFiles;
    search.hiddenFolders = cli.options.includeHiddenFolders;
    search.systemFolders = cli.options.includeSystemFolders;
    for (const CheckItem& item : cli.options.skipFolders) {
        if (item.state == CheckItem::Checked)
            search.skipFolders.append(item.text);
    }
    int status = 0;
    for (const CheckItem& folder : cli.folders) {
        if (!QFileInfo(folder.text).isDir()) {
            std::fprintf(stderr, "gemelloscan-cli: 不是文件夹: %s\n", qPrintable(displayName(folder.text)));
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

// The sums of files as md5sum writes them, or the check of a sums file as md5sum -c does it.
int runChecksums(const CliOptions& cli)
{
    using namespace ChecksumTool;
    const auto valueOf = [](const QString& path, Kind kind) {
        Result<QString> value = compute(path, kind);
        if (value && *value == u"(无)"_s)
            return Result<QString>(u"00000000"_s);
        return value;
    };
    bool allGood = true;
    if (cli.checkFile.isEmpty()) {
        for (const QString& path : cli.checksumFiles) {
            const Result<QString> value = valueOf(path, *cli.checksum);
            if (!value) {
                std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(displayName(path)),
                             qPrintable(value.error()));
                allGood = false;
                continue;
            }
            const QByteArray line = sumsLine(*value, path);
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
        return allGood ? 0 : 1;
    }
    QFile sums(cli.checkFile);
    if (!sums.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(cli.checkFile), qPrintable(sums.errorString()));
        return 2;
    }
    // Names in a sums file are relative to the folder it was written in: the current one.
    const QList<SumsEntry> entries = parseSums(sums.readAll());
    if (entries.isEmpty()) {
        std::fprintf(stderr, "gemelloscan-cli: %s: 没有找到正确格式的校验行\n", qPrintable(cli.checkFile));
        return 1;
    }
    for (const SumsEntry& entry : entries) {
        const Kind kind = cli.checksum.value_or(*kindOfLength(entry.value.size()));
        const Result<QString> value = valueOf(entry.path, kind);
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

QByteArray jsonText(const QList<ResultRow>& rows, const QJsonObject& statistics)
{
    QJsonArray sets;
    const auto grouped = setsOf(rows);
    for (auto it = grouped.cbegin(); it != grouped.cend(); ++it) {
        QJsonArray members;
        for (const ResultRow* r : it.value()) {
            // A name with bytes that are not UTF-8 writes each such byte \xNN and each real
            // backslash \\, so no two names read alike; the row says so.
            const bool raw = hasRawBytes(r->fullPath);
            const auto shown = [raw](const QString& name) {
                return raw ? displayName(QString(name).replace(u'\\', u"\\\\"_s)) : name;
            };
            QJsonObject member{{u"path"_s, shown(r->fullPath)},       {u"size"_s, qint64(r->size)},
                               {u"disk_size"_s, qint64(r->diskSize)}, {u"modified"_s, r->date.toString(Qt::ISODate)},
                               {u"checksum"_s, r->checksum},          {u"attributes"_s, r->attributes},
                               {u"in_archive"_s, r->isArchiveMember}, {u"protected"_s, r->isProtected},
                               {u"item"_s, r->memberNumber}};
            if (raw)
                member.insert(u"not_utf8"_s, true);
            if (r->isArchiveMember) {
                member.insert(u"archive"_s, shown(r->archive));
                member.insert(u"member"_s, shown(r->fullPath.mid(r->archive.size() + 1)));
            } else {
                // Rows with one device and inode are names of one file (hard links).
                member.insert(u"device"_s, QString::number(r->device));
                member.insert(u"inode"_s, QString::number(r->inode));
                member.insert(u"links"_s, qint64(r->links));
            }
            members.append(member);
        }
        sets.append(QJsonObject{{u"set"_s, it.key()}, {u"rows"_s, members}});
    }
    return QJsonDocument(QJsonObject{{u"sets"_s, sets}, {u"statistics"_s, statistics}}).toJson();
}

} // namespace

// Deletes, trashes, moves or links every file but the kept ones of each set; true when every
// file was handled.
bool actOnSets(const CliOptions& cli, const QList<ResultRow>& rows)
{
    SetActionPlan plan;
    plan.kind = cli.action == CliOptions::Action::Trash  ? SetActionPlan::Kind::Trash
                : cli.action == CliOptions::Action::Move ? SetActionPlan::Kind::Move
                : cli.action == CliOptions::Action::Link ? SetActionPlan::Kind::Link
                                                         : SetActionPlan::Kind::Delete;
    plan.folder = cli.moveTo;
    plan.link = cli.link;
    plan.dryRun = true;
    plan.keep = cli.keep;
    const auto print = [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(displayName(line))); };
    if (cli.dryRun) {
        const SetActionSummary planned = runSetActions(rows, plan, print);
        std::fprintf(stderr, "将处理 %d 个文件 (--dry-run: 什么也没有做)\n", planned.done);
        return planned.refused == 0;
    }
    if (!cli.yes) {
        const SetActionSummary planned = runSetActions(rows, plan, [](const QString&) {});
        if (planned.done + planned.refused == 0)
            return true;
        std::fprintf(stderr, "将处理 %d 个文件。继续吗? [y/N] ", planned.done);
        std::fflush(stderr);
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin) || (answer[0] != 'y' && answer[0] != 'Y')) {
            std::fprintf(stderr, "什么也没有做。\n");
            return true;
        }
    }
    plan.dryRun = false;
    const SetActionSummary summary = runSetActions(rows, plan, print);
    std::fprintf(stderr, "已处理 %d 个文件，拒绝 %d 个，失败 %d 个，释放 %s\n", summary.done, summary.refused,
                 summary.failed, qPrintable(formatSize(summary.freed)));
    return summary.refused == 0 && summary.failed == 0;
}

int main(int argc, char** argv)
{
    settleTimeZone();
    // The exports' dates as the window writes them.
    chineseLocaleOnCSystems();
    // The application object costs milliseconds of every run: only the database drivers need
    // it. The locale it would set is set here.
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(nameFromBytes(argv[i])); // a folder named in bytes that are not UTF-8 too
    const CliOptions cli = CliOptions::parse(arguments);
    std::optional<QCoreApplication> app;
    if (!cli.cacheDatabase.isEmpty())
        app.emplace(argc, argv);
    QCoreApplication::setApplicationName(u"gemelloscan-cli"_s);
    if (cli.help) {
        std::fputs(qPrintable(CliOptions::usage()), stdout);
        return 0;
    }
    if (cli.version) {
        std::printf("gemelloscan-cli %s\n", GEMELLOSCAN_VERSION);
        return 0;
    }
    if (!cli.error.isEmpty()) {
        std::fprintf(stderr, "gemelloscan-cli: %s\n%s", qPrintable(cli.error), "用 --help 查看用法。\n");
        return 2;
    }
    if (cli.checksum || !cli.checkFile.isEmpty())
        return runChecksums(cli);
    if (cli.empty) {
        std::signal(SIGINT, onInterrupt);
        return runEmptySearch(cli);
    }

    PreparedSearch prepared = prepareSearch(cli.options, cli.folders, QDateTime::currentDateTime());
    for (const CriteriaCheck& check : prepared.checks) {
        const char* kind = check.kind == CriteriaCheck::Error ? "错误" : "警告";
        QString text = check.text;
        text.replace(u"\r\n"_s, u"\n"_s);
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", kind, qPrintable(text));
    }
    if (prepared.refused())
        return 1;

    // An output file that cannot be written is found before the search, not after it.
    QFile out(cli.output);
    const bool opened = cli.output.isEmpty() ? out.open(stdout, QIODevice::WriteOnly) : out.open(QIODevice::WriteOnly);
    if (!opened) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(cli.output), qPrintable(out.errorString()));
        return 2;
    }

    // Nothing is removed without a person's yes: asked on a terminal, given as --yes otherwise.
    const bool acting = cli.action != CliOptions::Action::None;
    if (acting && !cli.dryRun && !cli.yes && !::isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "gemelloscan-cli: 标准输入不是终端: 删除、移动或链接文件需要 --yes (或先用 --dry-run)\n");
        return 2;
    }
    if (cli.action == CliOptions::Action::Move && !QFileInfo(cli.moveTo).isDir()) {
        std::fprintf(stderr, "gemelloscan-cli: 不是文件夹: %s\n", qPrintable(cli.moveTo));
        return 2;
    }

    std::signal(SIGINT, onInterrupt);
    CollectingObserver observer(!cli.quiet && ::isatty(STDERR_FILENO), cli.format == CliOptions::Format::Fdupes,
                                cli.quiet);
    observer.keepRows = acting;
    HashPolicy& hashing = prepared.criteria.hashing;
    hashing.threads = cli.threads > 0 ? cli.threads : std::max(1, int(std::thread::hardware_concurrency()));
    if (cli.headDecisionMinSize >= 0)
        hashing.headDecisionMinSize = cli.headDecisionMinSize;
    CrcCacheDict cache;
    if (!cli.cacheFile.isEmpty()) {
        cache.startLoading(cli.cacheFile);
        hashing.useCache = true;
        hashing.cache = &cache;
    }
    // One connection for the whole run, opened here so that a table out of reach ends the run
    // before the search: connecting costs as much as searching a small folder.
    CacheDatabase database;
    if (!cli.cacheDatabase.isEmpty()) {
        if (const Result<void> opened = database.open(cli.cacheDatabase); !opened) {
            std::fprintf(stderr, "gemelloscan-cli: %s %s\n",
                         database.connected() ? "数据库出错！" : "无法连接到数据库！", qPrintable(opened.error()));
            return 1;
        }
        database.setStoreErrorHandler(
            [&observer](const QString& text) { observer.warning(u"Database error: "_s + text); });
        hashing.useCache = true;
        hashing.cache = &database;
    }
    SearchEngine engine(prepared.criteria, observer, g_abort);
    QElapsedTimer timer;
    timer.start();
    const SearchCounts run = engine.run();
    database.close(); // the rows still gathered are written now
    if (const Result<void> loaded = cache.finishLoading(); !loaded)
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(cli.cacheFile), qPrintable(loaded.error()));
    const int64_t elapsed = timer.elapsed();
    observer.finish();
    const bool stopped = g_abort.load();
    // An unchanged cache is not written again. A cache that could not be saved is reported and
    // makes the exit status non-zero; the sets are written all the same.
    bool cacheSaved = true;
    if (!cli.cacheFile.isEmpty() && (cache.changed() || !QFile::exists(cli.cacheFile))) {
        if (const Result<void> saved = cache.save(cli.cacheFile); !saved) {
            std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(cli.cacheFile), qPrintable(saved.error()));
            cacheSaved = false;
        }
    }
    const QJsonObject statistics = statisticsOf(run, engine.stats(), elapsed, stopped, observer.skipped);

    bool written = true;
    // The exports go out as they are made, never whole in memory.
    const auto write = [&](const QByteArray& piece) {
        written = written && out.write(piece) == piece.size();
        return written;
    };
    switch (cli.format) {
    case CliOptions::Format::Fdupes:
        observer.paths.write(write, cli.nullSeparated ? '\0' : '\n');
        break;
    case CliOptions::Format::Tsv:
        write(tsvText(observer.rows));
        break;
    case CliOptions::Format::Json:
        write(jsonText(observer.rows, statistics));
        break;
    default:
        writeExportText(observer.rows, cli.format, write);
        break;
    }
    written = written && out.flush();
    if (!written) {
        std::fprintf(stderr, "gemelloscan-cli: %s: %s\n", qPrintable(cli.output.isEmpty() ? u"stdout"_s : cli.output),
                     qPrintable(out.errorString()));
        return 2;
    }
    if (cli.summary) {
        for (auto it = statistics.constBegin(); it != statistics.constEnd(); ++it)
            std::fprintf(stderr, "%s: %s\n", qPrintable(it.key()),
                         qPrintable(it.value().isBool() ? (it.value().toBool() ? u"true"_s : u"false"_s)
                                                        : QString::number(it.value().toInteger())));
    }
    bool allDone = true;
    if (acting && !stopped)
        allDone = actOnSets(cli, observer.rows);
    return stopped ? 3 : !cacheSaved ? 2 : allDone ? 0 : 4;
}
