#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

const BossTable kObjectStyleCommandBosses{
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESUTILS, kObjectStylesUtilsImpl}}),
};
