#include "host/commands/Command.h"

#include <stdexcept>

#include "commands/CommandProcessor.h"
#include "host/objectmodel/ISession.h"

Command::Command(IVoUnknown* boss, Undoability undoability) : CVoUnknown(boss), undoability_(undoability) {}
Command::~Command() = default;

const UIDList& Command::GetItemList() const { return items_; }
bool Command::HasItemList() const { return hasItemList_; }

void Command::SetItemList(UIDList items) {
    items_ = std::move(items);
    hasItemList_ = true;
}

VoString Command::GetName() const { return name_ ? *name_ : CreateName(); }
void Command::SetName(const VoString& name) { name_ = std::make_unique<VoString>(name); }
VoString Command::CreateName() const { return {}; }

Command::Undoability Command::GetUndoability() const { return undoability_; }
void Command::SetUndoability(Undoability undoability) { undoability_ = undoability; }

ClassID Command::GetCreatorID() const { return creator_; }
void Command::SetCreatorID(ClassID creator) { creator_ = creator; }

CommandState Command::GetCommandState() const { return state_; }
void Command::SetCommandState(CommandState state) { state_ = state; }

IDataBase* Command::GetTarget() const { return target_ ? target_ : items_.GetDataBase(); }
void Command::SetTarget(PredefinedTarget) { target_ = ::GetDataBase(GetExecutionContextSession()->QueryWorkspace()); }

void Command::SetUpTarget() {}
void Command::DoDynamic() {}
void Command::DoNotify() { NoteEmptyNotice(); }

ErrorCode Command::Check() const {
    const auto* checker = Sibling<ICommandChecker>();
    return checker ? checker->CheckCommand() : kSuccess;
}

bool Command::RestartIfAsked() {
    const auto* asked = Sibling<IDynamicCmdState>();
    if (!asked || asked->Get() != CommandState::kRestarted) return false;
    state_ = CommandState::kNew;
    return true;
}

IVoUnknown& Command::RequireData(VoIID iid) const {
    IVoUnknown* data = GetBoss().Find(iid);
    if (!data) throw std::logic_error("the boss table gives a command no data interface " + std::to_string(iid.Get()));
    return *data;
}
