/*
 * Decides whether a planned resize may go ahead, reading the plan and the items while they still
 * have their old geometry. `ValidateResize` walks the records in order and returns the first
 * error. For each record it looks up the limit that applies to the item, then tests for degenerate
 * shapes, then page size, then the outline. The outline is first built in the item's inner
 * coordinates and then carried into those of the limit. How many records the plan has matters,
 * since some tests apply only to a single one.
 */
#include "host/commands/ErrorMessage.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IPageColumns.h"
#include "host/document/IPageMargins.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "host/values/Translation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/resize/ResizePlan.h"
#include "pageitems/geometry/IBoundsUtils.h"
#include "pageitems/paths/IPathInfoUtils.h"

namespace {

using Geometry::BoundsKind;

/// Whether a line or a point would change where it has no extent, or any other shape would lose one.
bool IsDegenerate(const ResizeRecord& record) {
    const Utils<IPathInfoUtils> paths;
    // The transform makes horizontal and vertical mean the axes of the command's space, where the
    // old and new rectangles are given too.
    const PathLineInfo info = paths->GetLineInfo(record.item, &record.rootTransform);
    const VoPoint size = record.newBounds.Dimensions();
    if (!paths->IsValid(info)) return size.x == 0 || size.y == 0;

    // A horizontal line of 100 by 0 may become 150 by 0, but 150 by 5 is refused, because scaling
    // cannot give height to something that has none. A point may not grow on either axis.
    const VoPoint growth = size - record.oldBounds.Dimensions();
    const bool isPoint = paths->IsPoint(info);
    return ((isPoint || paths->IsVerticalLine(info)) && !IsZero(growth.x)) ||
           ((isPoint || paths->IsHorizontalLine(info)) && !IsZero(growth.y));
}

/// Every column needs at least one point.
bool MarginsAndColumnsFit(const IPageColumns& page, VoPoint size) {
    // A page without margins is treated as having insets of 0.
    const auto margins = Query<IPageMargins>(&page);
    const VoRect insets = margins ? margins->GetMargins() : VoRect{};
    const VoPoint room = size - insets.LeftTop() - insets.RightBottom();
    if (IsLess(room.x, 0) || IsLess(room.y, 0)) return false;

    // The gutters lie only between columns, so the sum is one point per column plus `count - 1`
    // gutters. With 3 columns and a gutter of 12 that is 3 * 13 - 12 = 27 points, measured along
    // the axis on which the columns follow each other.
    const auto [count, gutter, direction] = page.GetColumns();
    return !IsLess(direction == ColumnDirection::kDown ? room.y : room.x, count * (gutter + 1) - gutter);
}

// Margins and columns are tested before the size limits, so a page that fails both reports
// `kMarginsDoNotFitError` and leaves the global error code alone.
ErrorCode CheckPage(const IPageColumns& page, VoPoint size) {
    if (!MarginsAndColumnsFit(page, size)) return kMarginsDoNotFitError;

    const PageSizeLimits limits = Utils<ILayoutPageUtils>()->GetPageSizeLimits();
    const auto isOutside = [](VoReal extent, VoReal least, VoReal most) {
        return IsLess(extent, least) || IsGreater(extent, most);
    };
    if (!isOutside(size.x, limits.minWidth, limits.maxWidth) &&
        !isOutside(size.y, limits.minHeight, limits.maxHeight)) {
        return kSuccess;
    }
    // The message names the limits of the width, also when the height is at fault.
    const VoString message =
        ReplaceStringParameters(Translated("CantSetPageSizeError"),
                                {VoString().AppendNumber(limits.minWidth), VoString().AppendNumber(limits.maxWidth)});
    ErrorUtils::VoSetGlobalErrorCode(kPageSizeError, message);
    return kPageSizeError;
}

/// Where the item's bounds will be, in the inner coordinates that it has now.
VoPolygon4 NewOutline(const ResizeRecord& record, BoundsKind kind) {
    if (record.kind == ResizeRecord::Kind::kMove) {
        return VoPolygon4::FromRect(record.item->GetBoundingBox(kind)).Transformed(record.move);
    }
    // The new bounds are in the command's space, so the inverse brings them back to inner
    // coordinates. The result is a polygon because a rotated item sees that rectangle at an angle.
    return VoPolygon4::FromRect(record.newBounds).Transformed(record.rootTransform.Inverse());
}

bool IsBelowMinimumSize(const IGeometry* item, VoPoint size, const UIDRef& reference) {
    const VoPoint least = Utils<IBoundsUtils>()->GetMinimumItemSize(item, true, Query<ITransform>(reference));
    return IsLess(size.x, least.x) || IsLess(size.y, least.y);
}

bool HoldsCornerOf(const VoRect& area, const VoPolygon4& polygon) {
    return std::ranges::any_of(polygon.points, [&](VoPoint corner) { return area.PointIn(corner); });
}

/// `outline` is in the limit's coordinates, and `innerOutline` is the same in the item's.
bool Touches(const VoRect& limit, const IGeometry* item, const VoPolygon4& outline, const VoPolygon4& innerOutline) {
    // Three cases count as touching: a corner of the outline in the limit, edges that cross, and a
    // corner of the limit inside the item. The last catches a limit that lies wholly within the
    // outline, where the first two find nothing.
    const auto border = VoPolygon4::FromRect(limit);
    return HoldsCornerOf(limit, outline) || VoPolysCross(outline, border) ||
           HoldsCornerOf(innerOutline.GetContainingRect(), TransformPasteboardPolyToInner(item, border));
}

ErrorCode CheckOutline(const ResizeRecord& record, BoundsKind kind, const ItemLimit& held, bool isAlone) {
    const VoPolygon4 innerOutline = NewOutline(record, kind);
    // The item has not changed yet, so its present matrix is the right partner for an outline in
    // present inner coordinates.
    const auto outline = innerOutline.Transformed(InnerToArbitraryParentMatrix(record.item, held.reference.FindBoss()));
    // Size and containment are judged by the upright box: a square of 100 turned by 45 degrees
    // counts as about 141 wide.
    const VoRect box = outline.GetContainingRect();

    // The minimum size applies only to a plan with a single record, and only when the bounds
    // resolve to those of the stroke.
    const bool hasMinimum = isAlone && Geometry::ResolvePreferredBounds(kind) == BoundsKind::kStroke;
    if (hasMinimum && IsBelowMinimumSize(record.item, box.Dimensions(), held.reference)) return kTooSmallError;
    if (held.mode == BoundsCheck::kMustTouch && !Touches(held.limit, record.item, outline, innerOutline)) {
        return kOutOfBoundsError;
    }
    // Transformations call this out of bounds; here it has always been too large.
    if (held.mode == BoundsCheck::kMustLieInside && !held.limit.RectIn(box)) return kTooLargeError;
    return kSuccess;
}

}  // namespace

ErrorCode ValidateResize(const ResizePlan& plan, const IBoundsData* limits) {
    if (!limits) return kSuccess;
    const bool checksPages = limits->GetMode() != BoundsCheck::kNone;
    // Records are counted, not items: two items of which one is locked still make a plan with one
    // record.
    const bool isAlone = plan.records.size() == 1;

    for (const ResizeRecord& record : plan.records) {
        const bool changesSize = record.kind == ResizeRecord::Kind::kNewBounds;
        // A move never triggers the page tests, even when the item is a page.
        const auto page = checksPages && changesSize ? Query<IPageColumns>(record.item) : nullptr;
        const ItemLimit held = limits->GetLimitFor(GetUIDRef(record.item));
        // A page goes on without a limit of its own, since its margins, columns and size still
        // have to be tested.
        if (held.mode == BoundsCheck::kNone && !page) continue;

        if (isAlone && changesSize && IsDegenerate(record)) return kDegenerateResizeError;
        if (const ErrorCode error = page ? CheckPage(*page, record.newBounds.Dimensions()) : kSuccess) return error;
        if (held.mode == BoundsCheck::kNone) continue;
        if (const ErrorCode error = CheckOutline(record, plan.boundsKind, held, isAlone)) return error;

        // An unknown mode waives the remaining records too.
        if (held.mode != BoundsCheck::kMustTouch && held.mode != BoundsCheck::kMustLieInside) break;
    }
    return kSuccess;
}
