#include "flexlayout/core/selection/ClickTarget.h"

#include <unordered_set>

#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ISelectionHitUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

/// The selected items, their ancestors, and the children of all these.
class SelectionNeighbourhood {
public:
    explicit SelectionNeighbourhood(const UIDList& selection) {
        std::unordered_set<UID> visited;
        for (const UIDRef item : selection) {
            selected_.insert(item.uid);
            parents_.insert(GetParentRef(item).uid);
            for (UIDRef level = item; level && visited.insert(level.uid).second; level = GetParentRef(level)) {
                members_.insert(level.uid);
                for (const UIDRef child : GetChildren(level)) members_.insert(child.uid);
            }
        }
    }

    /// Without a selection, nothing is out of reach.
    bool Contains(const UIDRef& item) const { return members_.empty() || members_.contains(item.uid); }
    bool IsRelated(const UIDRef& item) const { return Contains(item) && !selected_.contains(item.uid); }
    bool HasSelectedChild(const UIDRef& item) const { return parents_.contains(item.uid); }

private:
    std::unordered_set<UID> selected_;
    std::unordered_set<UID> parents_;
    std::unordered_set<UID> members_;
};

/// None at the end of the walk, and in a host without windows.
UIDRef NextHit(const UIDRef& item, const Click& click) {
    const Utils<ISelectionHitUtils> hits;
    const UIDRef next = hits ? GetUIDRef(hits->QueryNextHitItem(click, Query<IGeometry>(item))) : UIDRef();
    return next == item ? UIDRef() : next;
}

}  // namespace

UIDRef FindTreeItemToSelect(const UIDRef& start, const Click& click, const UIDList& selection) {
    const SelectionNeighbourhood nearby(selection);
    const auto isFlexSiblingOfSelection = [&](const UIDRef& item) {
        const UIDRef parent = GetParentRef(item);
        return nearby.IsRelated(item) && nearby.HasSelectedChild(parent) &&
               Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(parent);
    };

    UIDRef current = start;
    while (Has<IHierarchy>(current) && !isFlexSiblingOfSelection(current)) {
        const UIDRef next = NextHit(current, click);
        if (!next || !nearby.Contains(next)) break;
        current = next;
    }
    return current;
}
