#pragma once

#include "host/database/UIDRef.h"
#include "host/values/VoString.h"

/// Makes a named grid at the end of the workspace's table; the first one becomes the table's root grid. A change of the
/// model, for a command or a sequence.
UID NewNamedGrid(const UIDRef& workspace, const VoString& name);
