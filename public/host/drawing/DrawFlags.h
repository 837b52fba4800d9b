#pragma once

#include <cstdint>

/// What a drawing is for.
enum class DrawFlags : int32_t {
    kNone = 0,
    kPrinting = 0x200,    ///< Without nonprinting items, and without aids of any kind.
    kFrameEdges = 0x800,  ///< With the edges of frames.
    kPreview = 0x1000,    ///< On screen, as it would print.
};

constexpr DrawFlags operator|(DrawFlags a, DrawFlags b) {
    return static_cast<DrawFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// Whether `flags` has any of `wanted`.
constexpr bool HasAny(DrawFlags flags, DrawFlags wanted) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(wanted)) != 0;
}
