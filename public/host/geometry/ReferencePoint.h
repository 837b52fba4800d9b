#pragma once

#include <cstdint>

#include "host/geometry/VoRect.h"

/// The nine points of a box by which the user places and transforms it, row by row.
enum class ReferencePoint : int32_t {
    kTopLeft = 0,
    kTopCenter = 1,
    kTopRight = 2,
    kLeftCenter = 3,
    kCenter = 4,
    kRightCenter = 5,
    kBottomLeft = 6,
    kBottomCenter = 7,
    kBottomRight = 8,
};

/// Stored settings also hold other numbers, such as their markers for "none" and "mixed".
constexpr bool IsOnGrid(ReferencePoint point) {
    return point >= ReferencePoint::kTopLeft && point <= ReferencePoint::kBottomRight;
}

/// How far across and down the box the point lies: 0, 0.5 or 1. Anything off the grid is the top-left corner.
constexpr VoPoint FractionsOf(ReferencePoint point) {
    const int32_t index = IsOnGrid(point) ? static_cast<int32_t>(point) : 0;
    const int32_t column = index % 3;
    const int32_t row = index / 3;
    return {column * 0.5, row * 0.5};
}

constexpr VoPoint PointOf(const VoRect& box, ReferencePoint point) { return box.PointAt(FractionsOf(point)); }
