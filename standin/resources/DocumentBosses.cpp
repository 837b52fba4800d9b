/*
 * Gives the document, its workspace, layers, spreads and pages their interfaces, each row pairing
 * an interface ID with the implementation that answers for it. Spreads and pages are built on
 * HierarchyNode, which supplies the hierarchy, item cache and subject, so neither repeats those
 * rows. The last entries extend the workspace and utilities bosses, which are declared in another
 * table.
 */
#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "objectmodel/BossTable.h"

// A master spread is a spread with one more row, so a change to kSpreadBoss reaches both. Spreads
// and pages share ItemTransform but not their geometry.
const BossTable kDocumentBosses{
    Boss(kDocumentBoss,
         {
             {IID_IDOCUMENT, "Document"_impl},
             {IID_ISPREADLIST, "SpreadList"_impl},
             {IID_IMASTERSPREADLIST, "MasterSpreadList"_impl},
             {IID_IPAGELIST, "PageList"_impl},
             {IID_ILAYERLIST, "LayerList"_impl},
             {IID_ISUBJECT, "CSubject"_impl},
             {IID_INEWDOCUMENTBUILTINSTYLESFLAG, "BoolData"_impl},
         }),
    Boss(kDocumentWorkspaceBoss, kWorkspaceBoss, {}),
    Boss(kDocumentLayerBoss, {{IID_IDOCUMENTLAYER, "DocumentLayer"_impl}, {IID_ISUBJECT, "CSubject"_impl}}),
    Boss(kDocumentSignalBoss,
         {{IID_ISIGNALMGR, "SignalMgr"_impl}, {IID_IDOCUMENTSIGNALDATA, "DocumentSignalData"_impl}}),

    Boss(kSpreadBoss, "HierarchyNode"_class,
         {
             {IID_ISPREAD, "Spread"_impl},
             {IID_IGEOMETRY, "PasteboardGeometry"_impl},
             {IID_ITRANSFORM, "ItemTransform"_impl},
             {IID_ISHAPE, "GroupShape"_impl},
         }),
    Boss(kMasterSpreadBoss, kSpreadBoss, {{IID_IMASTERSPREAD, "MasterSpread"_impl}}),
    Boss(kPageBoss, "HierarchyNode"_class,
         {
             {IID_IPAGEMARGINS, "PageMargins"_impl},
             {IID_IGEOMETRY, "RectGeometry"_impl},
             {IID_ITRANSFORM, "ItemTransform"_impl},
             {IID_ISHAPE, "PageShape"_impl},
         }),

    AddTo(kWorkspaceBoss, {{IID_IPAGELAYOUTPREFS, "PageLayoutPrefs"_impl}}),
    AddTo(kUtilsBoss, {{IID_ILAYOUTPAGEUTILS, "LayoutPageUtils"_impl}, {IID_ILAYERUTILS, "LayerUtils"_impl}}),
};
