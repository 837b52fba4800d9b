/*
 * Finds the points that script coordinates and transformations are measured from, and the ruler
 * origin that applies to an item. A transform origin may come from a request as an anchor code or
 * a pair of coordinates; without one, the reference point of the current selection or the stored
 * preferences decides. Pairs are turned into lengths and added to the origin of their parent,
 * which for a transform origin is the item's spread. Results travel as a value or an error code,
 * so callers must test them before use.
 */
#include "host/document/IDocument.h"
#include "host/document/IPresentationList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/document/RulerSettings.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/selection/IDefaultRefPointPosition.h"
#include "host/selection/IReferencePointData.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/scripting/support/ValueForms.h"
#include "pageitems/basic/scripting/utils/PageItemScriptUtils.h"
#include "pageitems/basic/selection/PreferredReferencePoint.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/transform/ITransformUpdateUtils.h"

namespace {

bool IsPair(const ScriptListData* list) { return list && list->size() == 2; }

// A stored position that is missing or does not lie on the grid falls back to the top left.
ReferencePoint DefaultReferencePoint() {
    const auto stored = QuerySessionPreferences<IDefaultRefPointPosition>();
    Verify(stored, "PageItemScriptUtils::GetReferencePoint, no IID_IDEFAULTREFPOINTPOSITION interface?");
    return stored && IsOnGrid(stored->Get()) ? stored->Get() : ReferencePoint::kTopLeft;
}

// Missing preferences count as rulers that do not start on each page.
bool AreRulersByPage(const ISpread* spread) {
    const auto prefs = QueryPreferences<ICoordinatePrefs>(spread);
    return prefs && prefs->Get() == RulerOriginKind::kPage;
}

}  // namespace

ErrorOr<VoPoint> PageItemScriptUtils::ScriptDataToPoint(const ScriptData& value, const RequestContext& context) const {
    if (!IsPair(value.GetList())) return Failure{kFailure};
    const auto point = As::kUnitPoint(value, context);
    // A conversion tells no error of its own, so an entry that is no length is an invalid value.
    if (!point) return Failure{kScriptInvalidValueError};
    return *point;
}

ErrorOr<VoPoint> PageItemScriptUtils::ScriptPointToPasteboard(const ScriptListData& point, IScript* parent,
                                                              const IScriptRequestData& request) const {
    // Tested here first because ScriptDataToPoint would report a wrong count as a plain failure,
    // and only after the origin had been looked up.
    if (!IsPair(&point)) return Failure{kScriptInvalidValueError};
    const auto origin = GetParentOrigin(parent, request);
    if (!origin) return origin;
    const auto offset = ScriptDataToPoint(ScriptData::List(point), request.GetRequestContext());
    // The offset is added as it is, with no rotation or scale of the parent. An origin of (100,
    // 50) and a pair of (10, 20) give (110, 70).
    return offset ? *origin + *offset : offset;
}

ErrorOr<VoPoint> PageItemScriptUtils::GetParentOrigin(IScript* parent, const IScriptRequestData& request) const {
    const RequestContext& context = request.GetRequestContext();
    // Without a parent there is nothing to measure from; the lookups below would reach through nil.
    if (!parent) return Failure{kFailure};
    // The order goes from special to general: a spread gives its own origin, a document that of
    // its first spread, and any other parent the corner of its bounding box.
    if (const auto spread = Query<ISpread>(parent)) return spread->GetOrigin();
    if (parent->IsObjectType(context, c_Document)) {
        const auto spreads = Query<ISpreadList>(parent);
        const auto first = spreads ? Query<ISpread>(GetDataBase(parent), spreads->GetNthSpreadUID(0)) : nullptr;
        if (!first) return Failure{kFailure};
        return first->GetOrigin();
    }
    const auto geometry = Query<IGeometry>(parent);
    if (!geometry) return Failure{kFailure};
    const auto kind =
        parent->IsObjectType(context, c_Page) ? Geometry::BoundsKind::kStroke : Geometry::BoundsKind::kPath;
    // This is the corner of the upright box around the parent on the pasteboard, so for a rotated
    // parent it need not be one of the parent's own corners.
    return geometry->GetBoundingBox(kind, InnerToPasteboardMatrix(geometry)).LeftTop();
}

ErrorOr<VoPoint> PageItemScriptUtils::GetTransformOrigin(IScript* item, IScriptRequestData* request) const {
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy) return Failure{kScriptMissingObjectError};
    const ScriptData* given = request ? request->ExtractRequestData(p_TransformOrigin) : nullptr;
    // A request that is nil, lacks the property or carries it empty leads to the default reference
    // point.
    if (!given || given->IsEmpty()) return GetDefaultReferencePointLocation(GetUIDRef(item));

    if (const auto anchor = kAnchorCodes(*given))
        return Utils<IReferencePointUtils>()->GetLocation(GetUIDRef(item), *anchor);
    if (const ScriptListData* list = given->GetList()) {
        const auto spread = Query<IScript>(GetDataBase(item), hierarchy->GetSpreadUID());
        if (!spread) return Failure{kFailure};
        // An error from the pair is dropped on purpose of control flow: the code falls through to
        // the invalid value error below, which names the property. The request cannot be nil
        // there, since a given value came out of it.
        if (const auto point = ScriptPointToPasteboard(*list, spread, *request)) return point;
    }
    return Failure{Utils<IScriptErrorUtils>()->SetInvalidValueError(*request, p_TransformOrigin)};
}

// The sources are asked in turn: the current layout selection, the preferred point, then the
// stored default. Having no windows or no selection moves on to the next source, but a selection
// without reference point data is a failure.
ErrorOr<ReferencePoint> PageItemScriptUtils::GetReferencePoint(const UIDList& items) const {
    const auto document = QueryDocument(items.GetDataBase());
    if (!document) return Failure{kFailure};
    const auto windows = Query<IPresentationList>(document);
    if (const auto selection = windows ? windows->QueryCurrentLayoutSelection() : std::nullopt) {
        const auto data = Query<IReferencePointData>(*selection);
        if (!data) return Failure{kFailure};
        return data->GetReferencePointPosition();
    }
    const auto preferred = PreferredReferencePoint();
    return preferred ? *preferred : DefaultReferencePoint();
}

ErrorOr<VoPoint> PageItemScriptUtils::GetDefaultReferencePointLocation(const UIDList& items) const {
    const auto position = GetReferencePoint(items);
    // The error is wrapped anew because the two results hold different value types.
    if (!position) return Failure{position.Error()};
    return Utils<IReferencePointUtils>()->GetLocation(items, *position);
}

// The item needs both a spread and a geometry, else it is reported as a missing object, even where
// the geometry would not be used.
ErrorOr<VoPoint> PageItemScriptUtils::GetItemRulerPosition(const IVoUnknown* item,
                                                           const RequestContext& context) const {
    const auto spread = Utils<IPasteboardUtils>()->QueryItemSpread(Query<IHierarchy>(item), context, true);
    if (!spread || !Has<IGeometry>(item)) return Failure{kScriptMissingObjectError};
    const Utils<ITransformUpdateUtils> rulers;
    // Only rulers that start on each page ask which page the item is on.
    if (!AreRulersByPage(spread)) return rulers->GetRulerOrigin(spread, 0);
    const VoRect bounds = Utils<Facade::IGeometryFacade>()->GetItemBounds(
        GetUIDRef(item), Transform::CoordinateSpace::Spread(), Geometry::BoundsKind::kPath);
    // The bounds come in spread coordinates, but the page lookup is given a pasteboard point. For
    // a spread that is merely shifted down by 1000, a corner at (50, 60) becomes (50, 1060).
    const VoPoint corner = InnerToPasteboardMatrix(spread).Transform(bounds.LeftTop());
    return rulers->GetRulerOrigin(spread, rulers->GetRulerPageIndex(spread, corner));
}
