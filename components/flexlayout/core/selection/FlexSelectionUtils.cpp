#include <algorithm>
#include <unordered_set>

#include "flexlayout/core/selection/ClickTarget.h"
#include "host/document/ILayerColorUtils.h"
#include "host/drawing/GraphicsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "host/selection/ISelectionHitUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/adornments/FrameEdges.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexSelectionUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

UIDRef RootOf(const UIDRef& item) {
    return GetUIDRef(Utils<IFlexLayoutUtils>()->QueryRootFlexContainer(Query<IHierarchy>(item)));
}

/// Those of an abstract selection that lie in the database.
UIDList SelectedItems(const IVoUnknown* selection, IDataBase* database) {
    const auto target = QueryConcreteOf<ILayoutTarget>(selection);
    UIDList items = target ? target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep) : UIDList();
    return items.GetDataBase() == database ? items : UIDList();
}

bool ChangeSelectionForHit(const UIDRef& item, SelectionAction action, ILayoutSelection& suite) {
    const auto target = Query<ILayoutTarget>(&suite);
    if (!target || !target->Contains(item.uid)) {
        suite.Select(item, action);
        return true;
    }
    if (action == SelectionAction::kReplace) return false;
    suite.Deselect(item);
    return true;
}

FlexTreeEntry::Kind KindOf(const UIDRef& item, const IFlexSelectionUtils::Filter& filter) {
    const auto geometry = Query<IGeometry>(item);
    const Utils<ISelectionHitUtils> hits;
    const bool passesTest = filter && geometry && !filter(*geometry) &&
                            Utils<IPathSelectionModeUtils>()->GetSelectionMode() == PathSelectionMode::kWholeItems &&
                            hits && hits->TestItemGeometry(*geometry);
    return passesTest ? FlexTreeEntry::Kind::kTestedItem : FlexTreeEntry::Kind::kItem;
}

RGBColor Inverted(const RGBColor& color) { return {1 - color.red, 1 - color.green, 1 - color.blue}; }

/// None for an item outside the container.
UIDRef ChildHolding(UIDRef item, const UIDRef& container) {
    while (item && GetParentRef(item) != container) item = GetParentRef(item);
    return item;
}

class FlexSelectionUtils final : public CVoUnknown<IFlexSelectionUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool SelectHitItemInFlexTree(const IVoUnknown* hitItem, SelectionAction action, const Click& click,
                                 ILayoutSelection* suite, const UIDList& selection) const override {
        const UIDRef hit = GetUIDRef(hitItem);
        if (!click.view || !suite || !GetParentRef(hit)) return false;
        const bool isNearSelection =
            Utils<IFlexLayoutUtils>()->SharesRootFlexContainer(Query<IHierarchy>(hit), selection);
        return ChangeSelectionForHit(isNearSelection ? FindTreeItemToSelect(hit, click, selection) : hit, action,
                                     *suite);
    }

    std::vector<FlexTreeEntry> ComputeFlexTreeSelection(const UIDRef& item, const IVoUnknown* selection,
                                                        const Filter& filter) const override {
        if (!item) return {};
        std::vector<FlexTreeEntry> entries{{item, KindOf(item, filter)}};
        if (!Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(item)) return entries;

        std::unordered_set<UID> parents;
        for (const UIDRef selected : SelectedItems(selection, item.database))
            parents.insert(GetParentRef(selected).uid);
        for (const UIDRef child : GetChildren(item)) {
            if (child.Exists() && !parents.contains(child.uid)) entries.push_back({child, FlexTreeEntry::Kind::kChild});
        }
        return entries;
    }

    FlexSelectionState GetFlexSelectionState(const IHierarchy* hierarchy, const IVoUnknown* view) const override {
        using enum FlexSelectionState;
        const UIDRef item = GetUIDRef(hierarchy);
        const UIDRef root = RootOf(item);
        if (!view || !root) return kSelected;

        const UIDList inTree = SelectedItems(Utils<IActiveSelectionUtils>()->QuerySelectionOfView(view), item.database)
                                   .Where([&](const UIDRef& selected) { return RootOf(selected) == root; });
        if (inTree.IsEmpty()) return item == root ? kSelected : kUnrelated;
        if (inTree.Contains(item.uid)) return kSelected;
        if (std::ranges::count(inTree, item, GetParentRef) > 0) return kChildSelected;
        return inTree.Contains(hierarchy->GetParentUID()) ? kSelected : kUnrelated;
    }

    void DrawDashedItemOutline(GraphicsData* graphics, const UIDRef& itemRef, const IVoUnknown* item,
                               const IHierarchy* layerSource) const override {
        const auto geometry = Query<IGeometry>(itemRef);
        if (!graphics || !item || !layerSource || !geometry) return;

        IGraphicsPort& port = graphics->port;
        const SavedPortState saved(port);
        if (const auto color =
                Utils<ILayerColorUtils>()->GetLayerColor({itemRef.database, layerSource->GetLayerUID()})) {
            port.SetRGBColor(Utils<IPageItemTypeUtils>()->IsPlacedGraphic(item) ? Inverted(*color) : *color);
        }
        SetDashedHairline(*graphics);
        port.Concatenate(InnerToPasteboardMatrix(geometry));
        port.NewPath();
        port.AddRectangle(geometry->GetStrokeBoundingBox());
        port.Stroke();
    }

    bool ResolveHitItemInFlexTree(const Click& click, const UIDList& selection, Hit& hit) const override {
        const UIDRef root = RootOf(GetUIDRef(hit.item));
        if (!root) return false;
        if (selection.IsEmpty()) return true;
        if (const auto meant = Query<IGeometry>(FindTreeItemToSelect(root, click, selection))) hit = {meant};
        return true;
    }

    InterfacePtr<IGeometry> QuerySelectionGeometryInFlexTree(const IHierarchy* item, const Click& click,
                                                             const UIDList& selection,
                                                             const Resolver& resolver) const override {
        if (!Utils<IFlexLayoutUtils>()->SharesRootFlexContainer(item, selection)) return nullptr;
        const auto resolved = selection.Length() > 1 && resolver ? resolver(click) : nullptr;
        return resolved ? resolved : Query<IGeometry>(selection.First());
    }

    InterfacePtr<IGeometry> HitTestFlexChildren(const Click& click, const IVoUnknown* container) const override {
        UIDList frontFirst = GetChildren(GetUIDRef(container));
        if (!click.view || frontFirst.IsEmpty()) return nullptr;
        std::ranges::reverse(frontFirst.UIDs());

        const UIDRef hit =
            Utils<IPathSelectionModeUtils>()->HitTestItems(click, kSelectionHitTestBoss, frontFirst).First();
        const auto child = Query<IGeometry>(ChildHolding(hit, GetUIDRef(container)));
        return child ? child : Query<IGeometry>(hit);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexSelectionUtils, kFlexSelectionUtilsImpl);
