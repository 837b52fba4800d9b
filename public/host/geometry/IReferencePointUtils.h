#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/BoundsKind.h"
#include "host/geometry/GeometryIDs.h"
#include "host/geometry/ReferencePoint.h"

class IReferencePointUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREFERENCEPOINTUTILS;

    /// A point of the box around the objects, on the pasteboard. (0, 0) when none of them has a geometry.
    virtual VoPoint GetLocation(const UIDList& objects, ReferencePoint point,
                                Geometry::BoundsKind kind = Geometry::BoundsKind::kPath) const = 0;
};
