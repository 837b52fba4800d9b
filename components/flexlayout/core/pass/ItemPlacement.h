#pragma once

#include "flexlayout/core/pass/TransformAnalysis.h"
#include "host/database/UIDRef.h"

// Brings one item to a rectangle, through undoable commands. All rectangles are stroke bounds on the pasteboard.

/// For an upright item; its children stay where they are. Answers the rectangle that was asked of the item in the end:
/// a flat target keeps the current size, and an auto-sizing text frame stays on its spread.
VoRect ApplyItemBounds(const UIDRef& item, const VoRect& current, const VoRect& target);

/// For an item that is rotated, skewed or scaled, whether its position is locked or not. Answers as above.
VoRect ApplyToTransformedChild(const UIDRef& item, const VoRect& current, const VoRect& target,
                               const TransformAnalysis& transform);
