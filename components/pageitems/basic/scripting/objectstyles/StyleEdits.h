#pragma once

#include "pageitems/basic/scripting/support/ScriptCall.h"

/// Gives the call's style the attributes of `target`, and keeps its name, based-on style, shortcut and time stamp: one
/// edit of the style, in the workspace of the style's directory, whose result it answers.
ErrorCode EditStyleWithTarget(ScriptCall& call, const InterfacePtr<IVoUnknown>& target);
