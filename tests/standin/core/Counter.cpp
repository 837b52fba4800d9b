/*
 * Lets a test run any function as a command. The function travels in a `Script`, set as data on a
 * command boss, and processing the command calls it from `Do`. `ScriptedCmd` also calls the
 * script's notice, while `QuietCmd` leaves the base command's notice in place.
 */
#include "Counter.h"

#include "objectmodel/HostImplementation.h"

namespace {

using ScriptedWork = CValueData<IScriptedWork>;

class ScriptedCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override { Data<IScriptedWork>().Get().work(); }
    // Dynamic and ordinary runs do the same work, so a script can't tell them apart.
    void DoDynamic() override { Do(); }
    void DoNotify() override { Data<IScriptedWork>().Get().notify(); }
};

/// Broadcasts nothing: it keeps the base command's notice.
class QuietCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override { Data<IScriptedWork>().Get().work(); }
};

// The counter has the same implementation under two interface IDs, so only the storage option
// tells the undoable number from the other.
const BossTable kCounterBosses{
    Boss(kCounterBoss,
         {
             {IID_IINTDATA, "StoredIntData"_impl},
             {IID_IUNRECORDED, "StoredIntData"_impl, Storage::kOutsideUndo},
             {IID_ISUBJECT, "CSubject"_impl},
         }),
    CommandBoss("ScriptedCmd"_class, "ScriptedCmd"_impl, {{IID_ISCRIPTEDWORK, "ScriptedWork"_impl}}),
    CommandBoss("QuietCmd"_class, "QuietCmd"_impl, {{IID_ISCRIPTEDWORK, "ScriptedWork"_impl}}),
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ScriptedWork);
DEFINE_HOST_IMPLEMENTATION(ScriptedCmd);
DEFINE_HOST_IMPLEMENTATION(QuietCmd);

InterfacePtr<ICommand> CounterFixture::MakeCommand(const VoString& name, Script script) {
    const auto command = NewCommand("ScriptedCmd"_class).Set<IScriptedWork>(std::move(script)).Get();
    command->SetName(name);
    return command;
}

ErrorCode CounterFixture::Run(const VoString& name, std::function<void()> work) {
    // Sets only `work`. `notify` keeps its empty lambda, which matters because `DoNotify` calls it
    // unchecked and an empty `std::function` would throw.
    return CmdUtils::ProcessCommand(MakeCommand(name, {std::move(work)}));
}

ErrorCode CounterFixture::RunAutoUndo(std::function<void()> work) {
    const auto command = MakeCommand("Unseen", {std::move(work)});
    // Has to be set before the command is processed.
    command->SetUndoability(ICommand::Undoability::kAutoUndo);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode CounterFixture::RunQuietly(std::function<void()> work) {
    return CmdUtils::ProcessCommand(NewCommand("QuietCmd"_class).Set<IScriptedWork>(Script{std::move(work)}).Get());
}
