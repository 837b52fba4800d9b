#pragma once

#include <optional>

#include "host/commands/ICommand.h"
#include "host/values/ErrorCode.h"

class UndoHistory;

/// Runs commands and sequences, and decides where undo steps begin and end.
class CommandProcessor {
public:
    explicit CommandProcessor(UndoHistory& history) : history_(history) {}

    ErrorCode Process(ICommand& command);
    ErrorCode ProcessDynamic(ICommand& command);

    /// The name of the step that was undone or redone; none when there is no such step, or one is still open.
    std::optional<VoString> Undo();
    std::optional<VoString> Redo();

    void BeginSequence(const VoString& name);
    void EndSequence();
    void BeginAutoUndo() { ++autoUndoDepth_; }
    void EndAutoUndo();

    bool IsStepOpen() const { return depth_ > 0; }
    bool IsInAutoUndo() const { return autoUndoDepth_ > 0; }

private:
    void Enter(ICommand::Undoability undoability);
    void Enter(ICommand& command);
    void Leave();
    void Run(ICommand& command, void (ICommand::*work)(), CommandState after);
    void TellWorkDone();
    void FinishBatch();
    void SettleLooseChanges();

    UndoHistory& history_;
    InterfacePtr<ICommand> dynamicCommand_;
    VoString stepName_;
    int depth_ = 0;
    int autoUndoDepth_ = 0;
    bool makesStep_ = false;
    bool replaying_ = false;
};
