#pragma once

#include "host/geometry/BoundsKind.h"
#include "host/geometry/GeometryIDs.h"
#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"

/// The bounds of an item. `matrix` maps the item's inner coordinates to those of the rectangle, which is tight around
/// the mapped shape; without a matrix the rectangle is in inner coordinates.
class IGeometry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGEOMETRY;

    virtual VoRect GetStrokeBoundingBox(const VoMatrix& matrix) const = 0;
    virtual VoRect GetPathBoundingBox(const VoMatrix& matrix) const = 0;

    /// The item decides how to get there: a path is reshaped, a graphic is rescaled. An inverted rectangle mirrors.
    virtual ErrorCode SetStrokeBoundingBox(const VoMatrix& matrix, const VoRect& bounds) = 0;
    virtual ErrorCode SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) = 0;

    VoRect GetStrokeBoundingBox() const { return GetStrokeBoundingBox({}); }
    VoRect GetPathBoundingBox() const { return GetPathBoundingBox({}); }
    ErrorCode SetStrokeBoundingBox(const VoRect& bounds) { return SetStrokeBoundingBox({}, bounds); }
    ErrorCode SetPathBoundingBox(const VoRect& bounds) { return SetPathBoundingBox({}, bounds); }

    /// The bounds of a kind, resolved by the preferences; the default rectangle for an unknown kind.
    VoRect GetBoundingBox(Geometry::BoundsKind kind, const VoMatrix& matrix = {}) const {
        switch (Geometry::ResolvePreferredBounds(kind)) {
            case Geometry::BoundsKind::kStroke: return GetStrokeBoundingBox(matrix);
            case Geometry::BoundsKind::kPath: return GetPathBoundingBox(matrix);
        }
        return kEmptyRect;
    }

    /// `kFailure` for an unknown kind.
    ErrorCode SetBoundingBox(Geometry::BoundsKind kind, const VoMatrix& matrix, const VoRect& bounds) {
        switch (Geometry::ResolvePreferredBounds(kind)) {
            case Geometry::BoundsKind::kStroke: return SetStrokeBoundingBox(matrix, bounds);
            case Geometry::BoundsKind::kPath: return SetPathBoundingBox(matrix, bounds);
        }
        return kFailure;
    }
};
