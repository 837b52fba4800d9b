/*
 * Reads and changes the bounds, angle, scale and position of page items for scripts. Scripts state
 * bounds relative to a ruler origin while the geometry code works on the pasteboard, so reading
 * subtracts that origin and writing adds it. Inline items, and frames that depend on their text,
 * are brought up to date before they are measured. Angle and scale changes are first read into a
 * change object, then applied about a transform origin.
 */
#include "host/commands/CmdUtils.h"
#include "host/geometry/IBoundsData.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/basic/scripting/transform/Content.h"
#include "pageitems/basic/scripting/transform/ItemChange.h"
#include "pageitems/basic/scripting/transform/Moving.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"
#include "pageitems/resize/ResizeIDs.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"

namespace PageItemHandlers {
namespace {

using Transform::CoordinateSpace;

// Horizontal and vertical values are converted separately, as each has its own unit type. Bounds
// are listed as top, left, bottom, right, so the sequence starts with a vertical value.
constexpr auto kAcross = As::Unit(UnitType::kHorizontal);
constexpr auto kDown = As::Unit(UnitType::kVertical);
constexpr auto kTopLeftBottomRight = As::Sequence(kDown, kAcross, kDown, kAcross);

// The same choice serves reading and writing, so bounds that were read can be written back in the
// same sense. Any property but the visible bounds refers to the path without its stroke.
Geometry::BoundsKind BoundsKindOf(const ScriptCall& call) {
    return call.ID() == p_VisibleBounds ? Geometry::BoundsKind::kStroke : Geometry::BoundsKind::kPath;
}

/// For old scripts, an item without a ruler is measured from the origin of the pasteboard.
ErrorOr<VoPoint> RulerOrigin(const ScriptCall& call) {
    // For newer scripts the failed origin is returned as it is, and the callers pass on its error.
    const auto origin = Utils<IPageItemScriptUtils>()->GetItemRulerPosition(call.Object(), call.Context());
    return origin || call.IsAtLeast(kRk3ScriptVersion) ? origin : VoPoint{};
}

/// A frame may take its size from its text.
void UpdateLayout(const UIDRef& item) {
    if (UpdateInline(item)) return;
    if (const auto text = Utils<ITextLookupUtils>()->QueryTextContent(item.FindBoss())) text->Recompose();
}

// Has the form that MoveItems expects of its callback: the items and an offset, not a target
// point.
ErrorCode MoveBy(const UIDList& items, VoPoint offset) {
    return NewCommand(kMoveRelativeCmdBoss, items).Set<IMoveRelativeCmdData>(offset, /*notifyFirst=*/true).Process();
}

}  // namespace

ErrorCode GetBounds(ScriptCall& call) {
    const auto origin = RulerOrigin(call);
    if (!origin) return origin.Error();
    // Must come before measuring, since recomposing text can change the size of the frame.
    UpdateLayout(call.Item());
    const VoRect bounds =
        Utils<Facade::IGeometryFacade>()->GetItemBounds(call.Item(), CoordinateSpace::Pasteboard(), BoundsKindOf(call));
    const auto across = [&](VoReal x) {
        return ScriptData::Unit(x - origin->x, UnitType::kHorizontal, call.Context());
    };
    const auto down = [&](VoReal y) { return ScriptData::Unit(y - origin->y, UnitType::kVertical, call.Context()); };
    // With the origin at x 36 and y 72, a pasteboard top of 100 and left of 50 are answered as 28
    // and 14.
    return call.Answer(
        ScriptData::List({down(bounds.top), across(bounds.left), down(bounds.bottom), across(bounds.right)}));
}

ErrorCode PutBounds(ScriptCall& call) {
    const auto origin = RulerOrigin(call);
    if (!origin) return origin.Error();
    if (const ErrorCode error = CheckUnlocked(call.Item())) return error;
    const auto edges = call.NewValue(kTopLeftBottomRight);
    if (!edges) return call.Error();

    const auto [top, left, bottom, right] = *edges;
    // The rectangle takes left before top, unlike the script's list. Normalizing allows edges
    // given in reverse: left 40 and right 10 span 10 to 40.
    const VoRect bounds = VoRect{left + origin->x, top + origin->y, right + origin->x, bottom + origin->y}.Normalized();
    // The origin shifts both edges alike, so the raw values suffice for this test. A graphic line
    // may have no width or height; other objects may not.
    const bool isFlat = AreEqual(left, right) || AreEqual(top, bottom);
    if (isFlat && call.Request().GetObjectClass() != c_GraphicLine) return kInvalidBoundsError;

    UpdateInline(call.Item());
    return NewCommand(kSetBoundingBoxCmdBoss, call.Item())
        .Set<ISetBoundingBoxCmdData>(std::vector{bounds}, CoordinateSpace::Pasteboard(), BoundsKindOf(call))
        .Set<IBoundsData>(BoundsCheck::kDefault)
        .Process();
}

// No request is passed for the origin here, as setting a property brings no origin parameter;
// TransformByMethod passes its request.
ErrorCode PutAngleOrScale(ScriptCall& call) {
    const auto change = ReadNewAngleOrScale(call);
    if (!change) return change.Error();
    const auto origin = Utils<IPageItemScriptUtils>()->GetTransformOrigin(call.Object(), nullptr);
    return origin ? change->ApplyTo(call.Item(), *origin) : origin.Error();
}

ErrorCode GetAngleOrScaleOnPasteboard(ScriptCall& call) {
    UpdateInline(call.Item());
    return GetAngleOrScale(call);
}

ErrorCode PutAngleOrScaleOnPasteboard(ScriptCall& call) {
    UpdateInline(call.Item());
    return PutAngleOrScale(call);
}

// The change and its origin are both read before the permission check, so a faulty parameter is
// reported ahead of a locked item. Nothing is modified until all three have succeeded.
ErrorCode TransformByMethod(ScriptCall& call) {
    const UIDList items = call.Item();
    const auto change = ReadRotateShearOrScale(call, items);
    if (!change) return change.Error();
    const auto origin = Utils<IPageItemScriptUtils>()->GetTransformOrigin(call.Object(), &call.Request());
    if (!origin) return origin.Error();
    return change->IsAllowedFor(items) ? change->ApplyTo(items, *origin) : kItemLockedError;
}

ErrorCode RedefineScaling(ScriptCall& call) { return Utils<Facade::ITransformFacade>()->RedefineScaling(call.Item()); }

ErrorCode MovePageItem(ScriptCall& call) {
    if (const ErrorCode error = CheckUnlockedAndPlaced(call.Item())) return error;
    // MoveBy takes offsets, so a move to a given point has to be worked out from where the item is
    // now. A move by an offset does not need that position.
    if (!call.Has(p_By)) UpdateInline(call.Item());
    return MoveItems(call, call.Item(), MoveBy);
}

ErrorCode FitPageItem(ScriptCall& call) {
    const auto fitting = call.Required(p_Given, As::kEnumeration);
    return fitting ? FitItems(call, call.Item(), *fitting) : call.Error();
}

}  // namespace PageItemHandlers
