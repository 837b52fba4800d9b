/*
 * Reads the selected points of paths into a flat list and writes such a list back. The list
 * carries no indexes, so a point is known only by its place in the walk that both directions
 * share. Writing therefore needs the same selection, the same `anchorsOnly` and unchanged locks as
 * the reading before it.
 */
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/paths/PathSelectionList.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/paths/IPathPointUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// Calls `visit(geometry, path, point)` for each point that the selection stands for. Reading and writing share this
/// walk, and so their order.
template <class Visit>
void ForEachSelectedPoint(const PathSelectionList& selection, bool anchorsOnly, Visit visit) {
    for (const UIDRef item : selection.GetItemList()) {
        const auto geometry = Query<IPathGeometry>(item);
        if (!geometry || !Has<ITransform>(item) || IsPositionLocked(item)) continue;

        for (const PointSelector& component : selection.GetComponentList(item)) {
            const int32_t path = component.pathIndex;
            const int32_t point = component.pointIndex;
            // This also drops a bad path that reports no points, and keeps the modulo below from
            // dividing by zero.
            if (point < 0 || point >= geometry->GetNumPoints(path)) continue;

            if (component.kind == PointSelector::Kind::kAnchor) {
                visit(*geometry, path, point);
            } else if (component.kind == PointSelector::Kind::kSegment && !anchorsOnly) {
                // The last segment wraps round: with four points, segment 3 joins points 3 and 0.
                const int32_t next = (point + 1) % geometry->GetNumPoints(path);
                // A segment with either end selected as an anchor adds neither point. Selected
                // segments 0 and 1 without anchors visit 0, 1, 1, 2, so the shared point takes two
                // places in the list.
                if (selection.IsSelected(item, PointSelector::Anchor(path, point))) continue;
                if (selection.IsSelected(item, PointSelector::Anchor(path, next))) continue;
                visit(*geometry, path, point);
                visit(*geometry, path, next);
            }
        }
    }
}

class PathPointUtils final : public CVoUnknown<IPathPointUtils> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<VoPathPoint> GetSelectedPathPoints(const PathSelectionList& selection,
                                                   bool anchorsOnly) const override {
        std::vector<VoPathPoint> points;
        ForEachSelectedPoint(selection, anchorsOnly, [&](const IPathGeometry& geometry, int32_t path, int32_t point) {
            points.push_back(geometry.GetPathPoint(path, point));
        });
        return points;
    }

    void SetSelectedPathPoints(const PathSelectionList& selection, const std::vector<VoPathPoint>& points,
                               bool anchorsOnly) const override {
        auto next = points.begin();
        ForEachSelectedPoint(selection, anchorsOnly, [&](IPathGeometry& geometry, int32_t path, int32_t point) {
            // A list that is too short leaves the remaining points as they are, and surplus
            // entries are ignored.
            if (next != points.end()) geometry.SetPathPoint(path, point, *next++);
        });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PathPointUtils, kPathPointUtilsImpl);
