#pragma once

#include <optional>

#include "database/UndoHistory.h"
#include "host/commands/ICommand.h"
#include "host/values/ErrorCode.h"

/// Runs commands and sequences, and decides where undo steps begin and end.
class CommandProcessor {
public:
    explicit CommandProcessor(UndoHistory& history) : history_(history) {}

    ErrorCode Process(ICommand& command);
    ErrorCode ProcessDynamic(ICommand& command);

    /// Takes back the live changes of a command whose final `Do` will not come.
    void AbandonDynamicCommand();

    /// The name of the step that was undone or redone; none when there is no such step, or one is still open.
    std::optional<VoString> Undo();
    std::optional<VoString> Redo();

    void BeginSequence(const VoString& name);
    void EndSequence();
    void RollBackToSavepoint();
    void BeginAutoUndo() { ++autoUndoDepth_; }
    void EndAutoUndo();

    bool IsStepOpen() const { return depth_ > 0; }
    bool IsInAutoUndo() const { return autoUndoDepth_ > 0; }

private:
    bool IsReplaying() const { return replaying_ || history_.IsRestoring(); }
    void Enter(ICommand::Undoability undoability);
    void Enter(ICommand& command);
    void Leave();
    void Run(ICommand& command, void (ICommand::*work)(), CommandState after);
    void TellWorkDone();
    void FinishBatch();
    void SettleLooseChanges();
    std::optional<VoString> Replay(const UndoHistory::Step* (UndoHistory::*replay)());

    UndoHistory& history_;
    InterfacePtr<ICommand> dynamicCommand_;
    VoString stepName_;
    int depth_ = 0;
    int autoUndoDepth_ = 0;
    bool makesStep_ = false;
    bool replaying_ = false;
};
