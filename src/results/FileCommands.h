#pragma once

#include "engine/ResultRow.h"
#include "results/FileRemoval.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class CacheStore;
class ResultsModel;
struct Options;
struct ProgramState;
struct Proof;

// What the delete and move commands need of the window around them; tests give their own.
class CommandHost
{
public:
    enum class ReadOnlyAnswer
    {
        Yes,
        No,
        Cancel,
        NoToAll,
        YesToAll
    };

    virtual ~CommandHost() = default;
    // The read-only question of a batch, with its five answers.
    virtual ReadOnlyAnswer askReadOnly(const QString& text) = 0;
    // The folder to move into ("选择移动的地方"); empty when none was chosen.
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
    // A batch starts or ends: the window's commands off, the outside-deletion watch paused.
    virtual void setBatch(bool on) { Q_UNUSED(on); }
    // Runs work off the window thread while the window keeps answering.
    virtual void runWork(const std::function<void()>& work) { work(); }
    // Lets other input in for a moment, between the rows of a batch.
    virtual void pause(int ms) { Q_UNUSED(ms); }
    // The program removed or moved path: a viewer showing it lets it go.
    virtual void fileRemoved(const QString& path) { Q_UNUSED(path); }
    // The selected rows were marked for the command: the selection goes.
    virtual void clearSelection() {}
    // Set numbers now have a gap; the status line renumbers them.
    virtual void setRenumberPending() {}
    virtual void updateStatus() {}
};

// The delete and move commands of the results list, with every refusal and question in its
// order, and proof before anything is removed.
class FileCommands
{
public:
    FileCommands(ResultsModel& model, const Options& options, ProgramState& state, CacheStore& cache,
                 CommandHost& host);
    ~FileCommands();

    // Delete the marked rows' files (the selected ones when none is marked).
    void deleteMarked(const QList<int>& selectedRows);
    void moveMarked(const QList<int>& selectedRows);
    // Replaces each marked file by a link to a proven copy of its set that stays.
    void linkMarked(LinkKind kind, const QList<int>& selectedRows);

    // The file the program itself deleted last: the outside-deletion watch ignores it.
    const QString& lastDeletedFile() const { return m_lastDeleted; }

private:
    enum class Action
    {
        Delete,
        Move,
        Link
    };
    struct Outcome;
    struct PendingMembers;

    // What every command does first: the rows to process (the selected rows marked when none
    // is), with the error when there are none.
    int startCommand(const QList<int>& selectedRows);
    void deleteSeveral(int count);
    void moveSeveral();
    void deleteRowInBatch(int row, int& progress);
    // A member in a batch is proven at its turn and deleted with the other members of its
    // archive, in one rewrite, once the batch is done; false when it was refused.
    bool proveMemberInBatch(int row, const ResultRow& r);
    void deletePendingMembers();
    // Where a row stands in the list now: rows before it may have left meanwhile.
    int currentRowOf(const ResultRow& r) const;
    void moveRowInBatch(int row, const QString& folder);
    void linkRowInBatch(int row, LinkKind kind);
    // The read-only question of a batch; false leaves the row alone.
    bool readOnlyInBatch(const QString& text, bool& abort);
    // Proof, then the read-only bit, then the removal itself, off the window thread; true when
    // the row's file is gone from where it was (also when it was gone already).
    bool act(int row, const ResultRow& r, Action action, bool clearReadOnly, bool inBatch,
             const QString& folder = QString(), LinkKind linkKind = LinkKind::Hard);
    bool refuse(const ResultRow& r, Action action, const Proof& proof, bool inBatch);
    void leaveList(int row, const ResultRow& r, bool deleted, bool forgetCache, int64_t freed);
    void forgetCachedChecksum(const ResultRow& r);
    bool keepsACopy() const;
    QList<ResultRow> keptCandidates(int row, const ResultRow& r) const;
    bool isProgramOrSystem(const ResultRow& r) const;

    ResultsModel& m_model;
    const Options& m_options;
    ProgramState& m_state;
    CacheStore& m_cache;
    CommandHost& m_host;
    bool m_readOnlyYesToAll = false;
    bool m_readOnlyNoToAll = false;
    std::atomic<bool> m_deleteAborted{false}; // also read by an archive rewrite on the worker
    bool m_moveAborted = false;
    QString m_lastDeleted;
    // Held for one command: the Trash folders found, the folder files move into.
    std::unique_ptr<TrashFolders> m_trash;
    std::unique_ptr<TargetFolder> m_target;
    std::unique_ptr<PendingMembers> m_pending;
};
