#pragma once

#include <cstdint>

/// The bits of the `IIntData` of `kConvertItemToTextCmdBoss`: how the text of the new stories runs.
namespace StoryType {

inline constexpr int32_t kFromPreferences = 0;
inline constexpr int32_t kGiven = INT32_MIN;  ///< Goes with any other value.
inline constexpr int32_t kVertical = 1;
inline constexpr int32_t kRightToLeft = 2;
inline constexpr int32_t kFrameGrid = 4;

}  // namespace StoryType
