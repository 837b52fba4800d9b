#pragma once

#include "host/database/UIDRef.h"
#include "host/scripting/IScript.h"
#include "objectmodel/BossTable.h"

/// An item with two states, which show the same children.
inline constexpr ClassID kItemWithStatesBoss = "TwoStateItem"_class;

/// The script object of one of its states.
InterfacePtr<IScript> StateObject(const UIDRef& container, int32_t index);
