/*
 * Moves an item within the hierarchy by taking it out and adding it again, inside one abortable
 * sequence. Both public functions go through `Move` and differ in how they find the position.
 */
#include "flexlayout/core/support/MoveToParent.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"

namespace {

bool CanAdopt(const UIDRef& parent, const UIDRef& item) {
    if (item.database != parent.database || !Has<IHierarchy>(item) || !Has<IHierarchy>(parent)) return false;
    // Climbs from the new parent to the top; meeting the item on the way means that the move would
    // make a cycle.
    for (UIDRef level = parent; level; level = GetParentRef(level)) {
        if (level == item) return false;
    }
    return true;
}

/// Asks for the position only once the item has left its old place, which may have been among the same children.
template <class Position>
ErrorCode Move(const UIDRef& item, const UIDRef& parent, Position position) {
    if (!CanAdopt(parent, item)) return kFailure;
    const Utils<IHierarchyUtils> hierarchy;
    CmdUtils::AbortableSequence sequence;
    ErrorCode result = hierarchy->RemoveFromHierarchy(item);
    if (result == kSuccess) result = hierarchy->AddToHierarchy(item, parent.uid, position());
    return sequence.EndOrAbort(result);
}

}  // namespace

ErrorCode MoveToParent(const UIDRef& item, const UIDRef& parent, int32_t position) {
    return Move(item, parent, [&] { return position; });
}

ErrorCode MoveNextTo(const UIDRef& item, const UIDRef& sibling, SiblingSide side) {
    // Once removed, the item could no longer be found among the children as its own sibling.
    if (item == sibling) return kSuccess;
    const UIDRef parent = GetParentRef(sibling);
    return Move(item, parent, [&] {
        const auto children = Query<IHierarchy>(parent);
        const int32_t index = children->GetChildIndex(Query<IHierarchy>(sibling));
        if (side == SiblingSide::kBefore) return index;
        // With children A, B, C, moving A after B finds B at 0 of 2, which gives 1; moving A after
        // C finds C at 1 of 2, which gives the end.
        return index + 1 < children->GetChildCount() ? index + 1 : IHierarchy::kAtTheEnd;
    });
}
