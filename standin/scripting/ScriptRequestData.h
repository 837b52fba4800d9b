#pragma once

#include <functional>

#include "host/objectmodel/CVoUnknown.h"
#include "host/scripting/IScriptRequestData.h"

class ScriptRequestData final : public CVoUnknown<IScriptRequestData> {
public:
    using CVoUnknown::CVoUnknown;

    static InterfacePtr<ScriptRequestData> Create(RequestInfo info);

    void SetRequestInfo(RequestInfo info) override { info_ = std::move(info); }
    const RequestInfo& GetRequestInfo() const override { return info_; }

    void SetTag(RequestTag tag) override { tag_ = tag; }
    RequestTag GetTag() const override { return tag_; }

    void InsertRequestData(ScriptID id, ScriptData value) override;
    const ScriptData* ExtractRequestData(ScriptID id) const override;
    std::span<const ScriptParameter> GetParameters() const override { return parameters_; }

    void AppendReturnDataForObjects(ScriptList targets, ScriptID id, ScriptData value) override;
    void SetErrorForObjects(ScriptList targets, ScriptID id, ErrorCode error) override;
    void SetErrorForObject(IScript* target, ScriptID id, ErrorCode error) override;
    std::span<const ScriptResult> GetResults() const override { return results_; }

    void SetFault(ScriptFault fault) override;
    const ScriptFault& GetFault() const override { return fault_; }

    /// Moves the values out of the results: the only one, or a list of several.
    ScriptData TakeValue();

    /// Back to what a new one holds, keeping the room that its lists took.
    void Clear();

    /// Hears each outcome of `SetErrorForObject`.
    std::function<void(ErrorCode)> onOutcome;

private:
    RequestInfo info_;
    RequestTag tag_;
    std::vector<ScriptParameter> parameters_;
    std::vector<ScriptResult> results_;
    ScriptFault fault_;
};
