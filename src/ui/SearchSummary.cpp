/*
 * Turns the counts and timings of a finished or cancelled search into what the window shows: lines
 * for the activity report, a status action and status text, and the text of the summary box.
 * summarizeSearch takes one of three paths. A cancelled search gets one report line, the totals as
 * status and no box. A search with no sets and a search with sets both build the box from the same
 * pieces: folders and files scanned, the elapsed time and, when shown, the CRC and MD5 times. Both
 * then end with the cache notice. crcInfo builds the statistics line used in the report and in the
 * box.
 */
#include "ui/SearchSummary.h"

#include "common/Formats.h"
#include "common/Text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The box's last line, after the figures.
void appendNotice(QString& box, const QString& notice)
{
    // An empty notice leaves the box as it is.
    if (notice.isEmpty())
        return;
    // Either way the notice follows a blank line: a box ending in a line break gets one more, and
    // any other box gets two.
    if (!box.endsWith(u'\n'))
        box += u"\r\n"_s;
    box += u"\r\n"_s + notice;
}

} // namespace

QString totalsText(int sets, int64_t rows)
{
    return Text::tr("总计: %1 组和 %2 个文件").arg(QString::number(sets), QString::number(rows));
}

QString crcInfo(const SummaryInput& input)
{
    if (!input.cacheChecksums)
        return QString();
    const SearchStats& s = input.stats;
    QString info = Text::tr("CRC 统计: ") + Text::tr("请求: ") + QString::number(s.cacheRequests) +
                   Text::tr("  访问: ") + QString::number(s.cacheHits);
    // The percentage is added only when there were requests, so there is no division by zero. For
    // example, 150 hits out of 200 requests gives 75, and 1 out of 3 gives 33.33, which rounds to
    // 33.
    if (s.cacheRequests > 0)
        info += u" ("_s +
                QString::number(int64_t(std::nearbyint(double(s.cacheHits) * 100.0 / double(s.cacheRequests)))) +
                u"%)"_s;
    if (input.cmdlineDebug)
        info += u"  CRChead="_s + QString::number(s.headCrcCount);
    return info;
}

SearchSummary summarizeSearch(const SummaryInput& input)
{
    SearchSummary summary;
    const SearchCounts& run = input.run;
    if (input.cancelled) {
        summary.reportLines.append({Text::tr("搜索被取消"), QString()});
        summary.statusAction = Text::tr("搜索被取消");
        summary.statusText = totalsText(run.setCount, input.rows);
        return summary;
    }
    summary.statusAction = Text::tr("搜索完成");
    // Both options are needed to show CRC figures. crcLine can still be empty when caching is off,
    // and the report line below then carries empty data.
    const bool showCrc = input.compareChecksums && input.showCacheStatistics;
    const QString crcLine = crcInfo(input);
    const QString counts =
        Text::tr("%1 个文件夹和 %2 个文件。").arg(QString::number(run.folderCount), QString::number(run.fileCount));
    const QString scanned = Text::tr("已搜索 ") + counts;
    const QString time = Text::tr("总计搜索时间: ") + formatSeconds(input.elapsedSeconds);
    // The box version has two extra spaces after the label, unlike the time used in the report
    // line.
    const QString boxTime = Text::tr("总计搜索时间: ") + u"  "_s + formatSeconds(input.elapsedSeconds);
    const QString crcMs = formatMilliseconds(input.stats.crcTimeMs);
    const QString md5Ms = formatMilliseconds(input.stats.md5TimeMs);
    // The MD5 time is shown only when some time was spent on MD5.
    const bool md5Time = input.stats.md5TimeMs > 0;

    summary.reportLines.append({Text::tr("已搜索 "), counts});
    if (run.setCount == 0) {
        summary.reportLines.append({Text::tr("搜索完成"), Text::tr("没有找到重复文件！") + u"\r\n"_s});
        if (showCrc)
            summary.reportLines.append({Text::tr("CRC 缓存"), crcLine});
        QString box = Text::tr("没有找到重复文件！");
        if (input.narrowed)
            box += u"\r\n"_s + Text::tr("尝试扩大搜索条件。");
        // Unlike the box for found sets, this box lists the CRC and MD5 times but never the
        // statistics line.
        box += u"\r\n\n"_s + scanned + u"\r\n"_s + boxTime + u"\r\n"_s;
        if (showCrc) {
            box += Text::tr("用于 CRC 的时间: ") + crcMs + u"\r\n"_s;
            if (md5Time)
                box += Text::tr("用于 MD5 的时间: ") + md5Ms;
        }
        appendNotice(box, input.cacheNotice);
        summary.box = box;
        summary.statusText = Text::tr("没有找到重复文件！");
        return summary;
    }

    const QString found = Text::tr("总计找到 %1 组重复文件，一共 %2 个文件。")
                              .arg(QString::number(run.setCount), QString::number(input.rows));
    QString done = Text::tr("找到重复组: ") + QString::number(run.setCount) + u"  "_s + Text::tr("文件: ") +
                   QString::number(input.rows) + u"  "_s + time + u"  "_s;
    if (showCrc) {
        done += Text::tr("用于 CRC 的时间: ") + crcMs + u"  "_s;
        if (md5Time)
            done += Text::tr("用于 MD5 的时间: ") + md5Ms;
    }
    summary.reportLines.append({Text::tr("搜索完成"), done});
    if (showCrc)
        summary.reportLines.append({Text::tr("CRC 缓存"), crcLine});
    QString box = found + u"\r\n\n"_s + scanned + u"\r\n"_s + boxTime + u"\r\n"_s;
    if (showCrc) {
        box += Text::tr("用于 CRC 的时间: ") + crcMs + u"\r\n"_s;
        if (md5Time)
            box += Text::tr("用于 MD5 的时间: ") + md5Ms + u"\r\n"_s;
        if (!crcLine.isEmpty())
            box += crcLine + u"\r\n"_s;
    }
    // The possible savings appear only when there is something to free.
    if (input.savings > 0)
        box += u"\r\n"_s + Text::tr("删除所有这些文件额外的重复项，\r\n将有可能增加可用空间: ") +
               formatSize(input.savings);
    appendNotice(box, input.cacheNotice);
    summary.box = box;
    summary.statusText = found;
    return summary;
}
