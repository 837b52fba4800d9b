#include <ranges>

#include "host/commands/Command.h"
#include "objectmodel/HostImplementation.h"

namespace {

class CompoundCmdData final : public CVoUnknown<ICompoundCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Append(InterfacePtr<ICommand> child) override { children_.push_back(std::move(child)); }
    const std::vector<InterfacePtr<ICommand>>& GetCommands() const override { return children_; }

private:
    std::vector<InterfacePtr<ICommand>> children_;
};

class CompoundCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        UIDList made;
        for (const auto& child : Data<ICompoundCmdData>().GetCommands()) {
            if (CmdUtils::ProcessCommand(child) != kSuccess) return;
            if (GetClass(child) == kItemCompoundCmdBoss) made.Append(child->GetItemList());
        }
        SetItemList(std::move(made));
    }
};

class ItemCompoundCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto& children = Data<ICompoundCmdData>().GetCommands();
        if (children.empty() || CmdUtils::ProcessCommand(children.front()) != kSuccess) return;
        SetItemList(children.front()->GetItemList());
        for (const auto& child : children | std::views::drop(1)) {
            if (child) child->SetItemList(Items());
            if (CmdUtils::ProcessCommand(child) != kSuccess) return;
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CompoundCmdData);
DEFINE_HOST_IMPLEMENTATION(CompoundCmd);
DEFINE_HOST_IMPLEMENTATION(ItemCompoundCmd);
