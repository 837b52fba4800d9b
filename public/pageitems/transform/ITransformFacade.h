#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/TransformOrigin.h"
#include "host/geometry/TransformValue.h"
#include "pageitems/transform/IScaleObject.h"
#include "pageitems/transform/TransformModes.h"

class AutomationContext;
class IActiveContext;
class IScriptRequestData;
class PathSelectionList;
struct AutomationTargetingData;

/// A set of the changes that a caller would like to make.
enum class TransformMask : uint32_t {
    kNone = 0,
    kScaleX = 1,
    kScaleY = 2,
    kSkew = 4,
    kRotate = 8,
    kMoveX = 16,
    kMoveY = 32,
    kScale = 3,
    kAllButMove = 15,
    kMove = 48,
    kAll = 63,
};

constexpr TransformMask operator|(TransformMask a, TransformMask b) {
    return static_cast<TransformMask>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// Whether `mask` holds any of `changes`.
constexpr bool HasAny(TransformMask mask, TransformMask changes) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(changes)) != 0;
}

namespace Facade {

/// Reads and changes the position, scale, skew and rotation of page items.
///
/// Stand-offs in a list are ignored. A getter gives one entry for each of the other items, in list order.
class ITransformFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMFACADE;

    using CoordinateSpace = Transform::CoordinateSpace;
    using TransformOrigin = Transform::TransformOrigin;
    using TransformValue = Transform::TransformValue;

    struct AxisValues {
        std::vector<VoReal> x;
        std::vector<VoReal> y;
    };

    virtual int32_t CountItems(const UIDList& items) const = 0;

    // What may be done

    /// Guides can only be moved, and only across their own direction as seen in `space`.
    virtual bool CanTransform(const UIDList& items, const CoordinateSpace& space, TransformMask mask) const = 0;

    /// Also false when every item is locked, unless the mask asks for nothing but moves.
    virtual bool CanTransformUnlocked(const UIDList& items, const CoordinateSpace& space, TransformMask mask) const = 0;

    /// False in the products that don't offer it, for an empty list, and when an item is inline.
    virtual bool AllowsTransformForLocale(const UIDList& items) const = 0;

    /// The two transform options of a context; false when it has none.
    virtual bool GetTransformOptionFlagA(const IActiveContext* context) const = 0;
    virtual bool GetTransformOptionFlagB(const IActiveContext* context) const = 0;

    // How items stand in a space

    /// A mirrored item has a negative y.
    virtual std::vector<VoPoint> GetScales(const UIDList& items, const CoordinateSpace& space) const = 0;
    virtual AxisValues GetScaleVectors(const UIDList& items, const CoordinateSpace& space) const = 0;

    /// In degrees as the user sees them, which is opposite to `VoMatrix`: rotation is counterclockwise, in [0, 360).
    virtual std::vector<VoReal> GetSkewAngles(const UIDList& items, const CoordinateSpace& space) const = 0;
    virtual std::vector<VoReal> GetRotationAngles(const UIDList& items, const CoordinateSpace& space) const = 0;

    virtual std::vector<VoPoint> GetTranslations(const UIDList& items, const CoordinateSpace& space) const = 0;
    virtual AxisValues GetTranslationVectors(const UIDList& items, const CoordinateSpace& space) const = 0;

    /// The inner-to-space matrices. This one alone answers for stand-offs too.
    virtual std::vector<VoMatrix> GetRootTransforms(const UIDList& items, const CoordinateSpace& space) const = 0;

    // Transforming

    /// One undo step, checked against the pasteboard, and recorded when the session records. Locked items stay as they
    /// are; when all are locked, the result is `kItemLockedError`.
    virtual ErrorCode TransformItems(const UIDList& items, const CoordinateSpace& space, const TransformOrigin& origin,
                                     const TransformValue& value,
                                     ScalingMode scaling = ScalingMode::kByPreference) const = 0;

    /// The same for selected points and segments, by a command of the host, which decides what it refuses.
    virtual ErrorCode TransformPathPoints(const PathSelectionList& selection, const CoordinateSpace& space,
                                          const TransformOrigin& origin, const TransformValue& value) const = 0;

    virtual bool CanClearTransformations(const UIDList& items, const CoordinateSpace& space) const = 0;

    /// Takes away each item's scale, skew and rotation in `space` around its centre, and stops at the first failure.
    virtual ErrorCode ClearTransformations(const UIDList& items, const CoordinateSpace& space) const = 0;

    // Redefining scaling: items keep their look, and report another scale. Items that can't are passed over.

    virtual bool CanRedefineScalingTo(const UIDList& items, VoReal x, VoReal y) const = 0;
    bool CanRedefineScaling(const UIDList& items) const { return CanRedefineScalingTo(items, 1, 1); }

    /// Without a context, the call is a run of its own.
    virtual ErrorCode RedefineScalingTo(IScaleObject::ScaleContext* context, const UIDList& items, VoReal x,
                                        VoReal y) const = 0;
    ErrorCode RedefineScaling(const UIDList& items) const { return RedefineScalingTo(nullptr, items, 1, 1); }

    // Recording for transform again

    /// Makes `request` the script call that repeats the transformation.
    virtual ErrorCode BuildTransformScriptData(IScriptRequestData& request, const CoordinateSpace& space,
                                               const TransformOrigin& origin, const TransformValue& value) const = 0;

    /// Adds that call to the context's action; `kFailure` when the context does not record. `targeting` may be nil.
    virtual ErrorCode AddTransformEventAtom(AutomationContext& context, const CoordinateSpace& space,
                                            const TransformOrigin& origin, const TransformValue& value,
                                            const AutomationTargetingData* targeting) const = 0;

    /// Adds that call and completes the action. Follow it with `MarkTransformAgain`.
    virtual ErrorCode RecordTransformEvent(AutomationContext& context, const CoordinateSpace& space,
                                           const TransformOrigin& origin, const TransformValue& value,
                                           RecordingMode mode) const = 0;
    ErrorCode RecordTransformEventDefault(AutomationContext& context, const CoordinateSpace& space,
                                          const TransformOrigin& origin, const TransformValue& value) const {
        return RecordTransformEvent(context, space, origin, value, RecordingMode::kOnItems);
    }

    /// Ties the action just recorded to the document's latest undo step, so that undoing the step withdraws it.
    virtual ErrorCode MarkTransformAgain(IDataBase* database) const = 0;
};

}  // namespace Facade
