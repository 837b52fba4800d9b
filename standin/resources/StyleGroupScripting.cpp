#include "host/scripting/ScriptingIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

namespace {

// Style groups and the root group of object styles, as scripts see them.
const BossTable kStyleGroupScriptBosses{
    AddTo(kObjectStyleGroupBoss,
          {{IID_ISCRIPT, "StyleGroupScript"_impl}, {IID_ISTYLESETINFO, "StyleGroupSetInfo"_impl}}),
    AddTo(kObjectStyleRootGroupBoss, {{IID_ISCRIPT, "StyleGroupScript"_impl}}),
};

const ScriptClassTable kStyleGroupClasses{
    {c_Object, {c_ObjectStyleGroup, c_RootObjectStyleGroup}},
};

}  // namespace
