#pragma once

#include <functional>

#include "host/drawing/DrawFlags.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/VoRect.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

struct GraphicsData;

/// How an object appears on its spread.
class IShape : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISHAPE;

    using Visitor = std::function<void(IShape&)>;

    /// Draws the object with its adornments and children, unless a draw-event handler claims it, or it is nonprinting
    /// and the drawing is for print or a preview. The port is in the parent's coordinates, and is left as it was.
    virtual void Draw(GraphicsData& graphics, DrawFlags flags) = 0;

    /// Visits the shapes of this subtree from back to front, each before its children.
    virtual void IterateShapeDrawOrder_(const Visitor& visit) = 0;

    /// The box of all that the object paints, once it is carried into `space` and from there by `matrix`. The empty
    /// rectangle when it has no extent.
    virtual VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const = 0;

    /// Has all that the object paints drawn again in the view of `graphics`.
    virtual void Inval(GraphicsData& graphics) const = 0;
};
