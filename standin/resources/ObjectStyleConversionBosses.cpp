#include "host/conversion/ConversionIDs.h"
#include "host/notify/NotifyIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"

// What brings the object styles of older documents up to date.
const BossTable kObjectStyleConversionBosses{
    ServiceBoss("OSBaselineFGCodeConversionProvider"_class, {kConversionService},
                {{IID_ICONVERSIONPROVIDER, kOSBaselineFGCodeConversionProviderImpl}}),
    // The host's own: the story options of styles from before their margin alignment.
    ServiceBoss("StyleStoryOptionsConversion"_class, {kConversionService},
                {{IID_ICONVERSIONPROVIDER, "StyleStoryOptionsConversion"_impl}}),
    ServiceBoss("ObjectStylePhase2Conversion"_class, {kPhase2ConversionService},
                {{IID_IRESPONDER, kObjectStylePhase2ConversionImpl}}),
};
