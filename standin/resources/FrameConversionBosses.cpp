/*
 * Declares the commands that convert between frames, items and text, and adds link and text frame
 * helpers to the document and utilities bosses.
 */
#include "host/document/DocumentIDs.h"
#include "host/placing/PlacingIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/FittingIDs.h"

// The conversion to text holds two integers, so the second sits under an interface of its own
// beside kIntData.
const BossTable kFrameConversionBosses{
    CommandBoss(kConvertFrameToItemCmdBoss, kConvertFrameToItemCmdImpl),
    CommandBoss(kConvertItemToFrameCmdBoss, kConvertItemToFrameCmdImpl),
    CommandBoss(kConvertItemToTextCmdBoss, kConvertItemToTextCmdImpl,
                {kIntData, {IID_ICONVERTTOTEXTCMDDATA, "IntData"_impl}}),
    CommandBoss(kSetGraphicFrameDataCmdBoss, kSetGraphicFrameDataCmdImpl, {kBoolData}),

    AddTo(kDocumentBoss, {{IID_ILINKMANAGER, "LinkRecorder"_impl}, {IID_ILINKFACADE, "LinkFacade"_impl}}),
    AddTo(kUtilsBoss, {{IID_INEWTEXTFRAMEUTILS, "NewTextFrameRecorder"_impl}}),
};
