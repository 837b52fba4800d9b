/*
 * Computes with rectangles, parallelograms and matrices: crossing tests, matrices that carry one
 * box, triangle or segment onto another, offsets for rearranged rectangles, the shape nearest to a
 * point and the largest upright rectangle within a transformed one. The functions keep nothing
 * between calls and share the small edge and span helpers at the top. Zero widths, coincident
 * points and flat triangles take branches of their own, because a division or an inverse would
 * fail on them.
 */
#include "host/geometry/GeometryFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/geometry/VoLine.h"
#include "host/geometry/VoPolygon4.h"

namespace {

// Runs round the corners in order, so a point inside a convex shape lies on the same side of all
// four edges.
std::array<VoLine, 4> EdgesOf(const VoPolygon4& polygon) {
    const auto& [p0, p1, p2, p3] = polygon.points;
    return {{{p0, p1}, {p1, p2}, {p2, p3}, {p3, p0}}};
}

/// Positive on one side of the edge and negative on the other.
VoReal SideOf(const VoLine& edge, VoPoint point) { return Cross(edge.end - edge.start, point - edge.start); }

VoReal DistanceToEdge(VoPoint point, const VoLine& edge) {
    const VoPoint run = edge.end - edge.start;
    // The position of the point's projection along the edge, 0 at the start and 1 at the end;
    // clamping picks the nearer end beyond those. For the edge (0, 0) to (10, 0) and the point
    // (13, 4) it is 1.3, clamped to 1, and the distance is 5. An edge without length counts as its
    // start.
    const VoReal along = run == VoPoint{} ? 0 : Dot(point - edge.start, run) / Dot(run, run);
    return Distance(point, edge.start + run * std::clamp(along, 0.0, 1.0));
}

VoReal DistanceToParallelogram(VoPoint point, const VoPolygon4& shape) {
    const auto edges = EdgesOf(shape);
    const auto liesWithin = [&](VoReal sense) {
        return std::ranges::all_of(edges, [&](const VoLine& edge) { return sense * SideOf(edge, point) > 0; });
    };
    // Both senses are tried because a mirroring matrix reverses the order of the corners. A point
    // exactly on an edge fails both tests and gets its 0 from the loop below.
    if (liesWithin(1) || liesWithin(-1)) return 0;
    VoReal nearest = std::numeric_limits<VoReal>::infinity();
    for (const VoLine& edge : edges) nearest = std::min(nearest, DistanceToEdge(point, edge));
    return nearest;
}

// The ends of each edge must lie on opposite sides of the other's line or on it, so touching
// counts as meeting.
bool EdgesMeet(const VoLine& k, const VoLine& l) {
    const auto reaches = [](const VoLine& edge, const VoLine& other) {
        return SideOf(other, edge.start) * SideOf(other, edge.end) <= 0;
    };
    // The boxes tell apart two edges that lie on one line.
    return reaches(k, l) && reaches(l, k) &&
           IntersectOrAbut(VoRect::Spanning(k.start, k.end), VoRect::Spanning(l.start, l.end));
}

/// A stretch of one axis.
struct Span {
    VoReal start;
    VoReal length;
};

// Keeps the share of free room that lies before the item. An item at 20 with length 10, in a
// stretch from 0 of length 50, has the share 20 / 40 = 0.5; in a stretch from 100 of length 90 it
// starts at 140, an offset of 120. An item that filled the old stretch has no share and is
// centred.
VoReal ShuffleOffset(Span item, Span before, Span after) {
    const VoReal room = before.length - item.length;
    const VoReal share = IsZero(room) ? 0.5 : (item.start - before.start) / room;
    return after.start + share * (after.length - item.length) - item.start;
}

/// The half width and height of the largest centred rectangle that keeps Dot(size, limit) <= 1 for both limits.
VoPoint LargestHalfSize(VoPoint first, VoPoint second) {
    for (const auto& [binding, other] : {std::pair{first, second}, std::pair{second, first}}) {
        // A limit with a zero component leaves one direction unbounded and has no best size of its
        // own.
        if (binding.x == 0 || binding.y == 0) continue;
        const VoPoint best{0.5 / binding.x, 0.5 / binding.y};
        if (Dot(best, other) <= 1 + kRealTolerance) return best;
    }
    return VoPoint{second.y - first.y, first.x - second.x} / Cross(first, second);
}

}  // namespace

// Compares edges only, so a polygon that lies wholly inside the other doesn't cross it.
bool VoPolysCross(const VoPolygon4& first, const VoPolygon4& second) {
    for (const VoLine& edge : EdgesOf(first)) {
        if (std::ranges::any_of(EdgesOf(second), [&](const VoLine& other) { return EdgesMeet(edge, other); })) {
            return true;
        }
    }
    return false;
}

VoMatrix ComputeResizeMatrix(const VoRect& from, const VoRect& to) {
    // A side without length has no ratio and is only moved.
    const auto factor = [](VoReal before, VoReal after) { return IsZero(before) ? 1 : after / before; };
    VoMatrix resize = VoMatrix::Scaling(factor(from.Width(), to.Width()), factor(from.Height(), to.Height()));
    // Scaling is about the origin, so the shift makes up for where it takes the old corner. From
    // 10..20 to 30..50 the factor is 2, the left side lands on 20 and 10 is added.
    return resize.Translate(to.LeftTop() - resize.Transform(from.LeftTop()));
}

VoMatrix MoveTriangleMatrix(VoPoint from0, VoPoint from1, VoPoint from2, VoPoint to0, VoPoint to1, VoPoint to2) {
    const auto fromUnitTriangle = [](VoPoint p0, VoPoint p1, VoPoint p2) {
        return VoMatrix{p1.x - p0.x, p1.y - p0.y, p2.x - p0.x, p2.y - p0.y, p0.x, p0.y};
    };
    // Points on one line give a matrix without an inverse, so only the first point is matched.
    if (from0 == from1 || VoLine{from0, from1}.ContainsPoint(from2)) return VoMatrix::Translation(to0 - from0);
    // Goes back to the unit triangle (0, 0), (1, 0), (0, 1) and from there to the new one.
    return fromUnitTriangle(from0, from1, from2).Inverse() * fromUnitTriangle(to0, to1, to2);
}

VoMatrix MoveSegmentEndpointMatrix_UniformScaleNoSkew(VoPoint fixed, VoPoint from, VoPoint to) {
    if (from == fixed) return {};
    const VoPoint before = from - fixed;
    const VoPoint after = to - fixed;
    // Cosine and sine of the turn, both times the scale. With the fixed point at (0, 0), moving
    // (2, 0) to (0, 4) gives (0, 8) / 4 = (0, 2), a quarter turn at double size.
    const VoPoint xAxis = VoPoint{Dot(before, after), Cross(before, after)} / Dot(before, before);
    return VoMatrix{xAxis.x, xAxis.y, -xAxis.y, xAxis.x, 0, 0}.About(fixed);
}

std::vector<VoPoint> ShuffleRectangles(std::span<const VoRect> rectangles, const VoRect& newUnion) {
    const auto across = [](const VoRect& r) { return Span{r.left, r.Width()}; };
    const auto down = [](const VoRect& r) { return Span{r.top, r.Height()}; };
    VoRect oldUnion;
    for (const VoRect& rectangle : rectangles) oldUnion.Union(rectangle);

    std::vector<VoPoint> offsets;
    offsets.reserve(rectangles.size());
    for (const VoRect& rectangle : rectangles) {
        offsets.push_back({ShuffleOffset(across(rectangle), across(oldUnion), across(newUnion)),
                           ShuffleOffset(down(rectangle), down(oldUnion), down(newUnion))});
    }
    return offsets;
}

int32_t ClosestParallelogram(VoPoint point, std::span<const VoRect> bounds, std::span<const VoMatrix> matrices) {
    int32_t closest = -1;
    VoReal nearest = 0;
    for (std::size_t i = 0; i < std::min(bounds.size(), matrices.size()); ++i) {
        const VoReal distance =
            DistanceToParallelogram(point, VoPolygon4::FromRect(bounds[i]).Transformed(matrices[i]));
        // A distance equal within the tolerance keeps the earlier index. The result stays -1 only
        // if one of the spans is empty.
        if (closest >= 0 && !IsLess(distance, nearest)) continue;
        closest = static_cast<int32_t>(i);
        nearest = distance;
    }
    return closest;
}

VoRect MaximalInscribedRectangle(const VoRect& rect, const VoMatrix& matrix) {
    if (matrix.PreservesBoxes()) return matrix.Transform(rect);
    const VoPoint center = matrix.Transform(rect.Center());
    const VoMatrix fromUnitSquare = VoMatrix::Scaling(rect.Width() / 2, rect.Height() / 2) * matrix;
    // A flattened shape has no inverse; its centre is all that is returned.
    if (IsZero(fromUnitSquare.Determinant())) return VoRect::FromCorners(center, center);

    // Every corner must map back between each of the two pairs of sides.
    const VoMatrix back = fromUnitSquare.Inverse();
    // A half size (x, y) fits if |a|x + |c|y and |b|x + |d|y are both at most 1; the absolute
    // values stand for the worst of the four corners.
    const VoPoint half = LargestHalfSize({std::abs(back.a), std::abs(back.c)}, {std::abs(back.b), std::abs(back.d)});
    return VoRect::FromCorners(center - half, center + half);
}
