#pragma once

#include "host/items/IShape.h"
#include "host/objectmodel/CVoUnknown.h"

/// A shape that paints within its stroke bounds, and clips its children to them.
class CShape : public CVoUnknown<IShape> {
public:
    using CVoUnknown::CVoUnknown;

    VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const override;

protected:
    /// The box of what the shape paints, under a matrix that starts from its inner coordinates.
    virtual VoRect MeasurePaint(const VoMatrix& innerToTarget) const;
};
