#pragma once

#include "host/items/CShape.h"

/// The shape of a frame: the outline of its `IContentDrawing`, filled and stroked as its graphic attributes say, with
/// its children clipped to it.
class CGraphicFrameShape : public CShape {
public:
    using CShape::CShape;

protected:
    void DrawShape_Fill(GraphicsData& graphics, DrawFlags flags) override;
    void DrawShape_Content(GraphicsData& graphics, DrawFlags flags) override;
    void DrawShape_Stroke(GraphicsData& graphics, DrawFlags flags) override;
};
