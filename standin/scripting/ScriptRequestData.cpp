#include "scripting/ScriptRequestData.h"

#include <algorithm>

#include "host/commands/ErrorUtils.h"
#include "objectmodel/HostImplementation.h"

InterfacePtr<ScriptRequestData> ScriptRequestData::Create(RequestInfo info) {
    auto request = CreateObject<ScriptRequestData>(kScriptRequestDataBoss);
    request->SetRequestInfo(std::move(info));
    return request;
}

void ScriptRequestData::InsertRequestData(ScriptID id, ScriptData value) {
    if (const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id); found != parameters_.end()) {
        found->value = std::move(value);
        return;
    }
    constexpr std::size_t kUsualParameterCount = 4;
    parameters_.reserve(kUsualParameterCount);
    parameters_.push_back({id, std::move(value)});
}

const ScriptData* ScriptRequestData::ExtractRequestData(ScriptID id) const {
    const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id);
    return found == parameters_.end() ? nullptr : &found->value;
}

void ScriptRequestData::AppendReturnDataForObjects(ScriptList targets, ScriptID id, ScriptData value) {
    results_.push_back({std::move(targets), id, std::move(value), kSuccess});
}

void ScriptRequestData::SetErrorForObjects(ScriptList targets, ScriptID id, ErrorCode error) {
    results_.push_back({std::move(targets), id, {}, error});
}

void ScriptRequestData::SetErrorForObject(IScript* target, ScriptID id, ErrorCode error) {
    // A command that failed is a failure, also when the provider did not look.
    if (error == kSuccess) error = ErrorUtils::VoGetGlobalErrorCode();
    SetErrorForObjects({InterfacePtr<IScript>(target)}, id, error);
    if (onOutcome) onOutcome(error);
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
}

void ScriptRequestData::SetFault(ScriptFault fault) {
    if (fault.error != fault_.error) fault_ = std::move(fault);
}

ScriptData ScriptRequestData::TakeValue() {
    std::erase_if(results_, [](const ScriptResult& result) { return result.value.IsEmpty(); });
    if (results_.empty()) return {};
    if (results_.size() == 1) return std::move(results_.front().value);

    ScriptListData values;
    values.reserve(results_.size());
    for (ScriptResult& result : results_) values.push_back(std::move(result.value));
    return ScriptData::List(std::move(values));
}

DEFINE_HOST_IMPLEMENTATION(ScriptRequestData);
