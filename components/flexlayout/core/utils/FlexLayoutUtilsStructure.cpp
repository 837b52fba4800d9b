/*
 * Moves items into, within and out of flex containers, groups and ungroups them there, and records
 * the order of children. The moves end in MoveToParent or MoveNextTo and hand back its error code.
 * GroupItems and UngroupItems note an index in the container, process a command, move the outcome
 * to that index and select it last, so an error on the way leaves the selection step out.
 */
#include <algorithm>
#include <ranges>

#include "flexlayout/core/support/MoveToParent.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IFlexChildOrderList.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutSelection.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/state/Locks.h"

namespace {

ErrorCode InsertNextTo(const IHierarchy* child, const IVoUnknown* item, SiblingSide side) {
    const auto parent = child ? child->QueryParent() : nullptr;
    if (!QueryFlexContainer(parent)) return kFailure;
    // The lock that counts is that of the container whose children would change, not that of the
    // child or the item.
    if (IsPositionLocked(parent)) return kItemLockedError;
    return MoveNextTo(GetUIDRef(item), GetUIDRef(child), side);
}

int32_t SmallestIndexOf(const UIDList& items, const IHierarchy& parent) {
    // Starts above the index of every child, so that the first item found lowers it: with 5
    // children it starts at 6, and items at 3 and 1 bring it to 1. When no item is found the high
    // value stays, and GroupItems takes it as the end.
    int32_t smallest = parent.GetChildCount() + 1;
    for (const auto& item : ItemsWith<IHierarchy>(items)) smallest = std::min(smallest, parent.GetChildIndex(item));
    return smallest;
}

void SelectOnly(const UIDList& items) {
    const Utils<IActiveSelectionUtils> selection;
    const auto suite = selection ? selection->QueryLayoutSelectionSuite(selection->QueryActiveSelection()) : nullptr;
    if (suite) suite->SelectPageItems(items);
}

}  // namespace

ErrorCode FlexLayoutUtils::InsertAfterChild(const IHierarchy* child, const IVoUnknown* item) const {
    return InsertNextTo(child, item, SiblingSide::kAfter);
}

ErrorCode FlexLayoutUtils::InsertBeforeChild(const IHierarchy* child, const IVoUnknown* item) const {
    return InsertNextTo(child, item, SiblingSide::kBefore);
}

ErrorCode FlexLayoutUtils::InsertAtIndex(const IHierarchy* container, const IVoUnknown* item, int32_t index) const {
    // Only the lock is tested here. That the container is a flex container is left to the caller.
    if (IsPositionLocked(container)) return kItemLockedError;
    return MoveToParent(GetUIDRef(item), GetUIDRef(container), index);
}

ErrorCode FlexLayoutUtils::MoveOutOfFlexContainer(const IHierarchy* item) const {
    const auto root = QueryRootFlexContainer(item);
    if (!root || root == item) return kFailure;
    // The new parent is that of the root, not of the nearest container, so the item leaves all the
    // nested containers up to the root in one move.
    return MoveToParent(GetUIDRef(item), GetParentRef(GetUIDRef(root)));
}

// Goes depth first in the order of the children and adds to what the list already holds. Nested
// flex containers are opened and not listed, while anything else is a leaf, even with children of
// its own. A container of A, a nested one of B and C, and D gives A, B, C, D.
void FlexLayoutUtils::CollectLeafItems(const IVoUnknown* container, UIDList* leaves) const {
    for (const UIDRef child : GetChildren(GetUIDRef(container))) {
        if (const auto nested = QueryFlexContainer(child.FindBoss())) {
            CollectLeafItems(nested, leaves);
        } else {
            leaves->Append(child);
        }
    }
}

void FlexLayoutUtils::RecordChildOrder(const UIDRef& container) const {
    const auto order = Query<IFlexChildOrderList>(container);
    // A container without such a list ends the recursion, so the containers nested in it are not
    // visited either.
    if (!order) return;
    order->Clear();
    for (const UIDRef child : GetChildren(container)) {
        order->Append(child.uid);
        if (QueryFlexContainer(child.FindBoss())) RecordChildOrder(child);
    }
}

ErrorCode FlexLayoutUtils::GroupItems(const UIDList& items) const {
    Verify(CanItemsBeGrouped(items), "CanItemsBeGrouped(targetItemList)");
    const auto flexObject = Query<IHierarchy>(GetParentRef(items.First()));
    Verify(QueryFlexContainer(flexObject), "Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(flexObject)");
    if (!flexObject) return kFailure;
    // Has to be read before the command runs, while the items are still direct children of the
    // container.
    const int32_t index = SmallestIndexOf(items, *flexObject);

    NewCommand grouping(kGroupCmdBoss);
    if (const ErrorCode error = grouping.Set<IGroupCmdData>(items).Process()) return error;
    const UIDRef group = grouping.Get()->GetItemList().First();
    // The count is read anew, since the grouping changes the children. With a count of 3, index 1
    // is kept, while index 3 becomes the end.
    const int32_t position = index < flexObject->GetChildCount() ? index : IHierarchy::kAtTheEnd;
    if (const ErrorCode error = MoveToParent(group, GetUIDRef(flexObject), position)) return error;
    SelectOnly(group);
    return kSuccess;
}

ErrorCode FlexLayoutUtils::UngroupItems(const UIDRef& group) const {
    const auto parent = Query<IHierarchy>(GetParentRef(group));
    if (!parent ||
        !Verify(QueryFlexContainer(parent),
                "FlexLayoutUtils::UngroupItems: Called for non-flex container. Use standard UngroupCmd instead.")) {
        return kFailure;
    }
    // Members and index are both read while the group still exists.
    const UIDList members = GetChildren(group);
    const int32_t index = parent->GetChildIndex(Query<IHierarchy>(group));

    if (const ErrorCode error = NewCommand(kUngroupCmdBoss, group).Process()) return error;
    // All go to the same index, and each pushes those placed earlier one further. For A, B, C and
    // index 2, C goes to 2, then B, then A, which leaves them in their old order from 2 on.
    for (const UIDRef member : members | std::views::reverse) {
        if (const ErrorCode error = MoveToParent(member, GetUIDRef(parent), index)) return error;
    }
    SelectOnly(members);
    return kSuccess;
}

UIDList FlexLayoutUtils::UngroupAndGetChildren(const UIDRef& container) const {
    // Read before the command, after which the container no longer holds them.
    UIDList children = GetChildren(container);
    NewCommand(kUngroupCmdBoss, container).Process();
    return children;
}
