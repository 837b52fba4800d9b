#pragma once

#include <cstdint>

/// What an object style can prescribe of an item's place and size.
enum class LayoutAttribute : int32_t { kX = 0, kY = 1, kWidth = 2, kHeight = 3 };

inline constexpr int32_t kLayoutAttributeCount = 4;

constexpr bool IsValid(LayoutAttribute attribute) {
    return attribute >= LayoutAttribute::kX && attribute <= LayoutAttribute::kHeight;
}
