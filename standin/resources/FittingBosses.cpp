/*
 * Registers the fitting commands and adds the frame content facade and utilities to kUtilsBoss.
 */
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/fitting/FittingIDs.h"

// Fitting a frame, fitting content and centering need no data rows. The proportional fit keeps its
// flag under IID_IFILLPROPORTIONALLYDATA, whereas the content-aware commands use the shared
// kBoolData row, so code that sets a flag must ask for the interface which that command has.
const BossTable kFittingBosses{
    AddTo(kUtilsBoss,
          {{IID_IFRAMECONTENTFACADE, kFrameContentFacadeImpl}, {IID_IFRAMECONTENTUTILS, kFrameContentUtilsImpl}}),

    CommandBoss(kFitFrameToContentCmdBoss, "FitFrameToContentCmd"_impl),
    CommandBoss(kFitContentToFrameCmdBoss, kFitContentToFrameCmdImpl),
    CommandBoss(kFitContentPropCmdBoss, kFitContentPropCmdImpl, {{IID_IFILLPROPORTIONALLYDATA, "BoolData"_impl}}),
    CommandBoss(kCenterContentInFrameCmdBoss, kCenterContentInFrameCmdImpl),
    CommandBoss(kAlignContentInFrameCmdBoss, kAlignContentInFrameCmdImpl,
                {{IID_IALIGNCONTENTINFRAMECMDDATA, kAlignContentInFrameCmdDataImpl}}),
    CommandBoss(kContentAwareFitCmdBoss, kContentAwareFitCmdImpl, {kBoolData}),
    CommandBoss(kContentAwareFitAsDefaultPrefCmdBoss, kContentAwareFitAsDefaultPrefCmdImpl, {kBoolData}),
    CommandBoss(kSetFittingOptionsCmdBoss, kSetFittingOptionsCmdImpl,
                {{IID_ISETFITTINGOPTIONSCMDDATA, kSetFittingOptionsCmdDataImpl}}),
};
