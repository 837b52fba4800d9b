#pragma once

#include "host/database/UIDRef.h"
#include "host/geometry/VoMatrix.h"

/// The path bounds of a graphic, cut down to its clipping path where it has one. `matrix` starts from its inner
/// coordinates.
VoRect ClippedBounds(const UIDRef& graphic, const VoMatrix& matrix = {});

/// An empty rectangular graphic frame, from pasteboard coordinates. None after a failure.
UIDRef CreateGraphicFrame(const UIDRef& parent, const VoRect& bounds, bool itemOptionFlag);
