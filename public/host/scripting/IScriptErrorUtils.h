#pragma once

#include "host/scripting/IScriptRequestData.h"

/// Each of these notes on the request which parameter or property is at fault, and answers the code to return.
class IScriptErrorUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTERRORUTILS;

    /// `kScriptMissingParameterError`.
    virtual ErrorCode SetExtractError(IScriptRequestData& request, ScriptID id) const = 0;
    virtual ErrorCode SetInvalidValueError(IScriptRequestData& request, ScriptID id,
                                           ErrorCode code = kScriptInvalidValueError) const = 0;

    /// `kScriptRangeError`.
    virtual ErrorCode SetRangeError(IScriptRequestData& request, ScriptID id, const ScriptData& value) const = 0;

    /// `kScriptReadOnlyError`.
    virtual ErrorCode SetReadOnlyError(IScriptRequestData& request, ScriptID id) const = 0;
};
