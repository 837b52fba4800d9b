/*
 * Resizes items, sets their bounds and answers questions about points in or on them. Each handler
 * first turns its script arguments into typed values, returns the call's error if one is missing
 * or invalid, and only then touches the items. Changes go through a command or the geometry
 * facade, while the two resolving methods change nothing and answer with points. The helpers above
 * the handlers settle what depends on the number of items and on how the script addressed them.
 */
#include <cmath>

#include "host/commands/CmdUtils.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/scripting/support/GeometryValues.h"
#include "pageitems/basic/scripting/transform/PageItemScript50Provider.h"
#include "pageitems/basic/scripting/transform/TransformArguments.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/resize/IResizeItemsCmdData.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Facade::IGeometryFacade;
using Transform::CoordinateSpace;

/// Several selected items have no inner space in common.
bool ActsOnSelection(const ScriptCall& call) {
    // Both conditions count: a collective call from another client keeps the space that it names.
    return call.Context().client == kSelectionScriptClient &&
           call.Request().GetObjectMode() == ObjectMode::kAsSelection;
}

ResizeFlags ReadResizeFlags(const ScriptCall& call) {
    // One-by-one calls are individual whatever p_CodeRPer says. Otherwise that flag decides, and
    // where it cannot be read, the script version does: individually from kRk4ScriptVersion on, as
    // a group before.
    const bool individually = call.Request().GetObjectMode() == ObjectMode::kOneByOne ||
                              call.IfReadable(p_CodeRPer, As::kBoolean).value_or(call.IsAtLeast(kRk4ScriptVersion));
    return individually ? ResizeFlags::kIndividually : ResizeFlags::kAsGroup;
}

bool IsFinitePoint(VoPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

/// That of one item follows its rotation and shear; that of several is upright.
VoPolygon4 BoundsPolygon(const UIDList& items, const CoordinateSpace& space, Geometry::BoundsKind kind) {
    // Needs at least one item, since both First() and front() below rely on it.
    const Utils<IGeometryFacade> facade;
    if (items.Length() > 1) return VoPolygon4::FromRect(facade->GetUnionBounds(items, space, kind));
    // The rectangle is taken in the item's inner space and its four corners are then carried into
    // the target space. Taking the bounds in the target space directly would give an upright box
    // and lose the tilt.
    return VoPolygon4::FromRect(facade->GetItemBounds(items.First(), CoordinateSpace::Inner(), kind))
        .Transformed(Utils<Facade::ITransformFacade>()->GetRootTransforms(items, space).front());
}

/// The centre for whatever is no anchor.
VoPoint AnchorPointOfPolygon(const ScriptData& anchor, const VoPolygon4& polygon) {
    // For each reference point, the two corners that it lies halfway between.
    static constexpr std::pair<int, int> kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {0, 2},
                                                       {1, 2}, {3, 3}, {2, 3}, {2, 2}};
    // The value of the reference point is the index into kCorners, so the table has to keep the
    // order of that enumeration. The pair {0, 2} joins opposite corners: with (0, 0) and (10, 4)
    // it gives (5, 2), the middle. A pair such as {1, 1} gives the corner itself.
    const auto [first, second] = kCorners[static_cast<int32_t>(kAnchorCodes(anchor).value_or(ReferencePoint::kCenter))];
    return (polygon.points[first] + polygon.points[second]) / 2.0;
}

}  // namespace

ErrorCode PageItemScript50Provider::Resize(ScriptCall& call) {
    const UIDList items = call.Items();
    if (items.IsEmpty()) return kSuccess;
    const bool areSeveral = items.Length() > 1;
    // The default space counts only where p_In leaves the space open, for example when it gives
    // just a bounds kind.
    auto in = ReadSpaceAndBoundsKind(call, areSeveral ? CoordinateSpace::Pasteboard() : CoordinateSpace::Inner());
    const auto origin = ReadLocation(call, p_CodeZpnt);
    const auto method = call.Required(p_By, kResizeMethodCodes);
    if (call.Failed()) return call.Error();
    // How the value is read depends on the method, so it has to wait until the check above has
    // shown that *method exists.
    const auto value = call.Required(
        p_CodeBoxD, [&](const ScriptData& data, const RequestContext&) { return ParseResizeValue(data, *method); });
    if (!value) return call.Error();

    // This overrides even an inner space that the script named itself.
    if (areSeveral && in->space == CoordinateSpace::Inner() && ActsOnSelection(call)) {
        in->space = CoordinateSpace::Pasteboard();
    }
    const ResizeFlags flags = ReadResizeFlags(call);
    // The command is built from the targets handed in, not from items, because the object mode
    // decides how the items are passed on.
    return call.RunByObjectMode(items, [&](const UIDList& targets) {
        return NewCommand(kResizeItemsCmdBoss, targets)
            .Set<IBoundsData>(BoundsCheck::kDefault)
            .Set<IResizeItemsCmdData>(in->space, in->kind, *origin, *value, flags)
            .Process();
    });
}

ErrorCode PageItemScript50Provider::SetBounds(ScriptCall& call) {
    const auto in = ReadSpaceAndBoundsKind(call, CoordinateSpace::Inner());
    if (!in) return call.Error();
    const auto corners = call.Required(p_CodeBoxC, As::ArrayOf<2>(As::kPoint));
    if (!corners) return call.Error();
    // An infinite width is not zero, so the test for an empty box further down would let it
    // through.
    if (!std::ranges::all_of(*corners, IsFinitePoint)) return call.Invalid(p_CodeBoxC);
    const VoRect bounds = VoRect::Spanning(corners->front(), corners->back());
    // Only a box without any extent is refused. Width 0 with height 30 passes, which leaves room
    // for vertical and horizontal lines.
    if (IsZero(bounds.Width()) && IsZero(bounds.Height())) return call.Invalid(p_CodeBoxC);
    return Utils<IGeometryFacade>()->ApplyBoundsCommand(call.Item(), in->space, in->kind, {bounds});
}

ErrorCode PageItemScript50Provider::ResolveBoundsPoints(ScriptCall& call) {
    const auto space = call.Required(p_In, ParseSpace);
    const auto kind = call.Required(p_BoundsKind, kBoundsKindCodes);
    if (call.Failed()) return call.Error();
    // Without anchors or without an object the call succeeds and gives no answer.
    const ScriptData* anchors = call.Request().ExtractRequestData(p_Corner);
    if (!anchors || !call.Object()) return kSuccess;

    // The polygon is worked out once and serves all anchors of the call.
    const VoPolygon4 polygon = BoundsPolygon(call.Items(), *space, *kind);
    const auto pointAt = [&](const ScriptData& anchor) { return PointValue(AnchorPointOfPolygon(anchor, polygon)); };
    // A single anchor is answered with a single point, a list with a list in the same order, even
    // if it has one element. An element that is no anchor still yields a point, the centre, so the
    // positions in both lists match.
    if (ClassifyScriptValue(*anchors) == ScriptData::s_enumeration) return call.Answer(pointAt(*anchors));
    if (!anchors->GetList()) return kSuccess;
    ScriptListData points;
    std::ranges::transform(*anchors->GetList(), std::back_inserter(points), pointAt);
    return call.Answer(ScriptData::List(std::move(points)));
}

ErrorCode PageItemScript50Provider::ResolveItemLocations(ScriptCall& call) {
    const auto location = ReadLocation(call, p_Corner);
    const auto space = call.Required(p_In, ParseSpace);
    if (call.Failed()) return call.Error();
    ScriptListData points;
    // The answer is a list even when there is just one point.
    std::ranges::transform(ResolveLocation(call.Items(), *space, *location), std::back_inserter(points), PointValue);
    return call.Answer(ScriptData::List(std::move(points)));
}
