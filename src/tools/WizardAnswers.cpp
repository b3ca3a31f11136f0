/*
 * Turns the search wizard's answers into the main window's folder list and search options. The two
 * caption lists are indexed by sizeClass and ageClass, and apply reads the same indexes in its
 * size and age tables, so captions and tables must keep the same order and length.
 */
#include "tools/WizardAnswers.h"

#include "common/Text.h"
#include "options/Options.h"

#include <QLocale>

using namespace Qt::StringLiterals;

const QStringList& WizardAnswers::sizeClasses()
{
    static const QStringList items = {Text::tr("任何大小"),
                                      Text::tr("很小的文件 (0-10 kb)"),
                                      Text::tr("小文件 (10-100 kb)"),
                                      Text::tr("中等大小文件 (100 kb - 1 Mb)"),
                                      Text::tr("较大文件 (1 - 10 Mb)"),
                                      Text::tr("大文件 (10 Mb - 100 Mb)"),
                                      Text::tr("巨大的文件 (> 100 Mb)")};
    return items;
}

const QStringList& WizardAnswers::ageClasses()
{
    static const QStringList items = {Text::tr("任何日期"),
                                      Text::tr("最近 7 天内修改过的"),
                                      Text::tr("在过去 30 天内修改过的"),
                                      Text::tr("在过去 12 个月内修改过的"),
                                      Text::tr("有点旧的文件 (1-5 年)"),
                                      Text::tr("旧文件 (5-10 年)"),
                                      Text::tr("很旧的文件 (> 10 年)")};
    return items;
}

void WizardAnswers::apply(CheckList& folders, Options& options, const QDateTime& now) const
{
    // A protected folder holds originals: the wizard leaves it protected (and so searched,
    // its files never marked) rather than dropping the protection without a word.
    bool listed = false;
    for (CheckItem& item : folders) {
        // Compared exactly: a path differing in case or by a trailing slash counts as another
        // folder and is added. Every entry with this text is checked, whatever its state before.
        if (item.text == folder) {
            item.state = CheckItem::Checked;
            listed = true;
        } else if (item.state != CheckItem::Protected) {
            item.state = CheckItem::Unchecked;
        }
    }
    if (!listed)
        folders.insert(0, {folder, CheckItem::Checked});
    options.includeSubfolders = subfolders;
    options.searchArchives = zips;
    options.fileMasks = masks;
    options.similarPictures = similarPictures;

    static const QList<std::pair<const char16_t*, const char16_t*>> sizes = {
        {u"", u""},          {u"", u"10"},          {u"10", u"100"}, {u"100", u"1024"},
        {u"1024", u"10240"}, {u"10240", u"102400"}, {u"102400", u""}};
    // An index outside 0 to 6 falls back to the first pair, no size bound. Class 3 gives "100" and
    // "1024", matching the "100 kb - 1 Mb" caption.
    const auto& [minSize, maxSize] = sizes.value(sizeClass, sizes.first());
    options.minSizeText = QString::fromUtf16(minSize);
    options.maxSizeText = QString::fromUtf16(maxSize);

    // Days back from now; -1: no bound.
    static const QList<std::pair<int, int>> ages = {{-1, -1},    {7, -1},      {30, -1},  {366, -1},
                                                    {1827, 365}, {3660, 1827}, {-1, 3660}};
    // Same fallback as the sizes. Class 4 gives minDays 1827 and maxDays 365: the earliest date is
    // 1827 days before now and the latest 365 days before, so the minimum date lies further back
    // than the maximum.
    const auto& [minDays, maxDays] = ages.value(ageClass, ages.first());
    const auto dateText = [&](int days) {
        // An empty text means no bound; dates use the system locale's short format, so the text
        // depends on the machine's locale.
        return days < 0 ? QString() : QLocale::system().toString(now.addDays(-days).date(), QLocale::ShortFormat);
    };
    options.minDateText = dateText(minDays);
    options.maxDateText = dateText(maxDays);
}
