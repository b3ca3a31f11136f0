#pragma once

#include "engine/PictureLikeness.h"
#include "engine/ResultRow.h"
#include "results/FileRemoval.h"
#include "results/KeepRules.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// What the command line does with the sets it found: keep the first file of every set (or,
// in a set with protected files, every protected one, as protected folders hold the
// originals), or the file the keep rules rank first and every protected one, and delete,
// trash, move or link every other file, each only with its proof. An archive member can only
// be deleted from its archive; with the Trash, the archive as it was goes to the Trash.
struct SetActionPlan
{
    enum class Kind
    {
        Delete,
        Trash,
        Move,
        Link
    } kind = Kind::Delete;
    QString folder; // Move
    LinkKind link = LinkKind::Hard;
    bool dryRun = false;
    std::optional<KeepRules> keep;
    // Rows of similar pictures (under 100 %) are acted on only when asked, each proven by the
    // kept picture still looking at least similarity percent alike; a link is never made for them.
    bool includeSimilar = false;
    int similarity = PictureLikeness::similar;
};

struct SetActionSummary
{
    int done = 0;
    int refused = 0; // unchanged or copy proof failed
    int failed = 0;
    int64_t freed = 0;
    int similarDone = 0; // of done: pictures alike, not the same bytes
    int similarLeft = 0; // similar pictures left as they are, not asked for
};

// Runs plan over rows (grouped by set, in listed order). report gets one line per file, in
// the person's language. A refused or failed file is left as it was.
SetActionSummary runSetActions(const QList<ResultRow>& rows, const SetActionPlan& plan,
                               const std::function<void(const QString&)>& report);
