#pragma once

#include <string>

#include "runner/ScriptNames.h"
#include "scripting/ScriptEngine.h"

/// A sentence about a failed request that its author can act on. `kind` is that of the ID in the answer.
std::string DescribeFailure(const ScriptAnswer& answer, IDKind kind);
