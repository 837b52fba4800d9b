#pragma once

#include <cstdint>
#include <optional>

#include "host/geometry/BoundsKind.h"
#include "host/geometry/CoordinateSpace.h"

namespace Transform {

/// What the `location` of an origin is.
enum class LocationSpace : int32_t {
    kCoordinateSpace = 0,  ///< A point of the origin's space.
    kRulerSpace = 1,       ///< A point measured from the ruler origin of a page.
    kBoundsSpace = 2,      ///< Fractions of the item's bounds, boxed in the origin's space.
};

/// The point that a transformation keeps fixed, or any other location; `ResolveLocation` finds it for each item.
struct TransformOrigin {
    CoordinateSpace coordinateSpace = CoordinateSpace::Inner();
    LocationSpace locationSpace = LocationSpace::kCoordinateSpace;
    Geometry::BoundsKind boundsKind = Geometry::BoundsKind::kPath;
    VoPoint location{};

    /// Ruler space: the fractions of the item's bounds under which the ruler's page lies.
    VoPoint pageFinder{};

    /// Coordinate and bounds space: the caller named no space, so a recording leaves it out.
    bool spaceDefaulted = false;

    /// Ruler space: the location is in the ruler's units (which are points in this host).
    bool rulerFlag = false;

    /// Ruler space: the zero-based page of the spread whose ruler applies, in place of the page finder's.
    std::optional<int32_t> rulerIndex{};

    /// Ruler space: `spaceDefaulted` of the page finder.
    bool pageFinderSpaceDefaulted = false;

    /// Each item's own (0, 0), with the space defaulted: what command data starts with.
    static constexpr TransformOrigin InnerOrigin() { return TransformOrigin{}.WithSpaceDefaulted(); }

    static constexpr TransformOrigin AtPoint(const CoordinateSpace& space, VoPoint point) {
        return {.coordinateSpace = space, .location = point};
    }

    static constexpr TransformOrigin InBounds(const CoordinateSpace& space, Geometry::BoundsKind kind,
                                              VoPoint fractions) {
        return {space, LocationSpace::kBoundsSpace, kind, fractions};
    }

    /// The centre of each item's path bounds on the pasteboard, with the space defaulted.
    static constexpr TransformOrigin CenterOfPathBounds() {
        return InBounds(CoordinateSpace::Pasteboard(), Geometry::BoundsKind::kPath, {0.5, 0.5}).WithSpaceDefaulted();
    }

    /// On the ruler of the page under `finder`, which is a location in bounds space.
    static constexpr TransformOrigin OnRuler(VoPoint point, const TransformOrigin& finder, bool rulerFlag) {
        return {.coordinateSpace = finder.coordinateSpace,
                .locationSpace = LocationSpace::kRulerSpace,
                .boundsKind = finder.boundsKind,
                .location = point,
                .pageFinder = finder.location,
                .rulerFlag = rulerFlag,
                .pageFinderSpaceDefaulted = finder.spaceDefaulted};
    }

    static constexpr TransformOrigin OnRulerOfPage(VoPoint point, int32_t pageIndex, bool rulerFlag) {
        return {.locationSpace = LocationSpace::kRulerSpace,
                .location = point,
                .rulerFlag = rulerFlag,
                .rulerIndex = pageIndex};
    }

    [[nodiscard]] constexpr TransformOrigin WithSpaceDefaulted() const {
        TransformOrigin result = *this;
        result.spaceDefaulted = true;
        return result;
    }

    friend constexpr bool operator==(const TransformOrigin&, const TransformOrigin&) = default;
};

}  // namespace Transform
