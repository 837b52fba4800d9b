#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/scripting/IScriptProvider.h"

/// The base of every provider. It serves `p_Parent`, and answers `kScriptUnsupportedError` to all else.
class CScriptProvider : public CVoUnknown<IScriptProvider> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode GetObject(IScriptRequestData&, IScript*) override { return kScriptUnsupportedError; }

    /// Calls `HandleMethod` for each object and reports its outcome, stopping as the request's error mode says.
    void HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) override;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override;
    ErrorCode PreAccessProperties(IScriptRequestData&, IScript*) override { return kSuccess; }
    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData&, IScript*) override { return kSuccess; }
    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData&, IScript*) override { return kSuccess; }
    ErrorCode PostAccessProperties(IScriptRequestData&, IScript*) override { return kSuccess; }

protected:
    /// For `m_Create`, the object is the parent of the new one.
    virtual ErrorCode HandleMethod(ScriptID, IScriptRequestData&, IScript*) { return kScriptUnsupportedError; }

    virtual ErrorCode AccessParent(IScriptRequestData& request, IScript* object);
};
