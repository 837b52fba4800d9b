/*
 * Registers the session, utilities and workspace bosses that other tables extend, together with
 * two compound commands.
 */
#include "host/notify/NotifyIDs.h"
#include "objectmodel/BossTable.h"

// The session workspace has no rows of its own and names kWorkspaceBoss as its base. kUtilsBoss
// starts empty and is filled by AddTo entries elsewhere.
const BossTable kCoreBosses{
    Boss(kSessionBoss,
         {
             {IID_ISESSION, "SessionInterface"_impl},
             {IID_IOBJECTMODELREGISTRY, "ObjectModelRegistry"_impl},
             {IID_IZ3SERVICEREGISTRY, "ServiceRegistry"_impl},
             {IID_ISUBJECT, "CSubject"_impl},
         }),
    Boss(kUtilsBoss, {}),
    Boss(kWorkspaceBoss, {{IID_IWORKSPACE, "Workspace"_impl}, {IID_ISUBJECT, "CSubject"_impl}}),
    Boss(kSessionWorkspaceBoss, kWorkspaceBoss, {}),
    CommandBoss(kCompoundCmdBoss, "CompoundCmd"_impl, {{IID_ICOMPOUNDCMDDATA, "CompoundCmdData"_impl}}),
    CommandBoss(kItemCompoundCmdBoss, "ItemCompoundCmd"_impl, {{IID_ICOMPOUNDCMDDATA, "CompoundCmdData"_impl}}),
};
