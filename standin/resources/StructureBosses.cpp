/*
 * Binds the commands that change how a document is put together: stacking order, scrap, groups,
 * deletion, duplication, layers, spreads and XML elements. Sections, scrap and XML references are
 * added to the classes that hold them, and the matching facades and helpers go on kUtilsBoss.
 */
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/metadata/MetadataIDs.h"
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/placing/PlacingIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "pageitems/queries/QueryIDs.h"

// Used for both page items and text content, so either kind can answer IID_ISCRAPITEM with the
// same implementation.
constexpr InterfaceRow kScrapItem{IID_ISCRAPITEM, "ScrapItem"_impl};
// Serves two roles: on kAttachXMLElementCmdBoss it is the command's input, and on kPageItemBoss it
// is the item's own reference. A change to "XMLReferenceData" has to suit both.
constexpr InterfaceRow kXMLReference{IID_IXMLREFERENCEDATA, "XMLReferenceData"_impl};

// Of the four stacking commands, bring to front and send to back take a kUIDData, while the
// forward and backward ones list no data. The same kUIDData row serves many commands, and what the
// UID means is up to each implementation. "DuplicateCmdData" is also the input of the paste
// command in PlacingBosses.cpp, so a new field there is seen by both.
const BossTable kStructureBosses{
    CommandBoss(kBringToFrontCmdBoss, kBringToFrontCmdImpl, {kUIDData}),
    CommandBoss(kBringForwardCmdBoss, kBringForwardCmdImpl),
    CommandBoss(kSendBackwardCmdBoss, kSendBackwardCmdImpl),
    CommandBoss(kSendToBackCmdBoss, kSendToBackCmdImpl, {kUIDData}),
    CommandBoss(kRegisterScrapItemCmdBoss, kRegisterScrapItemCmdImpl, {kUIDData}),
    CommandBoss(kUnregisterScrapItemCmdBoss, kUnregisterScrapItemCmdImpl, {kUIDData}),

    CommandBoss(kGroupCmdBoss, "GroupCmd"_impl, {{IID_IGROUPCMDDATA, "GroupCmdData"_impl}, kIntData}),
    CommandBoss(kUngroupCmdBoss, "UngroupCmd"_impl),
    CommandBoss(kDeleteCmdBoss, "DeleteCmd"_impl, {kIntData}),
    CommandBoss(kDuplicateCmdBoss, "DuplicateCmd"_impl,
                {{IID_IDUPLICATECMDDATA, "DuplicateCmdData"_impl}, {IID_IKEEPLAYERSDATA, "KeepLayersData"_impl}}),
    CommandBoss(kMoveToLayerCmdBoss, "MoveToLayerCmd"_impl, {kUIDData}),
    CommandBoss(kMoveToSpreadCmdBoss, "MoveToSpreadCmd"_impl, {kUIDData}),
    CommandBoss(kNewLayerCmdBoss, "NewLayerCmd"_impl, {{IID_INEWLAYERCMDDATA, "NewLayerCmdData"_impl}}),
    CommandBoss(kMoveLayerCmdBoss, "MoveLayerCmd"_impl, {kUIDData}),
    CommandBoss(kAttachXMLElementCmdBoss, "AttachXMLElementCmd"_impl, {kXMLReference, kUIDData}),

    Boss(kSectionBoss, {{IID_ISECTION, "Section"_impl}}),
    AddTo(kDocumentBoss, {{IID_ISECTIONLIST, "SectionList"_impl}}),
    AddTo(kPageItemBoss, {kScrapItem, kXMLReference, {IID_IMASTEROVERRIDEABLE, "MasterOverrideable"_impl}}),
    AddTo(kTextContentBoss, {kScrapItem}),

    AddTo(kUtilsBoss,
          {
              {IID_IHIERARCHYUTILS, kHierarchyUtilsImpl},
              {IID_IGROUPITEMUTILS, kGroupItemUtilsImpl},
              {IID_IGUIDESELECTIONUTILS, kGuideSelectionUtilsImpl},
              {IID_IPAGEITEMSCRAPFACADE, kPageItemScrapFacadeImpl},
              {IID_IPAGEITEMSCRAPUTILS, kPageItemScrapUtilsImpl},
              {IID_ICOPYUTILS, "CopyUtils"_impl},
              {IID_ILAYERCOLORUTILS, "LayerColorUtils"_impl},
              {IID_ITEXTFLOWUTILS, "TextFlowUtils"_impl},
              {IID_ITEXTWRAPUTILS, "TextWrapUtils"_impl},
          }),
    AddTo(kSessionBoss, {{IID_IUIDCONVERTER, "UIDConverter"_impl}}),
};
