/*
 * Sets up flex layout: its container boss, attributes, commands, preferences, listener and
 * utilities. Container and content attributes are added to spline items and groups alike, so an
 * ordinary frame or group can carry flex settings too. The commands hold the same kinds of record
 * as the objects they change.
 */
#include "attributes/AttributeClass.h"
#include "host/items/ItemIDs.h"
#include "host/listeners/ListenerIDs.h"
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/session/SessionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "values/StringTable.h"

namespace {

// On an item this is its own layout, on the session workspace the application's defaults, and on a
// command the values to set.
constexpr InterfaceRow kContainerAttributes{IID_IFLEXLAYOUTCONTAINERATTRIBUTES, kFlexLayoutContainerAttributesImpl};
// An item can arrange its children and be arranged by a parent at once, so this record is separate
// from the container's.
constexpr InterfaceRow kContentAttributes{IID_IFLEXLAYOUTCONTENTATTRIBUTES, kFlexLayoutContentAttributesImpl};
// The storage kind is part of the row, so it applies on the workspace and on the command alike.
constexpr InterfaceRow kPreferences{IID_IFLEXLAYOUTPREFERENCES, kFlexLayoutPreferencesImpl, Storage::kOutsideUndo};

// kFlexLayoutObjectBoss is based on kSplineItemBoss, so it gets both attribute rows through that
// boss and lists only a shape and a name of its own.
const BossTable kFlexBosses{
    Boss(kFlexLayoutObjectBoss, kSplineItemBoss,
         {{IID_ISHAPE, kCFlexShapeImpl}, {IID_IPAGEITEMNAME, kFlexPageItemNameImpl}}),
    AddTo(kSplineItemBoss, {kContainerAttributes, kContentAttributes}),
    AddTo(kGroupItemBoss, {kContainerAttributes, kContentAttributes}),
    AddTo(kFlexLayoutAttrBoss, {{IID_IOBJECTSTYLEATTRINFO, kFlexLayoutObjStyleAttrInfoImpl}}),
    Boss(kFlexLayoutOptionsDataBoss, {{IID_IFLEXLAYOUTOPTIONSDATA, kFlexLayoutOptionsDataImpl}}),
    Boss(kFlexContentDefaultsBoss, {kContentAttributes}),
    AddTo(kLayoutSelectionBoss, {{IID_IFLEXLAYOUTSUITE, "FlexLayoutSuite"_impl}}),

    CommandBoss(kSetFlexAttributesCmdBoss, kSetFlexAttributesCmdImpl, {kContainerAttributes}),
    CommandBoss(kSetFlexContentAttributesCmdBoss, kSetFlexContentAttributesCmdImpl, {kContentAttributes}),
    CommandBoss(kSetAppDefaultsFlexAttrCmdBoss, kSetAppDefaultsFlexAttrCmdImpl, {kContainerAttributes}),
    CommandBoss(kSetFlexPreferencesCmdBoss, kSetFlexPreferencesCmdImpl, {kPreferences}),
    ServiceBoss(kFlexLayoutListenerBoss, {kModelChangeListenerService},
                {{IID_IM2MMESSAGELISTENER, kFlexLayoutM2MListenerImpl}}),

    AddTo(kSessionBoss, {{IID_IFLEXINVALIDATIONTABLE, kFlexInvalidationTableImpl}}),
    AddTo(kSessionWorkspaceBoss, {kContainerAttributes, kPreferences}),
    AddTo(kUtilsBoss,
          {
              {IID_IFLEXLAYOUTFACADE, kFlexLayoutFacadeImpl},
              {IID_IFLEXLAYOUTUTILS, kFlexLayoutUtilsImpl},
              {IID_IFLEXLAYOUTYOGAUTILS, kFlexLayoutYogaUtilsImpl},
              {IID_IFLEXLAYOUTSCRIPTUTILS, kFlexLayoutScriptUtilsImpl},
              {IID_IFLEXSELECTIONUTILS, kFlexSelectionUtilsImpl},
              {IID_IFLEXLAYOUTTOASTUTILS, "FlexToastRecorder"_impl},
              {IID_ILAYOUTUPDATESTATEUTILS, "LayoutUpdateState"_impl},
          }),
};

// Some keys begin with k and some do not; each is matched as written.
const StringTable kFlexStrings{
    {"FlexLayoutKey", "flex layout"},
    {"kCreateFlexLayoutObject", "Create Flex Layout"},
    {"kFlexLayoutCategory", "Flex Layout"},
    {"kSetFlexAttributes", "Change Flex Layout"},
    {"kSetFlexContentAttributes", "Change Flex Item"},
};

}  // namespace
