/*
 * Sorts out which page items take part in path selection, with the test for at least one path as
 * the common ground. The collecting methods walk item lists and hierarchies and let a container
 * without a path stand in for its path items. The removing methods filter a list in place. Placed
 * graphics get rules of their own, since what is selected may be the graphic's path or the path of
 * its text wrap.
 */
#include <unordered_map>

#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/IPathSelectionSuite.h"
#include "host/text/IStandOffData.h"
#include "pageitems/basic/paths/PathUtilsImpl.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

// Without an active selection, or one that offers a path suite, the answer is false and the item
// counts as unselected.
bool HasSelectedPoints(const UIDRef& item) {
    const Utils<IActiveSelectionUtils> selection;
    const auto suite = selection ? selection->QuerySuite<IPathSelectionSuite>() : nullptr;
    return suite && suite->HasSelectedPaths() && suite->IsPathSelected(item);
}

/// Names nothing unless text wraps around the item.
UIDRef StandOffOf(const UIDRef& item) {
    const auto wrap = Query<IStandOffData>(item);
    return wrap && wrap->GetWrapMode() != WrapMode::kNone ? UIDRef{item.database, wrap->GetStandOffUID()} : UIDRef{};
}

/// An ordered list of UIDs from which any can be dropped without a scan.
class Collection {
public:
    // A repeated UID keeps its first position, so both entries stay live. After a drop the next
    // append records a new position: with 7 appended twice, dropped and appended again, the
    // entries are 7, 7, 7 and the live position is 2, so just the last one remains.
    void Append(UID uid) {
        firstLive_.try_emplace(uid, entries_.size());
        entries_.push_back(uid);
    }

    /// Drops all of them or, when one is missing, none.
    void DropIfAllPresent(const std::vector<UID>& uids) {
        // The test covers the whole list before anything is erased, which is what makes the drop
        // complete or void. An empty list passes and drops nothing.
        if (!std::ranges::all_of(uids, [&](UID uid) { return firstLive_.contains(uid); })) return;
        for (const UID uid : uids) firstLive_.erase(uid);
    }

    std::vector<UID> Remaining() const {
        std::vector<UID> remaining;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto live = firstLive_.find(entries_[i]);
            // A UID without a live position was dropped and not appended again; entries before the
            // live position belong to an earlier, dropped round.
            if (live != firstLive_.end() && i >= live->second) remaining.push_back(entries_[i]);
        }
        return remaining;
    }

private:
    std::vector<UID> entries_;
    std::unordered_map<UID, std::size_t> firstLive_;  ///< Earlier entries of the same UID have been dropped.
};

}  // namespace

bool PathUtilsImpl::IsPathSelectable(AnyItem item) const {
    const auto geometry = Query<IPathGeometry>(item);
    return geometry && geometry->GetNumPaths() > 0;
}

void PathUtilsImpl::CollectPathItems(const UIDList& items, UIDList& collected) const {
    // A list that has no database yet takes on that of the items, so callers may pass an empty
    // one.
    if (!collected.GetDataBase()) collected = UIDList(items.GetDataBase());
    Verify(collected.GetDataBase() == items.GetDataBase(), "Bad news: mismatched databases");

    Collection collection;
    for (const UID uid : collected.UIDs()) collection.Append(uid);
    for (const UIDRef item : items) {
        // An item without a path of its own replaces the path items below it once they are all
        // collected: with a and b collected, a group of both leaves just the group. With a alone
        // collected, the result is a and the group.
        if (!IsPathSelectable(item)) {
            UIDList pathItems;
            CollectPathItemsOfList(pathItems, Query<IHierarchy>(item));
            collection.DropIfAllPresent(pathItems.UIDs());
            // Must follow the drop, so that the item takes its place at the end of the list.
            collection.Append(item.uid);
        } else if (Has(item, IID_IPLACEDGRAPHIC) && !HasSelectedPoints(item)) {
            collection.Append(item.uid);
        }
    }
    collected.UIDs() = collection.Remaining();
}

void PathUtilsImpl::CollectPathItemsOfList(UIDList& collected, const IHierarchy* container) const {
    if (!container) return;
    // A container with a path counts as one item, and its children are not visited.
    if (IsPathSelectable(container)) return collected.Append(GetUIDRef(container));
    for (const UIDRef child : container->GetChildren()) {
        // Groups are searched to any depth. Another child without a path is passed over together
        // with what lies below it.
        if (Utils<IPageItemTypeUtils>()->IsGroup(child)) {
            CollectPathItemsOfList(collected, Query<IHierarchy>(child));
        } else if (IsPathSelectable(child)) {
            collected.Append(child);
        }
    }
}

void PathUtilsImpl::RemoveItemsWithStandOff(const IPathSelectionSuite& selection, UIDList& items) const {
    items.RemoveIf([&](const UIDRef& item) {
        // Items without paths are kept, as are those whose own path is selected.
        if (!IsPathSelectable(item) || selection.IsPathSelected(item)) return false;
        if (!Has(item, IID_IPLACEDGRAPHIC)) return true;
        const UIDRef standOff = StandOffOf(item);
        // A placed graphic with an unselected path goes just when its text wrap path is the
        // selected one; other items with unselected paths have gone already.
        return IsPathSelectable(standOff) && selection.IsPathSelected(standOff);
    });
}

void PathUtilsImpl::RemoveItemsWithoutPaths(UIDList& items) const {
    items.RemoveIf([&](const UIDRef& item) { return !IsPathSelectable(item); });
}

InterfacePtr<IVoUnknown> PathUtilsImpl::QueryBoundsGeometry(bool preferPathShape, AnyItem item) const {
    // A placed graphic without a path gets the plain handle shape even when the path shape is
    // preferred.
    const bool isBareGraphic = Utils<IPageItemTypeUtils>()->IsPlacedGraphic(item) && !IsPathSelectable(item);
    const bool usePathShape = preferPathShape && !isBareGraphic && Has(item, IID_IPATHHANDLESHAPE);
    return Query<IVoUnknown>(item, usePathShape ? IID_IPATHHANDLESHAPE : IID_IHANDLESHAPE);
}
