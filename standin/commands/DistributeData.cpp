#include "objectmodel/HostImplementation.h"
#include "pageitems/align/AlignCommands.h"

using DistributeSpacingData = CValueData<IDistributeSpacingData>;
using DistributeUseSpacingData = CValueData<IDistributeUseSpacingData>;
using DistributeSpaceFlagData = CValueData<IDistributeSpaceFlagData>;

DEFINE_HOST_IMPLEMENTATION(DistributeSpacingData);
DEFINE_HOST_IMPLEMENTATION(DistributeUseSpacingData);
DEFINE_HOST_IMPLEMENTATION(DistributeSpaceFlagData);
