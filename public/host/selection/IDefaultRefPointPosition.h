#pragma once

#include "host/commands/CommandData.h"
#include "host/geometry/ReferencePoint.h"
#include "host/selection/SelectionIDs.h"

/// On the session's workspace: the reference point while no selection has one. The top-left corner at first. It is
/// neither saved nor undone.
using IDefaultRefPointPosition = IValueData<ReferencePoint, IID_IDEFAULTREFPOINTPOSITION>;
