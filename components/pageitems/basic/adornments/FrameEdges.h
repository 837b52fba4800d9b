#pragma once

#include "host/drawing/GraphicsData.h"

/// The edges of a frame on a master spread are dotted.
enum class EdgeLine { kSolid, kDotted };

// Hairlines in the colour of the frame's layer. Each leaves the port as it was.

void DrawFrameEdges(GraphicsData& graphics, const IVoUnknown& frame, bool hasText, EdgeLine line);
/// The cross through an empty graphic frame.
void DrawFrameDiagonals(GraphicsData& graphics, const IVoUnknown& frame, EdgeLine line);
void DrawFlexChildSelectedOutline(GraphicsData& graphics, const IVoUnknown& frame);

/// Sets the line of the outlines in flex trees, whose dashes look the same at any zoom.
void SetDashedHairline(GraphicsData& graphics);
