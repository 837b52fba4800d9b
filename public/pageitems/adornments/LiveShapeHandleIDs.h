#pragma once

#include <cstdint>

/// The IDs in the handle records of `kLiveShapeModeHandleAdornmentBoss`.
namespace LiveShapeHandleID {

inline constexpr int32_t kMainForDirectSelection = 200;
inline constexpr int32_t kMain = 201;
inline constexpr int32_t kTopLeft = 202;  ///< Also any mode handle that is at no corner.
inline constexpr int32_t kBottomLeft = 203;
inline constexpr int32_t kTopRight = 204;
inline constexpr int32_t kBottomRight = 205;

constexpr bool IsMain(int32_t id) { return id == kMainForDirectSelection || id == kMain; }
constexpr bool IsKnown(int32_t id) { return id >= kMainForDirectSelection && id <= kBottomRight; }

}  // namespace LiveShapeHandleID
