#pragma once

#include "host/scripting/IScriptEventTarget.h"

inline constexpr ScriptEventID kBeforeItemMovesEvent{0x2C28};  ///< The item itself leaves its parent.
inline constexpr ScriptEventID kAfterItemMovedEvent{0x2C29};   ///< The item itself has arrived in a document.
inline constexpr ScriptEventID kBeforeHierarchyChangeEvent{0x2C2A};
inline constexpr ScriptEventID kAfterGeometryChangeEvent{0x2C2D};
inline constexpr ScriptEventID kAfterTransformChangeEvent{0x2C2F};
