#include <cmath>

#include "host/commands/Command.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/geometry/Limits.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/geometry/IBoundsUtils.h"
#include "pageitems/state/Locks.h"

namespace {

constexpr VoReal kMaxSkewSlope = 57.29;  // 89 degrees.

bool IsSmaller(VoPoint size, VoPoint minimum) { return IsLess(size.x, minimum.x) || IsLess(size.y, minimum.y); }

bool IsTooSmall(const IGeometry* item, const VoRect& innerBounds, const VoMatrix& toReference,
                const IVoUnknown* reference) {
    // A matrix that only scales, flips, turns by right angles and moves maps the inner box onto the exact one, so the
    // path need not be walked again.
    const auto [a, b, c, d, e, f] = toReference;
    const bool keepsBoxes = (b == 0 && c == 0) || (a == 0 && d == 0);
    const VoRect bounds = keepsBoxes ? toReference.Transform(innerBounds) : item->GetStrokeBoundingBox(toReference);
    const VoPoint size = bounds.Dimensions();
    // Only a sliver is worth classifying, to learn whether it is a line and so may be one.
    return IsSmaller(size, {IBoundsUtils::kMinimumItemSize, IBoundsUtils::kMinimumItemSize}) &&
           IsSmaller(size, Utils<IBoundsUtils>()->GetMinimumItemSize(item, /*withStroke=*/false, reference));
}

/// `heedsLocks`: whether a position-locked item stays where it is, as it does unless the session overrides locks.
ErrorCode CheckItem(const UIDRef& item, const VoMatrix& delta, const IBoundsData& limits, bool heedsLocks,
                    LastPasteboard& pasteboard) {
    const auto transform = Query<ITransform>(item);
    const auto geometry = Query<IGeometry>(transform);
    if (!geometry || delta.IsIdentity() || (heedsLocks && IsPositionLocked(transform))) return kSuccess;
    const ItemLimit held = limits.GetLimitFor(item, pasteboard);
    if (held.mode == BoundsCheck::kNone) return kSuccess;

    const VoMatrix toParent = delta * transform->GetInnerToParentMatrix();
    if (IsZero(toParent.Determinant())) return kSingularMatrixError;
    if (!toParent.IsFinite()) return kTooLargeError;

    const IVoUnknown* reference = held.reference.FindBoss();
    const VoMatrix toReference = delta * InnerToArbitraryParentMatrix(transform, reference);
    const VoRect innerBounds = geometry->GetStrokeBoundingBox();
    if (IsTooSmall(geometry, innerBounds, toReference, reference)) return kTooSmallError;
    if (IsGreater(std::abs(toParent.GetTransformValues().skewSlope), kMaxSkewSlope)) return kSkewTooLargeError;
    return CheckLimit(*geometry, innerBounds, toReference, held.mode, held.limit);
}

/// Refuses a transformation that would make an item degenerate, or take it beyond the command's `IBoundsData`.
class TransformCmdBoundsChecker final : public CCommandChecker {
public:
    using CCommandChecker::CCommandChecker;

private:
    ErrorCode DoCheckCommand(const ICommand& command) const override {
        const auto* data = Sibling<ITransformCmdData>();
        if (!Verify(data, "Missing command data in TransformCmdBoundsChecker::DoCheckCommand()")) return kFailure;
        const auto* limits = Sibling<IBoundsData>();
        if (!limits) return kSuccess;

        const UIDList& items = command.GetItemList();
        const std::vector<VoMatrix> deltas = ComputeInnerDeltas(items, *data);
        if (!Verify(items.Length() == std::ssize(deltas), "pageItems.size() == innerDeltas.size()")) return kFailure;
        const bool heedsLocks = !SessionIgnoresPositionLocks();
        LastPasteboard pasteboard;
        for (int32_t i = 0; i < items.Length(); ++i) {
            const ErrorCode refusal = CheckItem(items.GetRef(i), deltas[i], *limits, heedsLocks, pasteboard);
            if (refusal) return refusal;
        }
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformCmdBoundsChecker, kTransformCmdBoundsCheckerImpl);
