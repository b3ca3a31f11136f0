/*
 * Carries out two row commands on the results list: asking whether to drop a row whose file has
 * disappeared, and renaming a row's file on disk. Both take a row index but reach the model later
 * only through the file's full name or the row's id, because the list can change while a dialog is
 * open.
 */
#include "results/RowActions.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"
#include "results/FileRemoval.h"
#include "results/ListMaintenance.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"

using namespace Qt::StringLiterals;

namespace RowActions {

// Only a Yes answer changes anything; removeListed is given the name, not the index, so it finds
// the row as the list then stands.
void offerToRemoveMissing(ResultsModel& model, int row, bool keepOne, bool& renumber)
{
    // Named before the box: the list may change while it is open.
    const QString name = model.fullName(row);
    if (askWarning(Text::tr("该文件已经不存在了！你要从列表中删除它吗？")))
        ListMaintenance::removeListed(model, name, keepOne, renumber);
}

void rename(ResultsModel& model, int row, const std::function<std::optional<QString>(const QString&)>& askName,
            bool keepOne, bool& renumber)
{
    // An index outside the list is ignored without a message.
    if (row < 0 || row >= model.rowCount())
        return;
    const ResultRow r = model.row(row);
    if (r.isArchiveMember) {
        showError(Text::tr("不支持重命名存档文件！"));
        return;
    }
    // Only a file unchanged since the search reaches the rename loop; a gone file is offered for
    // removal and a changed one is refused.
    switch (rowState(r)) {
    case FileState::Gone:
        offerToRemoveMissing(model, row, keepOne, renumber);
        return;
    case FileState::Changed:
        showError(r.fullPath + Text::tr("\r\n\n此文件在搜索后已被修改，不会被重命名！"));
        return;
    case FileState::Unchanged:
        break;
    }
    const ResultsModel::RowId id = model.idOf(row);
    const QString old = r.file;
    QString value = old;
    // The box is asked again only when the name is taken, preset with the last typed value;
    // Cancel, or typing the original name again, ends without a change.
    for (;;) {
        const std::optional<QString> typed = askName(value);
        if (!typed || *typed == old)
            return;
        value = *typed;
        QString error;
        switch (renameInFolder(r.fullPath, value, &error)) {
        case RenameOutcome::Done:
            logOperation(Text::tr("重命名"), r.fullPath + u" -> "_s + value);
            // Found again by its id: the list may have changed while the name was typed.
            if (model.rowOf(id) >= 0)
                model.renameRow(model.rowOf(id), value);
            return;
        case RenameOutcome::NameTaken:
            showError(Text::tr("文件新名称已经存在！再试一次。"));
            continue;
        case RenameOutcome::Failed:
            logDebug(Text::tr("异常"), r.fullPath + Text::tr("   原因: ") + error);
            // The detail from renameInFolder is added to the message only when the typed name
            // contains a slash.
            showError(Text::tr("重命名文件时发生错误！") + (value.contains(u'/') ? u"\r\n\n"_s + error : QString()));
            return;
        }
    }
}

} // namespace RowActions
