/*
 * Binds locking, hiding and visibility of page items, with the commands that change them and the
 * listeners that follow model changes. The facades sit on kUtilsBoss, the locked and hidden lists
 * on kSpreadBoss, and the visible flag on kPageItemBoss. Changes are heard in two ways:
 * "ChangeDispatcher" is a change watcher service, while the listener classes are registered for
 * model change messages.
 */
#include "database/IChangeWatcher.h"
#include "host/document/DocumentIDs.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/listeners/ListenerIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/state/StateIDs.h"

// Keeps the service and the interface in step for every listener class. For example,
// kLockedItemsListenerBoss becomes a kModelChangeListenerService whose IID_IM2MMESSAGELISTENER is
// kLockedItemsM2MListenerImpl.
static BossEntry ListenerBoss(ClassID id, ImplementationID listener) {
    return ServiceBoss(id, {kModelChangeListenerService}, {{IID_IM2MMESSAGELISTENER, listener}});
}

// The item lock command carries several flags at once, so each has its own interface ID even where
// the implementation is the same; under a shared ID they could not be told apart. Both item lists
// are stored as Storage::kEdits, unlike the other rows here, which name no storage. The draw event
// class is a plain Boss that supplies its own IID_IZ3SERVICEPROVIDER.
const BossTable kStateBosses{
    ServiceBoss("ChangeDispatcher"_class, {kChangeWatcherService}, {{IID_ICHANGEWATCHER, "ChangeDispatcher"_impl}}),
    ListenerBoss(kLockedItemsListenerBoss, kLockedItemsM2MListenerImpl),
    ListenerBoss(kHiddenItemsListenerBoss, kHiddenItemsM2MListenerImpl),
    ListenerBoss(kPageItemOverrideListenerBoss, kPageItemOverrideM2MListenerImpl),
    ListenerBoss(kPageItemScriptListenerBoss, kPageItemScriptM2MListenerImpl),

    CommandBoss(kSetLockPositionCmdBoss, kSetLockPositionCmdImpl, {kIntData}),
    CommandBoss(kSetVisibleDataCmdBoss, kSetVisibleDataCmdImpl, {kBoolData}),
    CommandBoss(kSetItemLockDataCmdBoss, kSetItemLockDataCmdImpl,
                {
                    kBoolData,
                    {IID_IINCLUDEINLINESDATA, "BoolData"_impl},
                    {IID_IFORCEREDRAWDATA, "BoolData"_impl},
                    {IID_IREDRAWDATA, "TrueBoolData"_impl},
                    {IID_IDONOTIFYDATA, "TrueBoolData"_impl},
                }),

    Boss(kVisibilityDrawEventBoss,
         {
             {IID_IZ3SERVICEPROVIDER, kVisibilityDrawEventServiceImpl},
             {IID_IDRWEVTHANDLER, kVisibilityDrawEventHandlerImpl},
         }),

    AddTo(kPageItemBoss, {{IID_IVISIBLE, "Visible"_impl}, {IID_IPAGEITEMEVENTACTION, kCPageItemEventActionImpl}}),
    AddTo(kSpreadBoss,
          {
              {IID_ILOCKEDITEMLIST, "LockedItemList"_impl, Storage::kEdits},
              {IID_IHIDDENITEMLIST, "HiddenItemList"_impl, Storage::kEdits},
          }),
    AddTo(kMasterSpreadBoss, {{IID_IMASTERITEMSHIDDEN, "StoredBoolData"_impl}}),
    AddTo(kSessionWorkspaceBoss, {{IID_IMARGINPREFS, "MarginPrefs"_impl}}),
    AddTo(kUtilsBoss,
          {
              {IID_IPAGEITEMLOCKFACADE, kPageItemLockFacadeImpl},
              {IID_IPAGEITEMVISIBILITYFACADE, kPageItemVisibilityFacadeImpl},
              {IID_IITEMVETOUTILS, "ItemVetoUtils"_impl},
              {IID_IMASTERVISIBILITYUTILS, "MasterVisibilityUtils"_impl},
              {IID_IPATHSELECTIONMODEUTILS, "PathSelectionModeUtils"_impl},
              {IID_IPRIVATESCRIPTUTILS, "PrivateScriptUtils"_impl},
              {IID_IREFERENCEPOINTUTILS, "ReferencePointUtils"_impl},
              {IID_ISPREADUTILS, "SpreadUtils"_impl},
              {IID_ISTYLELAYOUTUTILS, "StyleLayoutUtils"_impl},
          }),
};
