#pragma once

#include <span>

#include "pageitems/basic/paths/StoredPath.h"

/// The work of `IPathGeometry::TransformPathSelection`.
void TransformSelection(std::span<StoredPath> paths, std::span<const PointSelector> selectors, const VoMatrix& matrix,
                        PathSelectionOptions options);
