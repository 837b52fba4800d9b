#pragma once

#include <cstdint>

#include "host/geometry/ReferencePoint.h"

enum class FittingType : int32_t {
    kMixed = -1,
    kNone = 0,
    kFitContentToFrame = 1,   ///< Stretches width and height apart.
    kFitProportionally = 2,   ///< All of the content shows.
    kFillProportionally = 3,  ///< All of the frame is covered.
};

enum class AutoFit : int32_t { kOff = 0, kOn = 1, kMixed = 0xFFFF };

/// Also what a frame answers that has no reference point.
inline constexpr ReferencePoint kMixedReferencePoint{10};
inline constexpr VoReal kMixedCrop = -8641.0;

constexpr bool IsMixedCrop(VoReal amount) { return AreEqual(amount, kMixedCrop); }

/// How a frame places its content. In options that were read, "mixed" says that the frames disagree; in options that
/// are set, it leaves that field as each frame has it.
struct FrameFittingOptions {
    ReferencePoint referencePoint = ReferencePoint::kCenter;

    /// How far the content reaches beyond each edge of the frame, in crop space. Each edge is mixed on its own.
    VoRect cropAmounts{};

    FittingType fittingType = FittingType::kNone;
    AutoFit autoFit = AutoFit::kOff;

    /// Sets nothing: where a caller starts who wants to change one field.
    static constexpr FrameFittingOptions AllMixed() {
        return {kMixedReferencePoint,
                {kMixedCrop, kMixedCrop, kMixedCrop, kMixedCrop},
                FittingType::kMixed,
                AutoFit::kMixed};
    }

    friend constexpr bool operator==(const FrameFittingOptions&, const FrameFittingOptions&) = default;
};
