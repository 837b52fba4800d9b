/*
 * Changes the scale that an item's matrix reports and works the difference into its path, stroke,
 * corners, effects, edited text wrap and children. Do walks the command's items and skips those
 * that already report the target. RedefineItem lifts a position lock around Redefine, which
 * measures and plans first, then treats children, wrap, outline and effects, and sets matrix and
 * bounds last. Measuring comes first because the later steps change what it reads. One scale
 * context serves the whole run.
 */
#include <cmath>

#include "host/attributes/IEffectScalingUtils.h"
#include "host/attributes/IXPUtils.h"
#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/TextScaleContext.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scaling/OutlineScaling.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/IScaleObjectCmdData.h"

using Geometry::BoundsKind;
using Transform::CoordinateSpace;
using ScaleContext = IScaleObject::ScaleContext;

namespace {

// Gives -1, 0 or 1, which Redefine multiplies by a magnitude to carry the mirroring over.
VoReal Sign(VoReal value) { return (value > 0) - (value < 0); }

VoPoint ScaleOf(const ITransform& item) { return {item.GetItemScaleX(), item.GetItemScaleY()}; }

ErrorCode SetLock(const UIDRef& item, LockType type) {
    return NewCommand(kSetLockPositionCmdBoss, item).Set<IIntData>(static_cast<int32_t>(type)).Process();
}

// Both factors have to be positive. Redefine passes absolute values, so only a current scale of
// zero could break this.
AttributeBossList ScaledEffects(const UIDRef& item, VoPoint factors) {
    Verify(IsGreater(factors.x, 0) && IsGreater(factors.y, 0), "(passdownXscale) > 0.0 && (passdownYscale) > 0.0");
    // Effects follow the horizontal factor alone.
    return Utils<IEffectScalingUtils>()->GetScaledEffects(factors.x, item);
}

/// Moves a child so that scaling it by `inside` takes its centre where `factors` would.
void KeepCentered(const UIDRef& child, VoPoint inside, VoPoint factors) {
    const auto geometry = Query<IGeometry>(child);
    const auto transform = Query<ITransform>(child);
    // The shift below divides by both inside factors, so a zero in either leaves the child where
    // it is.
    if (!geometry || !transform || IsZero(inside.x) || IsZero(inside.y)) return;
    const VoPoint center =
        transform->GetInnerToParentMatrix().Transform(geometry->GetBoundingBox(BoundsKind::kStroke).Center());
    // For a centre at 100, an inside factor of 2 and an item factor of 3 the shift is 100 / 2 * 1
    // = 50. Scaling the shifted centre of 150 by 2 then gives 300, which is 100 * 3.
    const VoPoint lag = factors - inside;
    transform->TranslateItem({center.x / inside.x * lag.x, center.y / inside.y * lag.y});
}

ErrorCode ScaleChildren(const UIDRef& item, VoPoint inside, VoPoint factors, ScaleContext& context) {
    for (const UIDRef child : GetChildren(item)) {
        // The shift has to come before Scale, as it is worked out from the centre the child has
        // before scaling. With equal factors it would be zero.
        if (inside != factors) KeepCentered(child, inside, factors);
        const auto scalable = Query<IScaleObject>(child);
        if (!scalable) continue;
        // The first failing child ends the loop: the children before it are already scaled, those
        // after it are not.
        if (const ErrorCode error = scalable->Scale(inside.x, inside.y, &context)) return error;
    }
    return kSuccess;
}

/// An outline that the user has not edited follows the item by itself.
void ScaleTextWrap(const UIDRef& item, VoPoint factors) {
    const auto wrap = Query<IStandOffData>(item);
    if (!wrap || wrap->GetWrapMode() == WrapMode::kNone) return;
    const auto standOff = Query<IStandOffItemData>(item.database, wrap->GetStandOffUID());
    const auto outline = Query<IPathGeometry>(standOff);
    if (outline && standOff->IsEdited()) outline->Transform(VoMatrix::Scaling(factors.x, factors.y));
}

/// Gives the matrix `scale`, about the item's inner origin, and the path `bounds`.
ErrorCode SetScaleAndBounds(const UIDRef& item, VoPoint scale, const VoRect& bounds) {
    // The point (0, 0) of the item's inner space stays put on the pasteboard. It is also the point
    // that the scaling of the bounds in Redefine leaves alone, so path and matrix change about the
    // same place.
    const auto origin = Transform::TransformOrigin::AtPoint(CoordinateSpace::Pasteboard(),
                                                            TransformInnerPointToPasteboard(item.FindBoss(), {}));
    const NewCommand rescale = NewTransformCommand(item, CoordinateSpace::Parent(), origin,
                                                   Transform::TransformValue::ScaleTo(scale.x, scale.y),
                                                   ScalingMode::kKeep, BoundsCheck::kNone);
    NewCommand resize(kSetBoundingBoxCmdBoss, item);
    resize.Set<ISetBoundingBoxCmdData>(std::vector{bounds}, CoordinateSpace::Inner(), BoundsKind::kPath);
    // Both commands are made before either runs, so if one is missing, matrix and path stay as
    // they were.
    if (!rescale || !resize) return kCommandNotCreatedError;

    if (const ErrorCode error = rescale.Process()) return error;
    return resize.Process();
}

/// Has an unlocked item report `target`, and scales all that is in it by what the matrix loses.
ErrorCode Redefine(const IGeometry& geometry, VoPoint current, VoPoint target, ScaleContext& context) {
    const UIDRef item = GetUIDRef(&geometry);
    // Going from a scale of 2 to a target of 1 gives a factor of 2: a path 100 wide becomes 200
    // wide under a matrix of 1, and measures 200 in the parent before and after. The target must
    // have no zero, which RedefineItem checks.
    const VoPoint factors{std::abs(current.x / target.x), std::abs(current.y / target.y)};
    // A mirrored item stays mirrored.
    const VoPoint scale{Sign(current.x) * std::abs(target.x), Sign(current.y) * std::abs(target.y)};
    // Read before anything changes. At a factor of 2 a path from 10 to 30 gets bounds from 20 to
    // 60, as the scaling is about the inner origin.
    const VoRect bounds = VoMatrix::Scaling(factors.x, factors.y).Transform(geometry.GetBoundingBox(BoundsKind::kPath));

    const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
    // Without session preferences both effects and stroke are scaled. When effects are not to be
    // scaled, the empty list leaves nothing to apply later.
    const auto effects = !prefs || prefs->GetScaleEffects() ? ScaledEffects(item, factors) : AttributeBossList();
    const auto outline = OutlineScaling::Plan(geometry, factors, !prefs || prefs->GetScaleStrokes());
    // Up to here the item is unchanged, so it can still be refused as a whole.
    if (!outline) return kTooSmallError;

    // Text fills the area inside the stroke; other content keeps its place under the path.
    const VoPoint inside = Utils<IPageItemTypeUtils>()->IsTextFrame(item) ? outline->GetInsideFactors() : factors;
    ErrorCode result = ScaleChildren(item, inside, factors, context);
    // The wrap follows even when a child has failed, as the children's result is looked at only
    // afterwards.
    ScaleTextWrap(item, inside);
    if (result != kSuccess) return result;

    // Each of these steps runs only if the one before it succeeded.
    result = outline->ApplyTo(item);
    if (result == kSuccess) result = Utils<IXPUtils>()->ApplyAttributes(effects, item);
    if (result == kSuccess) result = SetScaleAndBounds(item, scale, bounds);

    // Text on the path is told after a failure in these steps too, and does not affect the result.
    if (const auto text = Query<ITextOnPathData>(item); text && text->GetTextOnPathUID()) {
        text->FollowRedefinedScaling(&context);
    }
    return result;
}

/// The same for any item: a position lock is lifted meanwhile.
ErrorCode RedefineItem(const UIDRef& item, VoPoint current, VoPoint target, ScaleContext& context) {
    // A zero in either coordinate makes the product zero, and Redefine divides by both.
    if (!Verify(!IsZero(target.x * target.y), "Zero scale factor")) return kSingularMatrixError;
    const auto geometry = Query<IGeometry>(item);
    if (!geometry) return kFailure;
    if (!IsPositionLocked(item)) return Redefine(*geometry, current, target, context);

    if (const ErrorCode error = SetLock(item, LockType::kUnlock)) return error;
    const ErrorCode result = Redefine(*geometry, current, target, context);
    // The lock is put back whether or not the work succeeded. An error from the work outranks one
    // from relocking.
    const ErrorCode relocking = SetLock(item, LockType::kLock);
    return result != kSuccess ? result : relocking;
}

/// Has the listed items report the scale of the `IScaleObjectCmdData`, while they keep their size and look.
class RedefineScalingCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Runs before the loop, and so even when every item turns out to have the target scale
        // already.
        DoNotify();
        const auto& data = Data<IScaleObjectCmdData>();
        const VoPoint target{data.GetX(), data.GetY()};
        TextScaleContext ownContext(Items().GetDataBase());
        // A context from the caller comes first, so that a scaling already under way carries on
        // with it.
        ScaleContext& context = data.GetScaleContext() ? *data.GetScaleContext() : ownContext;

        for (const auto& item : ItemsWith<IHierarchy>()) {
            const auto transform = Query<ITransform>(item);
            if (!transform) continue;
            const VoPoint current = ScaleOf(*transform);
            // The comparison is exact and signed. A mirrored item at -1 with a target of 1 is not
            // skipped: it goes through with factors of 1 and keeps its -1.
            if (current.x == target.x && current.y == target.y) continue;

            // Frames inside the item that size themselves are recomposed before Redefine reads any
            // bounds.
            for (const UIDRef text : item->GetDescendents(ITextFrameAutoSizeData::kIID)) {
                Query<ITextFrameAutoSizeData>(text)->Recompose();
            }
            // The first failure ends the command, and the items after it are not touched.
            if (const ErrorCode error = RedefineItem(GetUIDRef(item), current, target, context)) return Fail(error);
        }
    }

    void DoNotify() override { Broadcast(*this, kScalingRedefinedChange, IID_ITRANSFORM_CHANGE); }
    VoString CreateName() const override { return "RedefineScalingMenuString"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(RedefineScalingCmd, kRedefineScalingCmdImpl);
