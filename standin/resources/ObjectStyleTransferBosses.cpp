#include "host/references/ReferenceIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

// What object styles do when content moves between documents, and what they tell of their use.
const BossTable kObjectStyleTransferBosses{
    ServiceBoss("ObjectStylesRefConverter"_class, {kReferenceConverterService},
                {{IID_IREFERENCECONVERTER, kObjectStylesRefConverterImpl}}),
    CommandBoss(kSetAllUsedStyleCmdBoss, kSetAllUsedStyleCmdImpl,
                {kBoolData,
                 {IID_ISTRINGLISTDATA, "StringListData"_impl},
                 {IID_IACTIVELYUSEDSTYLESDATA, "StringListData"_impl}}),
};
