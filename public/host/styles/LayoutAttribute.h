#pragma once

#include <cstddef>
#include <cstdint>

/// What an object style can prescribe of an item's place and size.
enum class LayoutAttribute : int32_t { kX = 0, kY = 1, kWidth = 2, kHeight = 3 };

inline constexpr std::size_t kLayoutAttributeCount = 4;

constexpr std::size_t IndexOf(LayoutAttribute attribute) { return static_cast<std::size_t>(attribute); }
constexpr bool IsValid(LayoutAttribute attribute) { return IndexOf(attribute) < kLayoutAttributeCount; }
