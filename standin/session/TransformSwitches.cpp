/*
 * Defines a process-wide switch, off at start; it belongs to no session, so a change outlasts one.
 */
#include "host/session/TransformSwitches.h"

bool ts_AllowSpreadTransformToUndo = false;
