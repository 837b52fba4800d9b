/*
 * Declares three tables for work that follows other changes: tracking references and swatches,
 * converting formats, and keeping clip settings. The reference index and the clip settings maker
 * are both registered as change watchers, so they react to changes instead of being called by the
 * commands listed here.
 */
#include "database/IChangeWatcher.h"
#include "host/attributes/SwatchReferences.h"
#include "host/conversion/ConversionIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/references/ReferenceIDs.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/FittingIDs.h"

// Deleting and replacing swatches both take this row; replacing adds a mapping, which deleting
// does without.
constexpr InterfaceRow kSwatchReplacement{IID_ISWATCHREPLACEMENTDATA, "SwatchReplacementData"_impl};

// The index and its watcher sit on one boss, so the watcher can reach the index it serves by
// querying its own object.
const BossTable kReferenceBosses{
    ServiceBoss("ReferenceIndex"_class, {kChangeWatcherService},
                {{IID_IREFERENCEINDEX, "ReferenceIndex"_impl}, {IID_ICHANGEWATCHER, "ReferenceWatcher"_impl}}),
    ServiceBoss("BasicSwatchesHandler"_class, {kReferenceNotifierService},
                {{IID_IRIDXNOTIFIERHANDLER, kBasicSwatchesRIDXNotifierHandlerImpl}}),

    CommandBoss(kDeleteSwatchesCmdBoss, "DeleteSwatchesCmd"_impl, {kSwatchReplacement}),
    CommandBoss(kReplaceSwatchesCmdBoss, "ReplaceSwatchesCmd"_impl,
                {kSwatchReplacement, {IID_ISWATCHMAPPINGDATA, "SwatchMappingData"_impl}}),

    AddTo(kColorSwatchBoss, {{IID_ISWATCHRENDERINGDATA, "ColorRenderingData"_impl}}),
    AddTo(kWorkspaceBoss, {{IID_ISWATCHMAP, "SwatchMapData"_impl}}),
    AddTo(kPageItemBoss, {{IID_ISWATCHREFERENCEDATA, kBasicSwatchReferenceDataImpl}}),
    AddTo(kImageItemBoss, {{IID_IIMAGEATTRIBUTES, "ImageAttributes"_impl}}),
};

// Two providers register under the same conversion service, so the service type does not identify
// one; the boss does. Second-phase work is separate: its responder has a service of its own, and
// the signal boss pairs the signal manager with the conversion interface.
const BossTable kFormatConversionBosses{
    ServiceBoss(kPageItemConversionProviderBoss, {kConversionService},
                {{IID_ICONVERSIONPROVIDER, kPageItemConversionProviderImpl}}),
    ServiceBoss(kClipConversionProviderBoss, {kConversionService},
                {{IID_ICONVERSIONPROVIDER, kClipConversionProviderImpl}}),
    ServiceBoss(kBasicDataPhase2ConversionBoss, {kPhase2ConversionService},
                {{IID_IRESPONDER, kBasicDataPhase2ConversionImpl}}),
    ServiceBoss(kBasicIteratorRegisterBoss, {kContentIteratorService},
                {{IID_ICONTENTITERATORREGISTER, kBasicIteratorRegisterImpl}}),
    Boss(kPhase2ConversionSignalBoss,
         {{IID_ISIGNALMGR, "SignalMgr"_impl}, {IID_IPHASE2CONVERSION, "Phase2Conversion"_impl}}),

    AddTo(kDocumentBoss, {{IID_ISTORYLIST, "StoryList"_impl}}),
    AddTo(kUtilsBoss, {{IID_IPRIVATESTYLEUTILS, "PrivateStyleUtils"_impl}}),
};

// One settings interface has three implementations, for the session workspace, the document
// workspace and the image item. The object queried therefore decides which level is read or
// written, and passing the wrong workspace still finds an interface.
const BossTable kClipBosses{
    ServiceBoss("ClipSettingsMaker"_class, {kChangeWatcherService}, {{IID_ICHANGEWATCHER, "ClipSettingsMaker"_impl}}),
    CommandBoss(kSetClipValuesCmdBoss, kSetClipValuesCmdImpl, {{IID_ISETCLIPVALUESCMDDATA, kSetClipValuesCmdDataImpl}}),
    AddTo(kSessionWorkspaceBoss, {{IID_ICLIPSETTINGS, kSessionClipSettingsImpl}}),
    AddTo(kDocumentWorkspaceBoss, {{IID_ICLIPSETTINGS, kDocumentClipSettingsImpl}}),
    AddTo(kImageItemBoss, {{IID_ICLIPSETTINGS, kImageItemClipSettingsImpl}, {IID_ICLIPSTATE, "StoredBoolData"_impl}}),
};
