#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/BoundsKind.h"
#include "host/geometry/ResizeValue.h"

/// For each item, the factors that take its bounds in `space` to the size that `value` asks for. A negative factor
/// mirrors. An extent of 0 cannot be scaled to anything else, and has the factor 1.
std::vector<VoPoint> ComputeScaleFactors(const UIDList& items, const Transform::CoordinateSpace& space,
                                         Geometry::BoundsKind kind, const Geometry::ResizeValue& value);
