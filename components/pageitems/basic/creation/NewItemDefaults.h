#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/creation/NewItemModes.h"

// What a new item starts with. A document without object styles gives no style; a failure is left in the global error
// code.

/// For an item that takes no graphic defaults: records the root style on it, if it can carry a style.
void AddRootStyle(const UIDRef& item);

/// Gives the item the graphic defaults and the default object style of its mode.
void AddGraphicDefaults(const UIDRef& item, GraphicAttrMode mode, StylePolicy policy);
