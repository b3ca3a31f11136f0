#pragma once

#include <QString>
#include <functional>
#include <optional>

class ResultsModel;

// The commands on the list's current row that change the list: the missing-file question and
// renaming.
namespace RowActions {

// "该文件已经不存在了！..." for a row whose file is gone; Yes takes the row off the list.
void offerToRemoveMissing(ResultsModel& model, int row, bool keepOne, bool& renumber);

// Renames the row's file in its folder. askName shows the name box with a preset and gives
// the typed name, or nothing on Cancel; a taken name asks again with what was typed.
void rename(ResultsModel& model, int row, const std::function<std::optional<QString>(const QString&)>& askName,
            bool keepOne, bool& renumber);

} // namespace RowActions
