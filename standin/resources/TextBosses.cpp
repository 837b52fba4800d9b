/*
 * Declares the bosses that text is made of and adds text interfaces to existing ones. Text
 * content, columns, placed-item roots and inlines build on the same hierarchy node, and each adds
 * the interfaces that set it apart. The stand-off polygon builds on the page item instead and
 * lists path and geometry rows of its own. Two commands create frames, each with its own data
 * interface.
 */
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/state/StateIDs.h"
#include "text/NewFrameWithTextCmd.h"

// What an item carries that text can wrap around.
constexpr InterfaceRow kStandOffData{IID_ISTANDOFFDATA, "StandOffData"_impl};
// Travels with kStandOffData on spline, group and image items. The workspace takes the data
// without this reference, so code that is handed a workspace cannot count on finding one.
constexpr InterfaceRow kStandOffRef{IID_ISTANDOFFREF, "StandOffRef"_impl};

// A placed-item root and an inline bind the same adapter implementation, so code that needs just
// the adapter can treat them alike; the inline and anchored data tell an inline apart.
const BossTable kTextBosses{
    Boss(kStoryBoss,
         {
             {IID_ITEXTMODEL, "Story"_impl},
             {IID_IFRAMELIST, "FrameList"_impl},
             {IID_IMULTICOLUMNTEXTFRAME, "StoryDirection"_impl},
             {IID_IITEMLOCKDATA, kItemLockDataImpl},
             {IID_ISUBJECT, "CSubject"_impl},
         }),

    // Text fills its frame, and has no geometry of its own.
    Boss(kTextContentBoss, "HierarchyNode"_class, {{IID_ITEXTFRAMEAUTOSIZEDATA, "TextContent"_impl}}),
    Boss(kTextColumnBoss, "HierarchyNode"_class, {{IID_ITEXTFRAMECOLUMN, "TextColumn"_impl}}),

    Boss(kPlacedItemRootBoss, "HierarchyNode"_class, {{IID_IPLACEDITEMADAPTER, "TextAnchor"_impl}}),
    Boss(kInlineBoss, "HierarchyNode"_class,
         {
             {IID_IPLACEDITEMADAPTER, "TextAnchor"_impl},
             {IID_IINLINEDATA, "InlineData"_impl},
             {IID_IANCHOREDOBJECTDATA, "AnchoredObjectData"_impl},
         }),

    Boss(kStandOffPolygonBoss, kPageItemBoss,
         {
             {IID_ISTANDOFFITEMDATA, "StandOffItemData"_impl},
             {IID_IPATHGEOMETRY, kPathGeometryImpl},
             {IID_IGEOMETRY, "SplineGeometry"_impl},
         }),
    AddTo(kSplineItemBoss, {kStandOffData, kStandOffRef}),
    AddTo(kGroupItemBoss, {kStandOffData, kStandOffRef}),
    AddTo(kImageItemBoss, {kStandOffData, kStandOffRef}),

    AddTo(kWorkspaceBoss,
          {
              kStandOffData,
              {IID_ITEXTFRAMEPREFS, "TextFramePrefs"_impl},
              {IID_ISTORYOPTIONS, "WorkspaceStoryOptions"_impl},
          }),
    AddTo(kUtilsBoss,
          {
              {IID_ITEXTUTILS, "TextUtils"_impl},
              {IID_ITEXTFRAMEUTILS, "TextFrameUtils"_impl},
              {IID_ITEXTLOOKUPUTILS, "TextLookupUtils"_impl},
          }),
    CommandBoss(kNewFrameWithTextCmdBoss, "NewFrameWithTextCmd"_impl,
                {{IID_INEWFRAMEWITHTEXTCMDDATA, "NewFrameWithTextCmdData"_impl}}),
    CommandBoss(kNewTextFrameCmdBoss, "NewTextFrameCmd"_impl, {{IID_INEWTEXTFRAMECMDDATA, "NewTextFrameCmdData"_impl}}),
};
