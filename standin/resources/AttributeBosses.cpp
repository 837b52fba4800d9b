/*
 * These tables attach the graphic attribute machinery to the object model: stored attributes and
 * their owner on items and workspaces, helper interfaces on the utilities boss, and bosses for
 * swatches, strokes and commands. Each command boss pairs its implementation with the data
 * interface that carries its arguments, so a caller fills the data before the command runs.
 */
#include "attributes/PrivateIDs.h"
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"

namespace {

// Shared by the spline, image and workspace rows below, so that all three hold attributes through
// one implementation.
constexpr InterfaceRow kStoredAttributes{IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST, kGraphicStyleAttributeBossListImpl};
constexpr InterfaceRow kOwner{IID_IGRAPHICATTRIBUTEOWNER, "GraphicAttributeOwner"_impl};

// Splines and images take the same storage but different targets, the path one and the graphic
// one, while the workspace gets no target row. The none swatch and both stroke bosses have empty
// row lists: their class IDs alone tell the kinds apart, whereas a color swatch also needs its
// color data.
const BossTable kAttributeBosses{
    AddTo(kSplineItemBoss, {kStoredAttributes, kOwner, {IID_IGRAPHICATTRIBUTETARGET, "PathAttributeTarget"_impl}}),
    AddTo(kImageItemBoss, {kStoredAttributes, kOwner, {IID_IGRAPHICATTRIBUTETARGET, "GraphicAttributeTarget"_impl}}),
    AddTo(kWorkspaceBoss,
          {
              kStoredAttributes,
              kOwner,
              {IID_INEWITEMGRAPHICDEFAULTS, "NewItemGraphicDefaults"_impl},
              {IID_IGRAPHICSTATE, "GraphicState"_impl},
              {IID_ISWATCHLIST, "SwatchList"_impl},
              {IID_ISTROKESTYLELIST, "StrokeStyleList"_impl},
          }),
    AddTo(kSessionWorkspaceBoss, {{IID_IFINDCHANGEOBJECTOPTIONS, "FindChangeObjectOptions"_impl}}),
    AddTo(kUtilsBoss,
          {
              {IID_IGRAPHICATTRIBUTEUTILS, "GraphicAttributeUtils"_impl},
              {IID_IGRAPHICATTRVALUEUTILS, "GraphicAttrValueUtils"_impl},
              {IID_ISWATCHUTILS, "SwatchUtils"_impl},
              {IID_IATTRIBUTEPOOL, "AttributePool"_impl},
          }),

    Boss(kNoneSwatchBoss, {}),
    Boss(kColorSwatchBoss, {{IID_ICOLORDATA, "ColorData"_impl}}),
    Boss(kSolidStrokeBoss, {}),
    Boss(kDashedStrokeBoss, {}),
    ServiceBoss(kPaintSetUpBoss, {kStartupShutdownService, kDocumentCreatedService},
                {{IID_ISTARTUPSHUTDOWNSERVICE, "SessionPaintSetUp"_impl}, {IID_IRESPONDER, "DocumentPaintSetUp"_impl}}),

    CommandBoss(kApplyAttributesCmdBoss, "ApplyAttributesCmd"_impl,
                {{IID_IAPPLYATTRIBUTESCMDDATA, "ApplyAttributesCmdData"_impl}}),
    CommandBoss(kRemoveAttributesCmdBoss, "RemoveAttributesCmd"_impl,
                {{IID_IREMOVEATTRIBUTESCMDDATA, "RemoveAttributesCmdData"_impl}}),
    CommandBoss(kClearGfxStateAttrsCmdBoss, "ClearGfxStateAttrsCmd"_impl,
                {{IID_IGFXSTATEATTRLISTDATA, "GfxStateAttrListData"_impl}}),
    CommandBoss(kSetFindChangeObjectAttrsCmdBoss, "SetFindChangeObjectAttrsCmd"_impl,
                {{IID_IFINDCHANGEOBJECTATTRSCMDDATA, "FindChangeObjectAttrsCmdData"_impl},
                 {IID_IFINDCHANGEATTRSDOMAINDATA, "FindChangeAttrsDomainData"_impl}}),
};

}  // namespace
