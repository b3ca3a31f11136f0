#pragma once

#include "engine/SearchCriteria.h"

#include <QStringList>

#include <QDateTime>

// One listed file as the oracle sees it.
struct SimpleRow
{
    QString fullPath;
    int64_t size = 0;
    QDateTime date;
    QString checksum;
    int set = 0;
    int item = 0;
    bool isProtected = false;
    bool operator==(const SimpleRow&) const = default;
};

struct SimpleListing
{
    QList<SimpleRow> rows;
    int64_t files = 0; // the files and members compared
};

// The oracle of the differential test, as plain as it can be: walk the folders in byte order,
// read every file whole, group by key and content, number a set when its second file is found.
// Archive members take their stored CRC. Knows only the criteria its trees use: no size, date,
// mask or exclusion bounds. unreadable: paths that count as unreadable.
SimpleListing simpleGroups(const SearchCriteria& criteria, const QStringList& unreadable);
