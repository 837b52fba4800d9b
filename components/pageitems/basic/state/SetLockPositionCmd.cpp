#include <ranges>

#include "host/commands/Command.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/ILockPosition.h"

namespace {

/// Sets the position lock of the listed items and of all their descendants.
class SetLockPositionCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!Verify(HasItems(), "SetLockPositionCmd got bad item list!")) return;
        Verify(!fullList_, "fFullListForNotify shouldn't be filled out yet!");
        const LockType type = RequestedType();
        Verify(type == LockType::kLock || type == LockType::kUnlock,
               "SetLockPosition command only supports ILockPosition::kLock or ILockPosition::kUnlock");

        fullList_.emplace(Items().GetDataBase());
        for (const auto& item : ItemsWith<IHierarchy>()) {
            if (Utils<IPageItemTypeUtils>()->IsInPlacedItem(item)) continue;
            fullList_->Append(item->GetDescendents(IID_ILOCKPOSITION));
        }
        for (const UIDRef item : *fullList_ | std::views::reverse) Query<ILockPosition>(item)->SetLockType(type);
    }

    void DoNotify() override {
        if (fullList_) Broadcast(*this, IID_ILOCKPOSITION, ChangedItemsWith<ILockPosition>(*fullList_));
    }

    VoString CreateName() const override {
        return RequestedType() == LockType::kUnlock ? "Unlock Position" : "Lock Position";
    }

    LockType RequestedType() const { return LockType{Data<IIntData>().Get()}; }

    std::optional<UIDList> fullList_;
};

}  // namespace

DEFINE_IMPLEMENTATION(SetLockPositionCmd, kSetLockPositionCmdImpl);
