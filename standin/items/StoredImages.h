#pragma once

#include <cstdint>
#include <vector>

#include "host/items/StoredGraphicData.h"

namespace StoredImages {

/// Gives a placed graphic a preview that the document keeps: an object of its own that notes the kind and rotation,
/// and names a block of the bytes. Within the step that is open, which a test makes.
void Attach(const UIDRef& graphic, std::vector<uint8_t> bytes, ProxyKind kind = ProxyKind::kPixels,
            int16_t rotation = 0);

}  // namespace StoredImages
