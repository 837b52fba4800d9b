#pragma once

#include <array>

#include "host/geometry/VoMatrix.h"

/// A rectangle that follows a matrix, turned and skewed, instead of being boxed again.
struct VoPolygon4 {
    /// What were the left-top, right-top, right-bottom and left-bottom corners.
    std::array<VoPoint, 4> points;

    static constexpr VoPolygon4 FromRect(const VoRect& r) {
        return {{r.LeftTop(), r.RightTop(), r.RightBottom(), r.LeftBottom()}};
    }

    [[nodiscard]] constexpr VoPolygon4 Transformed(const VoMatrix& matrix) const {
        VoPolygon4 result = *this;
        for (VoPoint& point : result.points) point = matrix.Transform(point);
        return result;
    }

    /// Normalised.
    constexpr VoRect GetContainingRect() const {
        return VoRect::Spanning(points[0], points[1]).Expand(points[2]).Expand(points[3]);
    }
};

/// Whether an edge of one crosses or touches an edge of the other. False when one lies wholly inside the other.
bool VoPolysCross(const VoPolygon4& first, const VoPolygon4& second);
