#pragma once

#include "engine/SearchObserver.h"

#include <QList>
#include <QString>

// What a finished search tells the window: activity-report lines, status texts and the summary box.
struct SearchSummary
{
    QList<std::pair<QString, QString>> reportLines; // logOperation(label, data)
    QString statusAction;
    QString statusText;
    QString box; // the summary box's text; empty after a cancelled search
};

struct SummaryInput
{
    SearchCounts run;
    SearchStats stats;
    bool narrowed = false; // masks, a size range or a date range limited the search
    int64_t rows = 0;
    int64_t elapsedSeconds = 0;
    bool cancelled = false;
    bool compareChecksums = true;
    bool showCacheStatistics = true;
    bool cacheChecksums = true;
    bool cmdlineDebug = false;
    int64_t savings = 0;
    QString cacheNotice; // a line about the cache for the box, said once
};

// The checksum statistics line ("CRC 统计: ..."); empty when the cache is off.
QString crcInfo(const SummaryInput& input);
SearchSummary summarizeSearch(const SummaryInput& input);
// The totals written to the status line when the walk ends.
QString totalsText(int sets, int64_t rows);
