#pragma once

#include <cstdint>

/// A set of the components that a matrix is made of.
enum class MatrixContent : uint32_t {
    kNone = 0,
    kScale = 1,
    kSkew = 2,
    kRotation = 4,
    kTranslation = 8,
    kAllButTranslation = 7,
    kAll = 15,
};

constexpr MatrixContent operator|(MatrixContent a, MatrixContent b) {
    return static_cast<MatrixContent>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr MatrixContent operator&(MatrixContent a, MatrixContent b) {
    return static_cast<MatrixContent>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr MatrixContent& operator|=(MatrixContent& a, MatrixContent b) { return a = a | b; }

/// Whether `content` holds every component of `wanted`.
constexpr bool Includes(MatrixContent content, MatrixContent wanted) { return (content & wanted) == wanted; }
