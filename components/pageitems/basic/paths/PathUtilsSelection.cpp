/*
 * Answers questions about selected points and handles on path geometry. Whole paths or items are
 * turned into lists of anchor selectors, and the tests for full selection then look each anchor
 * up, either in a plain list of selectors or in a PathSelectionList. Handles of the bounding box
 * are treated as places on a ring of eight, so that a mirror or a rotation becomes arithmetic on
 * an index.
 */
#include <algorithm>
#include <array>

#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/paths/PathSelectionList.h"
#include "pageitems/basic/paths/PathUtilsImpl.h"

namespace {

using Handle = VoRect::PointIndex;

/// Clockwise from the top, an eighth of a turn apart.
constexpr std::array kHandleRing{Handle::kTopCenter,    Handle::kRightTop,   Handle::kRightCenter, Handle::kRightBottom,
                                 Handle::kBottomCenter, Handle::kLeftBottom, Handle::kLeftCenter,  Handle::kLeftTop};
// The angle per handle and the wrap-around below depend on this count, and the order of the ring
// must stay as it is for both to hold.
constexpr int32_t kHandleCount = kHandleRing.size();
constexpr VoReal kDegreesPerHandle = 360.0 / kHandleCount;

/// The place on the ring to which a mirror in one axis carries a handle. Mirrors in both are a rotation.
int32_t Mirrored(int32_t place, const MatrixInfo& factors) {
    const bool flipsX = IsLess(factors.scaleX, 0);
    const bool flipsY = IsLess(factors.scaleY, 0);
    if (flipsX == flipsY) return place;
    // A mirror reverses the direction round the ring, and one in Y adds half a turn. kRightTop is
    // place 1: flipped in X it goes to 7, kLeftTop; flipped in Y it goes to (8 - 1 + 4) % 8 = 3,
    // kRightBottom. The remainder also brings place 0 back from 8.
    return (kHandleCount - place + (flipsY ? kHandleCount / 2 : 0)) % kHandleCount;
}

// Guards the calls that take a path index; a null geometry has no paths.
bool HasPath(const IPathGeometry* geometry, int32_t path) {
    return geometry && path >= 0 && path < geometry->GetNumPaths();
}

/// Tests anchors against a list of selectors, without a scan for each.
auto IsAmong(const std::vector<PointSelector>& selection) {
    std::vector<std::pair<int32_t, int32_t>> anchors;
    for (const PointSelector& selector : selection) {
        // Selectors of segments or direction points do not make an anchor selected.
        if (selector.kind == PointSelector::Kind::kAnchor)
            anchors.emplace_back(selector.pathIndex, selector.pointIndex);
    }
    // The binary search below needs this order: by path index, then by point index.
    std::ranges::sort(anchors);
    return [anchors = std::move(anchors)](const PointSelector& anchor) {
        return std::ranges::binary_search(anchors, std::pair(anchor.pathIndex, anchor.pointIndex));
    };
}

// Holds the selection by reference, so the result must not outlive it. The callers use it up
// within a single expression.
auto IsAmong(const PathSelectionList& selection, const UIDRef& item) {
    return [&selection, item](const PointSelector& anchor) { return selection.IsSelected(item, anchor); };
}

}  // namespace

std::vector<PointSelector> PathUtilsImpl::SelectAllPointsOfPath(const IPathGeometry* geometry, int32_t path) const {
    std::vector<PointSelector> anchors;
    if (!HasPath(geometry, path)) return anchors;
    // Runs from the last point to the first, so that deleting points in list order leaves the
    // indices still to come unchanged.
    for (int32_t point = geometry->GetNumPoints(path) - 1; point >= 0; --point) {
        anchors.push_back(PointSelector::Anchor(path, point));
    }
    return anchors;
}

std::vector<PointSelector> PathUtilsImpl::SelectAllPoints(const IPathGeometry* geometry) const {
    std::vector<PointSelector> anchors;
    if (!geometry) return anchors;
    for (int32_t path = geometry->GetNumPaths() - 1; path >= 0; --path) {
        // With two points in path 0 and three in path 1 the list reads (1, 2), (1, 1), (1, 0), (0,
        // 1), (0, 0).
        std::ranges::copy(SelectAllPointsOfPath(geometry, path), std::back_inserter(anchors));
    }
    return anchors;
}

// A geometry without points counts as fully selected, because a test over an empty list holds. A
// null geometry gives false.
bool PathUtilsImpl::AllPointsOnObjectSelected(const IPathGeometry* geometry,
                                              const std::vector<PointSelector>& selection) const {
    return Verify(geometry, "AllPointsOnObjectSelected - Path geometry is nil") &&
           std::ranges::all_of(SelectAllPoints(geometry), IsAmong(selection));
}

bool PathUtilsImpl::AllPointsOnObjectSelected(const PathSelectionList& selection, const IPathGeometry* geometry) const {
    return Verify(geometry, "PathUtilsImpl::AllPointsOnObjectSelected - invalid arg") &&
           std::ranges::all_of(SelectAllPoints(geometry), IsAmong(selection, GetUIDRef(geometry)));
}

bool PathUtilsImpl::AllPointsOnPathSelected(const IPathGeometry* geometry, int32_t path,
                                            const std::vector<PointSelector>& selection) const {
    // The index is checked first, since a bad one would give an empty list and so pass as fully
    // selected.
    return Verify(HasPath(geometry, path), "AllPointsOnPathSelected - invalid arg") &&
           std::ranges::all_of(SelectAllPointsOfPath(geometry, path), IsAmong(selection));
}

bool PathUtilsImpl::AllPointsOnPathSelected(const PathSelectionList& selection, const IPathGeometry* geometry,
                                            int32_t path) const {
    return Verify(HasPath(geometry, path), "PathUtilsImpl::AllPointsOnPathSelected - invalid arg") &&
           std::ranges::all_of(SelectAllPointsOfPath(geometry, path), IsAmong(selection, GetUIDRef(geometry)));
}

bool PathUtilsImpl::IsValidPathSelector(const IPathGeometry* geometry, const PointSelector& selector) const {
    if (!HasPath(geometry, selector.pathIndex) || selector.pointIndex < 0) return false;
    const bool isSegment = selector.kind == PointSelector::Kind::kSegment;
    // Segments and points are counted apart, because an open path has fewer segments than points.
    // Kinds other than segments are held to the number of points.
    return selector.pointIndex <
           (isSegment ? geometry->GetNumSegments(selector.pathIndex) : geometry->GetNumPoints(selector.pathIndex));
}

std::optional<Handle> PathUtilsImpl::GetRotatedHandleIndex(const PointSelector& handle, AnyItem item) const {
    const Handle index = VoRect::IndexToPointIndex(handle.pointIndex);
    const VoMatrix matrix = InnerToPasteboardMatrix(item);
    // The center stays in place under rotation and mirroring, and it is not on the ring, so it has
    // to be answered before the search.
    if (index == Handle::kCenter || matrix.IsIdentity()) return index;

    const auto found = std::ranges::find(kHandleRing, index);
    if (!Verify(found != kHandleRing.end(), "Bad point index!")) return std::nullopt;
    const MatrixInfo factors = matrix.GetMatrixInfo();
    // The mirror is applied before the rotation, on the place in the ring and not on the handle's
    // own index.
    const int32_t place = Mirrored(static_cast<int32_t>(found - kHandleRing.begin()), factors);
    if (!Verify(!std::isnan(factors.rotationAngle), "Something wrong with angle value.")) return kHandleRing[place];

    // Halfway between two handles counts as the one further on.
    const auto steps = static_cast<int32_t>(std::lround((factors.rotationAngle + kRealTolerance) / kDegreesPerHandle));
    // A turn of 90 degrees is two steps and takes kRightTop, place 1, to place 3, kRightBottom. At
    // 350 degrees the steps round to 8, and the remainder brings the handle back to where it
    // began.
    return kHandleRing[(place + steps) % kHandleCount];
}
