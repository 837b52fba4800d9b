#pragma once

#include "host/database/UIDRef.h"
#include "host/geometry/VoRect.h"

/// Makes what frames hold follow them, after an item's bounds went from `before` to `after`. A group has brought its
/// members along already, but not their content.
void AdjustGroupMembers(const UIDRef& item, const VoRect& before, const VoRect& after);
