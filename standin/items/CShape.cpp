#include "host/items/CShape.h"

#include "host/drawing/GraphicsData.h"
#include "host/drawing/IControlView.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "objectmodel/HostImplementation.h"

VoRect CShape::GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const {
    return MeasurePaint(InnerToOuterMatrix(space, this) * matrix);
}

void CShape::Inval(GraphicsData& graphics) const {
    if (const auto view = Query<IControlView>(graphics.view)) {
        view->Invalidate(GetPaintedBBox({}, Transform::CoordinateSpace::Pasteboard()));
    }
}

VoRect CShape::MeasurePaint(const VoMatrix& innerToTarget) const {
    const auto* geometry = Sibling<IGeometry>();
    return geometry ? geometry->GetStrokeBoundingBox(innerToTarget) : kEmptyRect;
}

DEFINE_HOST_IMPLEMENTATION(CShape);
