/*
 * Binds the placing and pasting commands, and adds place gun and style mapping interfaces to the
 * document, session and utils classes.
 */
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/placing/PlacingIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"

// Shared by the three place commands, so they take their input through the same interface. The
// paste command differs: it uses the duplicate data that kDuplicateCmdBoss also carries in
// StructureBosses.cpp.
constexpr InterfaceRow kPlaceData{IID_IPLACEPIDATA, kPlacePIDataImpl};

const BossTable kPlacingBosses{
    CommandBoss(kPlacePICmdBoss, kPlacePICmdImpl, {kPlaceData}),
    CommandBoss(kPlaceGraphicFrameCmdBoss, kPlaceGraphicFrameCmdImpl, {kPlaceData}),
    CommandBoss(kPlaceItemInGraphicFrameCmdBoss, kPlaceItemInGraphicFrameCmdImpl, {kPlaceData}),
    CommandBoss(kPasteGraphicItemCmdBoss, kPasteGraphicItemCmdImpl, {{IID_IDUPLICATECMDDATA, "DuplicateCmdData"_impl}}),

    AddTo(kImageItemBoss, {{IID_IIMAGEITEM, "Marker"_impl}}),
    AddTo(kDocumentBoss, {{IID_IPLACEGUN, "PlaceGun"_impl}}),
    AddTo(kSessionBoss,
          {{IID_IPLACEITEMNOTIFYING, "BoolData"_impl}, {IID_ISTYLEMAPPINGSESSION, "StyleMappingSession"_impl}}),
    AddTo(kUtilsBoss, {{IID_IPLACEGUNUTILS, "PlaceGunUtils"_impl}, {IID_IPLACEGUNCMDUTILS, "PlaceGunCmdUtils"_impl}}),
};
