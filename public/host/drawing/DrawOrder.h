#pragma once

#include <cstdint>

/// The moments of an item's drawing at which adornments draw, in the order in which they come. Also a set of them.
enum class AdornmentDrawOrder : int32_t {
    kNone = 0,
    kBeforeShape = 0x0001,
    kBackdrop = 0x0002,
    kUnderlay = 0x0004,
    kBeforeBody = 0x0008,
    kBeforeFill = 0x0010,
    kAfterFill = 0x0020,
    kBeforeContent = 0x0040,
    kAfterContent = 0x0080,
    kOverContent = 0x0100,
    kUnderStroke = 0x0200,
    kBeforeStroke = 0x0400,
    kAfterStroke = 0x0800,
    kAfterShape = 0x1000,
    kTopmost = 0x2000,
    kAll = 0x3FFF,
};

/// The same for the adornments that draw with a selected item's handles.
enum class HandleDrawOrder : int32_t { kNone = 0, kBeforeHandles = 1, kAfterHandles = 2, kAll = 3 };

constexpr AdornmentDrawOrder operator|(AdornmentDrawOrder a, AdornmentDrawOrder b) {
    return static_cast<AdornmentDrawOrder>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
