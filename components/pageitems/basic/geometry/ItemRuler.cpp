/*
 * Finds corners of each item's box and takes the distances between them. The left top corners are
 * found once, in the constructor, and shared by widths and heights. A box of 30 by 40 turned by 30
 * degrees thus still measures 30 wide, where an upright box around it would be about 46.
 */
#include "pageitems/basic/geometry/ItemRuler.h"

#include "host/geometry/Spaces.h"
#include "host/objectmodel/Assert.h"

ItemRuler::ItemRuler(const UIDList& items, const Transform::CoordinateSpace& boundsSpace, Geometry::BoundsKind kind,
                     const Transform::CoordinateSpace& measuringSpace, std::string_view consistencyCheck)
    : items_(items),
      boundsSpace_(boundsSpace),
      kind_(kind),
      measuringSpace_(measuringSpace),
      consistencyCheck_(consistencyCheck),
      leftTops_(Corners({0, 0})) {}

std::vector<VoPoint> ItemRuler::Sizes() const {
    const std::vector<VoReal> widths = Widths();
    const std::vector<VoReal> heights = Heights();
    std::vector<VoPoint> sizes(widths.size());
    std::ranges::transform(widths, heights, sizes.begin(), [](VoReal x, VoReal y) { return VoPoint{x, y}; });
    return sizes;
}

std::vector<VoPoint> ItemRuler::Corners(VoPoint fractions) const {
    const auto corner = Transform::TransformOrigin::InBounds(boundsSpace_, kind_, fractions);
    std::vector<VoPoint> corners = ResolveLocation(items_, measuringSpace_, corner);
    // A wrong count is reported, then cut or padded to one corner per item, so that the lists can
    // still be paired by index.
    if (!Verify(std::ssize(corners) == items_.Length(), consistencyCheck_)) corners.resize(items_.Length());
    return corners;
}

std::vector<VoReal> ItemRuler::DistancesTo(VoPoint fractions) const {
    std::vector<VoReal> distances(leftTops_.size());
    std::ranges::transform(leftTops_, Corners(fractions), distances.begin(), Distance);
    return distances;
}
