#pragma once

#include "host/commands/CommandData.h"
#include "host/commands/ErrorUtils.h"

namespace CmdUtils {

/// Nil when nobody implements the class.
inline InterfacePtr<ICommand> CreateCommand(ClassID classID) { return CreateObject<ICommand>(classID); }

/// Runs a command and returns the global error code. An outermost command is one undo step, and is rolled back when
/// it fails; any other joins the step that is open. Nil fails with `kCommandNotCreatedError`.
ErrorCode ProcessCommand(ICommand* command);

/// Runs one live change of a command. Its undo step stays open until `ProcessCommand` runs the same command.
ErrorCode ProcessDynamicCommand(ICommand* command);

/// Makes everything in its scope one undo step, or part of the step that is open. The outermost is rolled back whole
/// when it ends with the global error code set. One without a name takes the first name inside it.
class [[nodiscard]] SequenceContext {
public:
    explicit SequenceContext(const VoString& name = {});
    SequenceContext(const SequenceContext&) = delete;
    ~SequenceContext() { End(); }

    /// Ends the sequence before its scope does, passing `result` on to the global error code. Returns `result` or,
    /// when that is `kSuccess`, the global error code.
    ErrorCode End(ErrorCode result = kSuccess);

protected:
    bool IsOpen() const { return open_; }

private:
    bool open_ = true;
};

/// A sequence that can take back its own changes, at any depth.
class [[nodiscard]] AbortableSequence : public SequenceContext {
public:
    explicit AbortableSequence(const VoString& name = {});
    ~AbortableSequence() { End(); }

    ErrorCode End(ErrorCode result = kSuccess);

    /// Rolls back what happened since the sequence began, and ends it. The global error code stays as it is.
    void Abort();

    /// Aborts unless `result` is `kSuccess`, and ends either way. Returns `result` or the code that ending gives.
    ErrorCode EndOrAbort(ErrorCode result) {
        if (result == kSuccess) return End();
        Abort();
        return result;
    }
};

/// The scope in which a getter may fill a stored cache. It makes no undo step, does not clear the global error code
/// and is not rolled back by it.
class [[nodiscard]] AutoUndoSequencePtr {
public:
    AutoUndoSequencePtr();
    AutoUndoSequencePtr(const AutoUndoSequencePtr&) = delete;
    ~AutoUndoSequencePtr();
};

}  // namespace CmdUtils

/// Makes, fills and processes a command in one expression:
///
///     return NewCommand(kSetPageItemNameCmdBoss, items).Set<IStringData>(name).Process();
///
/// When the command or one of its data interfaces is missing, the remaining calls do nothing and `Process` fails.
class NewCommand {
public:
    explicit NewCommand(ClassID classID) : command_(CmdUtils::CreateCommand(classID)) {}
    NewCommand(ClassID classID, UIDList items) : NewCommand(classID) {
        if (command_) command_->SetItemList(std::move(items));
    }

    /// Calls `fill(I&)` on one of the command's interfaces.
    template <class I, class Fill>
    NewCommand& With(Fill fill, VoIID iid = I::kIID) {
        if (!command_) return *this;
        if (const auto data = Query<I>(command_, iid); Verify(data, "A command lacks one of its data interfaces")) {
            fill(*data);
        } else {
            command_ = nullptr;
        }
        return *this;
    }

    /// Calls `I::Set`.
    template <class I, class... Arguments>
    NewCommand& Set(Arguments&&... arguments) {
        return With<I>([&](I& data) { data.Set(std::forward<Arguments>(arguments)...); });
    }

    /// Sets a value that the command carries under an ID of its own.
    template <class I>
    NewCommand& SetAt(VoIID iid, typename I::Value value) {
        return With<I>([&](I& data) { data.Set(std::move(value)); }, iid);
    }

    ErrorCode Process() const { return CmdUtils::ProcessCommand(command_); }

    /// Processes the command and gives the item list it leaves: empty after a failure.
    UIDList ProcessForItems() const { return Process() == kSuccess ? command_->GetItemList() : UIDList(); }

    /// Nil when the command could not be made or filled.
    const InterfacePtr<ICommand>& Get() const { return command_; }
    explicit operator bool() const { return command_ != nullptr; }

private:
    InterfacePtr<ICommand> command_;
};
