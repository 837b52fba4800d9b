#pragma once

#include <cstdint>

#include "host/geometry/CoordinateSpace.h"

namespace Geometry {

/// How the two numbers of a resize value combine with an item's present size.
enum class ResizeMethod : int32_t {
    kSet = 0,
    kAdd = 1,
    kMultiply = 2,
    kReshapeKeepingArea = 3,       ///< The numbers are the new aspect ratio.
    kReshapeKeepingPerimeter = 4,  ///< Likewise.
};

enum class ResizeConstraint : int32_t {
    kIgnoreCurrentProportions = 0,
    kKeepCurrentProportions = 1,
    kMakeTallAspect = 2,
    kMakeWideAspect = 3,
    kInvertAspect = 4,
};

/// Whether the constraint decides both dimensions.
constexpr bool IsAspect(ResizeConstraint constraint) {
    return constraint >= ResizeConstraint::kMakeTallAspect && constraint <= ResizeConstraint::kInvertAspect;
}

enum class ValueSource : int32_t {
    kValueProvided = 0,
    kValueCalculated = 1,  ///< From the constraint.
};

/// A requested new size. The default multiplies by one.
struct ResizeValue {
    Transform::CoordinateSpace space = Transform::CoordinateSpace::Inner();  ///< In which the numbers are measured.
    ResizeMethod method = ResizeMethod::kMultiply;
    ResizeConstraint constraint = ResizeConstraint::kIgnoreCurrentProportions;
    ValueSource x_source = ValueSource::kValueProvided;
    ValueSource y_source = ValueSource::kValueProvided;
    bool spaceDefaulted = true;  ///< The caller named no space: the numbers are measured on the pasteboard.
    VoReal provided_x = 1;
    VoReal provided_y = 1;

    constexpr Transform::CoordinateSpace GetMeasuringSpace() const {
        return spaceDefaulted ? Transform::CoordinateSpace::Pasteboard() : space;
    }

    friend constexpr bool operator==(const ResizeValue&, const ResizeValue&) = default;
};

}  // namespace Geometry
