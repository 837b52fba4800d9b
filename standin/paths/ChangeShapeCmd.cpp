/*
 * Turns the paths of items into another shape. ChangePaths checks the request, reads the item's
 * stroke bounds and has IPathUtils draw the new shape inside them; SetCorners then applies the
 * corner effect through commands of its own. Closing and opening paths are the exception: they
 * keep the points and leave the corners alone.
 */
#include <cmath>

#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/IChangeShapeCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/paths/IPathUtils.h"
#include "paths/PathCmd.h"

namespace {

bool IsInRange(const ShapeChange& change) {
    // Written as a negated range, so a radius that is not a number fails too. Without a corner
    // effect the radius is not used and not checked.
    if (change.cornerEffect && !(change.radius >= 0 && std::isfinite(change.radius))) return false;
    if (change.shape != ShapeKind::kPolygon) return true;
    // Only polygons read the sides and the inset, so other shapes pass with any values there.
    return change.sides >= 3 && change.sides <= 100 && change.starInset >= 0 && change.starInset <= 100;
}

/// The bounds of an upright or level line grow into a square, so that a shape in them can be seen.
VoRect WithArea(const VoRect& bounds) {
    if (!AreEqual(bounds.Width(), 0) && !AreEqual(bounds.Height(), 0)) return bounds;
    const VoReal half = std::max(bounds.Width(), bounds.Height()) / 2;
    return VoRect::FromCorners(bounds.Center() - VoPoint{half, half}, bounds.Center() + VoPoint{half, half});
}

std::vector<VoPoint> LongerAxisOf(const VoRect& bounds) {
    const VoPoint center = bounds.Center();
    // Bounds with equal sides give a level line.
    if (bounds.Width() >= bounds.Height()) return {{bounds.left, center.y}, {bounds.right, center.y}};
    return {{center.x, bounds.top}, {center.x, bounds.bottom}};
}

ErrorCode SetCorners(const UIDRef& item, ClassID effect, VoReal radius) {
    const Utils<IGraphicAttrValueUtils> attributes;
    const auto owner = Query<IGraphicAttributeOwner>(item);
    // An item that cannot hold graphic attributes has no corners to set, which is not a failure.
    if (!owner) return kSuccess;
    for (const Corner corner : kCorners) {
        // A corner that has the effect already gets no command for it, but its radius is still
        // set.
        if (attributes->GetCornerOption(owner, corner) != effect) {
            const auto setEffect = attributes->CreateCornerOptionCommand(effect, item, corner);
            if (const ErrorCode error = CmdUtils::ProcessCommand(setEffect)) return error;
        }
        // Without an effect there is nothing for a radius to shape, so only the effect is cleared.
        if (effect) {
            const auto setRadius = attributes->CreateCornerRadiusCommand(radius, item, corner);
            if (const ErrorCode error = CmdUtils::ProcessCommand(setRadius)) return error;
        }
    }
    return kSuccess;
}

class ChangeShapeCmd final : public PathCmd {
public:
    using PathCmd::PathCmd;

private:
    ErrorCode ChangePaths(IPathGeometry& target) override {
        const ShapeChange& change = Data<IChangeShapeCmdData>().Get();
        // Checked before the first edit, so a request out of range leaves this item's paths as
        // they were.
        if (!IsInRange(change)) return kFailure;
        if (target.IsEmpty()) return kSuccess;

        const Utils<IPathUtils> shapes;
        // Taken before the switch, because drawing the new shape changes the paths that the bounds
        // come from.
        const VoRect bounds = target.GetStrokeBoundingBox();
        switch (change.shape) {
            case ShapeKind::kRectangle: shapes->MakeRectanglePath(&target, WithArea(bounds)); break;
            case ShapeKind::kTriangle: shapes->MakeRegPolyPath(&target, WithArea(bounds), 3, 0); break;
            case ShapeKind::kPolygon:
                shapes->MakeRegPolyPath(&target, WithArea(bounds), change.sides, change.starInset);
                break;
            case ShapeKind::kOval: shapes->MakeOvalPath(&target, WithArea(bounds)); break;
            // Lines use the bounds as they are: a flat box is no trouble for a line, and WithArea
            // would change its direction.
            case ShapeKind::kLine: shapes->MakeLinePath(&target, {bounds.LeftTop(), bounds.RightBottom()}); break;
            case ShapeKind::kStraightLine: shapes->MakeLinePath(&target, LongerAxisOf(bounds)); break;
            case ShapeKind::kClosedPath:
                for (int32_t path = 0; path < target.GetNumPaths(); ++path) target.ClosePath(path);
                return kSuccess;
            case ShapeKind::kOpenPath:
                for (int32_t path = 0; path < target.GetNumPaths(); ++path) target.OpenPath(path);
                return kSuccess;
            default: return kFailure;
        }
        return SetCorners(GetUIDRef(&target), change.cornerEffect, change.radius);
    }
    VoString CreateName() const override { return "Convert Shape"; }
};

using ChangeShapeCmdData = CValueData<IChangeShapeCmdData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ChangeShapeCmd);
DEFINE_HOST_IMPLEMENTATION(ChangeShapeCmdData);
