#pragma once

#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"

/// On a style command: the object that holds the attributes to store or to apply.
using IAttrTargetData = IValueData<InterfacePtr<IVoUnknown>, IID_IATTRTARGETDATA>;
