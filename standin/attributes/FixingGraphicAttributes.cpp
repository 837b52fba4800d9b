/*
 * Defines a thread-local flag that starts false.
 */
#include "host/attributes/FixingGraphicAttributes.h"

FvThreading::ThreadLocal<bool> tl_FixingGraphicAttributes{false};
