#include "scripting/PrivateScriptUtils.h"

#include "objectmodel/HostImplementation.h"

DEFINE_HOST_IMPLEMENTATION(PrivateScriptUtils);
