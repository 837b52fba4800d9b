#pragma once

#include <optional>
#include <span>

#include "host/geometry/GeometryIDs.h"
#include "host/geometry/PointSelector.h"
#include "host/geometry/VoPathPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"

class IOutlineReceiver;

struct PathSegment {
    enum class Kind : int32_t { kStraight = 0, kCurved = 1, kNone = 2 };

    Kind kind = Kind::kNone;
    VoPathPoint start{};
    VoPathPoint end{};
};

/// How `TransformPathSelection` treats selected segments.
struct PathSelectionOptions {
    bool anchorsOnly = false;        ///< Leave them out.
    bool replaceSmoothEnds = false;  ///< At a smooth end of a curve, leave the outer direction point where it is.
};

/// The shape of an item, in its inner coordinates: a list of paths, each a list of points that is open or closed.
///
/// Every change is undoable and invalidates the item's caches. An operation that answers an error has changed nothing:
/// `kInvalidPathError` for an index that names no path, `kInvalidPointIndexError` for one that names no point. To the
/// queries, a path that does not exist is empty and open.
class IPathGeometry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHGEOMETRY;

    virtual int32_t GetNumPaths() const = 0;
    virtual int32_t GetNumPoints(int32_t path) const = 0;

    /// None below two points. A closed path has one more, from its last point to its first.
    virtual int32_t GetNumSegments(int32_t path) const = 0;

    /// A negative index counts back from the number of points.
    virtual PathSegment GetSegment(int32_t path, int32_t segment) const = 0;

    /// Both are valid until the geometry changes. A point that does not exist is a corner at (0, 0).
    virtual const VoPathPoint& GetPathPoint(int32_t path, int32_t point) const = 0;
    virtual std::span<const VoPathPoint> GetPathPoints(int32_t path) const = 0;

    virtual int32_t GetTotalNumPoints() const = 0;
    bool IsEmpty() const { return GetTotalNumPoints() == 0; }
    bool HasTwoOrMorePoints() const { return GetTotalNumPoints() >= 2; }

    /// The point, when all paths together hold exactly one.
    virtual std::optional<VoPathPoint> IsSinglePoint() const = 0;

    /// Each makes an empty open path and answers its index. `InsertPath` appends when `before` names no path.
    int32_t AddPath(int32_t reserveCount = 0) { return InsertPath(GetNumPaths(), reserveCount); }
    virtual int32_t InsertPath(int32_t before, int32_t reserveCount = 0) = 0;

    virtual ErrorCode RemovePath(int32_t path) = 0;
    virtual void RemoveAllPaths() = 0;
    virtual void RemoveAllPathsExcept(int32_t path) = 0;

    virtual ErrorCode AppendPoint(int32_t path, const VoPathPoint& point) = 0;
    virtual ErrorCode RemovePoint(int32_t path, int32_t point) = 0;
    virtual ErrorCode RemoveAllPoints(int32_t path) = 0;

    /// Cannot append.
    virtual ErrorCode InsertPoint(int32_t path, int32_t before, const VoPathPoint& point) = 0;

    /// Answers `kInvalidPathError` also when the point is the same as the stored one.
    virtual ErrorCode SetPathPoint(int32_t path, int32_t index, const VoPathPoint& point) = 0;

    /// Nothing happens for nil and for the geometry itself.
    virtual void CopyFrom(const IPathGeometry* source) = 0;

    /// Replaces a path, or appends one when `path` names none. Nothing happens when the source path does not exist or
    /// is that same path.
    virtual void CopyPath(int32_t path, const IPathGeometry* source, int32_t sourcePath) = 0;

    /// Around the anchors and the direction points, after the matrix. The default rectangle without a point.
    virtual VoRect GetPathBoundingBox(const VoMatrix& matrix) const = 0;
    virtual void SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) = 0;
    VoRect GetPathBoundingBox() const { return GetPathBoundingBox({}); }
    void SetPathBoundingBox(const VoRect& bounds) { SetPathBoundingBox({}, bounds); }

    /// Tight around the curves, after the matrix. Despite the name, no stroke weight is added.
    virtual VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const = 0;
    virtual void SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) = 0;
    VoRect GetStrokeBoundingBox() const { return GetStrokeBoundingBox({}); }
    void SetStrokeBoundingBox(const VoRect& bounds) { SetStrokeBoundingBox({}, bounds); }

    virtual void Transform(const VoMatrix& matrix) = 0;

    /// Moves anchors with their direction points, and straight segments with both their ends; bends a curve so that
    /// its middle follows the matrix. A segment with a selected anchor only follows that anchor. A selector that names
    /// nothing is reported and skipped.
    virtual void TransformPathSelection(std::span<const PointSelector> selectors, const VoMatrix& matrix,
                                        PathSelectionOptions options = {}) = 0;

    /// Replays one path, or all of them. Both accept nil.
    virtual void MakePath(IOutlineReceiver* receiver, int32_t path) const = 0;
    virtual void GetBoundsOutlineInfo(IOutlineReceiver* receiver) const = 0;

    virtual ErrorCode OpenPath(int32_t path) = 0;
    virtual ErrorCode ClosePath(int32_t path) = 0;
    virtual bool IsPathOpen(int32_t path) const = 0;
    bool IsPathClosed(int32_t path) const { return !IsPathOpen(path); }

    virtual ErrorCode ReversePath(int32_t path) = 0;
};
