/*
 * Makes new spline items from rectangles, ovals, regular polygons, lines and free point lists. The
 * public methods check their input, carry it from the caller's space into the parent's inner
 * coordinates and build a ShapePath there, which they hand to the shared Create function. Create
 * runs the commands inside one sequence and in a fixed order: a bare item, its path, its matrix,
 * and then the parent. The caller gets the new item if the sequence ends in success, and an empty
 * UIDRef otherwise.
 */
#include "host/commands/CmdUtils.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/ItemIDs.h"
#include "host/paths/PathCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/paths/PathUtilsImpl.h"
#include "pageitems/basic/paths/ShapePaths.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "pageitems/transform/IVoMatrixListData.h"

namespace {

/// What a new item is, apart from its shape.
struct NewSpline {
    // Its database receives the item even when its uid is empty; the item then stays without a
    // parent.
    UIDRef parent;
    GraphicAttrMode mode;
    bool itemOptionFlag;
    // The brace lists in the public methods follow the order of these fields. The last two have
    // defaults, so a caller that gives three values gets this class and the kByMode policy.
    ClassID classID = kSplineItemBoss;
    StylePolicy stylePolicy = StylePolicy::kByMode;
};

/// Where a path is stored: about the item's inner origin, with a matrix to place it, or just as it was drawn.
enum class PathOrigin { kCentered, kAsDrawn };

// InnerToOuterMatrix leads from the parent's inner coordinates out to the given space, so its
// inverse brings the caller's points in.
VoMatrix IntoParent(const UIDRef& parent, const Transform::CoordinateSpace& space) {
    return InnerToOuterMatrix(space, parent).Inverse();
}

/// Only two corners are mapped, so in a turned parent the result is not the rectangle that was drawn.
VoRect BoundsInParent(const UIDRef& parent, const VoRect& bounds, const Transform::CoordinateSpace& space) {
    const VoMatrix matrix = IntoParent(parent, space);
    return VoRect::FromCorners(matrix.Transform(bounds.LeftTop()), matrix.Transform(bounds.RightBottom()));
}

// Compares whole corners, so a flat rectangle still has extent: (0, 0) to (0, 10) passes, while
// (5, 5) to (5, 5) does not.
bool HasExtent(const VoRect& bounds) { return bounds.LeftTop() != bounds.RightBottom(); }

/// The item gets its parent last, so that the parent hears of it once, complete.
UIDRef NewBareItem(const NewSpline& spline, const VoRect& bounds) {
    const auto fill = [&](INewPageItemCmdData& data) {
        data.Set(spline.parent.database, spline.classID, spline.mode, {bounds.LeftTop(), bounds.RightBottom()});
        data.SetItemOptionFlag(spline.itemOptionFlag);
        data.SetStylePolicy(spline.stylePolicy);
    };
    return NewCommand(kNewPageItemCmdBoss).With<INewPageItemCmdData>(fill).ProcessForItems().First();
}

// For a centered path the middle of its bounding box moves from the points into the item's matrix.
// A rectangle from (10, 20) to (30, 60) has its center at (20, 40), so it is stored as (-10, -20)
// to (10, 20) and the item is moved by (20, 40). Both steps must use the same center, or the shape
// would end up somewhere else.
ErrorCode GivePath(const UIDRef& item, const ShapePath& path, PathOrigin origin) {
    VoPoint center;
    NewCommand setPath(kSetPathGeometryCmdBoss, item);
    // The center can be read only once the path is in the geometry, and the insertion matrix below
    // needs it, so this step comes first.
    setPath.With<IPathGeometry>([&](IPathGeometry& geometry) {
        AppendPath(geometry, path);
        if (origin == PathOrigin::kCentered) center = geometry.GetPathBoundingBox().Center();
    });
    const ErrorCode error =
        setPath.Set<IPathTransformData>(PathInsertion{.matrix = VoMatrix::Translation(-center)}).Process();
    // A path kept as drawn has no offset to make good, so it needs no matrix. It also skips the
    // closing command below, which suits the open line that uses this origin.
    if (error != kSuccess || origin == PathOrigin::kAsDrawn) return error;

    if (path.closed) NewCommand(kClosePathCmdBoss, item).Set<IIntData>(0).Process();
    // Undoes the shift by -center that was given to the points, so that the shape shows where it
    // was asked for.
    return NewCommand(kSetVoMatrixCmdBoss, item)
        .Set<IVoMatrixListData>(std::vector{VoMatrix::Translation(center)})
        .Process();
}

/// The item is placed by the centre of its bounds, on a pasteboard where its parents may lie far out. When that gives
/// numbers beyond what a real holds, there is no place for it.
bool IsPlaceable(const UIDRef& parent, const VoRect& bounds) {
    const VoMatrix placed =
        VoMatrix::Translation(bounds.Center()) * InnerToOuterMatrix(Transform::CoordinateSpace::Pasteboard(), parent);
    return placed.IsFinite();
}

/// `bounds` and `path` are in the parent's inner coordinates.
UIDRef Create(const NewSpline& spline, const VoRect& bounds, const ShapePath& path,
              PathOrigin origin = PathOrigin::kCentered) {
    // Checked before the sequence is opened, so a shape that is turned down has run no commands.
    if (!IsPlaceable(spline.parent, bounds)) {
        ErrorUtils::PassOn(kTooLargeError);
        return {};
    }
    CmdUtils::SequenceContext sequence;
    const UIDRef item = NewBareItem(spline, bounds);
    // The order of the tests matters: without an item there is nothing to give a path to, and an
    // item whose path or matrix failed is not added to the parent.
    if (item && GivePath(item, path, origin) == kSuccess && spline.parent.uid) AddToParent(item, spline.parent);
    return sequence.End() == kSuccess ? item : UIDRef{};
}

}  // namespace

// Note the changed order of arguments: the class ID goes before the option flag in the call below.
UIDRef PathUtilsImpl::CreateRectangleSplineOfDefaultClass(const UIDRef& parent, const VoRect& bounds,
                                                          GraphicAttrMode mode, bool itemOptionFlag,
                                                          const Space& space) const {
    return CreateRectangleSpline(parent, bounds, mode, kSplineItemBoss, itemOptionFlag, space, StylePolicy::kByMode);
}

UIDRef PathUtilsImpl::CreateRectangleSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                            ClassID classID, bool itemOptionFlag, const Space& space,
                                            StylePolicy stylePolicy) const {
    Verify(HasExtent(bounds),
           "PathUtilsImpl::CreateRectangleSpline: Can't create a spline item with an empty rectangle");
    const VoRect inParent = BoundsInParent(parent, bounds, space);
    // The same mapped rectangle serves as the item's bounds and as the source of its corners, so
    // the two agree.
    return Create({parent, mode, itemOptionFlag, classID, stylePolicy}, inParent, RectanglePath(inParent));
}

UIDRef PathUtilsImpl::CreateOvalSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                       bool itemOptionFlag, const Space& space) const {
    Verify(HasExtent(bounds), "PathUtilsImpl::CreateOvalSpline: Can't create a spline item with an empty rectangle");
    const VoRect inParent = BoundsInParent(parent, bounds, space);
    return Create({parent, mode, itemOptionFlag}, inParent, OvalPath(inParent));
}

// `sides` and `starInset` go unchanged to RegularPolygonPath, which stretches the polygon to fill
// the mapped rectangle.
UIDRef PathUtilsImpl::CreateRegPolySpline(const UIDRef& parent, const VoRect& bounds, int32_t sides, int32_t starInset,
                                          GraphicAttrMode mode, bool itemOptionFlag, const Space& space) const {
    Verify(HasExtent(bounds), "PathUtilsImpl::CreateRegPolySpline: Can't create a spline item with an empty rectangle");
    const VoRect inParent = BoundsInParent(parent, bounds, space);
    return Create({parent, mode, itemOptionFlag}, inParent, RegularPolygonPath(inParent, sides, starInset));
}

// Takes the first two points and ignores the rest. Each end is mapped on its own, so unlike a
// rectangle the line stays exact in a turned parent.
UIDRef PathUtilsImpl::CreateLineSpline(const UIDRef& parent, const std::vector<VoPoint>& points, GraphicAttrMode mode,
                                       bool itemOptionFlag, const Space& space) const {
    if (!Verify(points.size() >= 2, "PathUtilsImpl::CreateLineSpline: A line needs two points")) return {};
    const VoMatrix matrix = IntoParent(parent, space);
    const VoPoint start = matrix.Transform(points[0]);
    const VoPoint end = matrix.Transform(points[1]);
    return Create({parent, mode, itemOptionFlag}, VoRect::Spanning(start, end), LinePath(start, end),
                  PathOrigin::kAsDrawn);
}

// The points are copied into the path, so the caller's list is not changed by the mapping.
UIDRef PathUtilsImpl::CreateSpline(const UIDRef& parent, const std::vector<VoPathPoint>& points, GraphicAttrMode mode,
                                   bool itemOptionFlag, bool closed, const Space& space) const {
    if (!Verify(!points.empty(), "PathUtilsImpl::CreateSpline: Can't create a spline with an empty PathPointList")) {
        return {};
    }
    const VoMatrix matrix = IntoParent(parent, space);
    ShapePath path{points, closed};
    std::vector<VoPoint> anchors;
    // Goes by reference, so that the path's own points are transformed together with their
    // direction points while the anchors are gathered.
    for (VoPathPoint& point : path.points) anchors.push_back(point.TransformPoints(matrix).GetAnchorPoint());
    // The list was found not to be empty, so there are bounds to dereference. They span the
    // anchors alone and serve the placing test and the bare item; the center of the stored path
    // comes from the geometry's own bounding box.
    return Create({parent, mode, itemOptionFlag}, *PointListBounds(anchors), path);
}

DEFINE_IMPLEMENTATION(PathUtilsImpl, kPathUtilsImpl);
