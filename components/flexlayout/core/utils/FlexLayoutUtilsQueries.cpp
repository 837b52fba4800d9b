/*
 * Answers questions about how page items and the layout selection relate to flex containers, such
 * as whether items may be grouped or lie in a transformed container. The questions about the
 * selection all start from SelectedItems and answer false when it gives none. The others take an
 * item or a list, and look either at the direct parent or, through QueryRootFlexContainer, further
 * up.
 */
#include <algorithm>
#include "flexlayout/core/pass/TransformAnalysis.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/IPathOperationUtils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// Those of the view that the user works in. None when there is no such view, or it shows no selection.
std::optional<UIDList> SelectedItems() {
    const Utils<IPathSelectionModeUtils> views;
    const Utils<IActiveSelectionUtils> selections;
    const auto view = views ? views->QueryCurrentLayoutView() : nullptr;
    const auto selection = view && selections ? selections->QuerySelectionOfView(view) : nullptr;
    if (!selection) return std::nullopt;
    // The target is offered only while it has items.
    const auto target = QueryConcreteOf<ILayoutTarget>(selection);
    // An empty list and no list are different answers: a selection that exists but holds no items
    // gives an empty list. IsSelectionEmptyOrSingleFlexContainer says true to the first and false
    // to the second.
    return target ? target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep) : UIDList();
}

bool IsSingleFlexContainer(const UIDList& items) {
    // The length is tested first, so that First is not reached for an empty selection.
    return items.Length() == 1 && QueryFlexContainer(items.First().FindBoss());
}

}  // namespace

// The flag in the result tells whether frame insets were taken off. An item without frame data
// gives its whole stroke box and false.
IFlexLayoutUtils::InnerContentBounds FlexLayoutUtils::ComputeInnerContentBoundsInOuterStrokeSpace(
    const IVoUnknown* pageItem) const {
    Verify(pageItem, "FlexLayoutUtils::ComputeInnerContentBoundsInOuterStrokeSpace: pageItem is null");
    const auto geometry = Query<IGeometry>(pageItem);
    if (!geometry) return {};
    VoRect bounds = geometry->GetStrokeBoundingBox();
    const auto frame = Query<IGraphicFrameData>(pageItem);
    if (!frame) return {bounds, false};

    const auto [insets, stroke, extraInset] = Utils<IPathOperationUtils>()->GetFrameInsides(*frame);
    const VoReal allRound = extraInset + stroke.Outset();
    bounds.Inset(allRound, allRound);
    // The insets can differ from side to side, so they go on the corners after the even inset.
    // Bounds of (5, 5) to (95, 75) with insets of left 4, top 6, right 4 and bottom 6 give (9, 11)
    // to (91, 69).
    return {VoRect::FromCorners(bounds.LeftTop() + insets.LeftTop(), bounds.RightBottom() - insets.RightBottom()),
            true};
}

bool FlexLayoutUtils::IsInTransformedFlexContainer(const IVoUnknown* item) const {
    // The walk starts at the item itself, so a transformed container counts as lying in one. An
    // untransformed container does not end it, as one further up may still be transformed.
    for (auto level = Query<IHierarchy>(item); level; level = level->QueryParent()) {
        if (QueryFlexContainer(level) && AnalyzeTransform(level).IsTransformed()) return true;
    }
    return false;
}

bool FlexLayoutUtils::SelectionHasTransformedFlexItem() const {
    const auto items = SelectedItems();
    return items && std::ranges::any_of(
                        *items, [&](const UIDRef& item) { return IsInTransformedFlexContainer(item.FindBoss()); });
}

bool FlexLayoutUtils::IsSelectedFlexContainerLocked() const {
    const auto items = SelectedItems();
    // False does not mean unlocked: it is also the answer for no selection, for several items and
    // for an item that is no flex container.
    return items && IsSingleFlexContainer(*items) && IsPositionLocked(items->First());
}

bool FlexLayoutUtils::SelectionContainsLockedItem() const {
    const auto items = SelectedItems();
    return items && std::ranges::any_of(*items, IsPositionLocked);
}

bool FlexLayoutUtils::IsSelectionEmptyOrSingleFlexContainer() const {
    const auto items = SelectedItems();
    return items && (items->IsEmpty() || IsSingleFlexContainer(*items));
}

bool FlexLayoutUtils::CanItemsBeGrouped(const UIDList& items) const {
    // Only the first item's parent is tested for being a flex container. The others must have that
    // same parent, so parents A, A and B give false.
    if (items.Length() < 2 || !IsChildOfFlexContainer(items.First())) return false;
    const UIDRef container = GetParentRef(items.First());
    return std::ranges::all_of(items, [&](const UIDRef& item) { return GetParentRef(item) == container; });
}

bool FlexLayoutUtils::IsChildOfFlexContainer(const UIDRef& item) const {
    return QueryFlexContainer(GetParentRef(item).FindBoss()) != nullptr;
}

bool FlexLayoutUtils::IsNestedFlexContainer(const UIDRef& item) const {
    // The search starts at the parent, because a search from the item could find the item itself
    // as the root.
    return QueryFlexContainer(item.FindBoss()) && QueryRootFlexContainer(Query<IHierarchy>(GetParentRef(item)));
}

bool FlexLayoutUtils::HasTextFrameInFlexContainer(const UIDList& items) const {
    return std::ranges::any_of(ItemsWith<IHierarchy>(items), [&](const auto& item) {
        return Utils<IPageItemTypeUtils>()->IsTextFrame(item) && QueryRootFlexContainer(item);
    });
}

bool FlexLayoutUtils::SharesRootFlexContainer(const IHierarchy* item, const UIDList& others) const {
    const auto root = QueryRootFlexContainer(item);
    // Without the test of the root, two items outside of any flex container would compare as
    // equal, null with null.
    return root && std::ranges::any_of(ItemsWith<IHierarchy>(others),
                                       [&](const auto& other) { return QueryRootFlexContainer(other) == root; });
}
