#pragma once

#include "host/database/UIDRef.h"

/// Gives a new frame, group or guide the adornments that every item of its kind has.
void AddAdornments(const UIDRef& item);
