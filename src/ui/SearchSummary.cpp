#include "ui/SearchSummary.h"

#include "common/Formats.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The box's last line, after the figures.
void appendNotice(QString& box, const QString& notice)
{
    if (notice.isEmpty())
        return;
    if (!box.endsWith(u'\n'))
        box += u"\r\n"_s;
    box += u"\r\n"_s + notice;
}

} // namespace

QString totalsText(int sets, int64_t rows)
{
    return u"总计: "_s + QString::number(sets) + u" 组和 "_s + QString::number(rows) + u" 个文件"_s;
}

QString crcInfo(const SummaryInput& input)
{
    if (!input.cacheChecksums)
        return QString();
    const SearchStats& s = input.stats;
    QString info =
        u"CRC 统计: "_s + u"请求: "_s + QString::number(s.cacheRequests) + u"  访问: "_s + QString::number(s.cacheHits);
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
        summary.reportLines.append({u"搜索被取消"_s, QString()});
        summary.statusAction = u"搜索被取消"_s;
        summary.statusText = totalsText(run.setCount, input.rows);
        return summary;
    }
    summary.statusAction = u"搜索完成"_s;
    const bool showCrc = input.compareChecksums && input.showCacheStatistics;
    const QString crcLine = crcInfo(input);
    const QString counts =
        QString::number(run.folderCount) + u" 个文件夹和 "_s + QString::number(run.fileCount) + u" 个文件。"_s;
    const QString scanned = u"已搜索 "_s + counts;
    const QString time = u"总计搜索时间: "_s + formatSeconds(input.elapsedSeconds);
    const QString boxTime = u"总计搜索时间: "_s + u"  "_s + formatSeconds(input.elapsedSeconds);
    const QString crcMs = formatMilliseconds(input.stats.crcTimeMs);
    const QString md5Ms = formatMilliseconds(input.stats.md5TimeMs);
    const bool md5Time = input.stats.md5TimeMs > 0;

    summary.reportLines.append({u"已搜索 "_s, counts});
    if (run.setCount == 0) {
        summary.reportLines.append({u"搜索完成"_s, u"没有找到重复文件！"_s + u"\r\n"_s});
        if (showCrc)
            summary.reportLines.append({u"CRC 缓存"_s, crcLine});
        QString box = u"没有找到重复文件！"_s;
        if (input.narrowed)
            box += u"\r\n"_s + u"尝试扩大搜索条件。"_s;
        box += u"\r\n\n"_s + scanned + u"\r\n"_s + boxTime + u"\r\n"_s;
        if (showCrc) {
            box += u"用于 CRC 的时间: "_s + crcMs + u"\r\n"_s;
            if (md5Time)
                box += u"用于 MD5 的时间: "_s + md5Ms;
        }
        appendNotice(box, input.cacheNotice);
        summary.box = box;
        summary.statusText = u"没有找到重复文件！"_s;
        return summary;
    }

    const QString found = u"总计找到 "_s + QString::number(run.setCount) + u" 组重复文件，一共 "_s +
                          QString::number(input.rows) + u" 个文件。"_s;
    QString done = u"找到重复组: "_s + QString::number(run.setCount) + u"  "_s + u"文件: "_s +
                   QString::number(input.rows) + u"  "_s + time + u"  "_s;
    if (showCrc) {
        done += u"用于 CRC 的时间: "_s + crcMs + u"  "_s;
        if (md5Time)
            done += u"用于 MD5 的时间: "_s + md5Ms;
    }
    summary.reportLines.append({u"搜索完成"_s, done});
    if (showCrc)
        summary.reportLines.append({u"CRC 缓存"_s, crcLine});
    QString box = found + u"\r\n\n"_s + scanned + u"\r\n"_s + boxTime + u"\r\n"_s;
    if (showCrc) {
        box += u"用于 CRC 的时间: "_s + crcMs + u"\r\n"_s;
        if (md5Time)
            box += u"用于 MD5 的时间: "_s + md5Ms + u"\r\n"_s;
        if (!crcLine.isEmpty())
            box += crcLine + u"\r\n"_s;
    }
    if (input.savings > 0)
        box += u"\r\n"_s + u"删除所有这些文件额外的重复项，\r\n将有可能增加可用空间: "_s + formatSize(input.savings);
    appendNotice(box, input.cacheNotice);
    summary.box = box;
    summary.statusText = found;
    return summary;
}
