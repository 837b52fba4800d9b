#pragma once

#include <yoga/Yoga.h>

class IHierarchy;

/// What a container's fill modes mean.
enum class FillModes {
    kFill,
    kFixed,  ///< Its parent's pass has given it its size already.
};

/// These style a node from the item's record and its current size. An invalid setting leaves the engine's default.
void ApplyContainerStyle(YGNodeRef node, const IHierarchy& container, FillModes fillModes = FillModes::kFill);

/// Switches off the auto-size of a text frame, provided that the user can be told.
void ApplyChildStyle(YGNodeRef node, const IHierarchy& child);
