/*
 * Groups items under a new group item, and dissolves groups into their parent. Both work through
 * Reparent, so members keep their place on the pasteboard, and both count the insertion index from
 * an item that is still in its parent. The resulting items become the command's item list.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/Arranger.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "structure/Ownership.h"
#include "structure/StructureCmd.h"

namespace {

// Needs an item with a parent, which both callers test first. The second child, at index 1, gives
// 2.
int32_t PositionInFrontOf(const UIDRef& item) {
    const auto node = Query<IHierarchy>(item);
    return node->QueryParent()->GetChildIndex(node) + 1;
}

/// Such an item is the one child of its root, and must stay so.
bool StandsInText(const UIDRef& item) { return Has(GetParentRef(item), IID_IPLACEDITEMADAPTER); }

class GroupCmd final : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

private:
    void Do() override {
        UIDList members = Outermost(Data<IGroupCmdData>().Get());
        if (!CanGroup(members)) return Fail();
        // Afterwards Last() is the frontmost member, which gives the group its parent and place.
        Arranger::SortItemsBackToFront(members);

        SetItemList(NewCommand(kNewPageItemCmdBoss)
                        .Set<INewPageItemCmdData>(members.GetDataBase(), kGroupItemBoss)
                        .ProcessForItems());
        if (!HasItems()) return Fail();
        const UIDRef parent = GetParentRef(members.Last());
        if (parent && Adopt(Items(), parent, PositionInFrontOf(members.Last())) != kSuccess) return;
        Reparent(members, Items().First());
    }

    bool CanGroup(const UIDList& members) const {
        if (members.IsEmpty()) return members.GetDataBase() && Data<IIntData>().Get() == kAllowEmptyGroup;
        // A lone member may stand in text: its root holds the group beside it for a moment, and
        // has one child again once the member has moved in.
        return AreItems(members) && (members.Length() == 1 || std::ranges::none_of(members, StandsInText));
    }

    VoString CreateName() const override { return "Group"; }
};

/// Passes over what is no group, and a group that has no slot to offer its members.
class UngroupCmd final : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

private:
    void Do() override {
        UIDList results(Items().GetDataBase());
        for (const UIDRef item : Items()) {
            if (!CanDissolve(item)) {
                results.Append(item);
                continue;
            }
            const UIDList members = GetChildren(item);
            // The members leave before the deletion, which could take them along. From a group at
            // index 2, two members go to 3 and 4, and end at 2 and 3 once it is released.
            if (Reparent(members, GetParentRef(item), PositionInFrontOf(item)) != kSuccess) return;
            if (Release(item) != kSuccess) return;
            DeleteWithOwned(item);
            results.Append(members);
        }
        // When a group and then a group inside it are listed, the inner one is first a result of
        // the outer and then dissolved itself, so its dead entry is dropped here.
        SetItemList(results.Where(std::mem_fn(&UIDRef::Exists)));
    }

    static bool CanDissolve(const UIDRef& item) {
        const Utils<IPageItemTypeUtils> types;
        return (types->IsGroup(item) || types->IsFlexLayoutContainer(item)) && GetParentRef(item) &&
               !StandsInText(item);
    }

    VoString CreateName() const override { return "Ungroup"; }
};

using GroupCmdData = CValueData<IGroupCmdData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GroupCmd);
DEFINE_HOST_IMPLEMENTATION(UngroupCmd);
DEFINE_HOST_IMPLEMENTATION(GroupCmdData);
