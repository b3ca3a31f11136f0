/*
 * Applies the marking commands that act on many rows to the results model. Each builds a whole
 * vector of marks, and of kept rows, then hands it over with setMarks and setKept. allButFirst and
 * markFolder start from the current marks; byRules, markAll and clearAll start from scratch.
 */
#include "results/Marking.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"
#include "results/KeepRules.h"
#include "results/ResultsModel.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace Marking {

namespace {

// A snapshot of every row's mark, indexed by row, for the commands that build on the existing
// marks.
std::vector<bool> currentMarks(const ResultsModel& model)
{
    std::vector<bool> marks(size_t(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r)
        marks[size_t(r)] = model.isMarked(r);
    return marks;
}

} // namespace

bool markAll(ResultsModel& model, bool keepOneOn)
{
    // The person is asked only when keep-at-least-one is off. Declining returns false and leaves
    // marks and kept rows untouched.
    if (!keepOneOn &&
        !askWarning(Text::tr("设置项 \"至少保留一个\" 没有选中！\r\n所有选中要删除的文件将被删除掉。确定要继续吗？")))
        return false;
    showHourglass(true);
    // Kept rows are cleared, so no row stays bold once every row is marked.
    model.setKept({});
    model.setMarks(std::vector<bool>(size_t(model.rowCount()), true));
    showHourglass(false);
    return true;
}

void clearAll(ResultsModel& model)
{
    showHourglass(true);
    model.setKept({});
    model.setMarks(std::vector<bool>(size_t(model.rowCount()), false));
    showHourglass(false);
}

void allButFirst(ResultsModel& model)
{
    // Starting from the current marks lets a protected row keep its mark when it is not the first
    // of its set.
    std::vector<bool> marks = currentMarks(model);
    std::vector<bool> kept(marks.size(), false);
    std::vector<bool> seen; // by set number: its first row was met
    for (int r = 0; r < model.rowCount(); ++r) {
        if (!model.isProtected(r))
            marks[size_t(r)] = true;
        // A negative set number counts as set 0. For rows in sets 2, 2, 5, the first and third are
        // kept and the second is marked.
        const size_t set = size_t(std::max(model.setOf(r), 0));
        if (set >= seen.size())
            seen.resize(set + 1, false);
        if (!seen[set]) {
            seen[set] = true;
            marks[size_t(r)] = false;
            kept[size_t(r)] = true;
        }
    }
    model.setKept(kept);
    model.setMarks(marks);
}

void byRules(ResultsModel& model, const KeepRules& rules)
{
    showHourglass(true);
    std::vector<std::vector<int>> sets; // by set number: its rows in list order
    for (int r = 0; r < model.rowCount(); ++r) {
        // Rows are grouped by set number, with negatives counted as 0. Numbers that no row uses
        // leave empty groups, and keptIn receives those as empty facts.
        const size_t set = size_t(std::max(model.setOf(r), 0));
        if (set >= sets.size())
            sets.resize(set + 1);
        sets[set].push_back(r);
    }
    std::vector<bool> marks(size_t(model.rowCount()), false);
    std::vector<bool> kept(marks.size(), false);
    QList<KeepFacts> facts;
    for (const std::vector<int>& rows : sets) {
        facts.clear();
        for (int r : rows)
            facts.append({model.fullName(r), model.modifiedMs(r), model.isProtected(r), model.isMember(r)});
        const int best = rules.keptIn(facts);
        for (size_t i = 0; i < rows.size(); ++i) {
            const size_t r = size_t(rows[i]);
            // A best that matches no index keeps no row, so every unprotected row of that set is
            // marked.
            kept[r] = int(i) == best;
            marks[r] = !kept[r] && !model.isProtected(rows[i]);
        }
    }
    model.setKept(kept);
    model.setMarks(marks);
    showHourglass(false);
}

void markFolder(ResultsModel& model, int currentRow)
{
    if (currentRow < 0 || currentRow >= model.rowCount())
        return;
    showHourglass(true);
    const QString folder = model.folderText(currentRow);
    std::vector<bool> marks = currentMarks(model);
    for (int r = 0; r < model.rowCount(); ++r) {
        // This only adds marks: a row already marked stays as it is, and kept rows are not
        // touched.
        if (!marks[size_t(r)] && model.folderText(r) == folder)
            marks[size_t(r)] = true;
    }
    model.setMarks(marks);
    showHourglass(false);
}

bool askSelectMany()
{
    return askInfo(Text::tr("你可以标记多个单独的文件来处理，只要通\r\n过用鼠标一个一个勾选标记列。\r\n你也可以同一时间"
                            "选择多个文件，你只要按\r\n住 Ctrl 键或 Shift 键同时点击文件名，最后右\r\n键单击并选择 "
                            "\"标记选择部分\"。\r\n\n你现在想阅读帮助文件获得更多的信息吗？"));
}

} // namespace Marking
