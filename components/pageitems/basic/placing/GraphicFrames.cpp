#include "pageitems/basic/placing/GraphicFrames.h"

#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/paths/IPathUtils.h"

VoRect ClippedBounds(const UIDRef& graphic, const VoMatrix& matrix) {
    const auto geometry = Query<IGeometry>(graphic);
    const VoRect bounds = geometry ? geometry->GetPathBoundingBox(matrix) : kEmptyRect;
    const auto clip = Query<IPathGeometry>(graphic);
    return clip && clip->GetNumPaths() > 0 ? Intersection(bounds, clip->GetStrokeBoundingBox(matrix), bounds) : bounds;
}

UIDRef CreateGraphicFrame(const UIDRef& parent, const VoRect& bounds, bool itemOptionFlag) {
    return Utils<IPathUtils>()->CreateRectangleSplineOfDefaultClass(
        parent, bounds, GraphicAttrMode::kGraphicFrame, itemOptionFlag, Transform::CoordinateSpace::Pasteboard());
}
