#pragma once

#include <optional>
#include <vector>

#include "host/geometry/PointSelector.h"

class IPathGeometry;

// How the anchors and segments of a geometry hang together. Nil has no components, and a selector that names none has
// no neighbours.

int32_t CountComponents(const IPathGeometry* geometry);

/// Path by path, each anchor followed by the segment that starts at it.
std::vector<PointSelector> AllComponents(const IPathGeometry* geometry);

struct AdjacentSegment {
    PointSelector segment;
    PointSelector farAnchor;
};

/// The segments that meet at an anchor, the arriving one first.
std::vector<AdjacentSegment> SegmentsAt(const IPathGeometry* geometry, const PointSelector& anchor);

/// The start and the end of a segment.
std::vector<PointSelector> AnchorsOf(const IPathGeometry* geometry, const PointSelector& segment);

/// The one anchor among `components`, provided that the others are segments that touch it.
std::optional<PointSelector> FindSingleAnchor(const IPathGeometry& geometry, std::vector<PointSelector> components);

/// Where two segments of a path of more than two points meet.
std::optional<PointSelector> FindAnchorBetween(const IPathGeometry* geometry, PointSelector first,
                                               PointSelector second);
