/*
 * Holds a script request from its parameters to its results and fault, and recycles the boss that
 * carries it. Create takes the session's spare boss or makes one, and the boss puts itself back
 * when its last reference goes. Results gather one entry a report until TakeValue moves the values
 * out.
 */
#include "scripting/ScriptRequestData.h"

#include <algorithm>

#include "host/commands/ErrorUtils.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/Session.h"

namespace {

/// Every script request makes one, so the session keeps the last one that came back, emptied, for the next request.
class RequestBoss final : public VoControllingUnknown {
public:
    RequestBoss() : VoControllingUnknown(kScriptRequestDataBoss) {}

private:
    void LastReferenceReleased() override {
        // The session has room for one spare. Of two nested requests, the inner one is released
        // first and kept; the outer one then finds the place taken and is deleted.
        const bool isKept = Session::IsRunning() && Session::Current().mode == ExecutionContextMode::kRunning &&
                            !Session::Current().SpareRequest();
        if (!isKept) {
            delete this;
            return;
        }
        // What the request still holds may release other objects, which may make requests of their own.
        static_cast<ScriptRequestData*>(Find(IID_ISCRIPTREQUESTDATA))->Clear();
        InterfacePtr<IVoUnknown>& spare = Session::Current().SpareRequest();
        // Clear may have let another request fill the place since the check above, so it is
        // checked again.
        if (spare) {
            delete this;
        } else {
            spare = InterfacePtr<IVoUnknown>(this);
        }
    }
};

}  // namespace

InterfacePtr<ScriptRequestData> ScriptRequestData::Create(RequestInfo info) {
    InterfacePtr<IVoUnknown> boss;
    if (Session::IsRunning()) boss = std::move(Session::Current().SpareRequest());
    if (!boss) boss = InterfacePtr<IVoUnknown>(new RequestBoss);
    auto request = Query<ScriptRequestData>(boss);
    request->SetRequestInfo(std::move(info));
    return request;
}

void ScriptRequestData::Clear() {
    info_ = {};
    tag_ = {};
    parameters_.clear();
    results_.clear();
    fault_ = {};
    // A function left here would hear the outcomes of the next request that uses this boss.
    onOutcome = nullptr;
}

// An ID given twice overwrites the earlier value in its place, so IDs stay unique and
// ExtractRequestData need only find the first match.
void ScriptRequestData::InsertRequestData(ScriptID id, ScriptData value) {
    if (const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id); found != parameters_.end()) {
        found->value = std::move(value);
        return;
    }
    constexpr std::size_t kUsualParameterCount = 4;
    parameters_.reserve(kUsualParameterCount);
    parameters_.push_back({id, std::move(value)});
}

// The pointer leads into the parameter list, so inserting a new ID may invalidate it.
const ScriptData* ScriptRequestData::ExtractRequestData(ScriptID id) const {
    const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id);
    return found == parameters_.end() ? nullptr : &found->value;
}

void ScriptRequestData::AppendReturnDataForObjects(ScriptList targets, ScriptID id, ScriptData value) {
    results_.emplace_back(std::move(targets), id, std::move(value), kSuccess);
}

void ScriptRequestData::SetErrorForObjects(ScriptList targets, ScriptID id, ErrorCode error) {
    results_.emplace_back(std::move(targets), id, ScriptData(), error);
}

void ScriptRequestData::SetErrorForObject(IScript* target, ScriptID id, ErrorCode error) {
    // A command that failed is a failure, also when the provider did not look.
    if (error == kSuccess) error = ErrorUtils::VoGetGlobalErrorCode();
    SetErrorForObjects({InterfacePtr<IScript>(target)}, id, error);
    if (onOutcome) onOutcome(error);
    // Without the reset, the next target would be blamed for this one's failed command, even if it
    // reported success.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
}

// A later fault with the same code is dropped, so the first ID and value stay; one with another
// code takes over.
void ScriptRequestData::SetFault(ScriptFault fault) {
    if (fault.error != fault_.error) fault_ = std::move(fault);
}

ScriptData ScriptRequestData::TakeValue() {
    // Error entries and empty answers leave the results for good. From A, nothing and B comes the
    // list A, B, so a position in it need not match that of the target.
    std::erase_if(results_, [](const ScriptResult& result) { return result.value.IsEmpty(); });
    if (results_.empty()) return {};
    if (results_.size() == 1) return std::move(results_.front().value);

    ScriptListData values;
    values.reserve(results_.size());
    for (ScriptResult& result : results_) values.push_back(std::move(result.value));
    return ScriptData::List(std::move(values));
}

DEFINE_HOST_IMPLEMENTATION(ScriptRequestData);
