/*
 * Judges a relative move by where the items would land, without moving them. The checker takes the
 * offset from the move data beside it and the limit, with its mode, from the bounds data, which it
 * asks about the first item alone; that limit then stands for the whole list. One mode needs the
 * shifted bounds to lie wholly inside the limit, another leaves the decision to the geometry
 * validation, and the rest let the move pass.
 */
#include "host/commands/Command.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/PathCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/geometry/IBoundsUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/geometry/IValidateGeometryUtils.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"

namespace {

constexpr auto kPasteboard = Transform::CoordinateSpace::Pasteboard();

/// Where the items would be, in the inner coordinates of `reference` or, for nil, on the pasteboard.
VoRect MovedBounds(const UIDList& items, VoPoint offset, const ITransform* reference) {
    VoRect bounds =
        reference ? Utils<IBoundsUtils>()->GetItemsBoundsInParent(items, reference)
                  : Utils<Facade::IGeometryFacade>()->GetUnionBounds(items, kPasteboard, Geometry::BoundsKind::kStroke);
    // The offset is given on the pasteboard but the bounds are in the coordinates of `reference`,
    // so the offset goes through the inverse matrix first. If `reference` appears on the
    // pasteboard at twice its size, an offset of (10, 0) shifts the bounds by (5, 0).
    return bounds.MoveRel(InnerToPasteboardMatrix(reference).Inverse().TransformOffset(offset));
}

ErrorCode CheckInside(const UIDList& items, VoPoint offset, const ItemLimit& held) {
    if (held.limit.RectIn(MovedBounds(items, offset, Query<ITransform>(held.reference)))) return kSuccess;
    // The first item alone decides which error is reported, just as it alone decides the limit.
    return Utils<IPageItemTypeUtils>()->IsInline(items.First()) ? kInlineOutOfBoundsError : kOutOfBoundsError;
}

/// Refuses a relative move that would take the items beyond the limit of the first.
class MoveBoundsChecker final : public CCommandChecker {
public:
    using CCommandChecker::CCommandChecker;

private:
    ErrorCode DoCheckCommand(const ICommand& command) const override {
        const auto* limits = Sibling<IBoundsData>();
        const UIDList& items = command.GetItemList();
        if (!Verify(limits, "Missing boundsData in MoveBoundsChecker::DoCheckCommand()")) return kSuccess;
        if (!Verify(!items.IsEmpty(), "Why is the item list empty?")) return kSuccess;

        const ItemLimit held = limits->GetLimitFor(items.First());
        if (held.mode == BoundsCheck::kNone) return kSuccess;
        const auto* data = Sibling<IMoveRelativeCmdData>();
        // Unlike missing limits or an empty list, which let the move pass, a missing offset
        // refuses it: a limit applies here and there is nothing to test against it.
        if (!Verify(data, "Missing data in MoveBoundsChecker::DoCheckCommand()")) return kFailure;

        if (held.mode == BoundsCheck::kMustLieInside) return CheckInside(items, data->GetOffset(), held);
        // An empty limit has no area to touch, so it counts as no limit.
        if (held.mode != BoundsCheck::kMustTouch || held.limit.IsEmpty()) return kSuccess;
        return Utils<IValidateGeometryUtils>()->ValidateMovedItems(WhollySelected(items), data->GetOffset(), held.limit,
                                                                   kPasteboard);
    }

    /// Without the paths of which the command's selection, if it has one, leaves out a point.
    UIDList WhollySelected(const UIDList& items) const {
        const auto* selection = Sibling<IPathSelectionData>();
        if (!selection) return items;
        const Utils<IPathUtils> paths;
        return items.Where([&](const UIDRef& item) {
            // Items that are not selectable as paths stay in the check whatever the selection
            // holds. A path with three of its four points selected is dropped from it.
            return !paths->IsPathSelectable(item) ||
                   paths->AllPointsOnObjectSelected(selection->Get(), Query<IPathGeometry>(item));
        });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveBoundsChecker, kMoveBoundsCheckerImpl);
