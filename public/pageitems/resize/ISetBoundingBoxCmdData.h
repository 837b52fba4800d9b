#pragma once

#include <vector>

#include "host/geometry/BoundsKind.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/resize/ResizeIDs.h"

/// The bounds that `kSetBoundingBoxCmdBoss` gives its items: at first none, as path bounds in inner coordinates.
class ISetBoundingBoxCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISETBOUNDINGBOXCMDDATA;

    /// One rectangle for each item, in list order; otherwise the command fails with `kInvalidBoundsError`.
    virtual void Set(std::vector<VoRect> bounds, const Transform::CoordinateSpace& space,
                     Geometry::BoundsKind kind) = 0;

    virtual const std::vector<VoRect>& GetBounds() const = 0;
    virtual const Transform::CoordinateSpace& GetCoordinateSpace() const = 0;
    virtual Geometry::BoundsKind GetBoundsKind() const = 0;
};
