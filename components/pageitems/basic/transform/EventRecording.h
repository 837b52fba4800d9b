#pragma once

#include <functional>

#include "host/automation/AutomationContext.h"
#include "host/geometry/TransformOrigin.h"
#include "pageitems/transform/TransformModes.h"

// What the facades share in recording an operation as the script call that repeats it.

ScriptData ToScriptData(const Transform::CoordinateSpace& space);
ScriptData ToScriptData(Geometry::BoundsKind kind);

/// Sets `p_CodeZpnt` to the origin, after `p_CodeSeeR` for one on a ruler.
void InsertOrigin(IScriptRequestData& request, const Transform::TransformOrigin& origin);

/// Adds a new request to the context's action once `fill(IScriptRequestData&)` has succeeded with it. `kFailure` when
/// the context does not record. Without `targeting`, a replay acts on the selection.
template <class Fill>
ErrorCode AddEventAtom(AutomationContext& context, const AutomationTargetingData* targeting, Fill fill) {
    InterfacePtr<IScriptRequestData> request = context.CreateRequest();
    if (!request) return kFailure;
    if (const ErrorCode error = fill(*request)) return error;
    context.AddEventAtom({targeting ? *targeting : AutomationTargetingData{}, std::move(request)});
    return kSuccess;
}

/// As `AddEventAtom`, for a `fill(IScriptRequestData&)` that cannot fail and reads only the values that it holds: the
/// request is made and filled when the action is first read.
template <class Fill>
ErrorCode AddDeferredEventAtom(AutomationContext& context, const AutomationTargetingData* targeting, Fill fill) {
    if (!context.ShouldRecord()) return kFailure;
    context.AddEventAtom(targeting ? *targeting : AutomationTargetingData{}, RequestFill(std::move(fill)));
    return kSuccess;
}

/// Records one whole action around `addAtom`, which is given the targeting data for its `AddEventAtom`.
ErrorCode RecordEvent(AutomationContext& context, RecordingMode mode,
                      const std::function<ErrorCode(const AutomationTargetingData*)>& addAtom);
