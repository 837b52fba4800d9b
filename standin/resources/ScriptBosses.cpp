/*
 * Gives document objects, from the application's workspace down to single page items, the
 * IID_ISCRIPT implementation through which scripts reach them.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"

namespace {

// Adds exactly one row, always under IID_ISCRIPT, to a class that exists already. A class that
// needs another scripting interface takes a separate AddTo, as kPageItemBoss does for its event
// target.
BossEntry Scriptable(ClassID boss, ImplementationID script) { return AddTo(boss, {{IID_ISCRIPT, script}}); }

// Related classes can share an implementation: both swatch classes use "SwatchScript" and both
// stroke classes use "StrokeStyleScript", so a change there affects each pair.
const BossTable kScriptBosses{
    AddTo(kUtilsBoss, {{IID_ISCRIPTERRORUTILS, "ScriptErrorUtils"_impl}}),
    Boss(kPreferencesScriptObjectBoss, {{IID_ISCRIPT, "CProxyScript"_impl}}),

    Scriptable(kSessionWorkspaceBoss, "ApplicationScript"_impl),
    Scriptable(kDocumentBoss, "DocumentScript"_impl),
    Scriptable(kSpreadBoss, "SpreadScript"_impl),
    Scriptable(kMasterSpreadBoss, "MasterSpreadScript"_impl),
    Scriptable(kPageBoss, "PageScript"_impl),
    Scriptable(kDocumentLayerBoss, "LayerScript"_impl),
    Scriptable(kNoneSwatchBoss, "SwatchScript"_impl),
    Scriptable(kColorSwatchBoss, "SwatchScript"_impl),
    Scriptable(kSolidStrokeBoss, "StrokeStyleScript"_impl),
    Scriptable(kDashedStrokeBoss, "StrokeStyleScript"_impl),
    Scriptable(kStoryBoss, "StoryScript"_impl),
    Scriptable(kGuideBoss, "GuideScript"_impl),
    Scriptable(kPageItemBoss, kPageItemScriptImpl),
    AddTo(kPageItemBoss, {{IID_ISCRIPTEVENTTARGET, "ScriptEventTarget"_impl}}),
};

}  // namespace
