#pragma once

#include "pageitems/basic/scripting/support/ScriptCall.h"

/// Carries out `IFlexLayoutScriptUtils::CreateFlexObjectFromScript`. The call's object is the parent.
ErrorCode CreateFlexObject(ScriptCall& call);
