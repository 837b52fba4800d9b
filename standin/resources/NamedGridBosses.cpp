#include "host/objectmodel/ObjectModelIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"

// Named grids: a flat table of them in each workspace, each grid a name that scripts reach.
const BossTable kNamedGridBosses{
    Boss(kNamedGridBoss, {{IID_ISTRINGDATA, "StoredStringData"_impl},
                          {IID_INAMEDGRID, "Marker"_impl},
                          {IID_ISCRIPT, "NamedGridScript"_impl}}),
    AddTo(kWorkspaceBoss, {{IID_INAMEDGRIDNAMETABLE, "NamedGridNameTable"_impl}}),
    CommandBoss(kDeleteNamedGridCmdBoss, "DeleteNamedGridCmd"_impl, {{IID_IREPLACEMENTSTYLEDATA, "UIDData"_impl}}),
};
