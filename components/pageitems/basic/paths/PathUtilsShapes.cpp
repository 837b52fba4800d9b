/*
 * Fills existing path geometry with basic shapes and exposes the point calculations behind them.
 * The Make methods check the target, let a function from ShapePaths build the path and hand it to
 * ReplacePaths. The Compute and Get methods pass their work on to the same set of functions, so
 * shapes made here match those of newly created items.
 */
#include "host/geometry/IPathGeometry.h"
#include "pageitems/basic/paths/PathUtilsImpl.h"
#include "pageitems/basic/paths/ShapePaths.h"

namespace {

/// Goes by way of a scratch geometry, so that the target changes once instead of point by point.
void ReplacePaths(IPathGeometry& target, const ShapePath& path) {
    // The scratch geometry starts out apart from the target, which is not touched until the whole
    // path is ready.
    const auto scratch = CreateObject<IPathGeometry>(kStandalonePathGeometryBoss);
    AppendPath(*scratch, path);
    target.CopyFrom(scratch);
}

}  // namespace

void PathUtilsImpl::MakeLinePath(IPathGeometry* target, const std::vector<VoPoint>& points) const {
    if (!Verify(target, "PathUtilsImpl::MakeLinePath  pathGeometry is nil")) return;
    // Points after the second are ignored. With fewer than two the target keeps what it had.
    if (!Verify(points.size() >= 2, "PathUtilsImpl::MakeLinePath: A line needs two points")) return;
    ReplacePaths(*target, LinePath(points[0], points[1]));
}

void PathUtilsImpl::MakeRectanglePath(IPathGeometry* target, const VoRect& bounds) const {
    if (!Verify(target, "PathUtils::MakeRectanglePath  pathGeometry is nil")) return;
    ReplacePaths(*target, RectanglePath(bounds));
}

void PathUtilsImpl::MakeOvalPath(IPathGeometry* target, const VoRect& bounds) const {
    if (!Verify(target, "PathUtilsImpl::MakeOvalPath  pathGeometry is nil")) return;
    ReplacePaths(*target, OvalPath(bounds));
}

void PathUtilsImpl::MakeRegPolyPath(IPathGeometry* target, const VoRect& bounds, int32_t sides,
                                    int32_t starInset) const {
    if (!Verify(target, "PathUtilsImpl::MakeRegPolyPath  pathGeometry is nil")) return;
    ReplacePaths(*target, RegularPolygonPath(bounds, sides, starInset));
}

void PathUtilsImpl::MakeSplinePath(IPathGeometry* target, const std::vector<VoPathPoint>& points, bool closed) const {
    if (!Verify(target, "PathUtils::MakeSplinePath  pathGeometry is nil")) return;
    // The points are taken as they stand, with their types and direction points, and no space is
    // converted.
    ReplacePaths(*target, {points, closed});
}

std::vector<VoPoint> PathUtilsImpl::ComputeRegPolyPoints(int32_t sides, int32_t starInset) const {
    return RegularPolygonPoints(sides, starInset);
}

std::optional<DirectionPoints> PathUtilsImpl::ComputeSmoothDirectionPoints(const IPathGeometry* geometry, int32_t path,
                                                                           int32_t point) const {
    // Also turns down a null geometry and a path index out of range, so the lookups below have at
    // least one point.
    if (!IsValidPathSelector(geometry, PointSelector::Anchor(path, point))) return std::nullopt;
    const auto points = geometry->GetPathPoints(path);
    const auto anchor = [&](int32_t step) {
        // Neighbours wrap round the ends: with four points, the one before point 0 is (4 + 0 - 1)
        // % 4 = 3. Adding the size first keeps the sum from falling below zero. The wrap applies
        // to open paths too.
        return points[(points.size() + point + step) % points.size()].GetAnchorPoint();
    };
    return SmoothDirectionPoints(anchor(-1), anchor(0), anchor(1));
}

std::optional<VoRect> PathUtilsImpl::GetPointListBounds(const std::vector<VoPoint>& points) const {
    return PointListBounds(points);
}
