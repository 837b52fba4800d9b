#pragma once

#include "host/commands/CommandData.h"
#include "host/geometry/VoMatrix.h"
#include "pageitems/transform/TransformIDs.h"

/// The inner-to-parent matrices that `kSetVoMatrixCmdBoss` gives its items: one for each, in list order.
using IVoMatrixListData = IValueData<std::vector<VoMatrix>, IID_IVOMATRIXLISTDATA>;
