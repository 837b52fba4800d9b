/*
 * Declares the commands that create a page item and put it into or take it out of a hierarchy,
 * plus a signal boss.
 */
#include "host/notify/NotifyIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

// Both hierarchy commands carry kDynamicCmdState, but only the adding one has a data row as well.
const BossTable kCreationBosses{
    CommandBoss(kNewPageItemCmdBoss, kNewPageItemCmdImpl, {{IID_INEWPAGEITEMCMDDATA, kNewPageItemCmdDataImpl}}),
    Boss(kNewPISignalBoss, {{IID_ISIGNALMGR, "SignalMgr"_impl}, {IID_INEWPISIGNALDATA, kNewPISignalDataImpl}}),
    CommandBoss(kAddToHierarchyCmdBoss, kAddToHierarchyCmdImpl,
                {{IID_IHIERARCHYCMDDATA, kHierarchyCmdDataImpl}, kDynamicCmdState}),
    CommandBoss(kRemoveFromHierarchyCmdBoss, kRemoveFromHierarchyCmdImpl, {kDynamicCmdState}),
};
