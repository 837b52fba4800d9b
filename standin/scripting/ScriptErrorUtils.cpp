/*
 * Records on a request which error occurred and at which ID, and hands the code back so that a
 * caller can record and return it in one statement. The setters differ in the code they choose and
 * in whether they pass the value at fault along.
 */
#include "host/scripting/IScriptErrorUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

// Returns the code it was given, whether or not the request keeps this fault.
ErrorCode Note(IScriptRequestData& request, ErrorCode error, ScriptID id, const ScriptData& value = {}) {
    request.SetFault({error, id, value});
    return error;
}

class ScriptErrorUtils final : public CVoUnknown<IScriptErrorUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode SetExtractError(IScriptRequestData& request, ScriptID id) const override {
        return Note(request, kScriptMissingParameterError, id);
    }
    ErrorCode SetInvalidValueError(IScriptRequestData& request, ScriptID id, ErrorCode code) const override {
        return Note(request, code, id);
    }
    ErrorCode SetRangeError(IScriptRequestData& request, ScriptID id, const ScriptData& value) const override {
        return Note(request, kScriptRangeError, id, value);
    }
    ErrorCode SetReadOnlyError(IScriptRequestData& request, ScriptID id) const override {
        return Note(request, kScriptReadOnlyError, id);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ScriptErrorUtils);
