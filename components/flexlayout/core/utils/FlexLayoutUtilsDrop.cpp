/*
 * Puts dropped items into a flex container at the place the drop point shows.
 * `AddItemsToFlexObject` runs the job in one abortable sequence: it converts the point to the
 * container's inner coordinates, sorts the children into rows, and hands both on. The nearest row
 * is chosen first, then a place in it, and then the items are moved next to that place's anchor.
 * Columns are handled as rows by exchanging x and y on the way in, and back again for the marker.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/support/MoveToParent.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "host/values/ScopedValue.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/geometry/IGeometryFacade.h"

namespace {

using Geometry::BoundsKind;

constexpr VoReal kMarkerWidth = 10;

/// Exchanges x and y for a column, so that the main axis is always x. Doing it twice gives the value back.
VoPoint AsRow(VoPoint point, FlexDirection direction) { return IsRow(direction) ? point : VoPoint{point.y, point.x}; }

// Exchanging the coordinates of both corners keeps left-top and right-bottom what they are.
VoRect AsRow(const VoRect& rect, FlexDirection direction) {
    return VoRect::FromCorners(AsRow(rect.LeftTop(), direction), AsRow(rect.RightBottom(), direction));
}

VoRect RowBoundsOf(const UIDRef& child, BoundsKind kind, FlexDirection direction) {
    const auto parentSpace = Transform::CoordinateSpace::Parent();
    return AsRow(Utils<Facade::IGeometryFacade>()->GetItemBounds(child, parentSpace, kind), direction);
}

/// The point that the children of one line have at the same height.
VoRect::PointIndex AlignedPointFor(FlexAlignItems alignment) {
    using enum VoRect::PointIndex;
    switch (alignment) {
        case FlexAlignItems::kStart: return kLeftTop;
        case FlexAlignItems::kEnd: return kRightBottom;
        case FlexAlignItems::kCenter:
        case FlexAlignItems::kStretch: return kCenter;
        default: break;
    }
    ASSERT_FUNC("Add handling for this.");
    const bool isAtEnd = alignment == FlexAlignItems::kLineEnd || alignment == FlexAlignItems::kSelfEnd;
    return isAtEnd ? kRightBottom : kLeftTop;
}

/// The first of those with an edge nearest to `y`. Nil when no row has an item.
const FlexRow* NearestRow(const std::vector<FlexRow>& rows, VoReal y, FlexDirection direction) {
    const FlexRow* nearest = nullptr;
    float least = 0;
    for (const FlexRow& row : rows) {
        if (!Verify(!row.empty(), "rowItems.size() > 0")) continue;
        VoRect bounds;
        for (const UIDRef& item : row) bounds.Union(RowBoundsOf(item, BoundsKind::kStroke, direction));
        // Measured to the closer edge, even from inside: for a row from 0 to 100 and a `y` of 60,
        // min(60, 40) gives 40.
        const auto distance = static_cast<float>(std::min(std::abs(bounds.top - y), std::abs(bounds.bottom - y)));
        if (!nearest || IsLess(distance, least)) {
            nearest = &row;
            least = distance;
        }
    }
    return nearest;
}

/// A place in a row, as the user sees it.
struct DropPlace {
    enum class Kind { kBeforeFirst, kBetween, kAfterLast };

    Kind kind;
    UIDRef anchor;  ///< Between two items, the second.
    VoRect marker;
};

DropPlace FindPlace(const FlexRow& row, VoReal x, FlexDirection direction) {
    // A column goes by its items' paths, a row by their strokes.
    const auto boundsOf = [&](const UIDRef& item) {
        return RowBoundsOf(item, IsRow(direction) ? BoundsKind::kStroke : BoundsKind::kPath, direction);
    };
    // A binary search, so the centres must rise along the row. `next` is the first item whose
    // centre is not before the drop point.
    const auto next =
        std::ranges::partition_point(row, [&](const UIDRef& item) { return IsLess(boundsOf(item).Center().x, x); });
    // Past the last centre there is no next item. `back` needs a row that is not empty, which
    // `NearestRow` sees to.
    const UIDRef anchor = next == row.end() ? row.back() : *next;
    const VoRect bounds = boundsOf(anchor);
    const auto bandFrom = [&](VoReal left) {
        // The band is built along the row and then exchanged back to the container's real axes.
        return AsRow(VoRect{left, bounds.top, left + kMarkerWidth, bounds.bottom}, direction);
    };

    using enum DropPlace::Kind;
    if (next == row.end()) return {kAfterLast, anchor, bandFrom(bounds.right)};
    if (next == row.begin()) return {kBeforeFirst, anchor, bandFrom(bounds.left - kMarkerWidth)};
    // With the item before ending at 100 and the anchor starting at 120, the middle is 110 and the
    // marker runs from 105 to 115.
    const VoReal middle = (RowBoundsOf(next[-1], BoundsKind::kPath, direction).right + bounds.left) / 2;
    return {kBetween, anchor, bandFrom(middle - kMarkerWidth / 2)};
}

// Takes its own copy of the list, since the order may be reversed in place.
ErrorCode MoveToPlace(UIDList items, const DropPlace& place, FlexDirection direction) {
    using enum DropPlace::Kind;
    const bool isReversed = direction == FlexDirection::kRowReverse || direction == FlexDirection::kColumnReverse;
    // In a reversed container, what is seen first comes last among the children. Children 1, 2, 3
    // are seen as 3, 2, 1; a drop between 3 and 2 has anchor 2 and goes after it, giving 1, 2, X,
    // 3.
    const bool goesAfter = (place.kind == kAfterLast) != isReversed;
    // The children get the list's order, except at these places of a reversed container.
    const bool isLastChild = GetChildren(GetParentRef(place.anchor)).Last() == place.anchor;
    const bool standsBackwards = isReversed && (place.kind == kBetween || (place.kind == kBeforeFirst && isLastChild));

    // Each item pushes those before it away from the anchor, so the farthest goes first.
    if (goesAfter != standsBackwards) std::ranges::reverse(items.UIDs());
    const SiblingSide side = goesAfter ? SiblingSide::kAfter : SiblingSide::kBefore;
    for (const UIDRef item : items) {
        // Stops at the first failure; items already moved are left for the caller's sequence to
        // take back.
        if (const ErrorCode error = MoveNextTo(item, place.anchor, side)) return error;
    }
    return kSuccess;
}

ErrorCode MoveToEmpty(const UIDList& items, const UIDRef& container) {
    // Each goes in at 0 and pushes the earlier ones back, so starting from the last gives the
    // list's order.
    for (const UIDRef item : items | std::views::reverse) {
        if (const ErrorCode error = MoveToParent(item, container, 0)) return error;
    }
    return kSuccess;
}

}  // namespace

std::vector<FlexRow> FlexLayoutUtils::GetChildrenInPositionOrder(const UIDRef& container) const {
    const auto stored = Query<IFlexLayoutContainerAttributes>(container);
    if (!stored) return {};
    const FlexContainerAttrs& attributes = stored->GetAttributes();
    const VoRect::PointIndex alignedPoint = AlignedPointFor(attributes.alignItems);

    struct Child {
        UIDRef item;
        VoPoint at;
    };
    std::vector<Child> children;
    for (const UIDRef child : GetChildren(container)) {
        children.push_back(
            {child, RowBoundsOf(child, BoundsKind::kStroke, attributes.direction).GetPoint(alignedPoint)});
    }
    // `y` tells the lines apart and decides first; children equal in both keep their order in the
    // hierarchy.
    std::ranges::stable_sort(children, [](const Child& a, const Child& b) {
        return AreEqual(a.at.y, b.at.y) ? IsLess(a.at.x, b.at.x) : IsLess(a.at.y, b.at.y);
    });

    std::vector<FlexRow> rows;
    for (size_t i = 0; i < children.size(); ++i) {
        // Compared with the neighbour before it, not with the row's first child: at heights 10,
        // 10, 40 the third starts a new row.
        if (i == 0 || !AreEqual(children[i - 1].at.y, children[i].at.y)) rows.emplace_back();
        rows.back().push_back(children[i].item);
    }
    return rows;
}

ErrorOr<VoRect> FlexLayoutUtils::InsertItemsAtDropPosition(const std::vector<FlexRow>& rows, VoPoint dropPoint,
                                                           const FlexContainerAttrs& attributes,
                                                           const UIDList& items) const {
    const FlexDirection direction = attributes.direction;
    if (direction < FlexDirection::kRow || direction > FlexDirection::kColumnReverse) return kEmptyRect;
    const VoPoint point = AsRow(dropPoint, direction);
    const FlexRow* row = NearestRow(rows, point.y, direction);
    if (!row) return kEmptyRect;

    const DropPlace place = FindPlace(*row, point.x, direction);
    if (const ErrorCode error = MoveToPlace(items, place, direction)) return Failure{error};
    return place.marker;
}

ErrorCode FlexLayoutUtils::AddItemsToFlexObject(const UIDRef& container, const UIDList& items,
                                                VoPoint dropPoint) const {
    // Declared before the sequence, so that it runs after the sequence is gone, on every way out,
    // failures included.
    const ScopeExit tellPanels([] { BroadcastFlexSettingsChange(); });
    CmdUtils::AbortableSequence sequence("Add to Flex Object");

    ErrorCode result = kSuccess;
    // Without children there is no row to compare with, so the drop point is not used.
    if (GetChildren(container).IsEmpty()) {
        result = MoveToEmpty(items, container);
    } else {
        const auto stored = Query<IFlexLayoutContainerAttributes>(container);
        if (!stored) return sequence.End();
        const VoMatrix toPasteboard = InnerToPasteboardMatrix(stored);
        // A matrix with determinant zero has no inverse; the point is then used as it came.
        const VoPoint inner =
            IsZero(toPasteboard.Determinant()) ? dropPoint : toPasteboard.Inverse().Transform(dropPoint);
        result = InsertItemsAtDropPosition(GetChildrenInPositionOrder(container), inner, stored->GetAttributes(), items)
                     .Error();
    }
    if (result == kSuccess) {
        TqlUsageLoggingManager::LogUsageEvent(
            FlexOnCanvasEvent("Drag Drop", items.Length()).Add("content.name", "Inside"));
    }
    return sequence.EndOrAbort(result);
}
