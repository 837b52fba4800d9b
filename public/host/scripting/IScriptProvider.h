#pragma once

#include "host/scripting/IScriptRequestData.h"

/// Serves some of the properties, methods and collections of script classes. The host's tables say which: exactly one
/// provider serves each ID of a class at a version. There is one boss of each provider in a session.
///
/// The engine has refused nil and deleted targets, deleted parameters and numbers that are not finite. It runs a put or
/// a method as one undo step, and rolls that back when the request fails.
class IScriptProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTPROVIDER;

    /// Answers the objects of the request's desired type under `parent`, as the request's `objectForm` asks.
    virtual ErrorCode GetObject(IScriptRequestData& request, IScript* parent) = 0;

    /// Reports the outcome through `SetErrorForObjects` or `SetErrorForObject`; no report counts as success.
    virtual void HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) = 0;

    /// Gets or puts one property, as the request says.
    virtual ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) = 0;

    /// However many of the provider's properties a request holds, these come once before the first and once after the
    /// last, also after a failure. The plural pair is the outer one. `property` is the first.
    virtual ErrorCode PreAccessProperties(IScriptRequestData& request, IScript* object) = 0;
    virtual ErrorCode PreAccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) = 0;
    virtual ErrorCode PostAccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) = 0;
    virtual ErrorCode PostAccessProperties(IScriptRequestData& request, IScript* object) = 0;
};
