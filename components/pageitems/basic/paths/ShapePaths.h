#pragma once

#include <optional>
#include <span>
#include <vector>

#include "pageitems/paths/IPathUtils.h"

// The standard shapes as values. `IPathUtils` gives the contracts.

struct ShapePath {
    std::vector<VoPathPoint> points;
    bool closed = false;
};

ShapePath LinePath(VoPoint start, VoPoint end);
ShapePath ClosedCornerPath(const std::vector<VoPoint>& corners);
ShapePath RectanglePath(const VoRect& bounds);
ShapePath OvalPath(const VoRect& bounds);
ShapePath RegularPolygonPath(const VoRect& bounds, int32_t sides, int32_t starInset);

std::vector<VoPoint> RegularPolygonPoints(int32_t sides, int32_t starInset);
std::optional<DirectionPoints> SmoothDirectionPoints(VoPoint previous, VoPoint anchor, VoPoint next);

/// A point within the tolerance of the rectangle so far does not widen it. An empty list is reported.
std::optional<VoRect> PointListBounds(std::span<const VoPoint> points);

/// Adds the path after those that the geometry has.
void AppendPath(IPathGeometry& geometry, const ShapePath& path);
