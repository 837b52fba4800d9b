#include "host/document/ILayoutPageUtils.h"
#include "host/drawing/LayoutView.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IPlacedItemAdapter.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IItemContextUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPasteboardUtils.h"

namespace {

InterfacePtr<IHierarchy> QueryItemAt(const IVoUnknown* layout, const VoPoint& point, ClassID test) {
    const auto view = Query<ILayoutHitTest>(layout);
    if (!view) return nullptr;
    return Query<IHierarchy>(view->QueryItemAt(point, test, IID_IHIERARCHY, ILayoutHitTest::Depth::kDeepest));
}

InterfacePtr<IItemContext> QuerySpreadContext(const IVoUnknown* layout, const VoPoint& point) {
    if (auto context = Query<IItemContext>(Utils<IPasteboardUtils>()->QuerySpreadAtPoint(layout, point)))
        return context;
    const auto view = Query<ILayoutControlData>(layout);
    return view ? Query<IItemContext>(view->GetSpreadRef()) : nullptr;
}

class ItemContextUtils final : public CVoUnknown<IItemContextUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IItemContext> QueryContext(const IHierarchy* item) const override {
        if (!item) return nullptr;
        if (!Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(item)) {
            return Query<IItemContext>(Utils<ILayoutPageUtils>()->QueryAncestorWith(item, IID_IITEMCONTEXT));
        }
        const auto anchor = Query<IPlacedItemAdapter>(item->QueryRoot());
        return anchor ? Query<IItemContext>(anchor->QueryItemContext()) : nullptr;
    }

    InterfacePtr<IItemContext> QueryAcceptingContextAtPoint(const IVoUnknown* layout,
                                                            const VoPoint& point) const override {
        const auto item = QueryItemAt(layout, point, kDropTargetHitTestBoss);
        if (!item) return QuerySpreadContext(layout, point);
        auto context = Query<IItemContext>(item);
        if (!context) context = QueryContext(item);
        while (context && !context->QueryAcceptor(layout)) context = QueryContext(Query<IHierarchy>(context));
        return context;
    }

    InterfacePtr<IItemContext> QueryContextAtPoint(const IVoUnknown* layout, const VoPoint& point) const override {
        const auto item = QueryItemAt(layout, point, kContextHitTestBoss);
        return item ? QueryContext(item) : QuerySpreadContext(layout, point);
    }

    InterfacePtr<IVoUnknown> GetContextValue(const IItemContext* context) const override {
        if (!context) return nullptr;
        if (auto value = context->QueryValue()) return value;
        return GetContextValue(QueryContext(Query<IHierarchy>(context)));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ItemContextUtils, kItemContextUtilsImpl);
