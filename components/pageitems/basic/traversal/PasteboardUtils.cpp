#include "host/document/ISpreadList.h"
#include "host/drawing/LayoutView.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

InterfacePtr<ISpread> QueryFirstSpreadNear(const IVoUnknown* layout, const VoPoint& point) {
    const VoRect area = VoRect::FromCorners(point, point);
    return Query<ISpread>(Utils<IPathSelectionModeUtils>()->GetSpreadsNear(layout, area).First());
}

UIDList SpreadsInView(const IVoUnknown* layout) {
    const auto view = Query<ILayoutControlData>(layout);
    if (!view) return {};
    const UIDRef shown = view->GetSpreadRef();
    return Has(shown, IID_IMASTERSPREAD) ? UIDList(shown) : GetSpreads(view->GetDocument().database);
}

class PasteboardUtils final : public CVoUnknown<IPasteboardUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ISpread> QuerySpreadAtPointByCentre(const IVoUnknown* layout, VoReal coordinate,
                                                     bool isHorizontal) const override {
        for (const auto& spread : ItemsWith<ISpread>(SpreadsInView(layout))) {
            const VoRect bounds = GetItemBounds(spread);
            VoPoint point = bounds.Center();
            (isHorizontal ? point.x : point.y) = coordinate;
            if (bounds.PointIn(point)) return spread;
        }
        return nullptr;
    }

    InterfacePtr<ISpread> QuerySpreadAtPoint(const IVoUnknown* layout, const VoPoint& point) const override {
        const auto spread = QueryFirstSpreadNear(layout, point);
        return spread && GetItemBounds(spread).PointIn(point) ? spread : nullptr;
    }

    InterfacePtr<ISpread> QueryItemSpread(const IHierarchy* item, const RequestContext& context,
                                          bool compose) const override {
        const UID spread = Utils<IPageItemScriptUtils>()->GetItemSpreadUID(item, context, compose);
        return Query<ISpread>(GetDataBase(item), spread);
    }

    InterfacePtr<ISpread> QuerySpread(const IHierarchy* item) const override {
        const UID spread = item ? item->GetSpreadUID() : kInvalidUID;
        return spread == GetUID(item) ? nullptr : Query<ISpread>(GetDataBase(item), spread);
    }

    InterfacePtr<ISpread> QueryNearestSpread(const IVoUnknown* layout, const VoPoint& point) const override {
        auto spread = QueryFirstSpreadNear(layout, point);
        Verify(spread, "PasteboardUtils::QueryNearestSpread: No visible Spread???\n");
        return spread;
    }

    VoRect GetItemBounds(const IVoUnknown* item) const override {
        if (!Has<IGeometry>(item)) return kEmptyRect;
        return Utils<Facade::IGeometryFacade>()->GetItemBounds(
            GetUIDRef(item), Transform::CoordinateSpace::Pasteboard(), Geometry::BoundsKind::kStroke);
    }

    VoRect GetPasteboardBounds(const IHierarchy* item) const override {
        if (!Verify(item, "Nil item in PasteboardUtils::GetPasteboardBounds()")) return kEmptyRect;
        const auto spread = QuerySpread(item);
        if (!Verify(spread, "No spread in PasteboardUtils::GetPasteboardBounds()")) return kEmptyRect;
        return GetItemBounds(spread);
    }

    VoRect GetPasteboardBoundsOfList(const UIDList& items) const override {
        return GetPasteboardBounds(Query<IHierarchy>(items.First()));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PasteboardUtils, kPasteboardUtilsImpl);
