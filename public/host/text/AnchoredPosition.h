#pragma once

#include <cstdint>

/// Where an item that is anchored in text stands.
enum class AnchoredPosition : int32_t {
    kUnspecified = 0,
    kInline = 1,  ///< In the line, like a character: the only one that is part of the text flow.
    kAboveLine = 2,
    kCustom = 3,
};
