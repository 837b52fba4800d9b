#pragma once

#include <cstdint>

/// Names one component of an item's paths.
struct PointSelector {
    enum class Kind : int32_t {
        kAnchor = 1,
        kSegment = 4,  ///< The segment that starts at the point.
    };

    int32_t pathIndex = -1;
    int32_t pointIndex = -1;
    Kind kind = Kind::kAnchor;
    int32_t hostData = 0;  ///< The host's own use; 0 in the selectors that a module builds.

    static constexpr PointSelector Anchor(int32_t path, int32_t point) { return {path, point, Kind::kAnchor}; }
    static constexpr PointSelector Segment(int32_t path, int32_t start) { return {path, start, Kind::kSegment}; }

    friend constexpr bool operator==(const PointSelector&, const PointSelector&) = default;
};
