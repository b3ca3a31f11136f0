#include "options/SearchPreparation.h"

#include "options/Options.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

QStringList parseMasks(const QString& text)
{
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
        if (piece != u"*.*"_s)
            list.append(piece);
    }
    return list;
}

QStringList maskHistory(const QStringList& items, const QString& text)
{
    QStringList history = items;
    if (text.isEmpty())
        return history;
    for (const QString& item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return history;
    }
    history.prepend(text);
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

namespace {

// A size field in bytes: empty is 0; nothing when the text is no whole number of kilobytes.
std::optional<int64_t> kilobytes(const QString& text)
{
    const QString trimmed = text.trimmed();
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

QStringList checkedTexts(const CheckList& list)
{
    QStringList texts;
    for (const CheckItem& item : list) {
        if (item.state != CheckItem::Unchecked)
            texts.append(item.text);
    }
    return texts;
}

} // namespace

PreparedSearch prepareSearch(const Options& options, const CheckList& folderList, const QDateTime& now)
{
    PreparedSearch prepared;
    SearchCriteria& criteria = prepared.criteria;
    const auto fail = [&](const QString& text, CriteriaField field) {
        prepared.checks.append({CriteriaCheck::Error, text, field});
        return prepared;
    };

    // A field that holds no number or no date bounds nothing, as if it were empty; the user is
    // told, so that a typing error or a damaged criteria file never widens a search unseen.
    const auto notUnderstood = [&](const QString& field, const QString& text, CriteriaField which) {
        prepared.checks.append({CriteriaCheck::Notice, field + u" 无法识别，不作限制: "_s + text.trimmed(), which});
    };
    const std::optional<int64_t> minSize = kilobytes(options.minSizeText);
    if (!minSize)
        notUnderstood(u"最小文件大小 (Fminsize)"_s, options.minSizeText, CriteriaField::MinSize);
    const std::optional<int64_t> maxSize = kilobytes(options.maxSizeText);
    if (!maxSize)
        notUnderstood(u"最大文件大小 (Fmaxsize)"_s, options.maxSizeText, CriteriaField::MaxSize);
    criteria.minSize = minSize.value_or(0);
    criteria.maxSize = maxSize.value_or(0);
    if (criteria.maxSize == 0)
        criteria.maxSize = maxFileSize;
    // An empty latest date is tomorrow, so a date range stays closed; a latest date without a
    // time takes in its whole day.
    QDateTime minDate = parseDateField(options.minDateText);
    if (!minDate.isValid() && !options.minDateText.trimmed().isEmpty())
        notUnderstood(u"最早日期 (Fmindat)"_s, options.minDateText, CriteriaField::MinDate);
    QDateTime maxDate = parseDateField(options.maxDateText);
    if (!maxDate.isValid() && !options.maxDateText.trimmed().isEmpty())
        notUnderstood(u"最晚日期 (Fmaxdat)"_s, options.maxDateText, CriteriaField::MaxDate);
    if (!maxDate.isValid())
        maxDate = now.addDays(1);
    else if (maxDate.time() == QTime(0, 0))
        maxDate = maxDate.addMSecs(24 * 3600 * 1000 - 1); // the day's last second, to its end

    QStringList folderTexts;
    for (const CheckItem& item : folderList) {
        if (item.state == CheckItem::Unchecked)
            continue;
        const QFileInfo folder(item.text);
        if (!folder.isDir()) {
            return fail((folder.exists() ? u"不是文件夹: "_s : u"路径不存在: "_s) + item.text,
                        CriteriaField::FolderList);
        }
        criteria.folders.append({item.text, item.state == CheckItem::Protected});
        folderTexts.append(item.text);
    }
    prepared.folderText = folderTexts.join(u';');

    if (criteria.folders.isEmpty())
        return fail(u"没有选择要搜索的文件夹！"_s, CriteriaField::FolderList);
    if (criteria.minSize > criteria.maxSize)
        return fail(u"最小的文件大小大于最大的文件大小！"_s, CriteriaField::MinSize);
    if (criteria.minSize > maxFileSize || criteria.maxSize > maxFileSize)
        return fail(u"此程序能处理的最大文件大小是 100 Gb"_s, CriteriaField::MaxSize);
    if (minDate.isValid() && minDate > maxDate)
        return fail(u"开始日期大于结束日期！"_s, CriteriaField::MinDate);
    if (!options.compareChecksums && !options.matchSize && !options.matchName && !options.matchType &&
        !options.matchDate && !options.matchTime)
        return fail(u"没有项目已选定用于文件搜索！"_s, CriteriaField::None);

    if (options.warnCriteria) {
        if (!options.matchSize)
            prepared.checks.append({CriteriaCheck::AskError, u"文件大小是列出真实重复必需的。你真的要继续吗？"_s});
        if (!options.compareChecksums && !options.useMd5 &&
            !(options.matchName && options.matchType && options.matchDate && options.matchTime))
            prepared.checks.append(
                {CriteriaCheck::AskWarning, u"禁用 CRC/MD5 计算后比较条件是相当模糊的。\r\n你确定要继续吗？"_s});
    }

    HashPolicy& hashing = criteria.hashing;
    hashing.crc = options.compareChecksums;
    hashing.md5 = options.useMd5;
    hashing.useCache = options.cacheChecksums;
    if (hashing.md5 && (options.searchArchives || options.searchSelfExtracting)) {
        prepared.checks.append(
            {CriteriaCheck::Warning, u"当搜索存档文件时无法使用 MD5 校验。\r\n这次搜索操作中被禁用！"_s});
        hashing.md5 = false;
    }

    // A malformed mask is an error the user sees before anything is walked.
    try {
        criteria.masks = MaskList(parseMasks(options.fileMasks));
        criteria.exclusions = Exclusions(checkedTexts(options.skipFolders), checkedTexts(options.skipFileMasks));
    } catch (const FileMaskError& error) {
        return fail(QString::fromUtf8(error.what()), CriteriaField::Masks);
    }

    // A date field with text, even text that is no date, closes the range.
    if (!options.minDateText.trimmed().isEmpty() || !options.maxDateText.trimmed().isEmpty()) {
        criteria.minDate = minDate;
        criteria.maxDate = maxDate;
    }
    criteria.subfolders = options.includeSubfolders;
    criteria.hiddenFiles = options.includeHiddenFiles;
    criteria.systemFiles = options.includeSystemFiles;
    criteria.hiddenFolders = options.includeHiddenFolders;
    criteria.systemFolders = options.includeSystemFolders;
    criteria.zipArchives = options.searchArchives;
    criteria.selfExtracting = options.searchSelfExtracting;
    criteria.keys = {options.matchSize, options.matchName, options.matchType, options.matchDate, options.matchTime};
    return prepared;
}
