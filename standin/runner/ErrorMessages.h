#pragma once

#include <string>

#include "runner/Request.h"
#include "runner/ScriptNames.h"
#include "scripting/ScriptEngine.h"

/// A sentence about a failed request that its author can act on: what was at fault, in the request's terms, and why,
/// where the error and the request tell it. `kind` is that of the ID in the answer.
std::string DescribeFailure(const ScriptAnswer& answer, const Request& request, IDKind kind);
