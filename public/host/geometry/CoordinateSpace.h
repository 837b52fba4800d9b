#pragma once

#include <cstdint>

#include "host/geometry/VoMatrix.h"

namespace Transform {

/// A coordinate space, named from an item's point of view; `InnerToOuterMatrix` resolves it for each item.
struct CoordinateSpace {
    enum class Kind : int32_t { kPasteboard = 0, kParent = 1, kInner = 2, kSpread = 3, kPage = 4 };

    Kind kind = Kind::kPasteboard;
    VoMatrix matrix{};  ///< Maps the coordinates of `kind` on into this space.

    static constexpr CoordinateSpace Pasteboard() { return {Kind::kPasteboard}; }
    static constexpr CoordinateSpace Parent() { return {Kind::kParent}; }
    static constexpr CoordinateSpace Inner() { return {Kind::kInner}; }
    static constexpr CoordinateSpace Spread() { return {Kind::kSpread}; }
    static constexpr CoordinateSpace Page() { return {Kind::kPage}; }

    friend constexpr bool operator==(const CoordinateSpace&, const CoordinateSpace&) = default;
};

}  // namespace Transform
