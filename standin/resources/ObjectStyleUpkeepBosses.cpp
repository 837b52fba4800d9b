/*
 * Registers the commands that delete styles and change what they are based on, and two handlers of
 * the reference notifier service, one for object styles and one for swatches. A style also gets
 * swatch reference data. Deletion has the most data, because other styles and page items can
 * depend on the style that goes.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/references/ReferenceIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/StateIDs.h"

namespace {

// The delete command can hold its replacement in two forms, this name and the UID of
// kChosenReplacement. Both rows sit on the same boss, so a caller should know which of them it has
// filled.
constexpr InterfaceRow kReplacementName{IID_IREPLACESTYLENAMEDATA, "StringData"_impl};
constexpr InterfaceRow kChosenReplacement{IID_IREPLACEMENTSTYLEDATA, "UIDData"_impl};
constexpr InterfaceRow kNotifyOff{IID_IDONOTIFYDATA, "BoolData"_impl};
// This list and kAffectedItems have the same implementation and sit on the same boss, so the
// interface ID alone keeps styles and page items apart.
constexpr InterfaceRow kRebasedStyles{IID_IREBASEDSTYLESLIST, "UIDListData"_impl};
constexpr InterfaceRow kAffectedItems{IID_IPAGEITEMSAFFECTEDBYDELETEDSTYLE, "UIDListData"_impl};
// Deleting several styles or a group takes a remap in place of the single replacement that
// deleting one style has.
constexpr InterfaceRow kRemap{IID_ISTYLEREMAPDATA, "StyleRemapData"_impl};
constexpr InterfaceRow kNames{IID_ISTRINGLISTDATA, "StringListData"_impl};

}  // namespace

// What keeps object styles sound when styles go, or when what they refer to goes.
const BossTable kObjectStyleUpkeepBosses{
    ServiceBoss("ObjStylesReferenceHandler"_class, {kReferenceNotifierService},
                {{IID_IRIDXNOTIFIERHANDLER, kObjStylesRIDXNotifierHandlerImpl}}),
    ServiceBoss("ObjStylesSwatchesHandler"_class, {kReferenceNotifierService},
                {{IID_IRIDXNOTIFIERHANDLER, kObjStylesSwatchesRIDXNotifierHandlerImpl}}),
    AddTo(kObjectStyleBoss, {{IID_ISWATCHREFERENCEDATA, kObjStylesSwatchReferenceDataImpl}}),

    CommandBoss(kDeleteObjectStyleCmdBoss, kDeleteObjectStyleCmdImpl,
                {kUIDData, kStringData, kBoolData, kReplacementName, kChosenReplacement, kNotifyOff, kRebasedStyles,
                 kAffectedItems}),
    CommandBoss(kDeleteObjectStylesCmdBoss, kDeleteObjectStylesCmdImpl, {kNames, kRemap, kNotifyOff}),
    CommandBoss(kDeleteObjectStyleGroupCmdBoss, kDeleteObjectStyleGroupCmdImpl, {kRemap}),
    CommandBoss(kChangeBasedOnStyleInnerCmdBoss, kChangeBasedOnStyleInnerCmdImpl, {kUIDData}),
    CommandBoss(kRemoveStyleFromObjStyleNameTableCmdBoss, kRemoveStyleFromObjStyleNameTableCmdImpl, {kUIDData}),
};
