#pragma once

#include "host/scripting/ScriptingIDs.h"

#define SCRIPT_ID(name, code, ...) inline constexpr ScriptID name = operator""_id(code, sizeof code - 1);
#include "host/scripting/HostScriptIDs.inc"
#undef SCRIPT_ID
