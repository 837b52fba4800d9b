#include "flexlayout/core/scripting/FlexObjectCreation.h"

#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/support/MoveToParent.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IPageList.h"
#include "host/document/ISpread.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

constexpr VoReal kInitialSize = 10;

/// Among a spread's children, after the layer of its pages and the first layer of guides.
constexpr int32_t kBackContentLayerIndex = 2;

/// None when the parameter names no object. One that is unfit, or of another document, makes the call fail.
UIDRef ReadDestination(ScriptCall& call, ScriptID parameter, bool (*isFit)(const UIDRef&)) {
    const auto object = call.IfReadable(parameter, As::kObject);
    if (!object) return {};
    const UIDRef destination = GetUIDRef(*object);
    if (destination.database != call.Item().database || !isFit(destination)) call.Invalid(parameter);
    return destination;
}

bool IsPage(const UIDRef& object) { return GetClass(object) == kPageBoss; }
bool IsDocumentLayer(const UIDRef& object) { return Has<IDocumentLayer>(object); }

/// The first of a spread, and for any other parent that of its document.
UIDRef FirstPageOf(const UIDRef& parent) {
    if (const auto spread = Query<ISpread>(parent)) {
        if (!Verify(spread->GetNumPages() > 0, "numPages > 0")) return {};
        return {parent.database, spread->GetNthPageUID(0)};
    }
    const auto pages = Query<IPageList>(GetRootRef(parent.database));
    if (!Verify(pages && pages->GetPageCount() > 0, "pageList->GetPageCount() > 0")) return {};
    return {parent.database, pages->GetNthPageUID(0)};
}

/// A page itself, the page that a page item lies on, or the first of its spread when it lies on none; for any other
/// parent `FirstPageOf`.
UIDRef PageFor(const UIDRef& parent) {
    // The first page suits only a spread or the document: for a page, or an item elsewhere, it is away from the parent.
    if (IsPage(parent)) return parent;
    if (Has<IShape>(parent) && !Has<ISpread>(parent)) {
        const Utils<ILayoutPageUtils> pages;
        const UID holder = pages ? pages->GetItemPageUID(Query<IHierarchy>(parent)) : kInvalidUID;
        if (parent.database->GetClass(holder) == kPageBoss) return {parent.database, holder};
        if (holder != kInvalidUID) return FirstPageOf({parent.database, holder});
    }
    return FirstPageOf(parent);
}

UIDRef SpreadLayerFor(const UIDRef& page, const UIDRef& documentLayer) {
    const auto spread = Utils<IPasteboardUtils>()->QuerySpread(Query<IHierarchy>(page));
    if (!spread) return {};
    return {page.database, documentLayer ? spread->GetSpreadLayerUID(documentLayer.uid)
                                         : Query<IHierarchy>(spread)->GetChildUID(kBackContentLayerIndex)};
}

/// On the pasteboard. A point that is absent or unreadable stands for the page's corner.
VoPoint ReadLocation(const ScriptCall& call, const UIDRef& page) {
    const ScriptData* given = call.Request().ExtractRequestData(p_PlacePoint);
    if (const ScriptListData* list = given ? given->GetList() : nullptr) {
        const auto point =
            Utils<IPageItemScriptUtils>()->ScriptPointToPasteboard(*list, Query<IScript>(page), call.Request());
        if (point) return *point;
    }
    return Utils<Facade::IGeometryFacade>()
        ->GetItemBounds(page, Transform::CoordinateSpace::Pasteboard(), Geometry::BoundsKind::kPath)
        .LeftTop();
}

ErrorCode JoinParent(const UIDRef& object, const UIDRef& parent) {
    const Utils<IPageItemTypeUtils> types;
    return types->IsFlexLayoutContainer(parent) || types->IsGroup(parent) ? MoveToParent(object, parent) : kSuccess;
}

}  // namespace

ErrorCode CreateFlexObject(ScriptCall& call) {
    const UIDRef givenPage = ReadDestination(call, p_DestinationPage, IsPage);
    const UIDRef documentLayer = ReadDestination(call, p_DestinationLayer, IsDocumentLayer);
    if (call.Failed()) return call.Error();

    const UIDRef page = givenPage ? givenPage : PageFor(call.Item());
    const UIDRef layer = page ? SpreadLayerFor(page, documentLayer) : UIDRef();
    if (!layer) return kFailure;
    const VoPoint corner = ReadLocation(call, page);
    const VoRect bounds{corner.x, corner.y, corner.x + kInitialSize, corner.y + kInitialSize};

    CmdUtils::AbortableSequence sequence;
    const UIDRef object = Utils<IFlexLayoutUtils>()->CreateFlexLayoutObject(layer, bounds);
    if (const ErrorCode error = sequence.EndOrAbort(object ? JoinParent(object, call.Item()) : kFailure)) return error;

    LogFlexCreationEvent();
    return call.AnswerItem(object);
}
