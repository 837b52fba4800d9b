/*
 * Answers the facade's read-only questions about sizes and bounds, and changes nothing in the
 * document. Most queries first drop the stand-offs, then part ways by kind. A list of guides has
 * one common extent, taken from the union of its bounds, while other items are measured one by one
 * along their own edges by an `ItemRuler`. The helpers take an `Axis`, so that width and height
 * follow the same rules, and the public methods mostly just choose the axis and the list to pass
 * on.
 */
#include <cmath>
#include <numbers>

#include "host/document/IPageMargins.h"
#include "host/document/ISpread.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/LockedItems.h"
#include "pageitems/basic/geometry/GeometryFacade.h"
#include "pageitems/basic/geometry/ItemRuler.h"
#include "pageitems/basic/geometry/StandOffs.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/queries/IGuideSelectionUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using Geometry::BoundsKind;
using Transform::CoordinateSpace;

enum class Axis { kWidth, kHeight };

// These texts are what `ItemRuler` reports when the number of corners differs from the number of
// items. Each names the corners that its query needs: left ones for heights, top ones for widths,
// all three for both.
constexpr std::string_view kHeightsCheck =
    "topLeftCorners.size() == itemsWithoutStandoffs.size() && topLeftCorners.size() == bottomLeftCorners.size()";
constexpr std::string_view kWidthsCheck =
    "topLeftCorners.size() == itemsWithoutStandoffs.size() && topLeftCorners.size() == topRightCorners.size()";
constexpr std::string_view kSizesCheck =
    "topLeftCorners.size() == itemsWithoutStandoffs.size() && topLeftCorners.size() == topRightCorners.size() && "
    "topRightCorners.size() == bottomLeftCorners.size()";

VoReal Extent(const VoRect& bounds, Axis axis) { return axis == Axis::kWidth ? bounds.Width() : bounds.Height(); }

VoRect UnionBounds(const UIDList& items, const CoordinateSpace& space, BoundsKind kind) {
    // The matrices run parallel to `items`, so an item without geometry is skipped but still uses
    // up its index.
    const std::vector<VoMatrix> toSpace = ComputeRootTransforms1(items, space);
    VoRect bounds;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const auto geometry = Query<IGeometry>(items.GetRef(i));
        if (geometry) bounds.Union(geometry->GetBoundingBox(kind, toSpace[i]));
    }
    return bounds;
}

bool AreAllGuides(const UIDList& items) { return Utils<IPageItemTypeUtils>()->AreAllGuides(items); }

// True for a mixed list as well, where `AreAllGuides` is false.
bool HasGuide(const UIDList& items) {
    const Utils<IPageItemTypeUtils> types;
    return std::ranges::any_of(items, [&](const UIDRef& item) { return types->IsGuide(item); });
}

/// Vertical guides cross the width, and horizontal ones the height.
int32_t CountGuidesCrossing(const UIDList& guides, Axis axis) {
    const auto counts = Utils<IGuideSelectionUtils>()->CountGuidesByFlag(guides);
    return axis == Axis::kWidth ? counts.vertical : counts.horizontal;
}

/// Whether the guides have a size of their own on the axis: there are several, and all of them cross it.
bool GuidesSpan(const UIDList& guides, Axis axis) {
    // Three vertical guides span the width but not the height. Two vertical guides and a
    // horizontal one span neither, since the count of 2 falls short of the length of 3.
    return guides.Length() >= 2 && CountGuidesCrossing(guides, axis) == guides.Length();
}

VoReal ExtentOfGuides(const UIDList& guides, Axis axis) {
    // A single guide has a position but no distance to another one, so its extent is 0.
    if (CountGuidesCrossing(guides, axis) < 2) return 0;
    return Extent(UnionBounds(guides, CoordinateSpace::Pasteboard(), BoundsKind::kStroke), axis);
}

bool KindsAllowChange(const UIDList& items, Axis axis) {
    if (items.IsEmpty()) return false;
    // Only the first item is looked at here, so a spread or a page's margins must lead the list to
    // be recognised.
    if (Has<ISpread>(items.First()) || Has<IPageMargins>(items.First())) return true;
    // Guides may change only as a set that spans the axis, and a guide mixed with other items
    // rules out the whole list.
    return AreAllGuides(items) ? GuidesSpan(items, axis) : !HasGuide(items);
}

bool CanChange(const UIDList& listed, const CoordinateSpace& space, Axis axis) {
    const UIDList items = WithoutStandOffs(listed);
    // This has to come before `KindsAllowChange`, which accepts a spread.
    if (Has<ISpread>(items.First())) return false;
    if (Has<IPageMargins>(items.First())) return true;
    // Stand-offs do count towards the extent.
    return KindsAllowChange(items, axis) && !AreItemsAllLocked(items) &&
           Extent(UnionBounds(listed, space, BoundsKind::kPath), axis) >= kRealTolerance;
}

/// The extent of the items' stroke bounds along a direction of the pasteboard.
VoReal ExtentAlongSlope(const UIDList& items, VoReal slope) {
    // A slope of 1 gives 45 degrees. Measuring in a space turned by -45 lays that direction level,
    // so the plain width of the box is the extent along it.
    const VoReal degrees = std::atan(slope) * 180 / std::numbers::pi;
    const CoordinateSpace levelled{CoordinateSpace::Kind::kPasteboard, VoMatrix::Rotation(-degrees)};
    return UnionBounds(items, levelled, BoundsKind::kStroke).Width();
}

}  // namespace

int32_t GeometryFacade::CountItems(const UIDList& items) const { return WithoutStandOffs(items).Length(); }

bool GeometryFacade::CanChangeHeight(const UIDList& items, const CoordinateSpace& space) const {
    return CanChange(items, space, Axis::kHeight);
}

bool GeometryFacade::CanChangeWidth(const UIDList& items, const CoordinateSpace& space) const {
    return CanChange(items, space, Axis::kWidth);
}

bool GeometryFacade::CanChangeHeightOfItems(const UIDList& items) const {
    return KindsAllowChange(WithoutStandOffs(items), Axis::kHeight);
}

bool GeometryFacade::CanChangeWidthOfItem(const UIDList& items) const {
    return KindsAllowChange(WithoutStandOffs(items), Axis::kWidth);
}

std::vector<VoReal> GeometryFacade::GetHeights(const UIDList& items, const CoordinateSpace& boundsSpace,
                                               BoundsKind kind, const CoordinateSpace& measuringSpace) const {
    const UIDList measured = WithoutStandOffs(items);
    // Guides give a single entry for the whole list, not one per guide, and both spaces and `kind`
    // play no part in it.
    if (AreAllGuides(measured)) return {ExtentOfGuides(measured, Axis::kHeight)};
    return ItemRuler(measured, boundsSpace, kind, measuringSpace, kHeightsCheck).Heights();
}

std::vector<VoReal> GeometryFacade::GetWidths(const UIDList& items, const CoordinateSpace& boundsSpace, BoundsKind kind,
                                              const CoordinateSpace& measuringSpace) const {
    const UIDList measured = WithoutStandOffs(items);
    if (AreAllGuides(measured)) return {ExtentOfGuides(measured, Axis::kWidth)};
    return ItemRuler(measured, boundsSpace, kind, measuringSpace, kWidthsCheck).Widths();
}

std::vector<VoPoint> GeometryFacade::GetLocations(const UIDList& items, const CoordinateSpace& boundsSpace,
                                                  BoundsKind kind, const CoordinateSpace& measuringSpace) const {
    // The stripped list is a temporary that the ruler only refers to. It lives until the end of
    // this full expression, so the ruler must not be kept beyond it.
    return ItemRuler(WithoutStandOffs(items), boundsSpace, kind, measuringSpace, kSizesCheck).Sizes();
}

GeometryFacade::Dimensions GeometryFacade::GetDimensions(const UIDList& items, const CoordinateSpace& boundsSpace,
                                                         BoundsKind kind, const CoordinateSpace& measuringSpace,
                                                         Axes wanted) const {
    const bool wantsWidths = wanted != Axes::kHeights;
    const bool wantsHeights = wanted != Axes::kWidths;
    Dimensions result;
    if (AreAllGuides(items)) {
        // For three vertical guides only the widths are valid. A caller who wants both axes then
        // gets one width and no heights, while one who wants heights alone gets a single 0 with
        // `heightsValid` false.
        result.widthsValid = GuidesSpan(items, Axis::kWidth);
        result.heightsValid = GuidesSpan(items, Axis::kHeight);
        if (!result.widthsValid && !result.heightsValid) return result;
        if (wantsWidths && (result.widthsValid || !wantsHeights)) result.widths = {ExtentOfGuides(items, Axis::kWidth)};
        if (wantsHeights && (result.heightsValid || !wantsWidths)) {
            result.heights = {ExtentOfGuides(items, Axis::kHeight)};
        }
    } else if (!items.IsEmpty() && !HasGuide(items)) {
        // Reached for a list that has items and no guides; an empty or mixed list returns with
        // both flags unset and no sizes.
        const std::string_view check = wantsWidths ? (wantsHeights ? kSizesCheck : kWidthsCheck) : kHeightsCheck;
        const ItemRuler ruler(items, boundsSpace, kind, measuringSpace, check);
        result.widthsValid = result.heightsValid = true;
        if (wantsWidths) result.widths = ruler.Widths();
        if (wantsHeights) result.heights = ruler.Heights();
    }
    return result;
}

VoReal GeometryFacade::GetStrokeLength(const UIDList& items, BoundsKind kind) const {
    constexpr auto kPasteboard = CoordinateSpace::Pasteboard();
    const UIDList measured = WithoutStandOffs(items);
    if (measured.IsEmpty() || AreAllGuides(measured)) return 0;
    // `kind` may stand for the user's preference, so it is resolved before the comparison. For
    // path bounds the length is the diagonal of the union: a box of 30 by 40 gives 50.
    if (Geometry::ResolvePreferredBounds(kind) != BoundsKind::kStroke) {
        return Length(UnionBounds(measured, kPasteboard, BoundsKind::kPath).Dimensions());
    }

    const Utils<IPathInfoUtils> paths;
    const PathLineInfo info = paths->GetLineInfoOfItems(measured, kPasteboard);
    Verify(paths->IsLine(info), "PageItemGeometrySuite::GetStrokeLength - Not a line");
    const std::optional<VoReal> slope = paths->GetLine(info).GetSlope();
    // A line without a slope is upright, so its length is the height of its stroke bounds.
    if (!slope) return UnionBounds(measured, kPasteboard, BoundsKind::kStroke).Height();
    // A slope within tolerance of zero is set to exactly 0, so a level line is measured without
    // any rotation.
    return ExtentAlongSlope(measured, IsZero(*slope) ? 0 : *slope);
}

VoRect GeometryFacade::GetItemBounds(const UIDRef& item, const CoordinateSpace& space, BoundsKind kind) const {
    const auto geometry = Query<IGeometry>(item);
    return geometry ? geometry->GetBoundingBox(kind, InnerToOuterMatrix(space, item)) : kInfiniteRect;
}

VoRect GeometryFacade::GetUnionBounds(const UIDList& items, const CoordinateSpace& space, BoundsKind kind) const {
    return UnionBounds(items, space, kind);
}
