#include "host/document/DocumentIDs.h"
#include "host/drawing/DrawingIDs.h"
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/paths/PageItemPathIDs.h"
#include "pageitems/state/StateIDs.h"

// Names, display settings and the polygon preferences.
const BossTable kSettingBosses{
    CommandBoss(kSetPageItemNameCmdBoss, kSetPageItemNameCmdImpl, {kStringData}),
    CommandBoss(kSetDrawOptionOverrideCmdBoss, kSetDrawOptionOverrideCmdImpl,
                {{IID_ISETDRAWOPTIONOVERRIDECMDDATA, kSetDrawOptionOverideCmdDataImpl}}),
    CommandBoss(kSetRegPolyPrefsCmdBoss, kSetRegPolyPrefsCmdImpl,
                {{IID_IREGPOLYPREFSCMDDATA, kRegPolyPrefsCmdDataImpl}}),

    AddTo(kPageItemBoss,
          {
              {IID_IPAGEITEMNAME, kBasicPageItemNameImpl},
              {IID_IDRAWOPTIONOVERRIDES, kDrawOptionOverridesImpl, Storage::kOutsideUndo},
          }),
    AddTo(kSessionWorkspaceBoss,
          {
              {IID_IDISPLAYPREFS, "DisplayPrefs"_impl},
              {IID_IREGPOLYPREFS, kSessionRegPolyPrefsImpl, Storage::kOutsideUndo},
          }),
    AddTo(kDocumentWorkspaceBoss, {{IID_IDISPLAYOVERRIDEMANAGER, "DisplayOverrideManager"_impl}}),
    AddTo(kUtilsBoss, {{IID_IPAGEITEMNAMEFACADE, kPageItemNameFacadeImpl}}),
};
