#pragma once

#include "host/commands/CommandData.h"
#include "host/geometry/VoRect.h"
#include "pageitems/resize/ResizeIDs.h"

/// Rectangles, as data for the commands of other modules.
using IRectListData = IValueData<std::vector<VoRect>, IID_IRECTLISTDATA>;
