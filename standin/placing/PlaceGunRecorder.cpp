/*
 * Registers the recorder, whose methods are defined in its header.
 */
#include "placing/PlaceGunRecorder.h"

#include "objectmodel/HostImplementation.h"

DEFINE_HOST_IMPLEMENTATION(PlaceGunRecorder);
