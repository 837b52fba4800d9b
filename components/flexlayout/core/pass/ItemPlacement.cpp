/*
 * Brings one item's stroke bounds on the pasteboard to a target rectangle. An item that keeps the
 * proportions of its inner bounds gets the rectangle directly, through ApplyItemBounds. For a
 * rotated, skewed or unevenly scaled one, ApplyToRotatedItem works the inner size out of the
 * target box by inverting the matrix, then moves, resizes and moves again. ApplyToTransformedChild
 * chooses between the two and lifts the item's own position lock meanwhile.
 */
#include "flexlayout/core/pass/ItemPlacement.h"
#include <algorithm>
#include <optional>
#include "flexlayout/core/pass/FlexItems.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/ISpread.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Geometry::BoundsKind;
using Transform::CoordinateSpace;
using Transform::TransformOrigin;

/// Lifts an item's position lock until the scope ends.
class [[nodiscard]] PositionUnlockGuard {
public:
    // The lock is read once, here, so that the destructor restores just what this guard lifted. An
    // item found unlocked gets no command at either end.
    explicit PositionUnlockGuard(const UIDRef& item) : item_(item), wasLocked_(IsOwnLockSet(item)) {
        if (wasLocked_) SetLock(LockType::kUnlock);
    }
    PositionUnlockGuard(const PositionUnlockGuard&) = delete;
    ~PositionUnlockGuard() {
        if (wasLocked_ && item_.Exists()) SetLock(LockType::kLock);
    }

private:
    /// A lock that the item only inherits is not its to lift, and must not become its own.
    static bool IsOwnLockSet(const UIDRef& item) {
        // An item without ILockPosition counts as not locked.
        const auto lock = Query<ILockPosition>(item);
        return lock && lock->IsStoredLocked();
    }

    void SetLock(LockType type) const {
        NewCommand(kSetLockPositionCmdBoss, item_).Set<IIntData>(static_cast<int32_t>(type)).Process();
    }

    UIDRef item_;
    bool wasLocked_;
};

// When one of these two fails, the item stays as it is and the pass goes on.

void TryToMove(const UIDRef& item, VoPoint from, VoPoint to) {
    // A shift below about 0.01 on both axes gives no command: from (10, 20) to (10.005, 20)
    // returns here, to (10.02, 20) moves.
    if (NearlyEqual(from.x, to.x) && NearlyEqual(from.y, to.y)) return;
    const GlobalErrorStatePreserver dropFailure;
    Utils<Facade::ITransformFacade>()->TransformItems(item, CoordinateSpace::Pasteboard(), {},
                                                      Transform::TransformValue::TranslateBy(to - from));
}

bool TryToResize(const UIDRef& item, const TransformOrigin& origin, VoPoint innerSize) {
    const GlobalErrorStatePreserver dropFailure;
    const Geometry::ResizeValue size{.method = Geometry::ResizeMethod::kSet,
                                     .spaceDefaulted = false,
                                     .provided_x = innerSize.x,
                                     .provided_y = innerSize.y};
    return Utils<Facade::IGeometryFacade>()->ResizeItems(item, CoordinateSpace::Inner(), BoundsKind::kStroke, origin,
                                                         size) == kSuccess;
}

VoRect ClampedToSpread(const UIDRef& item, VoRect bounds) {
    const auto spread = Utils<IPasteboardUtils>()->QuerySpread(Query<IHierarchy>(item));
    if (!spread) return bounds;
    // std::clamp needs ordered limits, so the spread's bounds must not be inverted.
    const VoRect limits = LayoutBoundsOf(GetUIDRef(spread));
    const auto clamp = [](VoReal& near, VoReal& far, VoReal least, VoReal most) {
        near = std::clamp(near, least, most);
        far = std::clamp(far, least, most);
        // Bounds wholly outside collapse onto one edge and are opened again to a width of 1. With
        // limits 0 to 600, a frame from 700 to 900 becomes 600 to 600, then 600 to 601.
        if (!IsLess(near, far)) far = near + 1;
    };
    clamp(bounds.left, bounds.right, limits.left, limits.right);
    clamp(bounds.top, bounds.bottom, limits.top, limits.bottom);
    return bounds;
}

/// The size of the rectangle that `matrix` maps to something with a box of `size`, if there is exactly one.
std::optional<VoPoint> InnerSizeFor(VoPoint size, const VoMatrix& matrix) {
    // A w by h rectangle has a box |a|w + |c|h wide and |b|w + |d|h high; this solves for w and h.
    // At 30 degrees, 100 by 50 has a box of about 111.6 by 93.3, and the inverse leads back. At 45
    // degrees the determinant is 0, as all rectangles with the same w + h share one box.
    constexpr VoReal kLeastDeterminant = 1e-4;
    const VoMatrix spans{std::abs(matrix.a), std::abs(matrix.b), std::abs(matrix.c), std::abs(matrix.d)};
    if (std::abs(spans.Determinant()) <= kLeastDeterminant) return std::nullopt;
    const VoPoint inner = spans.Inverse().Transform(size);
    // Some boxes fit no rectangle: 100 by 10 at 30 degrees would need a height of about -83.
    return IsGreater(inner.x, 0) && IsGreater(inner.y, 0) ? std::optional(inner) : std::nullopt;
}

void ApplyToRotatedItem(const UIDRef& item, const VoRect& current, const VoRect& target) {
    // A side of no more than 0.01 counts as unscaled, which avoids a division by zero.
    const auto ratio = [](VoReal to, VoReal from) { return IsGreater(from, kFlexTolerance) ? to / from : 1; };
    const VoPoint scale{ratio(target.Width(), current.Width()), ratio(target.Height(), current.Height())};
    // Relies on the item having geometry. These sides, times the ratios of the boxes, are the
    // fallback where InnerSizeFor has no answer.
    const VoRect inner = Query<IGeometry>(item)->GetStrokeBoundingBox();
    // The box is measured on the pasteboard, so a scaled container's matrix counts as much as the item's own.
    const VoPoint size = InnerSizeFor(target.Dimensions(), InnerToPasteboardMatrix(item.FindBoss()))
                             .value_or(VoPoint{inner.Width() * scale.x, inner.Height() * scale.y});

    // Moving comes first, so that the corner is right even if the size needs no change or the
    // resize is refused.
    TryToMove(item, current.LeftTop(), target.LeftTop());
    if (NearlyEqual(scale.x, 1) && NearlyEqual(scale.y, 1)) return;
    if (IsLess(size.x, kFlexTolerance) || IsLess(size.y, kFlexTolerance)) return;
    if (TryToResize(item, TransformOrigin::InBounds(CoordinateSpace::Inner(), BoundsKind::kStroke, {0.5, 0.5}), size)) {
        // The resize is about the centre, so it shifts the corner: a box growing from 100 to 140
        // goes 20 to the left. The bounds are therefore measured anew.
        TryToMove(item, LayoutBoundsOf(item).LeftTop(), target.LeftTop());
    }
}

}  // namespace

VoRect ApplyItemBounds(const UIDRef& item, const VoRect& current, const VoRect& target) {
    VoRect bounds = IsAutoSizingTextFrame(item) ? ClampedToSpread(item, target) : target;
    // The size comes from `current` and the corner from `bounds`, which may have been clamped.
    if (target.IsEmpty()) bounds = VoRect(current).MoveTo(bounds.LeftTop());
    if (bounds == current) return bounds;

    if (Utils<IPageItemTypeUtils>()->IsFormField(item)) {
        TryToResize(item, {}, bounds.Dimensions());
        // The corner is read after the resize, so the move starts from wherever that left it.
        TryToMove(item, Utils<IReferencePointUtils>()->GetLocation(item, ReferencePoint::kTopLeft, BoundsKind::kStroke),
                  bounds.LeftTop());
    } else {
        Utils<Facade::IGeometryFacade>()->ApplyBoundsCommand(item, CoordinateSpace::Pasteboard(), BoundsKind::kStroke,
                                                             {bounds});
    }
    return bounds;
}

VoRect ApplyToTransformedChild(const UIDRef& item, const VoRect& current, const VoRect& target,
                               const TransformAnalysis& transform) {
    // The guard needs a name to last until the return; a temporary would lock the item again
    // before the first command.
    const PositionUnlockGuard unlocked(item);
    if (transform.IsUniformlyPlaced()) return ApplyItemBounds(item, current, target);
    ApplyToRotatedItem(item, current, target);
    return target;
}
