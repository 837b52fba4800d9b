#pragma once

#include <cstdint>

using ErrorCode = int32_t;

inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;
inline constexpr ErrorCode kCommandNotCreatedError = 263;
