#pragma once

#include "host/database/UIDRef.h"

/// Has an item, or the frames of a story, drawn again in every layout view of its document.
void RedrawInAllViews(const UIDRef& object);
