/*
 * Registers a plain value holder as the point list from which `MoveAbsoluteCmd` takes its targets.
 */
#include "host/geometry/IPointListData.h"
#include "libs/publiclib/plugins/Registration.h"

using PointListData = CValueData<IPointListData>;

DEFINE_IMPLEMENTATION(PointListData, kPointListDataImpl);
