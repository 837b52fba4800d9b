/*
 * Binds what scripts need to work with page items and text: script utilities, loaded objects, a
 * text object class, and the commands that insert text and anchor items.
 */
#include "host/items/ItemIDs.h"
#include "host/paths/PathIDs.h"
#include "host/placing/PlacingIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/PageItemScriptingIDs.h"

namespace {

constexpr InterfaceRow kRangeData{IID_IRANGEDATA, "RangeData"_impl};

// IID_ITEXTTARGET is answered by "TextObjectTarget" on a "TextObject" and by "SelectedText" on
// kTextSelectionBoss. "InsertTextCmd" gets its paragraph breaks row in ParagraphStyleBosses.cpp.
const BossTable kScriptUtilsBosses{
    AddTo(kUtilsBoss,
          {{IID_IPAGEITEMSCRIPTUTILS, kPageItemScriptUtilsImpl}, {IID_IPATHSCRIPTUTILS, "PathScriptUtils"_impl}}),
    AddTo(kPageItemBoss,
          {{IID_ILOADEDSCRIPTOBJECTS, "LoadedItemObjects"_impl}, {IID_ISTANDOFFOUTLINE, "StandOffOutline"_impl}}),

    Boss("TextObject"_class, {{IID_ISCRIPT, "TextObjectScript"_impl}, {IID_ITEXTTARGET, "TextObjectTarget"_impl}}),
    AddTo(kStoryBoss, {{IID_ITEXTMODELCOMMANDS, "TextModelCommands"_impl}}),
    CommandBoss("InsertTextCmd"_class, "InsertTextCmd"_impl, {kRangeData}),
    CommandBoss(kAnchorItemCmdBoss, "AnchorItemCmd"_impl, {kRangeData, kUIDData}),
};

}  // namespace
