/*
 * Runs a method once for all its targets after checking them, and reports a single outcome for the
 * whole list.
 */
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

namespace {

ErrorCode CheckTargets(const ScriptList& objects, const RequestContext& context) {
    for (const auto& object : objects) {
        if (!object) return kScriptMissingObjectError;
        if (!context.isFVX && object->HasBeenDeleted(context)) return kScriptObjectDeletedError;
        // The first pass has already ruled out a nil front object.
        if (GetDataBase(object) != GetDataBase(objects.front())) return kScriptInvalidValueError;
    }
    return kSuccess;
}

}  // namespace

void RunOnAllObjects(const MethodRow& method, IScriptRequestData& request, const ScriptList& objects) {
    ScriptCall call(method.id, request, objects);
    const ErrorCode unfit = CheckTargets(objects, call.Context());
    // The handler runs only when the check succeeds; an empty list passes it, so handlers must
    // cope with no targets.
    request.SetErrorForObjects(objects, method.id, unfit != kSuccess ? unfit : method.run(call));
}
