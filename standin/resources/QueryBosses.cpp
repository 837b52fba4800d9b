/*
 * Adds the two page item query interfaces to kUtilsBoss, beside its other utilities.
 */
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/queries/QueryIDs.h"

const BossTable kQueryBosses{
    AddTo(kUtilsBoss, {{IID_IPAGEITEMTYPEUTILS, kPageItemTypeUtilsImpl}, {IID_IPAGEITEMUTILS, kPageItemUtilsImpl}}),
};
