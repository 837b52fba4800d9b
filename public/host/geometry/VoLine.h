#pragma once

#include <optional>

#include "host/geometry/VoPoint.h"

struct VoLine {
    VoPoint start;
    VoPoint end;

    /// dy / dx; nothing for a vertical line.
    constexpr std::optional<VoReal> GetSlope() const {
        const VoPoint run = end - start;
        return IsZero(run.x) ? std::nullopt : std::optional(run.y / run.x);
    }

    /// Whether the point is in line with the two ends, between them or beyond. A line of no length holds one point.
    bool ContainsPoint(VoPoint point) const {
        if (start == end) return point == start;
        return IsZero(Cross(end - start, point - start) / Distance(start, end));
    }

    /// The same two ends, in either order.
    friend constexpr bool operator==(const VoLine& k, const VoLine& l) {
        return (k.start == l.start && k.end == l.end) || (k.start == l.end && k.end == l.start);
    }
};
