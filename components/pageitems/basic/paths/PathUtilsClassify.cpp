#include <algorithm>
#include <cmath>
#include <ranges>

#include "host/geometry/IPathGeometry.h"
#include "pageitems/basic/paths/PathUtilsImpl.h"

namespace {

constexpr VoReal kShapeTolerance = 2 * kRealTolerance;

/// A leg of no length makes the cosine NaN, and so no right angle. Every item's class is worked out from this, so the
/// lengths are plain square roots, and only legs whose squares overflow or underflow pay for the scaling of `hypot`.
bool IsRightAngle(VoPoint from, VoPoint at, VoPoint to) {
    const VoPoint in = at - from;
    const VoPoint out = to - at;
    VoReal lengths = std::sqrt(Dot(in, in)) * std::sqrt(Dot(out, out));
    if (!std::isnormal(lengths)) lengths = Length(in) * Length(out);
    return std::abs(Dot(in, out) / lengths) <= kShapeTolerance;
}

bool IsSameLength(VoPoint p, VoPoint q) { return std::abs(Length(p) - Length(q)) <= kShapeTolerance; }

PathType TypeOfFourCorners(VoPoint a, VoPoint b, VoPoint c, VoPoint d) {
    const bool isRectangle =
        IsRightAngle(a, b, c) && IsRightAngle(b, c, d) && IsRightAngle(c, d, a) && IsRightAngle(d, a, b);
    if (!isRectangle) return PathType::kPolygon;
    return IsSameLength(b - a, c - b) ? PathType::kSquare : PathType::kRectangle;
}

PathType TypeOfFourSmoothPoints(VoPoint a, VoPoint b, VoPoint c, VoPoint d) {
    const VoPoint center = Midpoint(a, c);
    if (!IsRightAngle(a, center, b) || !IsRightAngle(a, center, d)) return PathType::kClosedCurve;
    return IsSameLength(c - a, d - b) ? PathType::kCircle : PathType::kEllipse;
}

/// Direction points are not looked at, so an oval stays one when a handle is dragged.
PathType TypeOfFourPoints(std::span<const VoPathPoint> points) {
    const auto allAre = [&](PathPointType type) {
        return std::ranges::count(points, type, &VoPathPoint::GetAnchorType) == std::ssize(points);
    };
    const auto at = [&](std::size_t index) { return points[index].GetAnchorPoint(); };
    if (allAre(PathPointType::kCorner)) return TypeOfFourCorners(at(0), at(1), at(2), at(3));
    if (allAre(PathPointType::kSmooth)) return TypeOfFourSmoothPoints(at(0), at(1), at(2), at(3));
    return PathType::kClosedCurve;
}

}  // namespace

PathType PathUtilsImpl::GetPathType(const IPathGeometry* geometry) const {
    if (!geometry) return PathType::kOther;
    const auto isStraight = [&](int32_t segment) {
        return geometry->GetSegment(0, segment).kind == PathSegment::Kind::kStraight;
    };
    const int32_t pointCount = geometry->GetTotalNumPoints();
    if (pointCount == 1) return PathType::kPoint;
    if (pointCount == 2 && HasOpenPath(geometry) && isStraight(0)) return PathType::kLine;
    if (geometry->GetNumPaths() > 1) return PathType::kCompound;
    if (geometry->GetNumPaths() < 1 || geometry->IsPathOpen(0)) return PathType::kOther;
    if (pointCount == 4) return TypeOfFourPoints(geometry->GetPathPoints(0));
    const auto segments = std::views::iota(0, geometry->GetNumSegments(0));
    return std::ranges::all_of(segments, isStraight) ? PathType::kPolygon : PathType::kClosedCurve;
}

bool PathUtilsImpl::HasOpenPath(const IPathGeometry* geometry) const {
    return geometry && std::ranges::any_of(std::views::iota(0, geometry->GetNumPaths()),
                                           [&](int32_t path) { return geometry->IsPathOpen(path); });
}
