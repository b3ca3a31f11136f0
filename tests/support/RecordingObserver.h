#pragma once

#include "engine/SearchObserver.h"

#include <QList>
#include <QStringList>

// Keeps every row, log line and warning a search reports; tests that run the engine use it.
class RecordingObserver : public SearchObserver
{
public:
    QList<ResultRow> rows;
    QStringList logLines; // "label: data"
    QStringList warnings;
    int progressCalls = 0;
    bool scanning = false;
    void rowAdded(const ResultRow& row) override { rows.append(row); }
    void progress(const SearchCounts&, const QString&) override { ++progressCalls; }
    void logLine(LogKind, const QString& label, const QString& data) override
    {
        logLines.append(label + QStringLiteral(": ") + data);
    }
    bool scanLogging() const override { return scanning; }
    void warning(const QString& text) override { warnings.append(text); }

    // "set:relative path:item" per row, paths relative to root.
    QStringList summary(const QString& root) const
    {
        QStringList out;
        for (const ResultRow& row : rows)
            out.append(
                QStringLiteral("%1:%2:%3").arg(row.set).arg(row.fullPath.mid(root.size() + 1)).arg(row.memberNumber));
        return out;
    }
};
