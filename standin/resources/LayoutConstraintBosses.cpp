/*
 * Registers the layout constraint utilities, the constraints that page items carry, and the
 * command that sets them, whose data sits behind the same interface.
 */
#include "document/LayoutConstraints.h"
#include "host/items/ItemIDs.h"

const BossTable kLayoutConstraintBosses{
    AddTo(kUtilsBoss, {{IID_ILAYOUTCONSTRAINTUTILS, "LayoutConstraintUtils"_impl}}),
    AddTo(kPageItemBoss, {{IID_ILAYOUTCONSTRAINTS, "ItemLayoutConstraints"_impl}}),
    CommandBoss(kSetLayoutConstraintsCmdBoss, "SetLayoutConstraintsCmd"_impl,
                {{IID_ILAYOUTCONSTRAINTS, "LayoutConstraintsCmdData"_impl}}),
};
