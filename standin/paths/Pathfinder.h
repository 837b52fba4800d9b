#pragma once

#include <vector>

#include "host/geometry/VoMatrix.h"
#include "host/paths/IPathOperationUtils.h"

class IPathGeometry;

/// Closed polygons, filled by the non-zero winding rule.
using Area = std::vector<std::vector<VoPoint>>;

/// What the paths enclose under `matrix`, within a hundredth of a point of the curves. An open path counts as closed.
Area Flatten(const IPathGeometry& geometry, const VoMatrix& matrix);

/// Outlines run counter-clockwise on the page, and holes clockwise. Empty as well for an unknown operation, and when
/// a point is too far out to compute with.
Area CombineAreas(const std::vector<Area>& operands, PathfinderOperation operation);
