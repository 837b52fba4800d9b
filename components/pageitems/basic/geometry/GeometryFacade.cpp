/*
 * Resizes items and sets their bounds through commands, and describes a resize as a script event
 * so that it can be recorded. ResizeItems runs the command first and records after it succeeds.
 * Recording passes through RecordResizeEvent and AddResizeEventAtom to BuildResizeScriptData,
 * which writes the request. Each of the outer two wraps the next in a function that the recording
 * helpers call with the targeting they have chosen.
 */
#include "pageitems/basic/geometry/GeometryFacade.h"

#include "host/commands/CmdUtils.h"
#include "host/geometry/IBoundsData.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/transform/EventRecording.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/resize/IResizeItemsCmdData.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Geometry::ResizeConstraint;
using Geometry::ResizeMethod;
using Geometry::ValueSource;

// A method without a script code is written as this default, because BuildResizeScriptData has no
// way to report a failure.
ScriptID CodeOf(ResizeMethod method) { return kResizeMethodCodes.CodeOf(method).value_or(en_ResizeMethodP); }

ScriptID CodeOf(ResizeConstraint constraint) {
    return kResizeConstraintCodes.CodeOf(constraint).value_or(en_ConstraintKepV);
}

/// Each dimension as a number or as the constraint that calculates it, and then their space if the caller named one.
ScriptListData DescribeSize(const Geometry::ResizeValue& value) {
    const ScriptData constraint = ScriptData::Enumeration(CodeOf(value.constraint));
    ScriptListData list;
    // A provided width of 100 with a calculated height gives 100 and then the constraint; a
    // calculated width with a height of 50 gives the constraint and then 50. The order tells width
    // from height, so x has to be written before y.
    if (value.x_source == ValueSource::kValueProvided) list.push_back(ScriptData::Real(value.provided_x));
    if (value.x_source == ValueSource::kValueCalculated) list.push_back(constraint);
    if (value.y_source == ValueSource::kValueProvided) list.push_back(ScriptData::Real(value.provided_y));
    // One constraint that calculates both dimensions is written once.
    if (value.y_source == ValueSource::kValueCalculated && value.x_source != ValueSource::kValueCalculated) {
        list.push_back(constraint);
    }
    // The space comes last and is left out when it was defaulted, so the record shows just what
    // the caller named.
    if (!value.spaceDefaulted) list.push_back(ToScriptData(value.space));
    return list;
}

}  // namespace

ErrorCode GeometryFacade::ResizeItems(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                                      const TransformOrigin& origin, const ResizeValue& value) const {
    FacadeAutomationContext context(kTransformActionCategory, items);
    // An empty list runs no command but can still be recorded.
    if (!items.IsEmpty()) {
        const bool areGuides = Utils<IPageItemTypeUtils>()->AreAllGuides(items);
        // Guides are resized together as a group; a list with anything else in it has its items
        // resized one by one.
        const ResizeFlags flags = areGuides ? ResizeFlags::kAsGroup : ResizeFlags::kIndividually;
        NewCommand command(kResizeItemsCmdBoss, items);
        command.Set<IBoundsData>(BoundsCheck::kDefault).Set<IResizeItemsCmdData>(space, kind, origin, value, flags);
        // A failed resize returns here, before it can be recorded or marked for repeating.
        if (const ErrorCode error = command.Process()) return error;
    }
    if (context.ShouldRecord()) {
        // The result of recording is dropped: the items have been resized by now, and the caller
        // is told about that.
        RecordResizeEvent(context, space, kind, origin, value, RecordingMode::kOnItems);
        // An empty list may come without a database, and then there is no document in which to
        // mark the transform.
        if (items.GetDataBase()) Utils<Facade::ITransformFacade>()->MarkTransformAgain(items.GetDataBase());
    }
    return kSuccess;
}

// Runs the command and no more. Unlike ResizeItems, it neither records an event nor marks the
// transform for repeating.
ErrorCode GeometryFacade::ApplyBoundsCommand(const UIDList& items, const CoordinateSpace& space, BoundsKind kind,
                                             const std::vector<VoRect>& bounds) const {
    return NewCommand(kSetBoundingBoxCmdBoss, items)
        .Set<ISetBoundingBoxCmdData>(bounds, space, kind)
        .Set<IBoundsData>(BoundsCheck::kDefault)
        .Process();
}

ErrorCode GeometryFacade::BuildResizeScriptData(IScriptRequestData& request, const CoordinateSpace& space,
                                                BoundsKind kind, const TransformOrigin& origin,
                                                const ResizeValue& value) const {
    request.SetTag(kResizeRequestTag);
    request.InsertRequestData(p_In, ScriptData::List({ToScriptData(space), ToScriptData(kind)}));
    InsertOrigin(request, origin);
    // The method goes in a field of its own, while the constraint is part of the size list that
    // follows.
    request.InsertRequestData(p_By, ScriptData::Enumeration(CodeOf(value.method)));
    request.InsertRequestData(p_CodeBoxD, ScriptData::List(DescribeSize(value)));
    request.InsertRequestData(p_CodeRPer, ScriptData::Boolean(true));  // Also for guides, which were resized together.
    return kSuccess;
}

ErrorCode GeometryFacade::AddResizeEventAtom(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                             const TransformOrigin& origin, const ResizeValue& value,
                                             const AutomationTargetingData* targeting) const {
    // The lambda captures its arguments by reference, so it must run before this call returns and
    // must not be kept for later. The same goes for the one in RecordResizeEvent.
    return AddEventAtom(context, targeting, [&](IScriptRequestData& request) {
        return BuildResizeScriptData(request, space, kind, origin, value);
    });
}

ErrorCode GeometryFacade::RecordResizeEvent(AutomationContext& context, const CoordinateSpace& space, BoundsKind kind,
                                            const TransformOrigin& origin, const ResizeValue& value,
                                            RecordingMode mode) const {
    // The targeting is not known here; RecordEvent supplies it each time it calls back, and it is
    // handed on unchanged.
    return RecordEvent(context, mode, [&](const AutomationTargetingData* targeting) {
        return AddResizeEventAtom(context, space, kind, origin, value, targeting);
    });
}

DEFINE_IMPLEMENTATION(GeometryFacade, kGeometryFacadeImpl);
