/*
 * Registers the commands that create, apply, edit and copy object styles and set the default ones,
 * with the utilities and facades in front of them and the responders that act when a workspace or
 * document is created or a document is opened. A command boss is its implementation plus rows of
 * data that are filled in before it runs. The rows used by several commands are named once as
 * constants, so a change to one reaches every command that lists it. The UID and string rows are
 * on every command here.
 */
#include "host/document/DocumentIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/StateIDs.h"

namespace {

// Every command on one style names it by reference or by full path, and may be asked to tell a refusal to the user.
constexpr InterfaceRow kStyleInfo{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl};
constexpr InterfaceRow kAttrTarget{IID_IATTRTARGETDATA, "AttrTargetData"_impl};
// Several flags share the BoolData implementation and differ in their interface ID alone. That is
// what lets one boss hold more than one: kChangeDefaultTFObjStyleCmdBoss carries the alert,
// apply-attributes and frame-grid flags as three separate booleans.
constexpr InterfaceRow kAlertFlag{IID_IOBJSTYLESSHOWALERTFLAG, "BoolData"_impl};
// The edit command and its info subcommand use TrueBoolData here, while kCopyOneObjectStyleCmdBoss
// spells out its own row with BoolData for the same interface. Using this constant there would
// change the implementation behind the flag.
constexpr InterfaceRow kNotifyFlag{IID_IDONOTIFYDATA, "TrueBoolData"_impl};
constexpr InterfaceRow kApplyAttrsFlag{IID_IAPPLYATTRSFLAG, "BoolData"_impl};
constexpr InterfaceRow kFrameGridFlag{IID_IDEFAULTFRAMEGRIDFLAG, "BoolData"_impl};
// Goes with kApplyAttrsFlag on the two commands that apply a style to the defaults.
constexpr InterfaceRow kCategories{IID_ICATEGORYIDLISTDATA, "CategoryIDListData"_impl};
// Used by the commands that add a style, by creating one or copying one, to say where it goes.
constexpr InterfaceRow kPosition{IID_ISTYLEPOSITIONDATA, "StylePositionData"_impl};

}  // namespace

// The edit command carries both the style info and the attribute target, and its two subcommands
// take one each, so a new kind of edit data has to be added to the edit command and to the
// subcommand concerned.
const BossTable kObjectStyleCommandBosses{
    AddTo(kUtilsBoss,
          {
              {IID_IOBJECTSTYLESUTILS, kObjectStylesUtilsImpl},
              {IID_IOBJECTSTYLESFACADE, kObjectStylesFacadeImpl},
              {IID_IPRIVATEOBJECTSTYLESFACADE, kPrivateObjectStylesFacadeImpl},
          }),

    CommandBoss(kNewObjectStyleCmdBoss, kNewObjectStyleCmdImpl,
                {kUIDData, kStringData, kAlertFlag, kStyleInfo, kAttrTarget, kPosition}),
    CommandBoss(kApplyObjectStyleCmdBoss, kApplyObjectStyleCmdImpl, {kUIDData, kStringData, kAlertFlag}),
    CommandBoss(kEditObjectStyleCmdBoss, kEditObjectStyleCmdImpl,
                {kUIDData, kStringData, kAlertFlag, kStyleInfo, kAttrTarget, kNotifyFlag}),
    CommandBoss(kEditObjectStyleInfoSubCmdBoss, kEditObjectStyleInfoSubCmdImpl,
                {kUIDData, kStringData, kStyleInfo, kNotifyFlag}),
    CommandBoss(kEditObjectStyleTargetSubCmdBoss, kEditObjectStyleTargetSubCmdImpl,
                {kUIDData, kStringData, kAttrTarget}),
    CommandBoss(kEditObjectStyleForDefaultCmdBoss, kEditObjectStyleForDefaultCmdImpl,
                {kUIDData, kStringData, kStyleInfo, kAttrTarget, kBoolData}),
    CommandBoss(kApplyObjStyleToDefaultsCmdBoss, kApplyObjStyleToDefaultsCmdImpl,
                {kUIDData, kStringData, kAlertFlag, kApplyAttrsFlag, kAttrTarget, kCategories}),
    CommandBoss(kChangeDefaultTFObjStyleCmdBoss, kChangeDefaultTFObjStyleCmdImpl,
                {kUIDData, kStringData, kAlertFlag, kApplyAttrsFlag, kAttrTarget, kCategories, kFrameGridFlag}),
    CommandBoss(kInnerChangeDefaultStylesCmdBoss, kInnerChangeDefaultStylesCmdImpl,
                {kUIDData, kStringData, kUIDListData, kFrameGridFlag}),
    CommandBoss(kSetDefaultObjectStyleCmdBoss, kSetDefaultObjectStyleCmdImpl, {kUIDData, kStringData, kAlertFlag}),
    CommandBoss(kCopyOneObjectStyleCmdBoss, kCopyOneObjectStyleCmdImpl,
                {kUIDData, kIntData, kStringData, kPosition, {IID_IDONOTIFYDATA, "BoolData"_impl}}),

    ServiceBoss("ObjectStyleNewWSResponder"_class, {kWorkspaceCreatedService},
                {{IID_IRESPONDER, kObjectStyleNewWSResponderImpl}}),
    ServiceBoss("ObjectStyleNewDocResponder"_class, {kDocumentCreatedService},
                {{IID_IRESPONDER, kObjectStyleNewDocResponderImpl}}),
    ServiceBoss("ObjectStyleOpenDocResponder"_class, {kDocumentOpenedService},
                {{IID_IRESPONDER, kObjectStyleOpenDocResponderImpl}}),
    // Whether the document was made for the conventions of frame grids.
    AddTo(kDocumentBoss, {{IID_IOBJSTYLESGRIDLOCALEFLAG, "StoredBoolData"_impl}}),
};
