#include "commands/CommandProcessor.h"

#include <exception>

#include "host/commands/CmdUtils.h"
#include "host/commands/ErrorMessage.h"
#include "host/values/ScopedValue.h"
#include "objectmodel/Session.h"

using Undoability = ICommand::Undoability;

namespace {

thread_local bool noticeWasEmpty = false;

}  // namespace

void NoteEmptyNotice() { noticeWasEmpty = true; }

bool CommandProcessor::Notify(ICommand& command) {
    const bool outer = std::exchange(noticeWasEmpty, false);
    command.DoNotify();
    return !std::exchange(noticeWasEmpty, outer);
}

ErrorCode CommandProcessor::Process(ICommand& command) {
    if (!Verify(!IsReplaying(), "No command may run during undo or redo")) return kFailure;
    const InterfacePtr<ICommand> running(&command);
    if (dynamicCommand_ == running) {
        dynamicCommand_ = nullptr;
    } else {
        command.SetUpTarget();
        Enter(command.GetUndoability());
    }
    {
        const ScopeExit leave([this] { Leave(); });
        Run(command, &ICommand::Do, CommandState::kDone);
        if (!ErrorUtils::HasFailed()) {
            history_.AddCommand(command);
            if (!Notify(command)) history_.WithdrawCommand(command);
        }
    }
    return ErrorUtils::VoGetGlobalErrorCode();
}

ErrorCode CommandProcessor::ProcessDynamic(ICommand& command) {
    if (!Verify(!IsReplaying(), "No command may run during undo or redo")) return kFailure;
    if (dynamicCommand_ != &command) {
        if (!Verify(!dynamicCommand_, "Another command is running dynamically")) return kFailure;
        command.SetUpTarget();
        Enter(command.GetUndoability());
        dynamicCommand_ = InterfacePtr<ICommand>(&command);
    }
    try {
        Run(command, &ICommand::DoDynamic, CommandState::kDoneDynamically);
    } catch (...) {
        AbandonDynamicCommand();
        throw;
    }
    return ErrorUtils::VoGetGlobalErrorCode();
}

void CommandProcessor::AbandonDynamicCommand() {
    if (!std::exchange(dynamicCommand_, nullptr)) return;
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    Leave();
}

void CommandProcessor::WillClose(const IDataBase& database) {
    if (!dynamicCommand_ || dynamicCommand_->GetTarget() != &database) return;
    const GlobalErrorStatePreserver callersCode;
    AbandonDynamicCommand();
}

void CommandProcessor::Run(ICommand& command, void (ICommand::*work)(), CommandState after) {
    if (makesStep_ && stepName_.IsEmpty()) stepName_ = command.GetName();
    (command.*work)();
    TellWorkDone();
    command.SetCommandState(after);
}

void CommandProcessor::BeginSequence(const VoString& name) {
    Enter(Undoability::kRegularUndo);
    TellWorkDone();
    if (stepName_.IsEmpty()) stepName_ = name;
}

void CommandProcessor::EndSequence() {
    TellWorkDone();
    Leave();
}

void CommandProcessor::AbortSequence() {
    RollBackToSavepoint();
    stepWasAborted_ = depth_ == 1 && !IsReplaying();
}

void CommandProcessor::RollBackToSavepoint() {
    const GlobalErrorStatePreserver callersCode;
    // What the watchers still owe for the changes so far must be rolled back with those changes.
    TellWorkDone();
    history_.RollBack();
}

void CommandProcessor::BeginAutoUndo() {
    if (autoUndoDepth_++ == 0) changedBeforeAutoUndo_ = history_.HasChanged();
}

void CommandProcessor::EndAutoUndo() {
    // A setter that has only announced its change gets here by invalidating caches, and is not finished yet.
    if (--autoUndoDepth_ == 0 && !changedBeforeAutoUndo_ && depth_ == 0 && !IsReplaying()) SettleLooseChanges();
}

void CommandProcessor::Enter(Undoability undoability) {
    if (depth_ == 0 && !IsReplaying()) {
        SettleLooseChanges();
        ErrorUtils::VoSetGlobalErrorCode(kSuccess, {});
        exceptionsBeforeStep_ = std::uncaught_exceptions();
        makesStep_ = undoability != Undoability::kAutoUndo && !IsInAutoUndo();
        stepName_ = {};
        history_.OpenSavepoint();
    }
    ++depth_;
}

void CommandProcessor::Leave() {
    // What an exception cuts short has failed.
    if (std::uncaught_exceptions() > exceptionsBeforeStep_) ErrorUtils::VoSetGlobalErrorCode(kFailure);
    if (depth_ > 1 || IsReplaying()) {
        --depth_;
        return;
    }
    const bool wasAborted = std::exchange(stepWasAborted_, false);
    if (!wasAborted) FinishBatch();
    if (wasAborted || ErrorUtils::HasFailed()) {
        RollBackToSavepoint();
        depth_ = 0;
        history_.Discard();
    } else {
        history_.ReleaseSavepoint();
        depth_ = 0;
        history_.Commit(makesStep_ ? std::optional(std::move(stepName_)) : std::nullopt);
    }
}

// Steps end in destructors, which no exception may leave.
void CommandProcessor::TellWatchers(void (IChangeWatcher::*event)()) {
    try {
        for (IChangeWatcher* watcher : history_.Watchers()) (watcher->*event)();
    } catch (const std::exception& error) {
        ASSERT_FUNC(error.what());
        ErrorUtils::VoSetGlobalErrorCode(kFailure);
    }
}

void CommandProcessor::TellWorkDone() {
    try {
        for (IChangeWatcher* watcher : history_.Followers(WatchedEvent::kWorkDone)) watcher->WorkDone();
    } catch (const std::exception& error) {
        ASSERT_FUNC(error.what());
        ErrorUtils::VoSetGlobalErrorCode(kFailure);
    }
}

void CommandProcessor::FinishBatch() {
    // What one watcher changes may concern another.
    while (!ErrorUtils::HasFailed() && history_.TakeChangeFlag()) {
        TellWorkDone();
        TellWatchers(&IChangeWatcher::FinishBatch);
    }
}

void CommandProcessor::SettleLooseChanges() {
    if (!history_.HasChanged()) return;
    const GlobalErrorStatePreserver callersCode;
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    {
        const ScopedValue inside(depth_, 1);
        makesStep_ = false;
        FinishBatch();
    }
    history_.Commit(std::nullopt);
}

std::optional<VoString> CommandProcessor::Undo() { return Replay(&UndoHistory::Undo); }
std::optional<VoString> CommandProcessor::Redo() { return Replay(&UndoHistory::Redo); }

std::optional<VoString> CommandProcessor::Replay(const UndoHistory::Step* (UndoHistory::*replay)()) {
    if (IsStepOpen() || IsReplaying()) return std::nullopt;
    SettleLooseChanges();
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    const ScopedValue replaying(replaying_, true);
    const UndoHistory::Step* step = (history_.*replay)();
    if (!step) return std::nullopt;
    for (const auto& command : step->commands) {
        if (command) command->DoNotify();
    }
    return step->name;
}
