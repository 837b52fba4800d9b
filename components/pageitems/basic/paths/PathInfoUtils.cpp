/*
 * Works out whether paths, items or lists of items collapse to a single straight line or a point,
 * and answers questions about the resulting records. Each path or flat box yields one record, and
 * Combine folds the records together until one leaves the line. A record's isValid has to be
 * checked before its ends mean anything, which the point and line predicates do themselves.
 * Coordinates are compared only after a matrix has brought them into one space.
 */
#include <algorithm>

#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

bool DescribesLine(const PathLineInfo& info) { return info.isValid && info.isLine && info.start != info.end; }
bool DescribesPoint(const PathLineInfo& info) { return info.isValid && !info.isLine && info.start == info.end; }
VoLine LineOf(const PathLineInfo& info) { return {info.start, info.end}; }

// A record that is neither a line nor a point lies with nothing, so an invalid one makes the
// combined record invalid too.
bool LieOnOneLine(const PathLineInfo& a, const PathLineInfo& b) {
    if (DescribesPoint(a)) return DescribesPoint(b) || (DescribesLine(b) && LineOf(b).ContainsPoint(a.start));
    if (!DescribesLine(a)) return false;
    return DescribesPoint(b) ? LineOf(a).ContainsPoint(b.start) : DescribesLine(b) && LineOf(a) == LineOf(b);
}

/// Joins the records `infoAt(0)` to `infoAt(count - 1)`, and stops at the first that leaves the line.
template <class InfoAt>
PathLineInfo Combine(int32_t count, InfoAt infoAt) {
    if (count == 0) return {};
    PathLineInfo all = infoAt(0);
    // Once the record is invalid, the remaining paths or items are not examined.
    for (int32_t i = 1; i < count && all.isValid; ++i) {
        const PathLineInfo next = infoAt(i);
        all = {all.start, next.end, LieOnOneLine(all, next), all.isLine || next.isLine};
    }
    return all;
}

// A box with no width and a height of 10 becomes the line from its left top to its left bottom;
// one with both width and height names no line.
PathLineInfo InfoOfBox(const VoRect& box) {
    const bool noWidth = IsZero(box.Width());
    const bool noHeight = IsZero(box.Height());
    if (noWidth && noHeight) return {box.LeftTop(), box.RightBottom(), true, false};
    if (noWidth) return {box.LeftTop(), box.LeftBottom(), true, true};
    if (noHeight) return {box.LeftTop(), box.RightTop(), true, true};
    return {};
}

PathLineInfo InfoOfPath(const IPathGeometry& geometry, int32_t path, const VoMatrix& matrix) {
    const auto points = geometry.GetPathPoints(path);
    if (points.empty()) return {};
    // The ends are transformed first, so the comparisons below are made in the target space.
    const VoLine line{matrix.Transform(points.front().GetAnchorPoint()),
                      matrix.Transform(points.back().GetAnchorPoint())};
    if (points.size() == 1) return {line.start, line.end, true, false};

    // A path that returns to its start names no line, so the box decides: that of all paths, not just this one.
    if (line.start == line.end) return InfoOfBox(geometry.GetPathBoundingBox(matrix));

    // Direction points are tested along with anchors, because a handle off the line bends the
    // curve. Each point is a copy, which leaves the geometry as it was. A failure shows in
    // isValid, while isLine stays true.
    const bool isStraight = std::ranges::all_of(points, [&](VoPathPoint point) {
        point.TransformPoints(matrix);
        return line.ContainsPoint(point.GetAnchorPoint()) && line.ContainsPoint(point.GetLeftDirPoint()) &&
               line.ContainsPoint(point.GetRightDirPoint());
    });
    return {line.start, line.end, isStraight, true};
}

// An item with path geometry is judged by its paths, any other by its stroke bounding box, which
// is normalized so that its corners are in order.
PathLineInfo InfoOfItem(const IVoUnknown* item, const VoMatrix& matrix) {
    if (const auto paths = Query<IPathGeometry>(item)) {
        if (!Has<ITransform>(item)) return {};
        return Combine(paths->GetNumPaths(), [&](int32_t path) { return InfoOfPath(*paths, path, matrix); });
    }
    const auto geometry = Query<IGeometry>(item);
    if (!geometry) return {};
    return InfoOfBox(geometry->GetBoundingBox(Geometry::BoundsKind::kStroke, matrix).Normalized());
}

// Without a matrix, the pasteboard is the common space.
PathLineInfo InfoOfItem(const IVoUnknown* item, const VoMatrix* matrix) {
    return InfoOfItem(item, matrix ? *matrix : InnerToPasteboardMatrix(item));
}

bool HasLinePath(const IGeometry* item) { return Utils<IPathUtils>()->IsLinePath(Query<IPathGeometry>(item)); }

class PathInfoUtils final : public CVoUnknown<IPathInfoUtils> {
public:
    using CVoUnknown::CVoUnknown;

    PathLineInfo GetLineInfo(const IGeometry* item, const VoMatrix* matrix) const override {
        return InfoOfItem(item, matrix);
    }
    PathLineInfo GetLineInfo(const IPathGeometry* geometry, const VoMatrix* matrix) const override {
        return InfoOfItem(geometry, matrix);
    }
    PathLineInfo GetLineInfoOfItems(const UIDList& items, const Transform::CoordinateSpace& space) const override {
        return Combine(items.Length(), [&](int32_t index) {
            const IVoUnknown* item = items.GetRef(index).FindBoss();
            // Each item gets its own matrix to the shared space; inner coordinates of different
            // items could not be compared.
            return InfoOfItem(item, InnerToOuterMatrix(space, item));
        });
    }

    bool IsValid(const PathLineInfo& info) const override { return info.isValid; }
    bool IsPoint(const PathLineInfo& info) const override { return DescribesPoint(info); }
    bool IsLine(const PathLineInfo& info) const override { return DescribesLine(info); }
    // A vertical line is the one that has no slope value, so the horizontal test has to check for
    // a value before reading it.
    bool IsVerticalLine(const PathLineInfo& info) const override { return IsLine(info) && !LineOf(info).GetSlope(); }
    bool IsHorizontalLine(const PathLineInfo& info) const override {
        const auto slope = LineOf(info).GetSlope();
        return IsLine(info) && slope && IsZero(*slope);
    }
    bool AreSameLine(const PathLineInfo& a, const PathLineInfo& b) const override {
        // Two lines are compared as lines; in any other case the whole records must be equal.
        return IsLine(a) && IsLine(b) ? LineOf(a) == LineOf(b) : a == b;
    }

    VoLine GetLine(const PathLineInfo& info) const override {
        // The result of Verify is not used here, so the line is returned even if the check fails.
        Verify(IsLine(info), "PathInfoUtils::GetLine()");
        return LineOf(info);
    }
    VoPoint GetPoint(const PathLineInfo& info) const override {
        Verify(IsPoint(info), "PathInfoUtils::GetPoint()");
        return info.start;
    }

    bool IsVerticalLineItem(const IGeometry* item) const override {
        // The box is asked for only when the item has a line path.
        return HasLinePath(item) && IsZero(item->GetPathBoundingBox().Width());
    }
    bool IsHorizontalLineItem(const IGeometry* item) const override {
        return HasLinePath(item) && IsZero(item->GetPathBoundingBox().Height());
    }
    bool IsZeroSizeItem(const IGeometry* item) const override {
        return item && item->GetPathBoundingBox().Dimensions() == VoPoint{};
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PathInfoUtils, kPathInfoUtilsImpl);
