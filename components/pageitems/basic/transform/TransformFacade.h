/*
 * Declares the facade through which callers query, transform and rescale page items. Its methods
 * are spread over three source files, by the groups below. The class has no fields of its own, so
 * each call works only from its arguments and the state of the document and session. Most queries
 * and changes first leave out stand-offs, which matters when results are matched to the items
 * passed in.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/transform/ITransformFacade.h"

// A forward declaration is enough, since the header only names a pointer to it.
class ICommand;

class TransformFacade final : public CVoUnknown<Facade::ITransformFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // TransformFacadeQueries.cpp
    int32_t CountItems(const UIDList& items) const override;
    // Looks at the kind of the items and the direction of moves, not at locks.
    bool CanTransform(const UIDList& items, const CoordinateSpace& space, TransformMask mask) const override;
    // As `CanTransform()`, but locks count once the mask holds more than moves.
    bool CanTransformUnlocked(const UIDList& items, const CoordinateSpace& space, TransformMask mask) const override;
    bool CanClearTransformations(const UIDList& items, const CoordinateSpace& space) const override;
    bool AllowsTransformForLocale(const UIDList& items) const override;
    // False as well when there is no context or it has no transform options.
    bool GetTransformOptionFlagA(const IActiveContext* context) const override;
    bool GetTransformOptionFlagB(const IActiveContext* context) const override;
    // Stand-offs get no entry, so the result can be shorter than `items` and its indices need not
    // match.
    std::vector<VoPoint> GetScales(const UIDList& items, const CoordinateSpace& space) const override;
    // The same numbers as `GetScales()`, as one list for x and one for y.
    AxisValues GetScaleVectors(const UIDList& items, const CoordinateSpace& space) const override;
    std::vector<VoReal> GetSkewAngles(const UIDList& items, const CoordinateSpace& space) const override;
    std::vector<VoReal> GetRotationAngles(const UIDList& items, const CoordinateSpace& space) const override;
    std::vector<VoPoint> GetTranslations(const UIDList& items, const CoordinateSpace& space) const override;
    AxisValues GetTranslationVectors(const UIDList& items, const CoordinateSpace& space) const override;
    // Unlike the getters above, this one passes the list on unfiltered, stand-offs included.
    std::vector<VoMatrix> GetRootTransforms(const UIDList& items, const CoordinateSpace& space) const override;

    // TransformFacade.cpp
    ErrorCode TransformItems(const UIDList& items, const CoordinateSpace& space, const TransformOrigin& origin,
                             const TransformValue& value, ScalingMode scaling) const override;
    // Takes no scaling mode: the session preference decides.
    ErrorCode TransformPathPoints(const PathSelectionList& selection, const CoordinateSpace& space,
                                  const TransformOrigin& origin, const TransformValue& value) const override;
    // Returns the first error, or `kSuccess` when all items went through.
    ErrorCode ClearTransformations(const UIDList& items, const CoordinateSpace& space) const override;
    ErrorCode BuildTransformScriptData(IScriptRequestData& request, const CoordinateSpace& space,
                                       const TransformOrigin& origin, const TransformValue& value) const override;
    ErrorCode AddTransformEventAtom(AutomationContext& context, const CoordinateSpace& space,
                                    const TransformOrigin& origin, const TransformValue& value,
                                    const AutomationTargetingData* targeting) const override;
    ErrorCode RecordTransformEvent(AutomationContext& context, const CoordinateSpace& space,
                                   const TransformOrigin& origin, const TransformValue& value,
                                   RecordingMode mode) const override;
    // Needs only the database; `ProcessAndRecord()` calls it after a recorded transformation.
    ErrorCode MarkTransformAgain(IDataBase* database) const override;

    // TransformFacadeScaling.cpp
    bool CanRedefineScalingTo(const UIDList& items, VoReal x, VoReal y) const override;
    // `context` may be null, in which case one is made for this call. Pass one to share it between
    // several calls.
    ErrorCode RedefineScalingTo(IScaleObject::ScaleContext* context, const UIDList& items, VoReal x,
                                VoReal y) const override;

private:
    /// Processes a command that carries this transformation, and records it when it succeeds.
    ErrorCode ProcessAndRecord(ICommand* command, const CoordinateSpace& space, const TransformOrigin& origin,
                               const TransformValue& value) const;
};
