#include "host/items/IHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/hierarchy/HierarchyCmd.h"

namespace {

/// Takes each item out of its parent. The items live on.
class RemoveFromHierarchyCmd final : public HierarchyCmd {
public:
    using HierarchyCmd::HierarchyCmd;

private:
    void ChangeHierarchy() override {
        // Observers hear of it first, while they can still find the parents.
        DoNotify();
        if (std::exchange(removed_, true)) return;
        for (const auto& item : ItemsWith<IHierarchy>()) {
            if (const auto parent = item->QueryParent()) parent->Remove(item);
        }
    }

    VoString CreateName() const override { return "Remove from hierarchy"; }

    bool removed_ = false;  ///< Not even a restart clears it.
};

}  // namespace

DEFINE_IMPLEMENTATION(RemoveFromHierarchyCmd, kRemoveFromHierarchyCmdImpl);
