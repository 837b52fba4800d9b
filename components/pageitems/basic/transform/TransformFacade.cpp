/*
 * Runs transformations of items and path points as commands and records the successful ones for
 * scripting and for transforming again. Both kinds build their own command and then share
 * `ProcessAndRecord()`. The recorded event holds copies of the space, origin and value, and turns
 * them into script data only when it is read. Clearing goes through the item path once per item.
 */
#include "pageitems/basic/transform/TransformFacade.h"

#include "host/paths/PathCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/geometry/StandOffs.h"
#include "pageitems/basic/transform/EventRecording.h"
#include "pageitems/basic/transform/TransformCommand.h"
#include "pageitems/scripting/ScriptIDs.h"

ErrorCode TransformFacade::TransformItems(const UIDList& items, const CoordinateSpace& space,
                                          const TransformOrigin& origin, const TransformValue& value,
                                          ScalingMode scaling) const {
    // Stand-offs are dropped first; a list of nothing else is a success that processes and records
    // nothing.
    UIDList targets = WithoutStandOffs(items);
    if (targets.IsEmpty()) return kSuccess;
    const NewCommand command = NewTransformCommand(std::move(targets), space, origin, value, scaling);
    return ProcessAndRecord(command.Get(), space, origin, value);
}

ErrorCode TransformFacade::TransformPathPoints(const PathSelectionList& selection, const CoordinateSpace& space,
                                               const TransformOrigin& origin, const TransformValue& value) const {
    if (selection.IsEmpty()) return kSuccess;
    NewCommand command(kTransformPathPointsCmdBoss, selection.GetItemList());
    command.Set<IBoundsData>(BoundsCheck::kDefault)
        .Set<ITransformCmdData>(space, origin, value, ScalingMode::kByPreference)
        .Set<IPathSelectionData>(selection);
    // The command differs from that for items, but the recording is the same, so a path point
    // transformation is also marked for transforming again.
    return ProcessAndRecord(command.Get(), space, origin, value);
}

ErrorCode TransformFacade::ProcessAndRecord(ICommand* command, const CoordinateSpace& space,
                                            const TransformOrigin& origin, const TransformValue& value) const {
    if (!command) return kCommandNotCreatedError;
    // The context takes the item list before the command runs.
    FacadeAutomationContext context(kTransformActionCategory, command->GetItemList());
    command->SetCreatorID(kTransformPageItemsCmdBoss);
    const ErrorCode result = CmdUtils::ProcessCommand(command);
    // A failed command leaves no event and no mark. The outcome of the recording itself is not
    // passed on: the caller gets the result of the command.
    if (result == kSuccess && context.ShouldRecord()) {
        RecordTransformEventDefault(context, space, origin, value);
        MarkTransformAgain(command->GetTarget());
    }
    return result;
}

// Items go one at a time so that each is cleared about the center of its own path bounds, not that
// of the whole list. The first error ends the loop, and the items behind it are not tried.
ErrorCode TransformFacade::ClearTransformations(const UIDList& items, const CoordinateSpace& space) const {
    const CmdUtils::SequenceContext sequence("Clear Transformations");
    for (const UIDRef item : items) {
        const ErrorCode error = TransformItems(item, space, TransformOrigin::CenterOfPathBounds(),
                                               TransformValue::Cleared(), ScalingMode::kByPreference);
        if (error != kSuccess) return error;
    }
    return kSuccess;
}

ErrorCode TransformFacade::BuildTransformScriptData(IScriptRequestData& request, const CoordinateSpace& space,
                                                    const TransformOrigin& origin, const TransformValue& value) const {
    request.SetTag(kTransformRequestTag);
    request.InsertRequestData(p_In, ToScriptData(space));
    InsertOrigin(request, origin);
    // The matrix content is written only where the value states it explicitly; otherwise the
    // request holds just the matrix.
    if (value.explicitContent) {
        request.InsertRequestData(p_MatrixTo, ScriptData::Integer(static_cast<int32_t>(*value.explicitContent)));
    }
    // A replay takes an empty set of components to mean the whole matrix, where this value changes nothing.
    const auto [a, b, c, d, e, f] = value.explicitContent == MatrixContent::kNone ? VoMatrix{} : value.matrix;
    // The order of the six numbers is that of the matrix members, a to f.
    request.InsertRequestData(p_TransformMatrixObject, ScriptData::Reals({a, b, c, d, e, f}));
    return kSuccess;
}

// The lambda copies space, origin and value, because it may run long after the references passed
// in here have ended. It does not capture `this` either, and reaches the facade through `Utils`.
ErrorCode TransformFacade::AddTransformEventAtom(AutomationContext& context, const CoordinateSpace& space,
                                                 const TransformOrigin& origin, const TransformValue& value,
                                                 const AutomationTargetingData* targeting) const {
    // The request is filled when the action is first read, which most never are: its fill cannot fail.
    return AddDeferredEventAtom(context, targeting, [space, origin, value](IScriptRequestData& request) {
        Utils<ITransformFacade>()->BuildTransformScriptData(request, space, origin, value);
    });
}

// `RecordEvent()` supplies the targeting; this method only says how the atom is made from it.
ErrorCode TransformFacade::RecordTransformEvent(AutomationContext& context, const CoordinateSpace& space,
                                                const TransformOrigin& origin, const TransformValue& value,
                                                RecordingMode mode) const {
    return RecordEvent(context, mode, [&](const AutomationTargetingData* targeting) {
        return AddTransformEventAtom(context, space, origin, value, targeting);
    });
}

// The sentinel command has no items. Its empty list serves to name the database.
ErrorCode TransformFacade::MarkTransformAgain(IDataBase* database) const {
    return NewCommand(kTransformAgainSentinelCmdBoss, UIDList(database)).Process();
}

DEFINE_IMPLEMENTATION(TransformFacade, kTransformFacadeImpl);
