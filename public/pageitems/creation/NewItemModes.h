#pragma once

#include <cstdint>

/// Which graphic defaults and which default object style a new item receives.
enum class GraphicAttrMode : int32_t {
    kNone = 0,          ///< No defaults, and the root style.
    kItem = 1,          ///< The defaults of drawn items, and the default graphic-frame style.
    kGraphicFrame = 2,  ///< The defaults of graphic frames, and the root style. Marks the item as a graphic frame.
    kTextFrame = 3,     ///< The default text-frame style, then the defaults of text frames.
    kFrameGrid = 4,     ///< The default frame-grid style, then the defaults of text frames.
    kMode5 = 5,         ///< What `ApplyMode5Defaults` gives, and the root style.
};

/// How a new item receives its default object style. The facade gives it the style's attributes; the command only
/// records the style on it.
enum class StylePolicy : int32_t {
    kThroughFacade = 0,
    kThroughCommand = 1,
    kByMode = 2,  ///< The facade for text frames and frame grids, the command for the rest.
};
