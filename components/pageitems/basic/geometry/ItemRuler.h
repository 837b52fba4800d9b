#pragma once

#include <string_view>
#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/TransformOrigin.h"

/// Measures items along their own edges: each is boxed in `boundsSpace`, and the sides of that box, however it is
/// turned or skewed in `measuringSpace`, are measured there. Every answer has one entry per item.
class ItemRuler {
public:
    /// `items` must outlive the ruler. `consistencyCheck` is reported when the host finds a corner too few or too many.
    ItemRuler(const UIDList& items, const Transform::CoordinateSpace& boundsSpace, Geometry::BoundsKind kind,
              const Transform::CoordinateSpace& measuringSpace, std::string_view consistencyCheck);

    std::vector<VoReal> Widths() const { return DistancesTo({1, 0}); }
    std::vector<VoReal> Heights() const { return DistancesTo({0, 1}); }
    std::vector<VoPoint> Sizes() const;

private:
    std::vector<VoPoint> Corners(VoPoint fractions) const;
    std::vector<VoReal> DistancesTo(VoPoint fractions) const;

    const UIDList& items_;
    Transform::CoordinateSpace boundsSpace_;
    Geometry::BoundsKind kind_;
    Transform::CoordinateSpace measuringSpace_;
    std::string_view consistencyCheck_;
    std::vector<VoPoint> leftTops_;
};
