#pragma once

#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "host/commands/CommandData.h"

// The attribute commands take items, groups, which stand for their members, or a workspace for its defaults. They
// broadcast their own class on the root of the database: on `IID_IGRAPHICSTATE_CHANGE` for a workspace, and otherwise
// on `IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST`.

/// On `kApplyAttributesCmdBoss`, which fails for a real that is not finite and for a swatch or stroke style that is
/// none in the items' database.
using IApplyAttributesCmdData = IValueData<AttributeBossList, IID_IAPPLYATTRIBUTESCMDDATA>;

/// On `kRemoveAttributesCmdBoss`: the attribute classes.
using IRemoveAttributesCmdData = IValueData<std::vector<ClassID>, IID_IREMOVEATTRIBUTESCMDDATA>;

/// On `kClearGfxStateAttrsCmdBoss`, whose item is a workspace: the attribute classes to remove from its defaults.
using IGfxStateAttrListData = IValueData<std::vector<ClassID>, IID_IGFXSTATEATTRLISTDATA>;
