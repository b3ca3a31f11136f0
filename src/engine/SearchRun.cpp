/*
 * Turns the criteria page's text fields into a SearchRun and an ordered list of checks, and runs
 * the folder loop of a search. prepareSearch comes first: run() reads only the PreparedSearch it
 * returns. The Impl constructor points the checksum settings at the Impl's abort flag and stats,
 * and opens a cache database when one is named. Each run() resets the per-run state, walks the
 * folders, fingerprints and replays when threads are used, and then frees the per-run containers.
 */
#include "engine/SearchRun.h"

#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/Prompter.h"
#include "engine/CacheDatabase.h"
#include "engine/HashPipeline.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList parseMasks(const QString& text)
{
    // The appended ';' ends the last mask. Lower case makes "*.JPG" and "*.jpg" the same mask.
    QString masks = (text + u';').toLower();
    const qsizetype open = masks.indexOf(u'(');
    if (open >= 0) {
        // Example: "pics (*.JPG *.png)" becomes "*.jpg *.png);", is cut at ')' to "*.jpg *.png",
        // and splits into "*.jpg" and "*.png". At most 255 characters after the '(' are kept.
        masks = masks.mid(open + 1, 255);
        const qsizetype close = masks.indexOf(u')');
        if (close >= 0)
            masks.truncate(close);
        masks.replace(u' ', u';');
        masks += u';';
    }
    static const QRegularExpression separators(u"[; ]"_s);
    QStringList list;
    for (const QString& piece : masks.split(separators, Qt::SkipEmptyParts)) {
        // An "all files" entry yields an empty list, which the run treats as no mask filter.
        if (piece != u"*.*"_s)
            list.append(piece);
    }
    return list;
}

QStringList maskHistory(const QStringList& items, const QString& text)
{
    // Empty text leaves the history unchanged. A case-insensitive duplicate keeps its old place
    // and is not moved to the front.
    QStringList history = items;
    if (text.isEmpty())
        return history;
    for (const QString& item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return history;
    }
    history.prepend(text);
    // The oldest entries, at the end, are dropped until 15 remain.
    while (history.size() > 15)
        history.removeLast();
    return history;
}

QDateTime parseDateField(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QDateTime();
    const QLocale locale = QLocale::system();
    // The locale's short date-time format is tried first, then its short date alone, read as
    // midnight.
    QDateTime value = locale.toDateTime(trimmed, locale.dateTimeFormat(QLocale::ShortFormat));
    if (!value.isValid()) {
        const QDate date = locale.toDate(trimmed, QLocale::ShortFormat);
        if (date.isValid())
            value = QDateTime(date, QTime(0, 0));
    }
    // Dates as the program itself writes them are always understood, whatever the locale.
    for (const QString& format :
         {u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-dd"_s, u"yyyy/MM/dd HH:mm:ss"_s, u"yyyy/MM/dd"_s, u"yyyy/M/d"_s}) {
        // The test comes before each attempt, so a value the locale parsed is never overwritten.
        // The first format that parses wins.
        if (value.isValid())
            break;
        value = QDateTime::fromString(trimmed, format);
    }
    return value;
}

namespace {

int64_t kilobytes(const QString& text)
{
    bool ok = false;
    // Text that is empty or not a whole number gives 0; "10" gives 10240 bytes.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value * 1024 : 0;
}

} // namespace

PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now)
{
    PreparedSearch prepared;
    SearchRun& run = prepared.run;
    // Appends an Error and returns at once, so the checks list ends at its first error, as
    // refused() expects.
    const auto fail = [&](const QString& text, const QString& focus) {
        prepared.checks.append({CriteriaCheck::Error, text, focus});
        return prepared;
    };

    run.minSize = kilobytes(options.Fminsize);
    run.maxSize = kilobytes(options.Fmaxsize);
    // A zero maximum, whether empty or unreadable text, means no upper bound.
    if (run.maxSize == 0)
        run.maxSize = maxFileSize;
    run.minDate = parseDateField(options.Fmindat);
    run.maxDate = parseDateField(options.Fmaxdat);
    // With no maximum, files dated up to a day after now still pass. A date typed without a time
    // parses as midnight and is moved to 23:59:59, so its whole day counts.
    if (!run.maxDate.isValid())
        run.maxDate = now.addDays(1);
    else if (run.maxDate.time() == QTime(0, 0))
        run.maxDate = run.maxDate.addSecs(23 * 3600 + 59 * 60 + 59);

    QStringList folderTexts;
    for (const CheckItem& item : folderList) {
        // Unchecked entries are skipped. Checked and Protected entries are both searched, and any
        // one that is not a folder refuses the search.
        if (item.state == CheckItem::Unchecked)
            continue;
        if (!QFileInfo(item.text).isDir())
            return fail(u"路径不存在: "_s + item.text, u"FolderList"_s);
        prepared.folders.append({item.text, item.state == CheckItem::Protected});
        folderTexts.append(item.text);
    }
    prepared.folderText = folderTexts.join(u';');

    if (prepared.folders.isEmpty())
        return fail(u"没有选择要搜索的文件夹！"_s, u"FolderList"_s);
    if (run.minSize > run.maxSize)
        return fail(u"最小的文件大小大于最大的文件大小！"_s, u"Fminsize"_s);
    // Example: a maximum of 104857601 kB is 107374183424 bytes, just over maxFileSize, so it is
    // refused.
    if (run.minSize > maxFileSize || run.maxSize > maxFileSize)
        return fail(u"此程序能处理的最大文件大小是 100 Gb"_s, u"Fmaxsize"_s);
    // Only tested when a minimum date parsed; an invalid minimum means no lower bound.
    if (run.minDate.isValid() && run.minDate > run.maxDate)
        return fail(u"开始日期大于结束日期！"_s, u"Fmindat"_s);
    if (!options.CB_checkcrc && !options.CB_size && !options.CB_name && !options.CB_type && !options.CB_date &&
        !options.CB_time)
        return fail(u"没有项目已选定用于文件搜索！"_s, QString());

    if (options.CB_warncriteria) {
        if (!options.CB_size)
            prepared.checks.append(
                {CriteriaCheck::AskError, u"文件大小是列出真实重复必需的。你真的要继续吗？"_s, QString()});
        // Without CRC or MD5, a match is only tight when name, type, date and time are all
        // compared.
        if (!options.CB_checkcrc && !options.CB_usemd5 &&
            !(options.CB_name && options.CB_type && options.CB_date && options.CB_time))
            prepared.checks.append({CriteriaCheck::AskWarning,
                                    u"禁用 CRC/MD5 计算后比较条件是相当模糊的。\r\n你确定要继续吗？"_s, QString()});
    }

    run.useMd5 = options.CB_usemd5;
    // MD5 is switched off for this run when archives are searched. The check is a Warning, so the
    // search still goes on.
    if (run.useMd5 && (options.CB_zips || options.CB_selfextract)) {
        prepared.checks.append(
            {CriteriaCheck::Warning, u"当搜索存档文件时无法使用 MD5 校验。\r\n这次搜索操作中被禁用！"_s, QString()});
        run.useMd5 = false;
    }
    run.maskList = parseMasks(options.Fmasks);

    // A malformed mask is an error the user sees before anything is walked.
    try {
        // Both objects are built only so a malformed mask throws here. They are discarded, and
        // run() builds them again.
        MaskList compiled(run.maskList);
        Exclusions exclusions(options.Skipfolders, options.SkipFilemasks);
    } catch (const FileMaskError& error) {
        return fail(QString::fromUtf8(error.what()), u"Fmasks"_s);
    }

    // The size filter is on only when the bounds are narrower than 0..maxFileSize.
    run.sizeFilter = run.minSize > 0 || run.maxSize < maxFileSize;
    run.dateFilter = !options.Fmindat.trimmed().isEmpty() || !options.Fmaxdat.trimmed().isEmpty();
    run.maskFilter = !run.maskList.isEmpty();
    run.includeHidden = options.CB_hidden;
    run.includeSystem = options.CB_system;
    return prepared;
}

SearchEngine::Impl::Impl(Settings settings, ScanObserver& observer, const std::atomic<bool>& abort)
    : m_settings(std::move(settings)), m_options(m_settings.options), m_observer(observer), m_abort(abort)
{
    m_checksums.CB_checkcrc = m_options.CB_checkcrc;
    m_checksums.CB_usemd5 = m_options.CB_usemd5;
    m_checksums.CB_cachecrc = m_options.CB_cachecrc;
    m_checksums.CB_showcrc = m_options.CB_showcrc;
    m_checksums.headCrcMinSize = m_settings.headCrcMinSize;
    // These pointers reach into this Impl, so m_checksums must not outlive it.
    m_checksums.abort = &m_abort;
    m_checksums.cache = m_settings.cache;
    m_checksums.stats = &m_stats;
    if (!m_settings.cacheDatabase.isEmpty()) {
        m_database = std::make_unique<CacheDatabase>();
        QString error;
        // On success the database replaces the cache from the settings. On failure the failure is
        // logged and the settings' cache stays in use.
        if (m_database->open(m_settings.cacheDatabase, &error)) {
            m_database->setStoreErrorHandler([](const QString& text) { showError(u"Database error: "_s + text); });
            m_checksums.cache = m_database.get();
        } else {
            logDebug(u"CRC 缓存"_s, u"无法连接到数据库！"_s + u"   "_s + u"原因: "_s + error);
            m_database.reset();
        }
    }
}

SearchEngine::Impl::~Impl() = default;

SearchEngine::SearchEngine(Settings settings, ScanObserver& observer, const std::atomic<bool>& abort)
    : d(std::make_unique<Impl>(std::move(settings), observer, abort))
{}

SearchEngine::~SearchEngine() = default;

const SearchStats& SearchEngine::stats() const
{
    return d->m_stats;
}

SearchRun SearchEngine::run(const PreparedSearch& prepared)
{
    d->m_run = prepared.run;
    // Counters start at zero on every run, whatever the prepared run holds.
    d->m_run.folderCount = d->m_run.fileCount = d->m_run.setCount = d->m_run.rowCount = 0;
    d->m_stats = {};
    // Uses the run's MD5 choice, which prepareSearch may have turned off, over the option copied
    // in the constructor.
    d->m_checksums.CB_usemd5 = d->m_run.useMd5;
    d->m_masks = MaskList(d->m_run.maskList);
    d->m_exclusions = Exclusions(d->m_options.Skipfolders, d->m_options.SkipFilemasks);
    d->FileDict.clear();
    d->SplitFileDict.clear();
    d->m_visited.clear();
    d->m_protectedRoots.clear();
    d->m_pseudoMounts = pseudoMountPoints();
    for (const SearchFolder& folder : prepared.folders) {
        // Protected roots are kept as cleaned paths with a trailing '/'.
        if (folder.isProtected)
            d->m_protectedRoots.append(QDir::cleanPath(folder.path) + u'/');
    }

    d->m_collecting = d->m_settings.threads > 0;
    d->m_candidates.clear();
    d->m_paths.clear();
    d->m_keyGroups.clear();
    d->m_sizeGroups.clear();
    // The size-only key is used when size is the one compared attribute among size, name, type,
    // date and time.
    d->m_sizeOnlyKey = d->m_options.CB_size && !d->m_options.CB_name && !d->m_options.CB_type &&
                       !d->m_options.CB_date && !d->m_options.CB_time;
    d->m_keyGroupSizes.clear();
    d->m_firstOfKey.clear();
    d->m_openInWalk = false;
    d->m_walkFiles = 0;
    d->m_walkFilesRead = 0;
    for (const SearchFolder& folder : prepared.folders) {
        // The abort flag is checked before each folder, so an abort lets the current folder's scan
        // return first.
        if (d->aborted())
            break;
        d->showScanProgress(folder.path);
        if (!QFileInfo(folder.path).isDir()) {
            // The folder vanished since the criteria were checked: report it, search the others.
            showError(u"路径不存在: "_s + folder.path);
            continue;
        }
        // Only folders that still exist are counted.
        ++d->m_run.folderCount;
        QString path = folder.path;
        if (!path.endsWith(u'/'))
            path += u'/';
        d->scanFolder(path, d->m_options.CB_subfolders, folder.isProtected,
                      d->m_pseudoMounts.contains(QDir::cleanPath(path)));
    }
    if (d->m_collecting) {
        // After an abort fingerprinting is skipped, but the pipeline is still reset and replay
        // still runs on what was collected.
        if (!d->aborted())
            d->fingerprint();
        d->m_pipeline.reset(); // a stopped run still waits for its hashing threads
        d->replay();
    }
    d->m_candidates.clear();
    // Releases the candidate memory between runs. The returned copy keeps the counters, and
    // stats() stays readable.
    d->m_candidates.shrink_to_fit();
    d->m_paths.clear();
    d->m_earlyCacheKeys.clear();
    d->m_md5s.clear();
    d->m_keyGroups.clear();
    d->m_sizeGroups.clear();
    d->FileDict.clear();
    d->SplitFileDict.clear();
    return d->m_run;
}
