/*
 * Applies a matrix to the selected parts of stored paths, changing the points in place. Selected
 * anchors are transformed with their direction points, straight segments move by their ends, and
 * curved segments keep their ends and bend. Selectors are handled in list order, so each one works
 * on the points as the earlier ones left them. Two sets keep track of which anchors are selected
 * and which ends have moved, to avoid transforming a point again on account of a segment.
 */
#include "pageitems/basic/paths/SelectionTransform.h"

#include <set>
#include <utility>

#include "host/geometry/VoBezierCurve.h"
#include "host/objectmodel/Assert.h"

namespace {

using Handle = VoPathPoint::Handle;

/// Pairs of a path index and a point index.
using PointSet = std::set<std::pair<int32_t, int32_t>>;

PointSet SelectedAnchors(std::span<const PointSelector> selectors) {
    PointSet anchors;
    for (const PointSelector& selector : selectors) {
        if (selector.kind == PointSelector::Kind::kAnchor) anchors.emplace(selector.pathIndex, selector.pointIndex);
    }
    return anchors;
}

/// Dragging a direction point of a smooth point swings the other one too; replacing the point does not.
void SetHandle(VoPathPoint& point, Handle handle, VoPoint position, bool replaceIfSmooth) {
    if (replaceIfSmooth && point.GetAnchorType() == PathPointType::kSmooth) {
        // Builds the point anew with one direction point exchanged and the other carried over, so
        // it stays marked as smooth although the two may no longer be in line.
        point = {PathPointType::kSmooth, handle == Handle::kLeft ? position : point.GetLeftDirPoint(),
                 point.GetAnchorPoint(), handle == Handle::kRight ? position : point.GetRightDirPoint()};
    } else {
        point.ModifyPoint(handle, position);
    }
}

// Keeps both anchors and sets the two inner control points so that the curve passes through its
// transformed middle. For (0, 0), (0, 4), (8, 4), (8, 0) the middle is (4, 3); moved down by 3,
// the curve has to pass through (4, 6).
void BendCurve(VoPathPoint& start, VoPathPoint& end, const VoMatrix& matrix, bool replaceSmoothEnds) {
    constexpr VoReal kMiddle = 0.5;
    VoBezierCurve curve{start.GetAnchorPoint(), start.GetRightDirPoint(), end.GetLeftDirPoint(), end.GetAnchorPoint()};
    const auto moved = curve.AdjustToPassThroughPoint(matrix.Transform(curve.Evaluate(kMiddle)), kMiddle);
    // `moved` tells for each control point whether the adjustment changed it; one that stayed put
    // is not a reason to replace a smooth point.
    SetHandle(start, Handle::kRight, curve.p1, replaceSmoothEnds && moved.p1);
    SetHandle(end, Handle::kLeft, curve.p2, replaceSmoothEnds && moved.p2);
}

}  // namespace

void TransformSelection(std::span<StoredPath> paths, std::span<const PointSelector> selectors, const VoMatrix& matrix,
                        PathSelectionOptions options) {
    // Gathered from the whole list beforehand, so a segment is skipped even when its selected
    // anchor comes later in the list.
    const PointSet anchors = SelectedAnchors(selectors);
    // Shared by all segments of this call. If straight segments 0 and 1 are both selected, point 1
    // belongs to both and must move once.
    PointSet movedEnds;

    const auto transformSegment = [&](int32_t pathIndex, int32_t start) {
        StoredPath& path = paths[pathIndex];
        const int32_t end = path.IndexAfter(start);
        // A selected end is transformed by its own selector and reshapes the segment with it, so
        // the segment adds nothing.
        if (anchors.contains({pathIndex, start}) || anchors.contains({pathIndex, end})) return;
        switch (path.GetSegment(start).kind) {
            case PathSegment::Kind::kStraight:
                for (const int32_t point : {start, end}) {
                    // The insertion succeeds the first time a point is met, and that is when it is
                    // transformed.
                    if (movedEnds.emplace(pathIndex, point).second) path.points[point].TransformPoints(matrix);
                }
                break;
            case PathSegment::Kind::kCurved:
                BendCurve(path.points[start], path.points[end], matrix, options.replaceSmoothEnds);
                break;
            case PathSegment::Kind::kNone: ASSERT_FUNC("Unrecognized segment type."); break;
        }
    };

    for (const auto& [path, point, kind, hostData] : selectors) {
        // Both indices are checked before use. A bad selector raises an assertion and is passed
        // over, and the rest are still handled.
        if (path < 0 || path >= std::ssize(paths) || !paths[path].HasPoint(point)) {
            ASSERT_FUNC("invalid path selector for this page item");
        } else if (kind == PointSelector::Kind::kAnchor) {
            paths[path].points[point].TransformPoints(matrix);  // An anchor that is listed twice moves twice.
        } else if (kind != PointSelector::Kind::kSegment) {
            ASSERT_FUNC("unexpected handle type");
        } else if (!options.anchorsOnly) {
            transformSegment(path, point);
        }
    }
}
