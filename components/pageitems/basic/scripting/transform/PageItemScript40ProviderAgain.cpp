/*
 * Repeats recorded transformations on the targets of a call and answers the resulting strings as
 * one list. The two public methods share one routine, to which they pass the facade function to
 * call and whether locked items are dropped.
 */
#include "host/automation/IRecordedTransformActions.h"
#include "host/automation/TransformAgainContext.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/transform/PageItemScript40Provider.h"
#include "pageitems/queries/IPasteboardUtils.h"

namespace {

using Replay = PageItemScript40Provider::Replay;
using Repeat = ErrorOr<std::vector<VoString>> (IRecordedTransformActions::*)(const TransformAgainContext&) const;

TransformAgainContext BuildTransformAgainContext(const UIDList& items, const RequestContext& context) {
    const auto document = Query<IScript>(GetRootRef(items.GetDataBase()));
    const auto spread =
        Utils<IPasteboardUtils>()->QueryItemSpread(Query<IHierarchy>(items.First()), context, /*compose=*/true);
    // Where the root of the database is no script object, the application takes the document's
    // place.
    return {items, document ? document : Utils<IPrivateScriptUtils>()->QueryApplication(), Query<IGeometry>(spread)};
}

ErrorCode RepeatOnTargets(ScriptCall& call, Repeat repeat, Replay mode, bool skipLocked) {
    const IRecordedTransformActions& recorded = *Utils<IRecordedTransformActions>();
    // Comes before the targets are looked at, so an empty record is reported as such even if all
    // items are locked.
    if (recorded.GetActionCount() == 0) return kNothingToRepeatError;
    const auto items = PageItemScript40Provider::BuildItemList(call, skipLocked);
    if (!items || items->IsEmpty()) return items.Error();

    // Individually, three items make three batches of one, each replayed with the spread of its
    // own item. Together they make one batch, with the spread of the first item.
    const auto batches =
        mode == Replay::kIndividually ? std::vector<UIDList>(items->begin(), items->end()) : std::vector{*items};
    ScriptListData names;
    for (const UIDList& batch : batches) {
        const auto repeated = (recorded.*repeat)(BuildTransformAgainContext(batch, call.Context()));
        // The first failure ends the loop, and the strings gathered so far are not answered.
        if (!repeated) return repeated.Error();
        std::ranges::transform(*repeated, std::back_inserter(names), ScriptData::String);
    }
    return call.Answer(ScriptData::List(std::move(names)));
}

}  // namespace

ErrorCode PageItemScript40Provider::TransformAgain(ScriptCall& call, Replay mode) {
    // Locked items are dropped unless objects are handled one by one. The sequence variant keeps
    // them in every mode, so there the call fails up front only if all are locked.
    const bool skipLocked = call.Request().GetObjectMode() != ObjectMode::kOneByOne;
    return RepeatOnTargets(call, &IRecordedTransformActions::TransformAgain, mode, skipLocked);
}

ErrorCode PageItemScript40Provider::TransformSequenceAgain(ScriptCall& call, Replay mode) {
    return RepeatOnTargets(call, &IRecordedTransformActions::TransformSequenceAgain, mode, /*skipLocked=*/false);
}
