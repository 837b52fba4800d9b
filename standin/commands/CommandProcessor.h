#pragma once

#include <optional>

#include "database/UndoHistory.h"
#include "host/commands/ICommand.h"
#include "host/values/ErrorCode.h"

/// What the base command's empty `DoNotify` calls. A command whose notice is that one has nothing to broadcast again on
/// undo and redo, and so is not kept in the undo history.
void NoteEmptyNotice();

/// Runs commands and sequences, and decides where undo steps begin and end.
class CommandProcessor {
public:
    explicit CommandProcessor(UndoHistory& history) : history_(history) {}

    ErrorCode Process(ICommand& command);
    ErrorCode ProcessDynamic(ICommand& command);

    /// Takes back the live changes of a command whose final `Do` will not come.
    void AbandonDynamicCommand();

    /// Abandons a dynamic command that works on the database.
    void WillClose(const IDataBase& database);

    /// The name of the step that was undone or redone; none when there is no such step, or one is still open.
    std::optional<VoString> Undo();
    std::optional<VoString> Redo();

    void BeginSequence(const VoString& name);
    void EndSequence();

    /// Rolls back to the savepoint of the innermost sequence, which must end next.
    void AbortSequence();

    void BeginAutoUndo();
    void EndAutoUndo();

    bool IsStepOpen() const { return depth_ > 0; }
    bool IsInAutoUndo() const { return autoUndoDepth_ > 0; }

private:
    bool IsReplaying() const { return replaying_ || history_.IsRestoring(); }
    void Enter(ICommand::Undoability undoability);
    void Leave();
    void RollBackToSavepoint();
    void Run(ICommand& command, void (ICommand::*work)(), CommandState after);
    /// Broadcasts what the command did, and answers whether it broadcast anything.
    static bool Notify(ICommand& command);
    void TellWatchers(void (IChangeWatcher::*event)());
    void TellWorkDone();
    void FinishBatch();
    void SettleLooseChanges();
    std::optional<VoString> Replay(const UndoHistory::Step* (UndoHistory::*replay)());

    UndoHistory& history_;
    InterfacePtr<ICommand> dynamicCommand_;
    VoString stepName_;
    int depth_ = 0;
    int autoUndoDepth_ = 0;
    int exceptionsBeforeStep_ = 0;
    bool makesStep_ = false;
    bool stepWasAborted_ = false;
    bool changedBeforeAutoUndo_ = false;
    bool replaying_ = false;
};
