/*
 * Builds the tree of item classes, from HierarchyNode through kPageItemBoss to splines, groups,
 * images, guides and placeholders. A derived boss lists only what it adds or replaces, as a group
 * puts GroupShape in place of CShape. Alongside the tree stand a list of often requested
 * interfaces and a service that watches for changes.
 */
#include "database/IChangeWatcher.h"
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/adornments/AdornmentIDs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"
#include "pageitems/state/StateIDs.h"

// Names interfaces by ID and registers nothing. A boss need not have them all: kSpreadLayerBoss,
// for one, has no transform.
std::span<const VoIID> MostAskedInterfaces() {
    // Static storage lets the returned span outlive the call; a plain local array would leave it
    // dangling.
    static constexpr VoIID kMostAsked[] = {
        IID_IHIERARCHY,        IID_ILOCKPOSITION,
        IID_ITRANSFORM,        IID_IFLEXLAYOUTCONTAINERATTRIBUTES,
        IID_IPATHGEOMETRY,     IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST,
        IID_IPAGEITEMCACHE,    IID_IVISIBLE,
        IID_IGRAPHICFRAMEDATA, IID_ISCRIPT,
        IID_IGEOMETRY,         IID_IFRAMETYPE,
    };
    // The span takes its length from the array, so a new ID needs no separate count.
    return kMostAsked;
}

// What a container with many children carries.
constexpr InterfaceRow kBoundsList{IID_IPAGEITEMBOUNDSLIST, kPageItemBoundsListImpl, Storage::kCache};
// This answers the same interface as the cache row of HierarchyNode, so a boss that lists it has
// the bounds cache in place of the plain one.
constexpr InterfaceRow kBoundsCache{IID_IPAGEITEMCACHE, kPageItemBoundsCacheImpl, Storage::kCache};

// A row on a derived boss wins over the same interface on its base: kPageItemBoss swaps the node's
// CSubject for kPageItemSubjectImpl, which splines, groups and images then inherit. Changing a row
// on kPageItemBoss therefore reaches each class below it that does not replace that row.
const BossTable kItemBosses{
    Boss("HierarchyNode"_class,
         {
             {IID_IHIERARCHY, "Hierarchy"_impl, Storage::kEdits},
             {IID_IPAGEITEMCACHE, kPageItemCacheImpl, Storage::kCache},
             {IID_ISUBJECT, "CSubject"_impl},
         }),

    // It has no matrix: its coordinates are the spread's.
    Boss(kSpreadLayerBoss, "HierarchyNode"_class,
         {
             {IID_ISPREADLAYER, "SpreadLayer"_impl},
             {IID_IGEOMETRY, "PasteboardGeometry"_impl},
             {IID_ISHAPE, "SpreadLayerShape"_impl},
             kBoundsList,
             kBoundsCache,
         }),

    Boss(kPageItemBoss, "HierarchyNode"_class,
         {
             {IID_ITRANSFORM, "ItemTransform"_impl},
             {IID_ISHAPE, "CShape"_impl},
             {IID_IHANDLESHAPE, "Marker"_impl},
             {IID_ISUBJECT, kPageItemSubjectImpl},
             {IID_ILOCKPOSITION, kLockPositionImpl},
             {IID_IITEMLOCKDATA, kItemLockDataImpl},
             {IID_IPAGEITEMADORNMENTLIST, kPageItemAdornmentListImpl},
         }),
    Boss(kSplineItemBoss, kPageItemBoss,
         {
             {IID_IPATHGEOMETRY, kPathGeometryImpl},
             {IID_IGEOMETRY, "SplineGeometry"_impl},
             {IID_IPATHHANDLESHAPE, "Marker"_impl},
             {IID_IGRAPHICFRAMEDATA, "GraphicFrameData"_impl},
             {IID_IFRAMETYPE, "DerivedFrameType"_impl},
         }),
    Boss(kGroupItemBoss, kPageItemBoss,
         {{IID_IGEOMETRY, "GroupGeometry"_impl}, {IID_ISHAPE, "GroupShape"_impl}, kBoundsList, kBoundsCache}),
    Boss(kImageItemBoss, kPageItemBoss,
         {
             {IID_IGRAPHICBOUNDS, kGraphicBoundsImpl},
             {IID_IGEOMETRY, kGeometryGraphicImpl},
             {IID_IPLACEDGRAPHIC, "Marker"_impl},
         }),
    Boss(kGuideBoss, kPageItemBoss, {{IID_IGUIDEDATA, "GuideData"_impl}, {IID_IGEOMETRY, "RectGeometry"_impl}}),
    Boss(kPlaceholderItemBoss, kPageItemBoss, {{IID_ISHAPE, kPlaceHolderItemShapeImpl}}),

    ServiceBoss("CacheInvalidator"_class, {kChangeWatcherService}, {{IID_ICHANGEWATCHER, "CacheInvalidator"_impl}}),
};
