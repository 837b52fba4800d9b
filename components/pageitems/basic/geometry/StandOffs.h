#pragma once

#include "host/objectmodel/Utils.h"
#include "pageitems/geometry/IStandOffUtils.h"

/// The items that a facade works on: stand-offs follow their main items, and are never changed or measured themselves.
inline UIDList WithoutStandOffs(UIDList items) {
    Utils<IStandOffUtils>()->StripStandOffs(items);
    return items;
}
