/*
 * Turns curved paths into polygons and combines these with Clipper. Flattening brings the paths of
 * an item into a common space and replaces curves by chords. Combining scales the polygons to
 * integers, makes each operand wind once around its inside, clips the first operand against the
 * others and scales the result back to points.
 */
#include "paths/Pathfinder.h"

#include <cmath>
#include <polyclipping/clipper.hpp>
#include <ranges>
#include <span>

#include "host/geometry/IPathGeometry.h"
#include "host/geometry/VoBezierCurve.h"

namespace {

namespace clip = ClipperLib;

// In points; a smaller value means more chords for each curve.
constexpr VoReal kFlatness = 0.01;
// Bounds the work for huge curves. A bend of about 13,981 points reaches it.
constexpr VoReal kMaxChords = 1024;

/// Clipper computes with integers.
constexpr VoReal kUnitsPerPoint = 1e7;
// Times 1e7 units to the point this makes 1e17, well within a signed integer of 64 bits.
constexpr VoReal kMaxCoordinate = 1e10;

/// Leaves out the end point.
void AppendChords(std::vector<VoPoint>& polygon, const VoBezierCurve& curve) {
    // Each of n equal steps strays from the curve by at most 3/4 of its largest second difference over n squared.
    const VoReal bend =
        std::max(Length(curve.p0 - 2 * curve.p1 + curve.p2), Length(curve.p1 - 2 * curve.p2 + curve.p3));
    // A bend of 12 points gives 0.75 * 12 / 0.01 = 900 and so 30 chords. A straight, evenly spaced
    // curve has bend 0 and gives 0 chords: the loop then adds nothing to the start point.
    const VoReal chords = std::fmin(std::ceil(std::sqrt(0.75 * bend / kFlatness)), kMaxChords);
    polygon.push_back(curve.p0);
    for (int32_t step = 1; step < chords; ++step) polygon.push_back(curve.Evaluate(step / chords));
}

bool IsInRange(const Area& area) {
    // A NaN fails both comparisons, so it counts as out of range and never gets to the rounding.
    return std::ranges::all_of(area | std::views::join, [](VoPoint point) {
        return std::abs(point.x) < kMaxCoordinate && std::abs(point.y) < kMaxCoordinate;
    });
}

/// The result winds once around every point inside, whichever way and however often the polygons did.
clip::Paths ToUnits(const Area& area) {
    clip::Paths paths;
    for (const auto& polygon : area) {
        clip::Path& path = paths.emplace_back();
        for (const VoPoint point : polygon) {
            path.emplace_back(std::llround(point.x * kUnitsPerPoint), std::llround(point.y * kUnitsPerPoint));
        }
    }
    clip::SimplifyPolygons(paths, clip::pftNonZero);
    return paths;
}

/// Reversed, since Clipper's y axis points up.
Area ToPoints(const clip::Paths& paths) {
    Area area;
    for (const clip::Path& path : paths) {
        auto& polygon = area.emplace_back();
        for (const clip::IntPoint& point : path | std::views::reverse) {
            polygon.push_back({VoReal(point.X) / kUnitsPerPoint, VoReal(point.Y) / kUnitsPerPoint});
        }
    }
    return area;
}

clip::Paths Clip(const clip::Paths& subject, std::span<const Area> others, clip::ClipType type,
                 clip::PolyFillType overlaps = clip::pftNonZero) {
    clip::Clipper clipper;
    clipper.AddPaths(subject, clip::ptSubject, true);
    // All the others go in as one clip operand, and `overlaps` decides what counts as its inside.
    // Non-zero makes it their union; even-odd, used for exclusive-or, leaves out a point that lies
    // in two of them.
    for (const Area& other : others) clipper.AddPaths(ToUnits(other), clip::ptClip, true);
    clip::Paths result;
    clipper.Execute(type, result, clip::pftNonZero, overlaps);
    return result;
}

}  // namespace

Area Flatten(const IPathGeometry& geometry, const VoMatrix& matrix) {
    // There is a polygon for each path; that of a path without segments stays empty.
    Area area(geometry.GetNumPaths());
    for (int32_t path = 0; path < geometry.GetNumPaths(); ++path) {
        for (int32_t index = 0; index < geometry.GetNumSegments(path); ++index) {
            auto [kind, start, end] = geometry.GetSegment(path, index);
            start.TransformPoints(matrix);
            end.TransformPoints(matrix);
            if (kind == PathSegment::Kind::kCurved) {
                AppendChords(area[path], {start.GetAnchorPoint(), start.GetRightDirPoint(), end.GetLeftDirPoint(),
                                          end.GetAnchorPoint()});
            } else {
                area[path].push_back(start.GetAnchorPoint());
            }
            // Segments add only their start, so the last one has to add its end too. On a closed
            // path this merely repeats the first point.
            if (index + 1 == geometry.GetNumSegments(path)) area[path].push_back(end.GetAnchorPoint());
        }
    }
    return area;
}

Area CombineAreas(const std::vector<Area>& operands, PathfinderOperation operation) {
    if (operands.empty() || !std::ranges::all_of(operands, IsInRange)) return {};
    clip::Paths first = ToUnits(operands.front());
    const auto others = std::span(operands).subspan(1);
    switch (operation) {
        case PathfinderOperation::kIntersect:
            // One at a time, because others clipped together act as their union: A against B and C
            // at once would keep what lies in A and in either of them, not in all three.
            for (const Area& other : others) first = Clip(first, {&other, 1}, clip::ctIntersection);
            return ToPoints(first);
        case PathfinderOperation::kUnion: return ToPoints(Clip(first, others, clip::ctUnion));
        case PathfinderOperation::kDifference: return ToPoints(Clip(first, others, clip::ctDifference));
        case PathfinderOperation::kExclusiveOr: return ToPoints(Clip(first, others, clip::ctXor, clip::pftEvenOdd));
    }
    return {};
}
