#include <algorithm>

#include "host/commands/ErrorUtils.h"
#include "host/scripting/IScriptRequestData.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ScriptRequestData final : public CVoUnknown<IScriptRequestData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetRequestInfo(RequestInfo info) override { info_ = std::move(info); }
    const RequestInfo& GetRequestInfo() const override { return info_; }

    void SetTag(RequestTag tag) override { tag_ = tag; }
    RequestTag GetTag() const override { return tag_; }

    void InsertRequestData(ScriptID id, ScriptData value) override {
        if (const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id); found != parameters_.end()) {
            found->value = std::move(value);
            return;
        }
        parameters_.reserve(kUsualParameterCount);
        parameters_.push_back({id, std::move(value)});
    }

    const ScriptData* ExtractRequestData(ScriptID id) const override {
        const auto found = std::ranges::find(parameters_, id, &ScriptParameter::id);
        return found == parameters_.end() ? nullptr : &found->value;
    }

    std::span<const ScriptParameter> GetParameters() const override { return parameters_; }

    void AppendReturnDataForObjects(ScriptList targets, ScriptID id, ScriptData value) override {
        results_.push_back({std::move(targets), id, std::move(value), kSuccess});
    }

    void SetErrorForObjects(ScriptList targets, ScriptID id, ErrorCode error) override {
        results_.push_back({std::move(targets), id, {}, error});
    }

    void SetErrorForObject(IScript* target, ScriptID id, ErrorCode error) override {
        SetErrorForObjects({InterfacePtr<IScript>(target)}, id, error);
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    }

    std::span<const ScriptResult> GetResults() const override { return results_; }

private:
    static constexpr std::size_t kUsualParameterCount = 4;

    RequestInfo info_;
    RequestTag tag_;
    std::vector<ScriptParameter> parameters_;
    std::vector<ScriptResult> results_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ScriptRequestData);
