/*
 * Stores the paths of a page item as a vector and answers for their points, segments, bounds and
 * outline. Getters tolerate an index out of range by falling back on a shared empty path or point,
 * while edits of a single point report an error code. Apart from streaming, a change goes through
 * WillChange before it touches the vector, so the hook, the dirty mark and the caches are dealt
 * with while the old paths still stand. Setting a bounding box is done as a transform of the
 * stored points.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "host/commands/ErrorUtils.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/IPathGeometryChangeHook.h"
#include "host/geometry/PathBoundsOutlineInfo.h"
#include "host/items/IPageItemCache.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/paths/SelectionTransform.h"
#include "pageitems/basic/paths/StoredPath.h"

namespace {

// Used when InsertPath gets no positive count. It only spares reallocations and sets no limit.
constexpr int32_t kDefaultReserveCount = 8;
// Some getters return a reference or a span, which must outlive the call, so a bad index is
// answered with these constants and not with a temporary.
constexpr VoPathPoint kMissingPoint;
const StoredPath kMissingPath;

// Reads through the interface alone, so the source can be any implementation, and the result owns
// its points.
StoredPath CopyOf(const IPathGeometry& source, int32_t path) {
    const auto points = source.GetPathPoints(path);
    return {{points.begin(), points.end()}, source.IsPathOpen(path)};
}

// Indexes start at zero, and inserting or removing shifts the ones behind. What GetPathPoints and
// GetPathPoint return refers into the stored vectors, so it should not be kept across an edit.
class PathGeometry : public CVoUnknown<IPathGeometry> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetNumPaths() const override { return static_cast<int32_t>(paths_.size()); }
    int32_t GetNumPoints(int32_t path) const override { return PathAt(path).NumPoints(); }
    int32_t GetNumSegments(int32_t path) const override { return PathAt(path).NumSegments(); }
    PathSegment GetSegment(int32_t path, int32_t segment) const override { return PathAt(path).GetSegment(segment); }
    std::span<const VoPathPoint> GetPathPoints(int32_t path) const override { return PathAt(path).points; }
    bool IsPathOpen(int32_t path) const override { return PathAt(path).isOpen; }

    const VoPathPoint& GetPathPoint(int32_t path, int32_t point) const override {
        return PathAt(path).HasPoint(point) ? paths_[path].points[point] : kMissingPoint;
    }

    int32_t GetTotalNumPoints() const override {
        int32_t total = 0;
        for (const StoredPath& path : paths_) total += path.NumPoints();
        return total;
    }

    std::optional<VoPathPoint> IsSinglePoint() const override {
        if (GetTotalNumPoints() != 1) return std::nullopt;
        // A total of one means that one path holds a single point and the others are empty, so the
        // search is sure to find it.
        return std::ranges::find(paths_, 1, &StoredPath::NumPoints)->points.front();
    }

    int32_t InsertPath(int32_t before, int32_t reserveCount) override {
        // An index outside the list, such as -1, means append. The return value tells the caller
        // where the path went.
        const int32_t index = HasPath(before) ? before : GetNumPaths();
        WillChange();
        paths_.emplace(paths_.begin() + index)->points.reserve(reserveCount > 0 ? reserveCount : kDefaultReserveCount);
        return index;
    }

    ErrorCode RemovePath(int32_t path) override {
        if (!HasPath(path)) return kInvalidPathError;
        WillChange();
        paths_.erase(paths_.begin() + path);
        return kSuccess;
    }

    // Each removal goes through RemovePath and announces its own change; geometry without paths
    // announces none.
    void RemoveAllPaths() override {
        while (!paths_.empty()) RemovePath(GetNumPaths() - 1);
    }

    void RemoveAllPathsExcept(int32_t kept) override {
        if (!HasPath(kept)) return;
        // Runs backwards so that a removal does not shift an index still to be visited. With four
        // paths and `kept` 1, it removes 3, 2 and 0, and the kept path ends up at index 0.
        for (int32_t path = GetNumPaths() - 1; path >= 0; --path) {
            if (path != kept) RemovePath(path);
        }
    }

    ErrorCode AppendPoint(int32_t path, const VoPathPoint& point) override {
        if (!HasPath(path)) return kInvalidPathError;
        Edit(path).points.push_back(point);
        return kSuccess;
    }

    ErrorCode RemovePoint(int32_t path, int32_t point) override {
        if (const ErrorCode error = CheckPoint(path, point)) return error;
        auto& points = Edit(path).points;
        points.erase(points.begin() + point);
        return kSuccess;
    }

    ErrorCode RemoveAllPoints(int32_t path) override {
        if (!HasPath(path)) return kInvalidPathError;
        Edit(path).points.clear();
        return kSuccess;
    }

    ErrorCode InsertPoint(int32_t path, int32_t before, const VoPathPoint& point) override {
        // `before` must name an existing point, so this cannot add at the end or to an empty path;
        // AppendPoint does that.
        if (const ErrorCode error = CheckPoint(path, before)) return error;
        auto& points = Edit(path).points;
        points.insert(points.begin() + before, point);
        return kSuccess;
    }

    ErrorCode SetPathPoint(int32_t path, int32_t index, const VoPathPoint& point) override {
        if (const ErrorCode error = CheckPoint(path, index)) return error;
        if (paths_[path].points[index] == point) return kInvalidPathError;  // How callers learn that nothing changed.
        Edit(path).points[index] = point;
        return kSuccess;
    }

    void CopyFrom(const IPathGeometry* source) override {
        // Copying from itself has to stop here, as clearing `paths_` would empty the source before
        // it is read.
        if (!source || source == this) return;
        WillChange();
        paths_.clear();
        for (int32_t path = 0; path < source->GetNumPaths(); ++path) paths_.push_back(CopyOf(*source, path));
    }

    void CopyPath(int32_t path, const IPathGeometry* source, int32_t sourcePath) override {
        if (!source || sourcePath < 0 || sourcePath >= source->GetNumPaths()) return;
        if (source == this && sourcePath == path) return;
        // Copied before anything changes, because the source may be this same object and
        // emplace_back can move its paths. A target index out of range appends the copy.
        StoredPath copy = CopyOf(*source, sourcePath);
        WillChange();
        (HasPath(path) ? paths_[path] : paths_.emplace_back()) = std::move(copy);
    }

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override {
        std::optional<VoRect> bounds;
        for (const StoredPath& path : paths_) {
            // Taken by value, because TransformPoints changes the point it is called on.
            for (VoPathPoint point : path.points) {
                const VoRect box = point.TransformPoints(matrix).GetBoundingBox();
                // The first box starts the bounds. Starting from kEmptyRect would pull that
                // rectangle into the result.
                bounds = bounds ? bounds->Expand(box.LeftTop()).Expand(box.RightBottom()) : box;
            }
        }
        return bounds.value_or(kEmptyRect);
    }

    VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const override {
        // One point that is not a corner sends the whole geometry the longer way, through the
        // outline.
        if (const auto corners = BoundsOfCorners(matrix)) return *corners;
        PathBoundsOutlineInfo outline(matrix);
        GetBoundsOutlineInfo(&outline);
        return outline.GetBoundingBox();
    }

    void SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        // The resize is worked out between boxes in the space that `matrix` leads to, but the
        // stored points are in the inner space. PermuteLeftPast carries the resize over, so that
        // Transform can apply it to them.
        Transform(ComputeResizeMatrix(GetPathBoundingBox(matrix), bounds).PermuteLeftPast(matrix));
    }

    void SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        Transform(ComputeResizeMatrix(GetStrokeBoundingBox(matrix), bounds).PermuteLeftPast(matrix));
    }

    void Transform(const VoMatrix& matrix) override {
        // A transform without effect must not dirty the item.
        if (matrix.IsIdentity()) return;
        WillChange();
        for (StoredPath& path : paths_) {
            for (VoPathPoint& point : path.points) point.TransformPoints(matrix);
        }
    }

    void TransformPathSelection(std::span<const PointSelector> selectors, const VoMatrix& matrix,
                                PathSelectionOptions options) override {
        if (matrix.IsIdentity() || selectors.empty()) return;
        WillChange();
        TransformSelection(paths_, selectors, matrix, options);
    }

    // A bad path is replayed as the empty one, so the receiver still gets its Begin and End.
    void MakePath(IOutlineReceiver* receiver, int32_t path) const override { Replay(receiver, {&PathAt(path), 1}); }
    void GetBoundsOutlineInfo(IOutlineReceiver* receiver) const override { Replay(receiver, paths_); }

    ErrorCode OpenPath(int32_t path) override { return SetOpen(path, true); }
    ErrorCode ClosePath(int32_t path) override { return SetOpen(path, false); }

    ErrorCode ReversePath(int32_t path) override {
        if (!HasPath(path)) return kInvalidPathError;
        if (GetNumPoints(path) < 2) return kSuccess;
        auto& points = Edit(path).points;
        std::ranges::reverse(points);
        // Reordering alone would leave the direction points facing the old way, so each point is
        // flipped as well.
        std::ranges::for_each(points, &VoPathPoint::Flip);
        return kSuccess;
    }

    void ReadWrite(IVoStream& stream) {
        // Made before the global error is cleared, since it has to take hold of the earlier state.
        const GlobalErrorStatePreserver preserver;
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
        stream.XferList(paths_, StoredPath::kMinStoredSize, [&](StoredPath& path) { path.ReadWrite(stream); });
    }

private:
    /// A path of corners has only straight segments, which reach no further than their ends: it is measured by its
    /// anchor points, in the order in which the outline would pass them. Nothing when some point is not a corner.
    std::optional<VoRect> BoundsOfCorners(const VoMatrix& matrix) const {
        std::optional<VoRect> bounds;
        for (const StoredPath& path : paths_) {
            for (const VoPathPoint& point : path.points) {
                if (!point.IsCorner()) return std::nullopt;
                const VoPoint anchor = matrix.Transform(point.GetAnchorPoint());
                bounds = bounds ? bounds->Expand(anchor) : VoRect::FromCorners(anchor, anchor);
            }
        }
        // Geometry without points still yields a rectangle and not nullopt, so the caller does not
        // go on to the outline.
        return bounds.value_or(kEmptyRect);
    }

    static void Replay(IOutlineReceiver* receiver, std::span<const StoredPath> paths) {
        if (!receiver) return;
        receiver->Begin();
        for (const StoredPath& path : paths) path.Replay(*receiver);
        receiver->End();
    }

    bool HasPath(int32_t path) const { return path >= 0 && path < GetNumPaths(); }
    const StoredPath& PathAt(int32_t path) const { return HasPath(path) ? paths_[path] : kMissingPath; }

    ErrorCode CheckPoint(int32_t path, int32_t point) const {
        if (!HasPath(path)) return kInvalidPathError;
        return paths_[path].HasPoint(point) ? kSuccess : kInvalidPointIndexError;
    }

    ErrorCode SetOpen(int32_t path, bool isOpen) {
        if (!HasPath(path)) return kInvalidPathError;
        // Asking for the state that a path already has succeeds without dirtying the item.
        if (paths_[path].isOpen != isOpen) Edit(path).isOpen = isOpen;
        return kSuccess;
    }

    // Must run before the change, so that the hook is told while the old paths can still be read.
    // The hook and the cache are both optional.
    void WillChange() {
        if (auto* hook = Sibling<IPathGeometryChangeHook>()) hook->PathsWillChange();
        PreDirty();
        if (cache_) cache_->InvalidateCaches();
    }

    // The caller must have checked the path. The change is announced before the reference is
    // handed out.
    StoredPath& Edit(int32_t path) {
        WillChange();
        return paths_[path];
    }

    std::vector<StoredPath> paths_;
    // Looked up once, at construction, whereas the hook is looked up at each change.
    IPageItemCache* const cache_ = Sibling<IPageItemCache>();
};

/// The same geometry, for classes that store it under another ID.
class PathGeometry2 final : public PathGeometry {
public:
    using PathGeometry::PathGeometry;
};

}  // namespace

DEFINE_IMPLEMENTATION(PathGeometry, kPathGeometryImpl);
DEFINE_IMPLEMENTATION(PathGeometry2, kPathGeometry2Impl);
