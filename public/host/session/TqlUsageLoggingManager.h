#pragma once

#include "host/session/UsageEvent.h"

/// The log of how features are used. Unlike `IUsageLogger` it is always there, and always on.
namespace TqlUsageLoggingManager {

/// The event has four names: workflow, feature, kind of action and action.
void LogUsageEvent(UsageEvent event);

}  // namespace TqlUsageLoggingManager
