#include "paths/LiveShapeRecorder.h"

#include "objectmodel/HostImplementation.h"

DEFINE_HOST_IMPLEMENTATION(LiveShapeRecorder);
