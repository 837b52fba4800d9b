#pragma once

#include "pageitems/basic/objectstyles/handlers/TextFrameOptionFields.h"
#include "pageitems/objectstyles/CategoryMaps.h"

namespace tfo {

/// The fields of `data` that `mask` selects, in words, by category in the order general, baseline, auto-size,
/// footnotes and column rules; a category without a line is left out of both maps. `names` is emptied first and
/// gets each category's display-name key. Measurements are in the units of `workspace`.
CategoryAttrMap DescribeTextFrameOptions(const ITextFrameOptionsData& data, IVoUnknown* workspace, OverrideMask mask,
                                         CategoryNameMap& names);

}  // namespace tfo
