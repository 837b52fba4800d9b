/*
 * Calculates the points of basic shapes and writes finished paths into path geometry. Shapes are
 * plain values, so they can be built and mapped before a geometry is involved; AppendPath is the
 * step that writes them. Y grows downwards here, with top less than bottom, and the closed shapes
 * run counterclockwise as seen on the page. Polygons are first made at a fixed size around the
 * origin and then stretched to the bounds they are to fill.
 */
#include "pageitems/basic/paths/ShapePaths.h"

#include <numbers>

#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/Assert.h"

namespace {

/// How far an oval's direction points reach, in radii. Not quite the ideal 0.5522847498: documents hold this one.
constexpr VoReal kOvalHandleReach = 0.5522847466666666;
// Has no effect on a polygon that is stretched to fill bounds, but callers of RegularPolygonPoints
// get points at this size.
constexpr VoReal kPolygonRadius = 100;

/// How far a smoothed point's direction points reach, as a share of the way to its neighbours.
constexpr VoReal kSmoothHandleReach = 0.25;

// The direction points lie opposite each other at the same distance, with `forward` pointing the
// way the path runs.
VoPathPoint SmoothPoint(VoPoint anchor, VoPoint forward) {
    return {PathPointType::kSmooth, anchor - forward, anchor, anchor + forward};
}

/// A polygon of one or two sides is flat, and cannot be stretched across.
VoReal StretchFactor(VoReal from, VoReal to) { return IsZero(from) ? 1 : to / from; }

/// The unit vector that halves the turn at `anchor`. There is none on top of a neighbour, or where the path turns back.
std::optional<VoPoint> Tangent(VoPoint previous, VoPoint anchor, VoPoint next) {
    if (previous == anchor || next == anchor || previous == next) return std::nullopt;
    // Both directions are brought to length one first, so a far neighbour does not outweigh a near
    // one. From (0, 0) by (10, 0) to (10, 10) the sum is (1, 1), halfway between the two.
    const VoPoint sum = (next - anchor) / Distance(anchor, next) + (anchor - previous) / Distance(previous, anchor);
    // The directions cancel out when the path goes straight back on itself, and dividing by the
    // length would then fail.
    if (sum == VoPoint{}) return std::nullopt;
    return sum / Length(sum);
}

}  // namespace

ShapePath LinePath(VoPoint start, VoPoint end) { return {{VoPathPoint(start), VoPathPoint(end)}}; }

ShapePath ClosedCornerPath(const std::vector<VoPoint>& corners) {
    return {std::vector<VoPathPoint>(corners.begin(), corners.end()), true};
}

ShapePath RectanglePath(const VoRect& bounds) {
    return ClosedCornerPath({bounds.LeftTop(), bounds.LeftBottom(), bounds.RightBottom(), bounds.RightTop()});
}

ShapePath OvalPath(const VoRect& bounds) {
    const VoPoint center = bounds.Center();
    // Bounds of 200 by 100 have radii of 100 and 50, which gives reaches of about 55.23 and 27.61.
    // The four points start at the bottom and go on by way of the right, the top and the left.
    const VoPoint reach = bounds.Dimensions() / 2 * kOvalHandleReach;
    return {{SmoothPoint({center.x, bounds.bottom}, {reach.x, 0}), SmoothPoint({bounds.right, center.y}, {0, -reach.y}),
             SmoothPoint({center.x, bounds.top}, {-reach.x, 0}), SmoothPoint({bounds.left, center.y}, {0, reach.y})},
            true};
}

ShapePath RegularPolygonPath(const VoRect& bounds, int32_t sides, int32_t starInset) {
    std::vector<VoPoint> corners = RegularPolygonPoints(sides, starInset);
    if (const auto natural = PointListBounds(corners)) {
        // The polygon is moved to the origin before it is scaled, so that scaling does not shift
        // it. A triangle is about 173.2 wide and 150 high with its center at (0, -25); for bounds
        // of 300 by 300 the factors are about 1.732 and 2.
        const VoMatrix fill = VoMatrix::Translation(-natural->Center())
                                  .Scale(StretchFactor(natural->Width(), bounds.Width()),
                                         StretchFactor(natural->Height(), bounds.Height()))
                                  .Translate(bounds.Center());
        for (VoPoint& corner : corners) corner = fill.Transform(corner);
    }
    return ClosedCornerPath(corners);
}

std::vector<VoPoint> RegularPolygonPoints(int32_t sides, int32_t starInset) {
    using std::numbers::pi;
    // RegularPolygonPath then has no corners to stretch and returns a closed path without points.
    if (sides < 1) return {};
    const VoReal halfStep = pi / sides;
    // An odd number of sides starts with a corner at the top, at -90 degrees. An even number is
    // turned by half a step to lie flat: four sides start at -45 degrees, the upper right corner.
    const VoReal firstAngle = (sides % 2 == 0 ? halfStep : 0) - pi / 2;
    // The cosine gives the distance to the middle of a side, and `starInset` takes a percentage
    // off it. Four sides with an inset of 50 give 70.71 * 0.5, or about 35.36.
    const VoReal innerRadius = std::cos(halfStep) * kPolygonRadius * (1 - starInset / 100.0);

    std::vector<VoPoint> points;
    for (int32_t side = 0; side < sides; ++side) {
        const VoReal angle = firstAngle - 2 * halfStep * side;
        points.push_back(VoPoint{std::cos(angle), std::sin(angle)} * kPolygonRadius);
        // Without an inset the inner points would lie in the middle of straight sides, so they are
        // left out. Otherwise there are two points for each side.
        if (starInset == 0) continue;
        points.push_back(VoPoint{std::cos(angle - halfStep), std::sin(angle - halfStep)} * innerRadius);
    }
    return points;
}

std::optional<DirectionPoints> SmoothDirectionPoints(VoPoint previous, VoPoint anchor, VoPoint next) {
    const VoReal reachBack = Distance(anchor, previous) * kSmoothHandleReach;
    const VoReal reachOn = Distance(anchor, next) * kSmoothHandleReach;
    // Stands in where there is no tangent: the direction points go straight up and down, both at
    // the longer of the two reaches.
    const VoPoint down{0, std::max(reachBack, reachOn)};
    const auto tangent = Tangent(previous, anchor, next);
    // Each side reaches a quarter of the way to its own neighbour. From (0, 0) by (40, 0) to (40,
    // 80) the reaches are 10 and 20, which puts the direction points near (32.93, -7.07) and
    // (54.14, 14.14).
    const auto handles = tangent ? DirectionPoints{anchor - *tangent * reachBack, anchor + *tangent * reachOn}
                                 : DirectionPoints{anchor + down, anchor - down};
    // Happens when both neighbours lie on the anchor, as in a path of one point.
    if (handles.left == anchor || handles.right == anchor) return std::nullopt;
    return handles;
}

std::optional<VoRect> PointListBounds(std::span<const VoPoint> points) {
    if (!Verify(!points.empty(), "There are no points in this point list!")) return std::nullopt;
    // Starts from the first point and not from zero, so that the origin is not drawn into the
    // bounds.
    VoRect bounds = VoRect::FromCorners(points.front(), points.front());
    for (const VoPoint point : points) {
        if (IsLess(point.x, bounds.left)) bounds.left = point.x;
        if (IsGreater(point.x, bounds.right)) bounds.right = point.x;
        if (IsLess(point.y, bounds.top)) bounds.top = point.y;
        if (IsGreater(point.y, bounds.bottom)) bounds.bottom = point.y;
    }
    return bounds;
}

void AppendPath(IPathGeometry& geometry, const ShapePath& path) {
    // The index comes from the geometry, so the new path can go in beside paths that are there
    // already.
    const int32_t index = geometry.AddPath(static_cast<int32_t>(path.points.size()));
    for (const VoPathPoint& point : path.points) geometry.AppendPoint(index, point);
    if (path.closed) geometry.ClosePath(index);
}
