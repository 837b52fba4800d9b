#pragma once

#include "host/geometry/IGeometry.h"
#include "host/objectmodel/CVoUnknown.h"

/// The base of the geometry of an item without a stroke: its stroke bounds are its path bounds.
class CGeometry : public CVoUnknown<IGeometry> {
public:
    using CVoUnknown::CVoUnknown;

    VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const override { return GetPathBoundingBox(matrix); }

    ErrorCode SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        return SetPathBoundingBox(matrix, bounds);
    }
};
