#pragma once

#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "pageitems/hierarchy/IHierarchyCmdData.h"

/// Processes `kAddToHierarchyCmdBoss` for one item, which has no parent yet.
inline ErrorCode AddToParent(const UIDRef& item, const UIDRef& parent, int32_t position = IHierarchy::kAtTheEnd) {
    return NewCommand(kAddToHierarchyCmdBoss, item).Set<IHierarchyCmdData>(parent, std::vector{position}).Process();
}
