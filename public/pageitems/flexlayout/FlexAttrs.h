#pragma once

#include <cstdint>

#include "host/values/VoReal.h"
#include "pageitems/ErrorIDs.h"

namespace FlexLayout {

/// The result of a flex operation, which also serves as an `ErrorCode`.
enum FlexError : ErrorCode {
    kNoError = kSuccess,
    kFlexInvalidDirectionOrSizeMode = ::kFlexInvalidDirectionOrSizeMode,
    kFlexInvalidWrap = ::kFlexInvalidWrap,
    kFlexInvalidJustification = ::kFlexInvalidJustification,
    kFlexInvalidAlignItems = ::kFlexInvalidAlignItems,
    kFlexInvalidAlignContent = ::kFlexInvalidAlignContent,
    kFlexNullObject = ::kFlexNullObject,
};

}  // namespace FlexLayout

// A record may hold any number in these fields. The layout passes over a setting that it does not know.

enum class FlexSizeMode : int16_t {
    kFixed = 0,
    kHug = 1,   ///< Follows the children. Without children it is as good as fixed.
    kMin = 2,   ///< The current size is the least.
    kMax = 3,   ///< The current size is the most.
    kFill = 4,  ///< Takes the parent's free space along its main axis, and stretches across it.
};

enum class FlexDirection : int16_t { kRow = 0, kRowReverse = 1, kColumn = 2, kColumnReverse = 3 };

/// Whether the main axis is horizontal.
constexpr bool IsRow(FlexDirection direction) { return direction < FlexDirection::kColumn; }

enum class FlexWrap : int16_t { kNoWrap = 0, kWrap = 1, kWrapReverse = 2 };

constexpr bool Wraps(FlexWrap wrap) { return wrap == FlexWrap::kWrap || wrap == FlexWrap::kWrapReverse; }

/// Of the children along the main axis.
enum class FlexJustification : int16_t {
    kStart = 0,
    kCenter = 1,
    kEnd = 2,
    kSpaceBetween = 3,
    kSpaceAround = 4,
    kSpaceEvenly = 5,
};

/// Of the children across the main axis. `kNormal` and the last four lay out as the start or the end.
enum class FlexAlignItems : int16_t {
    kAuto = 0,  ///< Left to the layout engine.
    kNormal = 1,
    kStart = 2,
    kEnd = 3,
    kCenter = 4,
    kStretch = 5,
    kBaseline = 6,
    kLineStart = 7,
    kLineEnd = 8,
    kSelfStart = 9,
    kSelfEnd = 10,
};

/// Of wrapped lines.
enum class FlexAlignContent : int16_t {
    kAuto = 0,
    kStart = 1,
    kCenter = 2,
    kEnd = 3,
    kStretch = 4,
    kBaseline = 5,
    kSpaceBetween = 6,
    kSpaceAround = 7,
    kSpaceEvenly = 8,
};

enum class FlexClipContent : int16_t { kDontClip = 0, kClip = 1 };

/// How a container is sized, and how it arranges its children.
struct FlexContainerAttrs {
    FlexSizeMode heightMode = FlexSizeMode::kHug;
    FlexSizeMode widthMode = FlexSizeMode::kHug;
    FlexDirection direction = FlexDirection::kRow;
    FlexWrap wrap = FlexWrap::kNoWrap;
    FlexJustification justification = FlexJustification::kStart;
    FlexAlignItems alignItems = FlexAlignItems::kStart;
    FlexAlignContent alignContent = FlexAlignContent::kStart;
    FlexClipContent clipContent = FlexClipContent::kClip;  ///< For scripts only: not saved, copied or undone.
    VoReal paddingTop = 12;
    VoReal paddingRight = 12;
    VoReal paddingBottom = 12;
    VoReal paddingLeft = 12;
    VoReal rowGap = 20;     ///< Between rows: a vertical distance.
    VoReal columnGap = 20;  ///< Between columns: a horizontal distance.

    bool operator==(const FlexContainerAttrs&) const = default;
};

/// How a child that is no container itself is sized.
struct FlexContentAttrs {
    FlexSizeMode heightMode = FlexSizeMode::kFixed;
    FlexSizeMode widthMode = FlexSizeMode::kFixed;

    bool operator==(const FlexContentAttrs&) const = default;
};

struct FlexLayoutPrefs {
    bool autoDetect = true;

    bool operator==(const FlexLayoutPrefs&) const = default;
};
