#pragma once

#include "host/automation/IRecordedTransformActions.h"
#include "host/database/UIDList.h"

/// Plays the requests of the actions on the items through the scripting engine, and names the actions.
ErrorOr<std::vector<VoString>> ReplayActions(std::span<const InterfacePtr<IRecordedAction>> actions,
                                             const UIDList& items);
