#pragma once

#include "host/items/IShape.h"
#include "host/objectmodel/CVoUnknown.h"

/// A shape that paints within its stroke bounds, and clips its children to them.
class CShape : public CVoUnknown<IShape> {
public:
    using CVoUnknown::CVoUnknown;

    void Draw(GraphicsData& graphics, DrawFlags flags) final;
    void IterateShapeDrawOrder_(const Visitor& visit) override;

    VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const override;
    void Inval(GraphicsData& graphics) const override;

protected:
    /// The box of what the shape paints, under a matrix that starts from its inner coordinates.
    virtual VoRect MeasurePaint(const VoMatrix& innerToTarget) const;

    /// Takes the three steps below in turn, with the item's adornments around them. The port is in inner coordinates.
    virtual void ProcessDrawShape(GraphicsData& graphics, DrawFlags flags);

    /// Each leaves the port as it was. Here only the content draws anything: the children.
    virtual void DrawShape_Fill(GraphicsData& graphics, DrawFlags flags);
    virtual void DrawShape_Content(GraphicsData& graphics, DrawFlags flags);
    virtual void DrawShape_Stroke(GraphicsData& graphics, DrawFlags flags);

    /// The children, from back to front.
    void DrawHierarchy(GraphicsData& graphics, DrawFlags flags) const;
};
