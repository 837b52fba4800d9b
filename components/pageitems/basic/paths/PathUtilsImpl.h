/*
 * Declares the one class behind the IPathUtils interface, whose methods are grouped by the source
 * file that defines them. It has no fields and its methods are const, so results go back through
 * return values, through the geometry passed as `target`, or through the lists passed by
 * reference. The Create methods take a space and convert from it, while the Make methods use
 * coordinates as they are given.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/paths/IPathUtils.h"

class PathUtilsImpl final : public CVoUnknown<IPathUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // PathUtilsCreate.cpp
    UIDRef CreateRectangleSplineOfDefaultClass(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode,
                                               bool itemOptionFlag, const Space& space) const override;
    // The rectangle is given in `space`, and the new item may be of a class other than the
    // default.
    UIDRef CreateRectangleSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode, ClassID classID,
                                 bool itemOptionFlag, const Space& space, StylePolicy stylePolicy) const override;
    UIDRef CreateOvalSpline(const UIDRef& parent, const VoRect& bounds, GraphicAttrMode mode, bool itemOptionFlag,
                            const Space& space) const override;
    UIDRef CreateLineSpline(const UIDRef& parent, const std::vector<VoPoint>& points, GraphicAttrMode mode,
                            bool itemOptionFlag, const Space& space) const override;
    // `closed` decides whether the last point is joined to the first; the points carry their own
    // direction points.
    UIDRef CreateSpline(const UIDRef& parent, const std::vector<VoPathPoint>& points, GraphicAttrMode mode,
                        bool itemOptionFlag, bool closed, const Space& space) const override;
    UIDRef CreateRegPolySpline(const UIDRef& parent, const VoRect& bounds, int32_t sides, int32_t starInset,
                               GraphicAttrMode mode, bool itemOptionFlag, const Space& space) const override;

    // PathUtilsShapes.cpp
    void MakeLinePath(IPathGeometry* target, const std::vector<VoPoint>& points) const override;
    void MakeRectanglePath(IPathGeometry* target, const VoRect& bounds) const override;
    void MakeOvalPath(IPathGeometry* target, const VoRect& bounds) const override;
    void MakeRegPolyPath(IPathGeometry* target, const VoRect& bounds, int32_t sides, int32_t starInset) const override;
    void MakeSplinePath(IPathGeometry* target, const std::vector<VoPathPoint>& points, bool closed) const override;
    // The points lie around the origin at a fixed size. MakeRegPolyPath is the one that fits them
    // to a rectangle.
    std::vector<VoPoint> ComputeRegPolyPoints(int32_t sides, int32_t starInset) const override;
    // Gives nothing for an index outside the path, or when both neighbours lie on the point
    // itself.
    std::optional<DirectionPoints> ComputeSmoothDirectionPoints(const IPathGeometry* geometry, int32_t path,
                                                                int32_t point) const override;
    // Gives nothing for an empty list; a single point has bounds of no size.
    std::optional<VoRect> GetPointListBounds(const std::vector<VoPoint>& points) const override;

    // PathUtilsClassify.cpp
    PathType GetPathType(const IPathGeometry* geometry) const override;
    bool HasOpenPath(const IPathGeometry* geometry) const override;

    // PathUtilsSelection.cpp
    std::vector<PointSelector> SelectAllPointsOfPath(const IPathGeometry* geometry, int32_t path) const override;
    // Lists anchors from the last path to the first, and within a path from the last point to the
    // first.
    std::vector<PointSelector> SelectAllPoints(const IPathGeometry* geometry) const override;
    bool AllPointsOnObjectSelected(const IPathGeometry* geometry,
                                   const std::vector<PointSelector>& selection) const override;
    // The two overloads take their arguments in opposite order. This one looks the points up under
    // the item that owns the geometry, so the list may cover several items.
    bool AllPointsOnObjectSelected(const PathSelectionList& selection, const IPathGeometry* geometry) const override;
    bool AllPointsOnPathSelected(const IPathGeometry* geometry, int32_t path,
                                 const std::vector<PointSelector>& selection) const override;
    bool AllPointsOnPathSelected(const PathSelectionList& selection, const IPathGeometry* geometry,
                                 int32_t path) const override;
    bool IsValidPathSelector(const IPathGeometry* geometry, const PointSelector& selector) const override;
    // Answers which handle takes the place of the given one once the item's mirror and rotation
    // are applied. Gives nothing for an index that is no handle.
    std::optional<VoRect::PointIndex> GetRotatedHandleIndex(const PointSelector& handle, AnyItem item) const override;

    // PathUtilsItems.cpp
    bool IsPathSelectable(AnyItem item) const override;
    // `collected` is read as well as written: what it holds on entry takes part in the result.
    void CollectPathItems(const UIDList& items, UIDList& collected) const override;
    void CollectPathItemsOfList(UIDList& collected, const IHierarchy* container) const override;
    void RemoveItemsWithStandOff(const IPathSelectionSuite& selection, UIDList& items) const override;
    // Keeps the items that IsPathSelectable accepts, whether or not their points are selected.
    void RemoveItemsWithoutPaths(UIDList& items) const override;
    InterfacePtr<IVoUnknown> QueryBoundsGeometry(bool preferPathShape, AnyItem item) const override;
};
