#pragma once

#include "engine/SearchRun.h"

#include <QList>
#include <QStringList>

// Keeps every row a search reports; tests that link the engine use it.
class RecordingObserver : public ScanObserver
{
public:
    QList<ResultRow> rows;
    int progressCalls = 0;
    void rowAdded(const ResultRow& row) override { rows.append(row); }
    void progress(const SearchRun&, const QString&) override { ++progressCalls; }

    // "set:relative path:item" per row, paths relative to root.
    QStringList summary(const QString& root) const
    {
        QStringList out;
        for (const ResultRow& row : rows)
            out.append(QStringLiteral("%1:%2:%3").arg(row.set).arg(row.full.mid(root.size() + 1)).arg(row.inum));
        return out;
    }
};
