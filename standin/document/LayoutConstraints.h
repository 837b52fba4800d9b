#pragma once

#include "host/commands/CommandData.h"
#include "host/document/ILayoutConstraintUtils.h"
#include "objectmodel/BossTable.h"

inline constexpr VoIID IID_ILAYOUTCONSTRAINTS{HashName("ILayoutConstraints")};
inline constexpr ClassID kSetLayoutConstraintsCmdBoss = "SetLayoutConstraintsCmd"_class;

/// On an item, its constraints; on `kSetLayoutConstraintsCmdBoss`, the change to them.
using ILayoutConstraints = IValueData<LayoutConstraints, IID_ILAYOUTCONSTRAINTS>;
