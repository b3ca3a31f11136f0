/*
 * Turns the criteria page's options, or a request built elsewhere, into the engine's search
 * criteria and the ordered list of messages the user must pass first. searchRequestOf copies the
 * options into a SearchRequest, and loadCriteriaFile turns a request back into options so that a
 * criteria file can overwrite them. prepareSearch then reports unreadable fields, resolves the
 * folder list, runs the hard checks, adds the questions and warnings, compiles the masks, and
 * settles the date range, in that order. Each step appends to the shared checks list. An Error
 * ends preparation at once, because refused() only looks at the last entry.
 */
#include "options/SearchPreparation.h"

#include "common/FileName.h"
#include "common/Text.h"
#include "engine/PictureLikeness.h"
#include "options/CriteriaFile.h"
#include "options/Options.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

QStringList parseMasks(const QString& text)
{
    // The first "(" and the first ")" after it decide the group. Traced: "图片 (*.JPG;*.png)"
    // becomes "*.jpg;*.png" and then ["*.jpg", "*.png"]. At most 255 characters after the "(" are
    // kept.
    QString masks = (text + u';').toLower();
    const qsizetype open = masks.indexOf(u'(');
    if (open >= 0) {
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
        // Duplicate masks are kept, and only the exact lower-case "*.*" is dropped.
        if (piece != u"*.*"_s)
            list.append(piece);
    }
    return list;
}

QStringList maskHistory(const QStringList& items, const QString& text)
{
    QStringList history = items;
    // An empty text, or one already present in any letter case, leaves the history exactly as
    // given and does not move the entry to the front.
    if (text.isEmpty())
        return history;
    for (const QString& item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return history;
    }
    history.prepend(text);
    // The 15 newest entries are kept; the oldest fall off the end.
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
    // The system locale's short date-time is tried first, then its short date at midnight. The
    // loop below only runs its fixed formats while nothing has matched, so a locale reading always
    // wins.
    QDateTime value = locale.toDateTime(trimmed, locale.dateTimeFormat(QLocale::ShortFormat));
    if (!value.isValid()) {
        const QDate date = locale.toDate(trimmed, QLocale::ShortFormat);
        if (date.isValid())
            value = QDateTime(date, QTime(0, 0));
    }
    // Dates as the program itself writes them are always understood, whatever the locale.
    for (const QString& format :
         {u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-dd"_s, u"yyyy/MM/dd HH:mm:ss"_s, u"yyyy/MM/dd"_s, u"yyyy/M/d"_s}) {
        if (value.isValid())
            break;
        value = QDateTime::fromString(trimmed, format);
    }
    return value;
}

std::optional<int64_t> parseSizeField(const QString& text)
{
    const QString trimmed = text.trimmed();
    // An empty field means no bound and is not an error, unlike a negative number or any non-digit
    // text, which gives nothing.
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < 0)
        return std::nullopt;
    // Anything past the largest size the program handles is refused by that check; it must not
    // wrap around to a small or negative number on the way.
    return std::min<qint64>(value, maxFileSize + 1) * 1024;
}

namespace {

QStringList checkedTexts(const CheckList& list)
{
    QStringList texts;
    for (const CheckItem& item : list) {
        // Protected entries count as checked here, so they are skipped just like checked ones.
        if (item.state != CheckItem::Unchecked)
            texts.append(item.text);
    }
    return texts;
}

// A size field as the request keeps it: its bytes, or no bound and the text that holds none.
void takeSize(const QString& text, CriteriaField field, int64_t& bytes, QMap<CriteriaField, QString>& unread)
{
    const std::optional<int64_t> value = parseSizeField(text);
    // A field that fails reads as 0 bytes (no bound). A field that succeeds clears an earlier
    // unread entry, which matters when a criteria file is read over an existing request.
    bytes = value.value_or(0);
    if (value)
        unread.remove(field);
    else
        unread.insert(field, text);
}

void takeDate(const QString& text, CriteriaField field, QDateTime& date, QMap<CriteriaField, QString>& unread)
{
    date = parseDateField(text);
    // Blank text is a deliberate "no bound" and clears the entry. Only non-blank text that is no
    // date is recorded.
    if (!date.isValid() && !text.trimmed().isEmpty())
        unread.insert(field, text);
    else
        unread.remove(field);
}

// The criteria page's fields and the matching and scope options: what a criteria file carries.
void takeCriteriaOptions(const Options& options, SearchRequest& request)
{
    SearchCriteria& criteria = request.criteria;
    request.masks = options.fileMasks;
    takeSize(options.minSizeText, CriteriaField::MinSize, criteria.minSize, request.unread);
    takeSize(options.maxSizeText, CriteriaField::MaxSize, criteria.maxSize, request.unread);
    takeDate(options.minDateText, CriteriaField::MinDate, criteria.minDate, request.unread);
    takeDate(options.maxDateText, CriteriaField::MaxDate, criteria.maxDate, request.unread);
    criteria.subfolders = options.includeSubfolders;
    criteria.hiddenFiles = options.includeHiddenFiles;
    criteria.systemFiles = options.includeSystemFiles;
    criteria.hiddenFolders = options.includeHiddenFolders;
    criteria.systemFolders = options.includeSystemFolders;
    criteria.zipArchives = options.searchArchives;
    criteria.selfExtracting = options.searchSelfExtracting;
    criteria.keys = {options.matchSize, options.matchName, options.matchType, options.matchDate, options.matchTime};
    criteria.hashing.crc = options.compareChecksums;
    criteria.hashing.md5 = options.useMd5;
    criteria.similarPictures = options.similarPictures;
    // Stored similarity outside PictureLikeness::leastSimilarity to 100 is pulled to the nearer
    // end.
    criteria.similarity = std::clamp(options.similarity, PictureLikeness::leastSimilarity, 100);
}

// A date as a date field holds it, in a form parseDateField reads whatever the locale.
QString dateFieldText(const QDateTime& date)
{
    return date.isValid() ? date.toString(u"yyyy-MM-dd HH:mm:ss"_s) : QString();
}

// The other way round, so that a criteria file read over a request leaves what it lacks as it was.
void putCriteriaOptions(const SearchRequest& request, Options& options)
{
    const SearchCriteria& criteria = request.criteria;
    const QMap<CriteriaField, QString>& unread = request.unread;
    options.fileMasks = request.masks;
    // The unread text is written back so that a criteria file lacking the field keeps it
    // unreadable, and takeCriteriaOptions records it again. Otherwise bytes become whole
    // kilobytes: 3000 bytes show as "2", and an unbounded size shows as "0".
    options.minSizeText = unread.value(CriteriaField::MinSize, QString::number(criteria.minSize / 1024));
    options.maxSizeText = unread.value(CriteriaField::MaxSize, QString::number(criteria.maxSize / 1024));
    options.minDateText = unread.value(CriteriaField::MinDate, dateFieldText(criteria.minDate));
    options.maxDateText = unread.value(CriteriaField::MaxDate, dateFieldText(criteria.maxDate));
    options.includeSubfolders = criteria.subfolders;
    options.includeHiddenFiles = criteria.hiddenFiles;
    options.includeSystemFiles = criteria.systemFiles;
    options.includeHiddenFolders = criteria.hiddenFolders;
    options.includeSystemFolders = criteria.systemFolders;
    options.searchArchives = criteria.zipArchives;
    options.searchSelfExtracting = criteria.selfExtracting;
    options.matchSize = criteria.keys.size;
    options.matchName = criteria.keys.name;
    options.matchType = criteria.keys.type;
    options.matchDate = criteria.keys.date;
    options.matchTime = criteria.keys.time;
    options.similarPictures = criteria.similarPictures;
    options.similarity = criteria.similarity;
    options.compareChecksums = criteria.hashing.crc;
    options.useMd5 = criteria.hashing.md5;
}

QString fieldLabel(CriteriaField field)
{
    switch (field) {
    case CriteriaField::MinSize:
        return Text::tr("最小文件大小 (Fminsize)");
    case CriteriaField::MaxSize:
        return Text::tr("最大文件大小 (Fmaxsize)");
    case CriteriaField::MinDate:
        return Text::tr("最早日期 (Fmindat)");
    case CriteriaField::MaxDate:
        return Text::tr("最晚日期 (Fmaxdat)");
    default:
        return QString();
    }
}

// Fields that hold no value come first, in the order of the page.
void tellUnreadFields(const SearchRequest& request, PreparedSearch& prepared)
{
    // QMap iterates in key order, and the enum lists MinSize, MaxSize, MinDate, MaxDate in page
    // order. The notices are added before any check, so they come first.
    for (auto it = request.unread.cbegin(); it != request.unread.cend(); ++it) {
        prepared.checks.append({CriteriaCheck::Notice,
                                fieldLabel(it.key()) + Text::tr(" 无法识别，不作限制: ") + it.value().trimmed(),
                                it.key()});
    }
}

// An empty latest date is tomorrow, so a date range stays closed; a latest date without a time
// takes in its whole day.
QDateTime latestDate(const QDateTime& maxDate, const QDateTime& now)
{
    if (!maxDate.isValid())
        return now.addDays(1);
    if (maxDate.time() == QTime(0, 0))
        return maxDate.addMSecs(24 * 3600 * 1000 - 1); // the day's last second, to its end
    return maxDate;
}

bool refuse(PreparedSearch& prepared, const QString& text, CriteriaField field)
{
    // Returning false lets callers write "return refuse(...)". Nothing may be appended after this,
    // or refused() would miss the error.
    prepared.checks.append({CriteriaCheck::Error, text, field});
    return false;
}

// A file named in the list is searched alone: its folder is the root, and files of one folder
// named one after another share it.
void takeNamedFile(const QFileInfo& file, bool isProtected, QList<SearchFolder>& folders)
{
    const QString folder = file.absolutePath();
    const QByteArray name = bytesOfName(file.fileName());
    // Files join only the last entry, and only if it already lists files, so a whole-folder entry
    // is never narrowed. Files of one folder separated by other entries become separate entries.
    if (!folders.isEmpty() && !folders.last().files.isEmpty() && folders.last().path == folder &&
        folders.last().isProtected == isProtected) {
        folders.last().files.append(name);
        return;
    }
    folders.append({folder, isProtected, {name}});
}

bool takeFolders(const CheckList& folderList, bool namedFiles, PreparedSearch& prepared)
{
    QStringList folderTexts;
    for (const CheckItem& item : folderList) {
        // Unchecked entries are neither searched nor shown in folderText.
        if (item.state == CheckItem::Unchecked)
            continue;
        const QFileInfo folder(item.text);
        const bool isProtected = item.state == CheckItem::Protected;
        // Files are accepted only when the request allows named files. Otherwise a file is
        // reported as "not a folder".
        if (namedFiles && folder.isFile() && !folder.isDir()) {
            takeNamedFile(folder, isProtected, prepared.criteria.folders);
        } else if (!folder.isDir()) {
            const QString notFolder = namedFiles ? Text::tr("不是文件或文件夹: ") : Text::tr("不是文件夹: ");
            // The first bad entry stops the whole list. prepared.folders may then be partly
            // filled, and folderText stays empty.
            return refuse(prepared, (folder.exists() ? notFolder : Text::tr("路径不存在: ")) + item.text,
                          CriteriaField::FolderList);
        } else {
            prepared.criteria.folders.append({item.text, isProtected});
        }
        folderTexts.append(item.text);
    }
    // Only reached when every checked entry was usable.
    prepared.folderText = folderTexts.join(u';');
    return true;
}

// The criteria that cannot make a search; latest: the latest date as the search takes it.
bool passesChecks(const SearchCriteria& criteria, const QDateTime& latest, PreparedSearch& prepared)
{
    // The first failing check decides the single error, so the order of these tests is the order
    // in which problems are reported.
    if (criteria.folders.isEmpty())
        return refuse(prepared, Text::tr("没有选择要搜索的文件夹！"), CriteriaField::FolderList);
    // maxSize has already been turned from 0 into maxFileSize by prepareSearch, so a minimum
    // against an empty maximum passes here.
    if (criteria.minSize > criteria.maxSize)
        return refuse(prepared, Text::tr("最小的文件大小大于最大的文件大小！"), CriteriaField::MinSize);
    if (criteria.minSize > maxFileSize || criteria.maxSize > maxFileSize)
        return refuse(prepared, Text::tr("此程序能处理的最大文件大小是 100 Gb"), CriteriaField::MaxSize);
    // latest is tomorrow when no latest date was given, so an earliest date beyond tomorrow is
    // refused.
    if (criteria.minDate.isValid() && criteria.minDate > latest)
        return refuse(prepared, Text::tr("开始日期大于结束日期！"), CriteriaField::MinDate);
    const MatchKeys& keys = criteria.keys;
    // CRC alone is enough to search. MD5 alone is not, because it is not tested here.
    if (!criteria.hashing.crc && !keys.size && !keys.name && !keys.type && !keys.date && !keys.time)
        return refuse(prepared, Text::tr("没有项目已选定用于文件搜索！"), CriteriaField::None);
    return true;
}

void askAboutVagueCriteria(const SearchRequest& request, PreparedSearch& prepared)
{
    if (!request.warnCriteria)
        return;
    const MatchKeys& keys = request.criteria.keys;
    const HashPolicy& hashing = request.criteria.hashing;
    // The two questions are independent, so a search may bring both.
    if (!keys.size)
        prepared.checks.append({CriteriaCheck::AskError, Text::tr("文件大小是列出真实重复必需的。你真的要继续吗？")});
    // Asked unless CRC or MD5 is on, or all four of name, type, date and time are matched.
    if (!hashing.crc && !hashing.md5 && !(keys.name && keys.type && keys.date && keys.time))
        prepared.checks.append(
            {CriteriaCheck::AskWarning, Text::tr("禁用 CRC/MD5 计算后比较条件是相当模糊的。\r\n你确定要继续吗？")});
}

void dropMd5InArchives(PreparedSearch& prepared)
{
    SearchCriteria& criteria = prepared.criteria;
    // This runs after the hard checks, so the warning only appears for a search that can start.
    if (criteria.hashing.md5 && (criteria.zipArchives || criteria.selfExtracting)) {
        prepared.checks.append(
            {CriteriaCheck::Warning, Text::tr("当搜索存档文件时无法使用 MD5 校验。\r\n这次搜索操作中被禁用！")});
        criteria.hashing.md5 = false;
    }
}

// A malformed mask is an error the user sees before anything is walked.
bool compileFilters(const SearchRequest& request, PreparedSearch& prepared)
{
    try {
        // An error from either the file masks or the exclusions is reported against the mask
        // field.
        prepared.criteria.masks = MaskList(parseMasks(request.masks));
        prepared.criteria.exclusions = Exclusions(request.skipFolders, request.skipMasks);
    } catch (const FileMaskError& error) {
        return refuse(prepared, QString::fromUtf8(error.what()), CriteriaField::Masks);
    }
    return true;
}

} // namespace

SearchRequest searchRequestOf(const Options& options)
{
    SearchRequest request;
    takeCriteriaOptions(options, request);
    request.skipFolders = checkedTexts(options.skipFolders);
    request.skipMasks = checkedTexts(options.skipFileMasks);
    // namedFiles stays false here; the criteria page never names files.
    request.warnCriteria = options.warnCriteria;
    return request;
}

bool loadCriteriaFile(const QString& path, SearchRequest& request, CheckList& folders)
{
    Options options;
    // The request is turned into options first, so whatever the file lacks keeps the request's
    // values, including unread texts, when the options are read back.
    putCriteriaOptions(request, options);
    const bool readable = CriteriaFile::load(path, options, folders);
    takeCriteriaOptions(options, request);
    return readable;
}

PreparedSearch prepareSearch(const SearchRequest& request, const CheckList& folderList, const QDateTime& now)
{
    PreparedSearch prepared;
    prepared.criteria = request.criteria;
    SearchCriteria& criteria = prepared.criteria;
    // Notices come before any error, so a refused search still shows which fields were ignored.
    tellUnreadFields(request, prepared);
    // This must happen before passesChecks, which compares both sizes against it.
    if (criteria.maxSize == 0)
        criteria.maxSize = maxFileSize;
    // latest is taken from the date as entered, before maxDate is replaced below.
    const QDateTime latest = latestDate(criteria.maxDate, now);
    if (!takeFolders(folderList, request.namedFiles, prepared) || !passesChecks(criteria, latest, prepared))
        return prepared;
    askAboutVagueCriteria(request, prepared);
    dropMd5InArchives(prepared);
    if (!compileFilters(request, prepared))
        return prepared;
    // A date field with text, even text that is no date, closes the range.
    const bool dateRange = criteria.minDate.isValid() || criteria.maxDate.isValid() ||
                           request.unread.contains(CriteriaField::MinDate) ||
                           request.unread.contains(CriteriaField::MaxDate);
    // With any date field filled, the range ends at latest. Example: only an earliest date makes
    // the latest now plus one day; a latest date at midnight runs to the end of its day. With no
    // date field filled, maxDate is left invalid, meaning no bound.
    criteria.maxDate = dateRange ? latest : QDateTime();
    return prepared;
}

PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now)
{
    // The options path never allows named files in the folder list.
    return prepareSearch(searchRequestOf(options), folderList, now);
}
