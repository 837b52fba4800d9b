#pragma once

#include "host/geometry/GeometryIDs.h"
#include "host/objectmodel/InterfacePtr.h"

class IPathGeometry;

/// On a page item: its outline as a polygon, for text wrap and the like.
class IPolygonConverter : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPOLYGONCONVERTER;

    /// Makes a polygon object in the item's database, which the caller must give an owner or delete. Nil on failure.
    virtual InterfacePtr<IPathGeometry> CreatePolygon() const = 0;

    /// Replaces the paths of `target`. The polygon has the item's scale and skew, but not its rotation or position.
    virtual bool ConvertToPolygon(IPathGeometry* target) const = 0;

    /// Whether the polygon is made from the item's bounds, not from its true outline.
    virtual bool UsesBoundsRectangle() const = 0;
};
