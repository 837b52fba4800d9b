#include "database/IChangeWatcher.h"
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

// The host's style framework: trees of style groups, their commands, and who uses a style.
const BossTable kStyleBosses{
    ServiceBoss("StyleCacheInvalidator"_class, {kChangeWatcherService},
                {{IID_ICHANGEWATCHER, "StyleCacheInvalidator"_impl}}),

    Boss(kObjectStyleGroupBoss, {{IID_ISTYLEGROUPHIERARCHY, "StyleGroupHierarchy"_impl}}),

    CommandBoss(kNewStyleSetCmdBoss, "NewStyleSetCmd"_impl,
                {
                    {IID_ISTYLEPOSITIONDATA, "StylePositionData"_impl},
                    {IID_ISTYLESETINFO, "StyleSetInfo"_impl},
                    kUIDData,
                }),
    CommandBoss(kRenameStyleOrSetCmdBoss, "RenameStyleOrSetCmd"_impl, {kStringData}),
    CommandBoss(kDeleteUIDsCmdBoss, "DeleteUIDsCmd"_impl),

    Boss(kWorkspaceSignalBoss,
         {{IID_ISIGNALMGR, "SignalMgr"_impl}, {IID_IWORKSPACESIGNALDATA, "WorkspaceSignalData"_impl}}),

    AddTo(kPageItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl}}),
    AddTo(kUtilsBoss,
          {
              {IID_ISTYLEUSAGEUTILS, "StyleUsageUtils"_impl},
              {IID_ISTYLESCRIPTUTILS, "StyleScriptUtils"_impl},
              {IID_IGRADIENTATTRIBUTEUTILS, "GradientAttributeUtils"_impl},
          }),
};
