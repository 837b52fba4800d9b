#pragma once

#include <cstdint>

namespace Geometry {

enum class BoundsKind : int32_t {
    kStroke = 0,  ///< The visible bounds.
    kPath = 1,    ///< The geometric bounds.
};

/// The kind to measure by under the current preferences. No preference of this host replaces either kind.
constexpr BoundsKind ResolvePreferredBounds(BoundsKind kind) { return kind; }

}  // namespace Geometry
