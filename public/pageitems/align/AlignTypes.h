#pragma once

#include <cstdint>
#include <optional>

/// What items are aligned to, or distributed across.
enum class AlignTo : int32_t {
    kSelection = 0,
    kKeyObject = 1,
    kPage = 2,
    kSpread = 3,
    kMargins = 4,
    kBleed = 5,
};

enum class AlignEdge : int32_t {
    kLeft = 0,
    kHorizontalCenter = 1,
    kRight = 2,
    kTop = 3,
    kVerticalCenter = 4,
    kBottom = 5,
};

/// What distributing makes equal: the distances between like edges, or the gaps between neighbours.
enum class DistributeKind : int32_t {
    kLeftEdges = 0,
    kHorizontalCenters = 1,
    kRightEdges = 2,
    kTopEdges = 3,
    kVerticalCenters = 4,
    kBottomEdges = 5,
    kVerticalSpace = 6,
    kHorizontalSpace = 7,
};

constexpr bool IsSpace(DistributeKind kind) { return kind >= DistributeKind::kVerticalSpace; }

/// A reference and an option. Commands and suites take both as one number, which runs through the options of each
/// reference in turn.
template <class Option, Option kLastOption>
struct ArrangementType {
    static constexpr int32_t kOptions = static_cast<int32_t>(kLastOption) + 1;
    static constexpr int32_t kCount = (static_cast<int32_t>(AlignTo::kBleed) + 1) * kOptions;

    AlignTo reference;
    Option option;

    static constexpr std::optional<ArrangementType> FromNumber(int32_t number) {
        if (number < 0 || number >= kCount) return std::nullopt;
        return ArrangementType{static_cast<AlignTo>(number / kOptions), static_cast<Option>(number % kOptions)};
    }
    constexpr int32_t Number() const {
        return static_cast<int32_t>(reference) * kOptions + static_cast<int32_t>(option);
    }
};

using AlignType = ArrangementType<AlignEdge, AlignEdge::kBottom>;
using DistributeType = ArrangementType<DistributeKind, DistributeKind::kHorizontalSpace>;
