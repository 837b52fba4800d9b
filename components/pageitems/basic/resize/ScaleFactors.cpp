/*
 * Turns a requested size into horizontal and vertical scale factors for each item. Except when
 * multiplying, the items are measured first, and each size then goes through `FactorsFor`. That
 * picks the arithmetic by method and afterwards lets a calculated axis follow the other if
 * proportions are to be kept. The reshaping methods take either an explicit aspect or a constraint
 * such as making the item tall.
 */
#include "pageitems/basic/resize/ScaleFactors.h"

#include <cmath>

#include "host/objectmodel/Assert.h"
#include "pageitems/basic/geometry/ItemRuler.h"

namespace {

using Geometry::ResizeConstraint;
using Geometry::ResizeMethod;
using Geometry::ResizeValue;
using enum Geometry::ValueSource;

constexpr VoPoint kUnchanged{1, 1};

VoReal FactorToReach(VoReal extent, VoReal wanted) {
    // Tested before the flat case, so a wanted size of 0 gives the factor 0 even for a flat
    // extent. Otherwise 50 to 20 gives 0.4.
    if (wanted == 0) return 0;
    return IsZero(extent) ? 1 : wanted / extent;
}

VoReal FactorToAdd(VoReal extent, VoReal added, std::string_view complaintIfFlat) {
    // Adding 10 to 40 gives 1.25. Adding -60 gives -0.5, which mirrors the item.
    if (!IsZero(extent)) return (extent + added) / extent;
    Verify(added == 0, complaintIfFlat);
    return 1;
}

// In the next two, `ratio` is width over height. The aspect 0 : 0 asks for a square.

VoPoint ReshapeKeepingArea(VoReal ratio, VoPoint aspect) {
    if (aspect.x == 0 && aspect.y == 0) aspect = {1, 1};
    if (aspect.x == 0) return {0, 1};
    if (aspect.y == 0) return {1, 0};
    // For 200 by 50 the ratio is 4. A square then needs the vertical factor 2 and the horizontal
    // 0.5, giving 100 by 100 with the same area. The factors are reciprocal, which is what keeps
    // the area.
    const VoReal vertical = std::sqrt(ratio / std::abs(aspect.x / aspect.y));
    return {1 / vertical, vertical};
}

VoPoint ReshapeKeepingPerimeter(VoReal ratio, VoPoint aspect) {
    if (aspect.x == 0 && aspect.y == 0) aspect = {1, 1};
    // With no height left, the width takes over the whole sum: 200 by 50 becomes 250 by 0.
    if (aspect.y == 0) return {1 / ratio + 1, 0};
    const VoReal newRatio = std::abs(aspect.x / aspect.y);
    // For 200 by 50 made square this is 5 / 2 = 2.5, so the height becomes 125. The horizontal
    // factor 0.625 makes the width 125 too, and the sum stays 250.
    const VoReal vertical = (ratio + 1) / (newRatio + 1);
    return {vertical * newRatio / ratio, vertical};
}

VoPoint ReshapeToAspect(VoPoint size, const ResizeValue& value) {
    Verify(value.constraint == ResizeConstraint::kIgnoreCurrentProportions,
           "newSize.constraint == Geometry::IgnoreCurrentProportions()");
    const auto reshape =
        value.method == ResizeMethod::kReshapeKeepingArea ? ReshapeKeepingArea : ReshapeKeepingPerimeter;
    const VoPoint aspect{value.provided_x, value.provided_y};
    const VoPoint factors = reshape(size.x / size.y, aspect);
    // The reshaping uses only the magnitude of the aspect. Its signs come back here, where a
    // negative part mirrors that axis.
    return {IsLess(aspect.x, 0) ? -factors.x : factors.x, IsLess(aspect.y, 0) ? -factors.y : factors.y};
}

/// Exchanges width and height where the constraint calls for it.
VoPoint ReshapeByConstraint(VoPoint size, const ResizeValue& value) {
    Verify(value.x_source == kValueCalculated && value.y_source == kValueCalculated,
           "newSize.x_source == Geometry::kValueCalculated && newSize.y_source == Geometry::kValueCalculated");
    Verify(IsAspect(value.constraint),
           "newSize.constraint == Geometry::MakeTallAspect() || newSize.constraint == Geometry::MakeWideAspect() || "
           "newSize.constraint == Geometry::InvertAspect()");
    const bool exchanges = value.constraint == ResizeConstraint::kInvertAspect ||
                           (value.constraint == ResizeConstraint::kMakeTallAspect && IsLess(size.y, size.x)) ||
                           (value.constraint == ResizeConstraint::kMakeWideAspect && IsLess(size.x, size.y));
    // Making 200 by 100 tall gives the factors 0.5 and 2, hence 100 by 200. An item that already
    // has the wanted aspect is left as it is.
    return exchanges ? VoPoint{size.y / size.x, size.x / size.y} : kUnchanged;
}

VoPoint FactorsByMethod(VoPoint size, const ResizeValue& value) {
    const bool hasX = value.x_source == kValueProvided;
    const bool hasY = value.y_source == kValueProvided;
    switch (value.method) {
        case ResizeMethod::kSet:
            return {hasX ? FactorToReach(size.x, value.provided_x) : 1,
                    hasY ? FactorToReach(size.y, value.provided_y) : 1};
        case ResizeMethod::kAdd:
            return {hasX ? FactorToAdd(size.x, value.provided_x, "::ToDouble(newSize.provided_x) == 0.") : 1,
                    hasY ? FactorToAdd(size.y, value.provided_y, "::ToDouble(newSize.provided_y) == 0.") : 1};
        case ResizeMethod::kMultiply: return {hasX ? value.provided_x : 1, hasY ? value.provided_y : 1};
        case ResizeMethod::kReshapeKeepingArea:
        case ResizeMethod::kReshapeKeepingPerimeter:
            // Both extents serve as divisors further on, so a flat item keeps its size. Only a
            // missing height is reported.
            if (!Verify(!IsZero(size.y), "ToDouble(oneHeight) != 0.") || IsZero(size.x)) return kUnchanged;
            return hasX && hasY ? ReshapeToAspect(size, value) : ReshapeByConstraint(size, value);
    }
    return kUnchanged;
}

VoPoint FactorsFor(VoPoint size, const ResizeValue& value) {
    VoPoint factors = FactorsByMethod(size, value);
    // The calculated axis still has the factor 1 here, so it must be overwritten: halving the
    // width alone gives 0.5 on both axes.
    if (value.constraint == ResizeConstraint::kKeepCurrentProportions) {
        if (value.x_source == kValueCalculated) factors.x = factors.y;
        if (value.y_source == kValueCalculated) factors.y = factors.x;
    }
    return factors;
}

}  // namespace

std::vector<VoPoint> ComputeScaleFactors(const UIDList& items, const Transform::CoordinateSpace& space,
                                         Geometry::BoundsKind kind, const ResizeValue& value) {
    // Multiplying needs no measurements.
    if (value.method == ResizeMethod::kMultiply) return std::vector(items.UIDs().size(), FactorsFor({}, value));

    constexpr std::string_view kCornersCheck =
        "topLeftCorners.size() == numItems && bottomLeftCorners.size() == numItems && topRightCorners.size() == "
        "numItems";
    std::vector<VoPoint> factors = ItemRuler(items, space, kind, value.GetMeasuringSpace(), kCornersCheck).Sizes();
    // The sizes are overwritten in place, so each pair of factors keeps the index of the size it
    // came from.
    std::ranges::transform(factors, factors.begin(), [&](VoPoint size) { return FactorsFor(size, value); });
    return factors;
}
