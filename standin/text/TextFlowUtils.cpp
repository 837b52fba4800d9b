/*
 * Registers `TextFlowUtils`, whose behaviour is defined entirely in its header.
 */
#include "text/TextFlowUtils.h"

#include "objectmodel/HostImplementation.h"

DEFINE_HOST_IMPLEMENTATION(TextFlowUtils);
