#pragma once

#include <cstdint>
#include <vector>

#include "host/geometry/PointSelector.h"

class IPathGeometry;

/// A whole path, or a run of its segments.
struct PathPiece {
    int32_t path = 0;
    bool isWhole = false;
    /// The points at the ends of a run. One that crosses the closing point has them below 0 or beyond the last.
    int32_t first = 0;
    int32_t last = 0;
};

/// The pieces that a selection covers, in the order of their paths and points. Anchors left over are reported.
std::vector<PathPiece> FindSelectedPieces(const IPathGeometry& geometry, const std::vector<PointSelector>& selection);

/// Appends the piece to `target` as a new path, which for a run is open.
void AppendPiece(IPathGeometry& target, const IPathGeometry& source, const PathPiece& piece);

/// What selects the pieces once they are the paths of another item: all but the two ends of each run.
std::vector<PointSelector> SelectPieces(const std::vector<PathPiece>& pieces);
