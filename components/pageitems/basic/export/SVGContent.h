#pragma once

#include "host/items/IHierarchy.h"
#include "host/items/ISVGAttributes.h"

/// The SVG attributes of a placed SVG, or of the SVG in a frame: the item's own, else those of its first child. Nil
/// when neither has them.
inline InterfacePtr<ISVGAttributes> QuerySVGAttributes(const UIDRef& item) {
    if (auto own = Query<ISVGAttributes>(item)) return own;
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy && hierarchy->GetChildCount() > 0 ? Query<ISVGAttributes>(hierarchy->QueryChild(0)) : nullptr;
}
