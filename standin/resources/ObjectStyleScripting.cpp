#include "host/objectmodel/ObjectModelIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// Object styles as scripts see them.
const BossTable kObjectStyleScriptBosses{
    AddTo(kObjectStyleBoss, {{IID_ISCRIPT, kObjectStyleScriptImpl}}),
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESSCRIPTUTILS, kObjectStylesScriptUtilsImpl}}),
};
