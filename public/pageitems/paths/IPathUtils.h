#pragma once

#include <optional>
#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/PointSelector.h"
#include "host/geometry/VoPathPoint.h"
#include "pageitems/creation/NewItemModes.h"
#include "pageitems/paths/PageItemPathIDs.h"
#include "pageitems/queries/AnyItem.h"

class IHierarchy;
class IPathGeometry;
class IPathSelectionSuite;
class PathSelectionList;

/// What the paths of a geometry look like. Four-point shapes are told by their anchors and point types alone.
enum class PathType : int32_t {
    kPoint = 0,
    kLine = 1,
    kSquare = 2,
    kRectangle = 3,
    kCircle = 4,
    kEllipse = 5,
    kPolygon = 6,      ///< Any other closed path of straight segments.
    kClosedCurve = 7,  ///< Any other closed path.
    kCompound = 8,     ///< More than one path.
    kOther = 9,        ///< No geometry, no path, or an open path that is no line.
};

struct DirectionPoints {
    VoPoint left;
    VoPoint right;
};

/// Makes spline items and the paths of the standard shapes, tells shapes apart, and works with selections of points.
class IPathUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHUTILS;
    using Space = Transform::CoordinateSpace;

    // New items. Each is one undo step, and gives no item after a failure, which the global error code tells. The item
    // goes into the database of `parent` and, unless its UID is `kInvalidUID`, to the front of its children. The shape
    // is given in `space`, as the parent sees it; of a rectangle only the left-top and right-bottom corners are mapped.
    // Every shape but a line is stored about the item's inner origin, and placed by the item's matrix.

    virtual UIDRef CreateRectangleSplineOfDefaultClass(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                                       bool itemOptionFlag, const Space& space) const = 0;
    virtual UIDRef CreateRectangleSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                         ClassID classID, bool itemOptionFlag, const Space& space,
                                         StylePolicy stylePolicy) const = 0;
    virtual UIDRef CreateOvalSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                    bool itemOptionFlag, const Space& space) const = 0;
    /// From the first point to the second. Fewer than two are reported, and give no item.
    virtual UIDRef CreateLineSpline(const UIDRef& parent, const std::vector<VoPoint>& points, GraphicAttrMode mode,
                                    bool itemOptionFlag, const Space& space) const = 0;
    /// An empty list is reported, and gives no item.
    virtual UIDRef CreateSpline(const UIDRef& parent, const std::vector<VoPathPoint>& points, GraphicAttrMode mode,
                                bool itemOptionFlag, bool closed, const Space& space) const = 0;
    virtual UIDRef CreateRegPolySpline(const UIDRef& parent, const VoRect& bounds, int32_t sides, int32_t starInset,
                                       GraphicAttrMode mode, bool itemOptionFlag, const Space& space) const = 0;

    // Paths. Each replaces all paths of `target`, and reports nil. Closed shapes run counter-clockwise on the page.

    /// Fewer than two points are reported, and change nothing.
    virtual void MakeLinePath(IPathGeometry* target, const std::vector<VoPoint>& points) const = 0;
    /// Starts at the left-top corner.
    virtual void MakeRectanglePath(IPathGeometry* target, const VoRect& bounds) const = 0;
    /// Starts at the bottom centre.
    virtual void MakeOvalPath(IPathGeometry* target, const VoRect& bounds) const = 0;
    /// Stretched to fill `bounds`.
    virtual void MakeRegPolyPath(IPathGeometry* target, const VoRect& bounds, int32_t sides,
                                 int32_t starInset) const = 0;
    virtual void MakeSplinePath(IPathGeometry* target, const std::vector<VoPathPoint>& points, bool closed) const = 0;

    // Points

    /// On a circle of radius 100 about (0, 0), with a vertex or a flat side at the top. A `starInset` other than 0 puts
    /// a point in the middle of each side, drawn in by that percentage. None for fewer than one side.
    virtual std::vector<VoPoint> ComputeRegPolyPoints(int32_t sides, int32_t starInset) const = 0;

    /// Direction points that make a point smooth, a quarter of the way to its neighbours; the path counts as closed.
    /// Nothing when there is no such point, or both neighbours lie on it.
    virtual std::optional<DirectionPoints> ComputeSmoothDirectionPoints(const IPathGeometry* geometry, int32_t path,
                                                                        int32_t point) const = 0;

    /// An empty list is reported, and gives nothing.
    virtual std::optional<VoRect> GetPointListBounds(const std::vector<VoPoint>& points) const = 0;

    // Shapes. Every test is false for nil.

    virtual PathType GetPathType(const IPathGeometry* geometry) const = 0;
    bool IsSinglePointPath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kPoint; }
    bool IsLinePath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kLine; }
    bool IsSquarePath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kSquare; }
    bool IsCirclePath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kCircle; }
    bool IsPolygonPath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kPolygon; }
    bool IsCompoundPath(const IPathGeometry* geometry) const { return GetPathType(geometry) == PathType::kCompound; }
    bool IsRectanglePath(const IPathGeometry* geometry) const {
        const PathType type = GetPathType(geometry);
        return type == PathType::kSquare || type == PathType::kRectangle;
    }
    bool IsOvalPath(const IPathGeometry* geometry) const {
        const PathType type = GetPathType(geometry);
        return type == PathType::kCircle || type == PathType::kEllipse;
    }
    virtual bool HasOpenPath(const IPathGeometry* geometry) const = 0;

    // Selections of points

    /// The anchors, last to first. None for nil, and for an index that names no path.
    virtual std::vector<PointSelector> SelectAllPointsOfPath(const IPathGeometry* geometry, int32_t path) const = 0;
    virtual std::vector<PointSelector> SelectAllPoints(const IPathGeometry* geometry) const = 0;

    /// Whether every anchor is selected: true when there is none. Nil and a bad index are reported, and give false.
    virtual bool AllPointsOnObjectSelected(const IPathGeometry* geometry,
                                           const std::vector<PointSelector>& selection) const = 0;
    virtual bool AllPointsOnObjectSelected(const PathSelectionList& selection, const IPathGeometry* geometry) const = 0;
    virtual bool AllPointsOnPathSelected(const IPathGeometry* geometry, int32_t path,
                                         const std::vector<PointSelector>& selection) const = 0;
    virtual bool AllPointsOnPathSelected(const PathSelectionList& selection, const IPathGeometry* geometry,
                                         int32_t path) const = 0;

    virtual bool IsValidPathSelector(const IPathGeometry* geometry, const PointSelector& selector) const = 0;

    /// Which point of an upright box a handle of the item's bounds looks like on the pasteboard, once the item is
    /// turned and flipped. An index that names no handle is reported and gives nothing, unless the matrix is the
    /// identity.
    virtual std::optional<VoRect::PointIndex> GetRotatedHandleIndex(const PointSelector& handle,
                                                                    AnyItem item) const = 0;

    // Items. The filters keep the order.

    /// Whether the item has at least one path.
    virtual bool IsPathSelectable(AnyItem item) const = 0;

    /// Appends the placed graphics among `items` that have paths, unless the user has selected points of them, and all
    /// items without paths. Such an item replaces its path items when `collected` holds them all.
    virtual void CollectPathItems(const UIDList& items, UIDList& collected) const = 0;

    /// Appends `container` when it has paths; else those of its children that do, looking into groups.
    virtual void CollectPathItemsOfList(UIDList& collected, const IHierarchy* container) const = 0;

    /// Removes the items that have paths of which none is selected. A placed graphic goes only when a path of its
    /// stand-off is selected.
    virtual void RemoveItemsWithStandOff(const IPathSelectionSuite& selection, UIDList& items) const = 0;
    virtual void RemoveItemsWithoutPaths(UIDList& items) const = 0;

    /// The item's handle shape: that of its bounds, or with `preferPathShape` that of its paths where it has one.
    virtual InterfacePtr<IVoUnknown> QueryBoundsGeometry(bool preferPathShape, AnyItem item) const = 0;
};
