#pragma once

#include <array>

#include "host/attributes/AttributeIDs.h"

/// The class of a swatch attribute, and of the tint that goes with it, if any.
struct Paint {
    ClassID swatchClass;
    ClassID tintClass;
};

/// The swatches of an item's or a style's graphic attributes, in the order in which they are visited.
inline constexpr std::array kGraphicPaints{
    Paint{kStrokeSwatchAttrBoss, kStrokeTintAttrBoss},
    Paint{kFillSwatchAttrBoss, kFillTintAttrBoss},
    Paint{kGapSwatchAttrBoss, kGapTintAttrBoss},
};
