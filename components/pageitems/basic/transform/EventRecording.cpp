#include "pageitems/basic/transform/EventRecording.h"

#include "host/automation/IAutomationTargetUtils.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/scripting/support/GeometryValues.h"

namespace {

using Transform::LocationSpace;

/// The location, and then what a script must add to say how it is meant.
ScriptListData DescribeOrigin(const Transform::TransformOrigin& origin) {
    constexpr std::size_t kLongestForm = 4;
    ScriptListData list;
    list.reserve(kLongestForm);
    list.push_back(PointValue(origin.location));
    const auto addSpaceUnless = [&](bool defaulted) {
        if (!defaulted) list.push_back(ToScriptData(origin.coordinateSpace));
    };

    switch (origin.locationSpace) {
        case LocationSpace::kCoordinateSpace: addSpaceUnless(origin.spaceDefaulted); break;
        case LocationSpace::kBoundsSpace:
            list.push_back(ToScriptData(origin.boundsKind));
            addSpaceUnless(origin.spaceDefaulted);
            break;
        case LocationSpace::kRulerSpace:
            if (origin.rulerIndex) {
                list.push_back(ScriptData::Integer(*origin.rulerIndex));
                break;
            }
            list.push_back(PointValue(origin.pageFinder));
            list.push_back(ToScriptData(origin.boundsKind));
            addSpaceUnless(origin.pageFinderSpaceDefaulted);
            break;
    }
    return list;
}

ErrorCode AddAtomsForCopies(AutomationContext& context,
                            const std::function<ErrorCode(const AutomationTargetingData*)>& addAtom) {
    static constexpr AutomationTargetingData kOnCopies{AutomationTargetingData::BindPolicy::kPreviousResult, true};

    if (const Utils<IAutomationTargetUtils> targets; targets) {
        if (const ErrorCode error = targets->AddCopyEventAtom(context)) return error;
    }
    if (const ErrorCode error = addAtom(&kOnCopies)) return error;
    return AddEventAtom(context, &kOnCopies, [](IScriptRequestData& request) {
        request.SetTag(kSelectCopiesRequestTag);
        return kSuccess;
    });
}

}  // namespace

ScriptData ToScriptData(const Transform::CoordinateSpace& space) {
    return ScriptData::Enumeration(kSpaceCodes.CodeOf(space.kind).value_or(en_InnerCoordinates));
}

ScriptData ToScriptData(Geometry::BoundsKind kind) {
    const bool isVisible = Geometry::ResolvePreferredBounds(kind) == Geometry::BoundsKind::kStroke;
    return ScriptData::Enumeration(isVisible ? en_VisibleBoundsKind : en_GeometricBoundsKind);
}

void InsertOrigin(IScriptRequestData& request, const Transform::TransformOrigin& origin) {
    if (origin.locationSpace == LocationSpace::kRulerSpace) {
        request.InsertRequestData(p_CodeSeeR, ScriptData::Boolean(origin.rulerFlag));
    }
    request.InsertRequestData(p_CodeZpnt, ScriptData::List(DescribeOrigin(origin)));
}

ErrorCode RecordEvent(AutomationContext& context, RecordingMode mode,
                      const std::function<ErrorCode(const AutomationTargetingData*)>& addAtom) {
    const ErrorCode result = mode == RecordingMode::kOnCopies ? AddAtomsForCopies(context, addAtom) : addAtom(nullptr);
    if (result == kSuccess) context.RecordUserEvent();
    return result;
}
