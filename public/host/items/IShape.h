#pragma once

#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/VoRect.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// How an object appears on its spread.
class IShape : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISHAPE;

    /// The box of all that the object paints, once it is carried into `space` and from there by `matrix`. The empty
    /// rectangle when it has no extent.
    virtual VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const = 0;
};
