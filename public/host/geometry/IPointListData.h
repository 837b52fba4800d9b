#pragma once

#include <vector>

#include "host/commands/CommandData.h"
#include "host/geometry/GeometryIDs.h"
#include "host/geometry/VoPoint.h"

/// On `kMoveAbsoluteCmdBoss`: where on the pasteboard each item's inner left-top corner goes, in list order.
using IPointListData = IValueData<std::vector<VoPoint>, IID_IPOINTLISTDATA>;
