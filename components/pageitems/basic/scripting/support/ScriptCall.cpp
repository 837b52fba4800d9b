/*
 * Records the failures of a script call, gives its answers and runs actions over its items. The
 * error functions report through `IScriptErrorUtils` for the first failure only and then return
 * the stored code, which lets a handler read several parameters before it tests once.
 */
#include "pageitems/basic/scripting/support/ScriptCall.h"

#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptErrorUtils.h"

std::optional<UIDList> ItemsOf(const ScriptList& objects) {
    // No objects give an empty list, which is distinct from the nothing that mixed databases give.
    UIDList items(objects.empty() ? nullptr : GetDataBase(objects.front()));
    items.UIDs().reserve(objects.size());
    for (const auto& object : objects) {
        if (!object || GetDataBase(object) != items.GetDataBase()) return std::nullopt;
        items.Append(GetUID(object));
    }
    return items;
}

ErrorCode ScriptCall::Missing(ScriptID parameter) {
    if (!Failed()) error_ = Utils<IScriptErrorUtils>()->SetExtractError(request_, parameter);
    return error_;
}

ErrorCode ScriptCall::Invalid(ScriptID parameter) {
    if (!Failed()) error_ = Utils<IScriptErrorUtils>()->SetInvalidValueError(request_, parameter);
    return error_;
}

ErrorCode ScriptCall::OutOfRange(ScriptID parameter, const ScriptData& value) {
    if (!Failed()) error_ = Utils<IScriptErrorUtils>()->SetRangeError(request_, parameter, value);
    return error_;
}

ErrorCode ScriptCall::ReadOnly() {
    if (!Failed()) error_ = Utils<IScriptErrorUtils>()->SetReadOnlyError(request_, id_);
    return error_;
}

bool ScriptCall::CheckRange(ScriptID parameter, VoReal value, VoReal least, VoReal most) {
    // For bounds 0 and 100, a value of 100 passes and 100.5 fails.
    if (value >= least && value <= most) return true;
    OutOfRange(parameter, ScriptData::Real(value));
    return false;
}

ErrorCode ScriptCall::Answer(ScriptData value) const {
    request_.AppendReturnDataForObjects(Objects(), id_, std::move(value));
    return kSuccess;
}

ErrorCode ScriptCall::RunByObjectMode(const UIDList& items,
                                      const std::function<ErrorCode(const UIDList&)>& action) const {
    if (request_.GetObjectMode() != ObjectMode::kOneByOne) return action(items);
    for (const UIDRef item : items) {
        // Fetched before the action runs, so that the outcome can still be reported if the action
        // removes the item.
        const auto target = Query<IScript>(item);
        const ErrorCode result = action(item);
        request_.SetErrorForObject(target, id_, result);
        // The failing item has its error set by now; the items after it are neither run nor
        // reported.
        if (result != kSuccess && request_.GetErrorMode() == ErrorMode::kStopAtFirstError) break;
    }
    return kSuccess;
}
