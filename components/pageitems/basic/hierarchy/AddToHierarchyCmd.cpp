/*
 * Puts items under parents, pairing three lists by index: item 0 goes to parent 0 at position 0,
 * and so on. The base class decides when `ChangeHierarchy` runs, live or at the end. That method
 * checks the lists, adds the items one by one through `AddChild`, and calls the place gun
 * utilities once after the last.
 */
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/text/ITableUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/hierarchy/HierarchyCmd.h"
#include "pageitems/hierarchy/IHierarchyCmdData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

bool NamesNoParent(const UIDList& parents) {
    return !parents.GetDataBase() || (parents.Length() <= 1 && parents[0] == kInvalidUID);
}

ErrorCode AddChild(IHierarchy* parent, IHierarchy* child, int32_t position) {
    if (!parent || !child) return kFailure;
    if (const Utils<ITableUtils> tables; tables && Utils<IPageItemTypeUtils>()->IsInPlacedItem(parent)) {
        // The table code's own refusal is passed on as it is, whereas a failed `Add` below is
        // reduced to `kFailure`.
        if (const ErrorCode refusal = tables->CheckCellContent(GetUIDRef(child))) return refusal;
    }
    return parent->Add(child, position) == kSuccess ? kSuccess : kFailure;
}

/// Gives each item the parent and the position that `IHierarchyCmdData` lists for it.
class AddToHierarchyCmd final : public HierarchyCmd {
public:
    using HierarchyCmd::HierarchyCmd;

private:
    void ChangeHierarchy() override {
        const UIDList& parents = Data<IHierarchyCmdData>().GetParentList();
        const std::vector<int32_t>& positions = Data<IHierarchyCmdData>().GetPositions();
        if (NamesNoParent(parents)) return;
        // Tested before anything is added: three items with two positions fail here, while surplus
        // parents or positions are ignored.
        if (parents.Length() < Items().Length() || std::ssize(positions) < Items().Length()) return Fail();

        for (int32_t i = 0; i < Items().Length(); ++i) {
            const auto parent = Query<IHierarchy>(parents.GetRef(i));
            const auto child = Query<IHierarchy>(Items().GetRef(i));
            if (const ErrorCode error = AddChild(parent, child, positions[i])) return Fail(error);
        }
        Utils<IPlaceGunUtils>()->ItemsAddedToHierarchy(Items());
    }

    VoString CreateName() const override { return "Add to hierarchy"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(AddToHierarchyCmd, kAddToHierarchyCmdImpl);
