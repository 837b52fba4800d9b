/*
 * Registers two providers of the error string service, each a boss of its own.
 */
#include "host/conversion/ConversionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"

// Both answer IID_IERRORSTRINGSERVICE, so only the class and the implementation tell them apart.
const BossTable kErrorBosses{
    ServiceBoss(kBasicErrorStringServiceBoss, {kErrorStringService},
                {{IID_IERRORSTRINGSERVICE, kBasicErrorStringServiceImpl}}),
    ServiceBoss("HostErrorStringService"_class, {kErrorStringService},
                {{IID_IERRORSTRINGSERVICE, "HostErrorStringService"_impl}}),
};
