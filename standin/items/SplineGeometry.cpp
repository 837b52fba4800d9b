#include <cmath>

#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/Stroke.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "items/Reshaping.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Takes a stroke that reaches `reach` past each end off the extent from `from` to `to`, which may be inverted. False
/// when the stroke alone is larger. A path that is flat on this axis keeps its size, and only follows `from`.
bool TakeOffStroke(VoReal& from, VoReal& to, VoReal reach, VoReal pathExtent) {
    if (!IsZero(pathExtent) && IsLess(std::abs(to - from), 2 * reach)) return false;
    const VoReal inwards = to < from ? -reach : reach;
    from += inwards;
    to -= inwards;
    return true;
}

/// The bounds of an item that is its paths. Setting them reshapes the paths, and leaves the matrix and content alone.
class SplineGeometry final : public CVoUnknown<IGeometry> {
public:
    using CVoUnknown::CVoUnknown;

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override {
        // The paths' own "stroke" bounds are those of their curves.
        return paths_ ? paths_->GetStrokeBoundingBox(matrix) : kEmptyRect;
    }

    VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const override {
        if (!HasPoints()) return kEmptyRect;
        const VoPoint reach = StrokeReach(matrix);
        return GetPathBoundingBox(matrix).Inset(-reach.x, -reach.y);
    }

    ErrorCode SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        const VoRect current = GetPathBoundingBox(matrix);
        if (!HasPoints() || current == bounds) return kSuccess;
        const auto change = ComputeReshaping(matrix, current, bounds);
        if (!change) return kFailure;
        if (!change->exactly_identity()) paths_->Transform(*change);
        return kSuccess;
    }

    ErrorCode SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        const VoPoint reach = StrokeReach(matrix);
        const VoPoint extent = GetPathBoundingBox(matrix).Dimensions();
        VoRect wanted = bounds;
        const bool fits = TakeOffStroke(wanted.left, wanted.right, reach.x, extent.x) &&
                          TakeOffStroke(wanted.top, wanted.bottom, reach.y, extent.y);
        return fits ? SetPathBoundingBox(matrix, wanted) : kFailure;
    }

private:
    bool HasPoints() const { return paths_ && !paths_->IsEmpty(); }

    /// How far the stroke reaches past the path on each axis: the half extents of a round pen under the matrix.
    VoPoint StrokeReach(const VoMatrix& matrix) const {
        const VoReal outset = GetStrokeMetrics(attributes_, paths_).Outset();
        if (outset == 0) return {};
        return outset * VoPoint{std::hypot(matrix.a, matrix.c), std::hypot(matrix.b, matrix.d)};
    }

    IPathGeometry* const paths_ = Sibling<IPathGeometry>();
    const IGraphicStyleAttributeBossList* const attributes_ = Sibling<IGraphicStyleAttributeBossList>();
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SplineGeometry);
