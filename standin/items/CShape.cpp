#include "host/items/CShape.h"

#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "objectmodel/HostImplementation.h"

VoRect CShape::GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const {
    return MeasurePaint(InnerToOuterMatrix(space, this) * matrix);
}

VoRect CShape::MeasurePaint(const VoMatrix& innerToTarget) const {
    const auto* geometry = Sibling<IGeometry>();
    return geometry ? geometry->GetStrokeBoundingBox(innerToTarget) : kEmptyRect;
}

DEFINE_HOST_IMPLEMENTATION(CShape);
