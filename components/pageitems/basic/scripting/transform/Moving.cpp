/*
 * Carries out a move, either by an offset through the function that the provider passes in, or to
 * a destination found in `p_KeyObject`. A destination that is an object must be a layer, page or
 * spread of the items' own document; anything else is read as a point. The helpers return their
 * first error, which `MoveItems` hands to the end of the command sequence.
 */
#include "pageitems/basic/scripting/transform/Moving.h"

#include "host/commands/CmdUtils.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/IPointListData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"
#include "pageitems/transform/TransformIDs.h"

namespace {

ErrorCode MoveToPoint(const UIDList& items, VoPoint point) {
    // The command gets one point per item, here the same for each: three items sent to (10, 20)
    // need that point three times.
    return NewCommand(kMoveAbsoluteCmdBoss, items)
        .Set<IPointListData>(std::vector(items.UIDs().size(), point))
        .Process();
}

ErrorCode MoveInto(ClassID command, const UIDList& items, const UIDRef& destination) {
    return NewCommand(command, items).Set<IUIDData>(destination).Process();
}

ErrorCode MoveToPage(const ScriptCall& call, const UIDList& items, IScript* page) {
    // Looked up before anything moves, so a page without a usable origin leaves the items where
    // they are.
    const auto origin = Utils<IPageItemScriptUtils>()->GetParentOrigin(page, call.Request());
    if (!origin) return origin.Error();
    const UIDRef spread = SpreadOf(GetUIDRef(page), call.Context());
    // Items already on the page's spread are left out of the change of spread. The final move to
    // the origin covers both groups.
    const UIDList elsewhere = items.Where([&](const UIDRef& item) { return SpreadOf(item, call.Context()) != spread; });
    if (!elsewhere.IsEmpty()) {
        if (const ErrorCode error = MoveInto(kMoveToSpreadCmdBoss, elsewhere, spread)) return error;
    }
    return MoveToPoint(items, *origin);
}

ErrorCode MoveToObject(ScriptCall& call, const UIDList& items, IScript* destination) {
    if (!destination) return call.Missing(p_KeyObject);
    const ScriptID type = destination->GetObjectType(call.Context());
    if (type != c_Layer && type != c_Page && type != c_Spread && type != c_MasterSpread) {
        return call.Invalid(p_KeyObject);
    }
    // The type has been tested by now, so an unsuitable object from another document is reported
    // as an invalid `p_KeyObject`.
    if (GetDataBase(destination) != items.GetDataBase()) return kDifferentDocumentError;
    if (type == c_Page) return MoveToPage(call, items, destination);
    return MoveInto(type == c_Layer ? kMoveToLayerCmdBoss : kMoveToSpreadCmdBoss, items, GetUIDRef(destination));
}

ErrorCode MoveToDestination(ScriptCall& call, const UIDList& items) {
    const auto destination = call.Required(p_KeyObject, As::kAnything);
    if (!destination) return call.Error();
    if ((*destination)->GetType() == ScriptData::s_object) {
        return MoveToObject(call, items, (*destination)->QueryObject());
    }
    const Utils<IPageItemScriptUtils> utils;
    const auto point = utils->ScriptDataToPoint(**destination, call.Context());
    if (!point) return call.Invalid(p_KeyObject);
    const auto ruler = utils->GetItemRulerPosition(items.First().FindBoss(), call.Context());
    // The point counts from the ruler position of the first item: a ruler at (100, 50) and a point
    // (10, 20) give (110, 70), for all items alike.
    return ruler ? MoveToPoint(items, *ruler + *point) : ruler.Error();
}

}  // namespace

UIDRef SpreadOf(const UIDRef& object, const RequestContext& context) {
    return GetUIDRef(Utils<IPasteboardUtils>()->QueryItemSpread(Query<IHierarchy>(object), context, /*compose=*/true));
}

ErrorCode MoveItems(ScriptCall& call, const UIDList& items, MoveByOffset moveBy) {
    const auto offset = call.Optional(p_By, As::kUnitPoint);
    // Tells an unreadable `p_By` from an omitted one. Without this test the former would be taken
    // for a move to `p_KeyObject`.
    if (call.Failed()) return call.Error();
    CmdUtils::SequenceContext sequence("Move Item");
    return sequence.End(offset ? moveBy(items, *offset) : MoveToDestination(call, items));
}
