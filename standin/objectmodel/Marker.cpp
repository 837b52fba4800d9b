#include "objectmodel/HostImplementation.h"

/// Serves any interface that has no operations, and says something of a class by being there.
using Marker = CVoUnknown<IVoUnknown>;

DEFINE_HOST_IMPLEMENTATION(Marker);
