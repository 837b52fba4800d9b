#pragma once

#include <cmath>
#include "host/geometry/VoMatrix.h"

class IVoUnknown;

/// Lengths, angles and scales closer than this are the same to flexible layout.
inline constexpr VoReal kFlexTolerance = 0.01;

inline bool NearlyEqual(VoReal a, VoReal b, VoReal tolerance = kFlexTolerance) {
    return static_cast<float>(std::abs(a - b)) < tolerance - kRealTolerance;
}

/// What an item's own matrix does to it.
struct TransformAnalysis {
    bool rotated = false;
    bool skewed = false;
    bool scaled = false;
    VoReal xScale = 1;
    VoReal yScale = 1;
    VoMatrix matrix{};

    bool IsTransformed() const { return rotated || skewed || scaled; }

    /// Whether a container must be set upright before it can be laid out. A positive scale may stay.
    bool IsTurned() const { return rotated || skewed || IsLess(xScale, 0) || IsLess(yScale, 0); }

    /// Whether the item's bounds have the proportions of its inner bounds.
    bool IsUniformlyPlaced() const { return !rotated && !skewed && (!scaled || NearlyEqual(xScale, yScale)); }
};

/// The defaults for nil, and for an item without a matrix.
TransformAnalysis AnalyzeTransform(const IVoUnknown* item);

TransformAnalysis AnalyzeMatrix(const VoMatrix& matrix);
