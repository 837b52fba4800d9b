#pragma once

#include <memory>
#include <optional>

#include "host/commands/CmdUtils.h"

/// On a command's boss: tells whether the command may run.
class ICommandChecker : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICOMMANDCHECKER;

    /// `kSuccess`, or why the command must not run.
    virtual ErrorCode CheckCommand() const = 0;
};

class CCommandChecker : public CVoUnknown<ICommandChecker> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CheckCommand() const final {
        const auto* command = Sibling<ICommand>();
        return command ? DoCheckCommand(*command) : kSuccess;
    }

private:
    virtual ErrorCode DoCheckCommand(const ICommand& command) const = 0;
};

/// The base of every command. A subclass writes `Do`, and mostly `DoNotify` and `CreateName`.
class Command : public CVoUnknown<ICommand> {
public:
    explicit Command(IVoUnknown* boss, Undoability undoability = Undoability::kRegularUndo);
    ~Command() override;

    const UIDList& GetItemList() const override;
    bool HasItemList() const final;
    void SetItemList(UIDList items) final;
    VoString GetName() const final;
    void SetName(const VoString& name) final;
    Undoability GetUndoability() const final;
    void SetUndoability(Undoability undoability) final;
    ClassID GetCreatorID() const final;
    void SetCreatorID(ClassID creator) final;
    IDataBase* GetTarget() const final;
    CommandState GetCommandState() const final;

protected:
    enum class PredefinedTarget : int32_t { kSession = 0 };

    void SetCommandState(CommandState state) final;
    void SetUpTarget() override;
    void DoDynamic() override;
    void DoNotify() override;
    virtual VoString CreateName() const;

    void SetTarget(IDataBase* database) { target_ = database; }
    void SetTarget(PredefinedTarget target);

    /// The list that the command was given, or set itself.
    const UIDList& Items() const { return items_; }
    bool HasItems() const { return !items_.IsEmpty(); }

    template <class I>
    std::vector<InterfacePtr<I>> ItemsWith(VoIID iid = I::kIID) const {
        return ::ItemsWith<I>(items_, iid);
    }

    /// A data interface that the command's class always carries. For one that may be missing, use `Sibling`.
    template <class I>
    I& Data(VoIID iid = I::kIID) const {
        return static_cast<I&>(RequireData(iid));
    }

    /// The verdict of the command's checker; `kSuccess` when it has none.
    ErrorCode Check() const;

    /// Makes `code` the command's result. `kSuccess` changes nothing.
    static void Fail(ErrorCode code = kFailure) { ErrorUtils::PassOn(code); }

    /// When `IDynamicCmdState` asks for a fresh start, makes the command new again and answers true.
    bool RestartIfAsked();

private:
    IVoUnknown& RequireData(VoIID iid) const;

    UIDList items_;
    std::unique_ptr<VoString> name_;
    IDataBase* target_ = nullptr;
    ClassID creator_;
    CommandState state_ = CommandState::kNew;
    Undoability undoability_;
    bool hasItemList_ = false;
};

/// A command that does its work through other commands.
class SequenceCmd : public Command {
public:
    using Command::Command;

protected:
    /// A sequence under the command's name, which ends with the result's scope; none for `kAutoUndo`.
    [[nodiscard]] std::optional<CmdUtils::SequenceContext> BeginSequence() const {
        if (GetUndoability() == Undoability::kAutoUndo) return std::nullopt;
        return std::optional<CmdUtils::SequenceContext>(std::in_place, GetName());
    }
};
