#pragma once

#include <cstdint>

/// What a suite resizes or transforms.
enum class ActOn : int32_t {
    kOriginals = 0,
    kCopies = 1,  ///< They are made first, and become the selection. When nothing can be copied, the action fails.
};
