/*
 * Declares a boss for the base visitor and adds utilities for item context, the pasteboard and the
 * processing of page items to the utilities boss.
 */
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "pageitems/queries/QueryIDs.h"

const BossTable kTraversalBosses{
    Boss(kBaseVisitorBoss, {{IID_IBASEVISITOR, kBaseVisitorImpl}}),
    AddTo(kUtilsBoss,
          {
              {IID_IITEMCONTEXTUTILS, kItemContextUtilsImpl},
              {IID_IPASTEBOARDUTILS, kPasteboardUtilsImpl},
              {IID_IPROCESSPAGEITEMUTILS, kProcessPageItemUtilsImpl},
          }),
};
