#pragma once

#include <cstdint>

/// What the values gathered from several items came to, field by field.
enum class GatheredState : int32_t {
    kNoValue = 0,   ///< Nothing was added: the value is a default, or stale.
    kOneValue = 1,  ///< Every value added equals the stored one.
    kMixed = 2,     ///< Values differed; the stored one is the first.
};
