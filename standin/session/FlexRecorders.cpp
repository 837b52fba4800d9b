/*
 * Registers the two classes of the header, whose methods are all inline there.
 */
#include "session/FlexRecorders.h"
#include "objectmodel/HostImplementation.h"

DEFINE_HOST_IMPLEMENTATION(FlexToastRecorder);
DEFINE_HOST_IMPLEMENTATION(LayoutUpdateState);
