/*
 * Tests an item's stroke bounds against a limiting rectangle, trying a cheap box first and the
 * exact bounds only when that box does not fit.
 */
#include "pageitems/basic/geometry/Limits.h"

#include "pageitems/ErrorIDs.h"

ErrorCode CheckRange(const VoRect& bounds, const VoRect& limit) {
    constexpr VoReal kMaxOverhang = 32767;
    // The overhang is the largest over the four edges, and negative when `bounds` lie inside. With
    // a right limit of 1000, a right edge at 33767 still passes.
    const VoReal overhang = std::max(
        {limit.left - bounds.left, bounds.right - limit.right, limit.top - bounds.top, bounds.bottom - limit.bottom});
    return IsGreater(overhang, kMaxOverhang) ? kTooLargeError : kSuccess;
}

ErrorCode CheckLimit(const IGeometry& item, const VoMatrix& matrix, BoundsCheck mode, const VoRect& limit) {
    return CheckLimit(item, item.GetStrokeBoundingBox(), matrix, mode, limit);
}

ErrorCode CheckLimit(const IGeometry& item, const VoRect& innerBounds, const VoMatrix& matrix, BoundsCheck mode,
                     const VoRect& limit) {
    // The mapped inner box holds the exact bounds, and spares most items a walk along their curves.
    if (limit.RectIn(matrix.Transform(innerBounds))) return kSuccess;

    // A turned box can stick out where the item itself does not, so failing the quick test proves
    // nothing yet.
    const VoRect bounds = item.GetStrokeBoundingBox(matrix);
    switch (mode) {
        case BoundsCheck::kMustTouch: return Intersect(bounds, limit) ? CheckRange(bounds, limit) : kOutOfBoundsError;
        case BoundsCheck::kMustLieInside: return limit.RectIn(bounds) ? kSuccess : kOutOfBoundsError;
        default: return kSuccess;
    }
}
