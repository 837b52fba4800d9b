#include "pageitems/basic/selection/PathComponents.h"

#include <algorithm>

#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

using Kind = PointSelector::Kind;

bool Names(const IPathGeometry* geometry, const PointSelector& selector, Kind kind) {
    return selector.kind == kind && Utils<IPathUtils>()->IsValidPathSelector(geometry, selector);
}

}  // namespace

int32_t CountComponents(const IPathGeometry* geometry) {
    int32_t count = 0;
    for (int32_t path = 0; geometry && path < geometry->GetNumPaths(); ++path) {
        count += geometry->GetNumPoints(path) + geometry->GetNumSegments(path);
    }
    return count;
}

std::vector<PointSelector> AllComponents(const IPathGeometry* geometry) {
    std::vector<PointSelector> components;
    for (int32_t path = 0; geometry && path < geometry->GetNumPaths(); ++path) {
        for (int32_t point = 0; point < geometry->GetNumPoints(path); ++point) {
            components.push_back(PointSelector::Anchor(path, point));
            if (point < geometry->GetNumSegments(path)) components.push_back(PointSelector::Segment(path, point));
        }
    }
    return components;
}

std::vector<AdjacentSegment> SegmentsAt(const IPathGeometry* geometry, const PointSelector& anchor) {
    if (!Names(geometry, anchor, Kind::kAnchor)) return {};
    const int32_t path = anchor.pathIndex;
    const int32_t point = anchor.pointIndex;
    const int32_t points = geometry->GetNumPoints(path);
    const int32_t segments = geometry->GetNumSegments(path);

    std::vector<AdjacentSegment> adjacent;
    if (const int32_t previous = (point - 1 + points) % points; previous < segments) {
        adjacent.push_back({PointSelector::Segment(path, previous), PointSelector::Anchor(path, previous)});
    }
    if (point < segments) {
        adjacent.push_back({PointSelector::Segment(path, point), PointSelector::Anchor(path, (point + 1) % points)});
    }
    return adjacent;
}

std::vector<PointSelector> AnchorsOf(const IPathGeometry* geometry, const PointSelector& segment) {
    if (!Names(geometry, segment, Kind::kSegment)) return {};
    const int32_t end = (segment.pointIndex + 1) % geometry->GetNumPoints(segment.pathIndex);
    return {PointSelector::Anchor(segment.pathIndex, segment.pointIndex),
            PointSelector::Anchor(segment.pathIndex, end)};
}

std::optional<PointSelector> FindSingleAnchor(const IPathGeometry& geometry, std::vector<PointSelector> components) {
    const auto found = std::ranges::find(components, Kind::kAnchor, &PointSelector::kind);
    if (found == components.end() || components.size() > 3) return std::nullopt;
    const PointSelector anchor = *found;
    components.erase(found);

    const auto touchesAnchor = [&](const PointSelector& other) {
        const int32_t path = anchor.pathIndex;
        if (other.kind != Kind::kSegment || other.pathIndex != path) return false;
        if (path < 0 || path >= geometry.GetNumPaths()) return false;
        const int32_t previous = (anchor.pointIndex == 0 ? geometry.GetNumPoints(path) : anchor.pointIndex) - 1;
        return other.pointIndex == anchor.pointIndex || other.pointIndex == previous;
    };
    return std::ranges::all_of(components, touchesAnchor) ? std::optional(anchor) : std::nullopt;
}

std::optional<PointSelector> FindAnchorBetween(const IPathGeometry* geometry, PointSelector first,
                                               PointSelector second) {
    if (!Names(geometry, first, Kind::kSegment) || !Names(geometry, second, Kind::kSegment)) return std::nullopt;
    const int32_t path = first.pathIndex;
    const int32_t points = geometry->GetNumPoints(path);
    if (second.pathIndex != path || points <= 2) return std::nullopt;

    const auto [low, high] = std::minmax(first.pointIndex, second.pointIndex);
    if (high == low + 1) return PointSelector::Anchor(path, high);
    // Only a closed path has a segment that starts at its last point.
    if (low == 0 && high == points - 1) return PointSelector::Anchor(path, 0);
    return std::nullopt;
}
