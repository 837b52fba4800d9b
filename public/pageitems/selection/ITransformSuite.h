#pragma once

#include "pageitems/selection/ActOn.h"
#include "pageitems/selection/PageItemSelectionIDs.h"
#include "pageitems/transform/ITransformFacade.h"

/// Transforms a selection through `Facade::ITransformFacade`, which describes the arguments.
///
/// Selected path points count as one thing that is neither scaled, skewed nor rotated. Selected text stands for the
/// first frame of its story; without one, the answers are false, 0 or empty.
class ITransformSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMSUITE;

    using Space = Transform::CoordinateSpace;
    using TransformOrigin = Transform::TransformOrigin;
    using TransformValue = Transform::TransformValue;

    virtual int32_t CountItems() const = 0;

    /// Both are false for a mask with a bit outside `TransformMask::kAll`.
    virtual bool CanTransform(const Space& space, TransformMask mask) const = 0;
    virtual bool CanTransformUnlocked(const Space& space, TransformMask mask) const = 0;

    virtual std::vector<VoPoint> GetScales(const Space& space) const = 0;
    virtual std::vector<VoReal> GetXScales(const Space& space) const = 0;
    virtual std::vector<VoReal> GetYScales(const Space& space) const = 0;
    virtual std::vector<VoReal> GetSkewAngles(const Space& space) const = 0;
    virtual std::vector<VoReal> GetRotationAngles(const Space& space) const = 0;

    /// Of path points: where the one selected anchor lies on the pasteboard, whatever the space; else (0, 0).
    virtual std::vector<VoPoint> GetTranslations(const Space& space) const = 0;
    virtual std::vector<VoReal> GetXTranslations(const Space& space) const = 0;
    virtual std::vector<VoReal> GetYTranslations(const Space& space) const = 0;

    /// One undo step. For text it transforms all frames of the story. With nothing to transform, it succeeds.
    virtual ErrorCode TransformSelection(const Space& space, const TransformOrigin& origin, const TransformValue& value,
                                         ActOn target) = 0;
    ErrorCode TransformSelectionNoCopy(const Space& space, const TransformOrigin& origin, const TransformValue& value) {
        return TransformSelection(space, origin, value, ActOn::kOriginals);
    }

    // These work on whole items, so the queries are false for path points.

    virtual bool CanRedefineScaling() const = 0;
    virtual ErrorCode RedefineScaling() = 0;
    virtual bool CanClearTransformations(const Space& space) const = 0;
    virtual ErrorCode ClearTransformations(const Space& space) = 0;

    // These are false for text.

    /// False in the products that don't offer it, and when an item is inline.
    virtual bool AllowsTransformForLocale() const = 0;
    /// Whether an action is recorded, whatever is selected.
    virtual bool CanTransformAgain() const = 0;
    bool CanTransformAgainIndividually() const { return CanTransformAgain(); }

    // Reserved: no selection of this module overrides them.

    virtual bool TransformQueryReserved1() const { return false; }
    virtual bool TransformQueryReserved2() const { return false; }
    virtual void TransformHookReserved1() {}
    virtual void TransformHookReserved2() {}
};
