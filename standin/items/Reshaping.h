#pragma once

#include <optional>

#include "host/geometry/GeometryFunctions.h"

/// The change, in inner coordinates, that takes a shape's bounds under `matrix` from `current` to `wanted`. There is
/// none when `matrix` is singular or a value is not finite.
inline std::optional<VoMatrix> ComputeReshaping(const VoMatrix& matrix, const VoRect& current, const VoRect& wanted) {
    const VoMatrix change = ComputeResizeMatrix(current, wanted).PermuteLeftPast(matrix);
    if (matrix.Determinant() == 0 || !change.IsFinite()) return std::nullopt;
    return change;
}
