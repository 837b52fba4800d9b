#pragma once

#include "host/drawing/GraphicsData.h"

// Each marks the end of a story that has more text than it shows, if that story ends in `item`. The drawing must have
// a view port.

void DrawOversetMarker(GraphicsData& graphics, const IVoUnknown& item);
void DrawTextOnPathOversetMarker(GraphicsData& graphics, const IVoUnknown& item);
