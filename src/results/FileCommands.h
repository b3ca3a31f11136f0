#pragma once

#include "engine/ResultRow.h"
#include "results/CommandSettings.h"
#include "results/FileRemoval.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class CacheStore;
class ResultsModel;
struct ProgramState;
struct Proof;

// What the delete and move commands need of the window around them; tests give their own.
// Every box goes through the prompter.
class CommandHost
{
public:
    virtual ~CommandHost() = default;
    // The folder to move into ("选择移动的地方"); empty when none was chosen. The folder may not
    // exist yet: the move makes it.
    virtual QString chooseMoveFolder(bool offerToCreate) = 0;
    // The delete progress window.
    virtual void beginProgress(int maximum) { Q_UNUSED(maximum); }
    virtual void showProgress(int position, const QString& name)
    {
        Q_UNUSED(position);
        Q_UNUSED(name);
    }
    virtual void endProgress() {}
    // Cancel pressed, or the progress window closed.
    virtual bool cancelRequested() { return false; }
    // A command starts or ends: the window's commands follow the program state, the
    // outside-deletion watch waits for the end.
    virtual void setBatch(bool on) { Q_UNUSED(on); }
    // Runs work off the window thread while the window keeps answering.
    virtual void runWork(const std::function<void()>& work) { work(); }
    // Runs a batch's work, in the window off its thread, and calls tick on the window thread
    // every so often while it runs, and after it has ended until tick says nothing is left.
    virtual void runBatch(const std::function<void()>& work, const std::function<bool()>& tick)
    {
        work();
        while (tick()) {
        }
    }
    // Runs f on the window thread and waits for it: a batch's question, from its worker.
    virtual void onWindow(const std::function<void()>& f) { f(); }
    // The program removed or moved path: a viewer showing it lets it go.
    virtual void fileRemoved(const QString& path) { Q_UNUSED(path); }
    // The selected rows were marked for the command: the selection goes.
    virtual void clearSelection() {}
    // Set numbers now have a gap; the status line renumbers them.
    virtual void setRenumberPending() {}
    virtual void updateStatus() {}
    // The person asked to see the log after a batch.
    virtual void showLog() {}
};

// Whether a command is running that the list and the disk must wait for; the status line says
// so when one is.
bool refuseWhileCommandRuns(const ProgramState& state);

// The delete, move and link commands of the results list, with every refusal and question in
// its order, and proof before anything is removed. Rows are followed by their ids, never by a
// position read before a box or a wait: the list may change around a command.
class FileCommands
{
public:
    // The read-only question's buttons, in the box's order.
    enum class ReadOnlyAnswer
    {
        Yes,
        No,
        Cancel,
        NoToAll,
        YesToAll
    };

    // settings gives the options as they are when a command starts.
    FileCommands(ResultsModel& model, std::function<CommandSettings()> settings, ProgramState& state,
                 CacheStore& cache, CommandHost& host);
    ~FileCommands();

    // Delete the marked rows' files (the selected ones when none is marked).
    void deleteMarked(const QList<int>& selectedRows);
    void moveMarked(const QList<int>& selectedRows);
    // Replaces each marked file by a link to a proven copy of its set that stays.
    void linkMarked(LinkKind kind, const QList<int>& selectedRows);

    // Whether a command that changes the list or the disk must wait: one runs. The status line
    // says so when it is.
    bool refuseWhileRunning() const;
    // Stops a running command after its current file (the window is closing).
    void cancel();

private:
    using RowId = uint32_t;
    enum class Action
    {
        Delete,
        Move,
        Link
    };
    struct Outcome;
    struct Batch;
    struct Tally;
    class Running;

    // What every command does first: the rows to process (the selected rows marked when none
    // is), with the error when there are none.
    int startCommand(const QList<int>& selectedRows);
    void deleteOne();
    void deleteSeveral(int count);
    void moveOne();
    void moveSeveral();
    // A batch works off the window thread from what the list held when it started: each row
    // with the other rows of its set. What it did reaches the list in bunches, by id.
    void runBatch(Action action, LinkKind linkKind = LinkKind::Hard);
    void workBatch(Batch& batch);
    // Whether the batch's rows may go set by set on several workers.
    bool deletesInParallel(const Batch& batch) const;
    void workSetsInParallel(Batch& batch);
    void workRow(Batch& batch, size_t index);
    QList<ResultRow> keptInBatch(const Batch& batch, size_t index) const;
    // A file the batch could not act on: logged, and said in a box where the person decides.
    void reportFailureInBatch(const ResultRow& r, Action action, const Outcome& outcome, bool isFolder);
    // Members of a batch are proven at their turn and deleted once the batch is done, one
    // rewrite per archive.
    void deletePendingMembers(Batch& batch);
    // Brings what the worker did to the list, for a moment at most; true while more waits.
    bool settleBatch(Batch& batch);
    // Marked rows whose set has no other file on disk to link to: unmarked and refused before
    // the question. Gives how many there were.
    int refuseLinksWithoutSource();
    // The read-only question of a batch; false leaves the row alone.
    bool readOnlyInBatch(const QString& text, bool& abort);
    // The folder files move into, made when it does not exist yet; false (said) when it cannot be.
    bool openTarget(const QString& folder);
    // Proof, then the read-only bit, then the act itself; on the worker.
    Outcome perform(const ResultRow& r, const QList<ResultRow>& kept, Action action, bool clearReadOnly,
                    LinkKind linkKind) const;
    // A single row: perform off the window thread, then settle.
    bool act(RowId id, Action action, bool clearReadOnly, LinkKind linkKind = LinkKind::Hard);
    // What an act did reaches the log, the counters and the list; true when the file is gone
    // from where it was (also when it was gone already). Alone, failures are boxes.
    bool settle(RowId id, const ResultRow& r, Action action, const Outcome& outcome, bool inBatch,
                LinkKind linkKind);
    bool refuse(const ResultRow& r, Action action, const Proof& proof, bool inBatch);
    // A row the command did not do: the log says why, the batch's summary counts it.
    void notDone(const ResultRow& r, Action action, const QString& reason);
    // The row's file is gone: counted, and its row waits to leave the list with the others of
    // its bunch.
    void leaveList(RowId id, const ResultRow& r, bool deleted, bool forgetCache, int64_t freed);
    void flushLeaving();
    void unmark(RowId id);
    void forgetCachedChecksum(const ResultRow& r);
    // At a batch's end, when anything was refused: one box with what was done and why not.
    void summarize(Action action);
    // The line of the confirmation that says where the files go.
    QString destinationLine(int files, int members, int folders) const;
    bool keepsACopy() const;
    QList<ResultRow> keptCandidates(RowId id, const ResultRow& r, Action action) const;
    bool isProgramOrSystem(const ResultRow& r) const;

    ResultsModel& m_model;
    std::function<CommandSettings()> m_settingsNow;
    CommandSettings m_settings; // of the command running
    ProgramState& m_state;
    CacheStore& m_cache;
    CommandHost& m_host;
    bool m_readOnlyYesToAll = false;
    bool m_readOnlyNoToAll = false;
    std::atomic<bool> m_deleteAborted{false}; // also read by the batch and archive rewrites on the worker
    std::atomic<bool> m_moveAborted{false};
    // Held for one command: the Trash folders found, the folder files move into.
    std::unique_ptr<TrashFolders> m_trash;
    std::unique_ptr<TargetFolder> m_target;
    std::unique_ptr<Tally> m_tally;
    QList<RowId> m_leaving;
};
