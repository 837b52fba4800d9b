#pragma once

#include <yoga/Yoga.h>
#include "host/database/UIDList.h"

/// Writes a calculated tree back to the container and everything in it, without a command for what is in place
/// already. Answers the transformed containers in it whose children still need a pass.
UIDList ApplyLayoutResults(YGNodeRef node, const UIDRef& container);
