#pragma once

#include "host/scripting/HostScriptIDs.h"

#define SCRIPT_ID(name, code, ...) inline constexpr ScriptID name = operator""_id(code, sizeof code - 1);
#include "pageitems/scripting/ScriptIDs.inc"
#undef SCRIPT_ID

// The tags of recorded requests, by the method that replays them.
inline constexpr RequestTag kFitRequestTag{0x2C5F};
inline constexpr RequestTag kResizeRequestTag{0x2C4F};
inline constexpr RequestTag kTransformRequestTag{0x2C66};
