/*
 * Translates between the angles and percentages of scripts and the matrix values of the transform
 * facade. Reading a call yields an `ItemChange`, which the caller first tests with `IsAllowedFor`
 * and then applies about an origin of its choice. A property put is absolute and has its space
 * fixed by its ID, whereas the three methods may be relative and take their space from a flag or,
 * without one, from the session preferences. Two tables tie the script IDs to masks and spaces.
 */
#include "pageitems/basic/scripting/transform/ItemChange.h"

#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ITransformSessionPrefs.h"
#include "pageitems/transform/ITransformUpdateUtils.h"

namespace {

using Facade::ITransformFacade;
using Transform::CoordinateSpace;
using Transform::TransformValue;

// Scripts give scales in percent and matrices hold factors, so 50 in a script is 0.5 in a matrix.
constexpr VoReal kPercent = 100;

struct Property {
    ScriptID onPasteboard;
    ScriptID inParent;
    TransformMask mask;
};

constexpr Property kProperties[] = {
    {p_RotationAngle, p_AbsoluteRotationAngle, TransformMask::kRotate},
    {p_ShearAngle, p_AbsoluteShearAngle, TransformMask::kSkew},
    {p_HorizontalScale, p_AbsoluteHorizontalScale, TransformMask::kScaleX},
    {p_VerticalScale, p_AbsoluteVerticalScale, TransformMask::kScaleY},
};

struct Method {
    ScriptID id;
    ScriptID relativeFlag;
    ScriptID parentSpaceFlag;
    TransformMask mask;
};

constexpr Method kMethods[] = {
    {m_Rotate, p_CodeRrot, p_CodePRrt, TransformMask::kRotate},
    {m_Shear, p_CodeRshr, p_CodePRsh, TransformMask::kSkew},
    {m_Resize, p_CodeRscl, p_CodePRsc, TransformMask::kScale},
};

CoordinateSpace SpaceFor(bool inParent) { return inParent ? CoordinateSpace::Parent() : CoordinateSpace::Pasteboard(); }

std::pair<TransformMask, CoordinateSpace> MeaningOf(ScriptID id) {
    // `id` must be one of the eight in `kProperties`, as the search result is dereferenced at
    // once. `p_AbsoluteShearAngle`, for one, gives `kSkew` in the parent space.
    const Property& property = *std::ranges::find_if(
        kProperties, [&](const Property& row) { return row.onPasteboard == id || row.inParent == id; });
    return {property.mask, SpaceFor(property.inParent == id)};
}

template <class T>
ErrorOr<T> FirstOf(const std::vector<T>& values) {
    // Where there are several items, the value of the first stands for the rest.
    if (values.empty()) return Failure{kScriptMissingDataError};
    return values.front();
}

ErrorOr<VoPoint> ScaleOf(const UIDList& items, const CoordinateSpace& space) {
    return FirstOf(Utils<ITransformFacade>()->GetScales(items, space));
}

VoReal Normalized(VoReal degrees) { return Utils<ITransformUpdateUtils>()->NormalizeAngle180(degrees); }

/// Scripts count both angles the other way round than matrices do.
TransformValue AngleValue(TransformMask mask, VoReal degrees, bool relative) {
    // `ScriptRotation` changes the sign itself, so it gets the plain angle: 30 becomes
    // `RotateBy(-30)` when relative and `RotateTo(-30)` when absolute.
    if (mask == TransformMask::kRotate) return relative ? ScriptRotation(degrees) : TransformValue::RotateTo(-degrees);
    return relative ? TransformValue::SkewBy(-degrees) : TransformValue::SkewTo(-degrees);
}

ErrorOr<ItemChange> ReadScale(ScriptCall& call, const UIDList& items, const CoordinateSpace& space, bool relative) {
    // The present scales are read even if both axes are given, so items without any fail before
    // the parameters are looked at.
    const auto present = ScaleOf(items, space);
    if (!present) return Failure{present.Error()};
    const auto horizontal = call.IfReadable(p_HorizontalScale, As::kReal);
    const auto vertical = call.IfReadable(p_VerticalScale, As::kReal);
    if (!horizontal && !vertical) return Failure{call.Missing(p_HorizontalScale)};

    // An omitted axis needs a value that leaves it alone: the factor 1 when relative, its present
    // scale when absolute. With present scales of 0.5 and 2 and a horizontal 80 alone, the result
    // is `ScaleBy(0.8, 1)` or `ScaleTo(0.8, 2)`.
    const VoPoint unchanged = relative ? VoPoint{1, 1} : *present;
    const VoReal x = horizontal ? *horizontal / kPercent : unchanged.x;
    const VoReal y = vertical ? *vertical / kPercent : unchanged.y;
    return ItemChange{space, relative ? TransformValue::ScaleBy(x, y) : TransformValue::ScaleTo(x, y),
                      TransformMask::kScale};
}

bool PrefersParentSpace() {
    const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
    // Without preferences the answer is false, which means the pasteboard.
    return prefs && prefs->GetCoordinateMode() == CoordinateMode::kParent;
}

}  // namespace

bool ItemChange::IsAllowedFor(const UIDList& items) const {
    return Utils<ITransformFacade>()->CanTransformUnlocked(items, space, mask);
}

// Does not look at `mask`, so a caller that must respect locks has to ask `IsAllowedFor` first.
ErrorCode ItemChange::ApplyTo(const UIDList& items, VoPoint origin) const {
    return Utils<ITransformFacade>()->TransformItems(
        items, space, Transform::TransformOrigin::AtPoint(CoordinateSpace::Pasteboard(), origin), value);
}

ErrorCode GetAngleOrScale(ScriptCall& call) {
    const auto [mask, space] = MeaningOf(call.ID());
    if (HasAny(mask, TransformMask::kScale)) {
        const auto scale = ScaleOf(call.Item(), space);
        if (!scale) return scale.Error();
        return call.Answer(ScriptData::Real(kPercent * (mask == TransformMask::kScaleX ? scale->x : scale->y)));
    }
    const Utils<ITransformFacade> facade;
    const bool isRotation = mask == TransformMask::kRotate;
    const auto angle =
        FirstOf(isRotation ? facade->GetRotationAngles(call.Item(), space) : facade->GetSkewAngles(call.Item(), space));
    if (!angle) return angle.Error();
    // Adding zero turns a negative zero into the plain one.
    return call.Answer(ScriptData::Real((isRotation ? Normalized(*angle) : *angle) + 0.0));
}

ErrorOr<ItemChange> ReadNewAngleOrScale(ScriptCall& call) {
    const auto [mask, space] = MeaningOf(call.ID());
    const auto amount = call.NewValue(As::kReal);
    if (!amount) return Failure{call.Error()};
    if (!HasAny(mask, TransformMask::kScale)) {
        // Rotations are normalized here as they are in the getter; shear angles pass as given.
        const VoReal angle = mask == TransformMask::kRotate ? Normalized(*amount) : *amount;
        return ItemChange{space, AngleValue(mask, angle, /*relative=*/false), mask};
    }
    const auto present = ScaleOf(call.Item(), space);
    if (!present) return Failure{present.Error()};
    // `ScaleTo` sets both axes, so the other one is filled with its present scale. Putting 50 as
    // the horizontal scale of an item at 1 and 2 gives `ScaleTo(0.5, 2)`, while the mask still
    // names the one axis.
    VoPoint scale = *present;
    (mask == TransformMask::kScaleX ? scale.x : scale.y) = *amount / kPercent;
    return ItemChange{space, TransformValue::ScaleTo(scale.x, scale.y), mask};
}

ErrorOr<ItemChange> ReadRotateShearOrScale(ScriptCall& call, const UIDList& items) {
    const Method* method = std::ranges::find(kMethods, call.ID(), &Method::id);
    if (method == std::end(kMethods)) return Failure{kFailure};
    const bool relative = call.IfReadable(method->relativeFlag, As::kBoolean).value_or(false);
    const auto inParent = call.IfReadable(method->parentSpaceFlag, As::kBoolean);
    // A flag that is given wins over the preference even when it is false, hence the test for
    // presence and not for the value.
    const CoordinateSpace space = SpaceFor(inParent ? *inParent : PrefersParentSpace());
    if (method->id == m_Resize) return ReadScale(call, items, space, relative);

    const auto angle = call.Required(p_By, As::kReal);
    if (!angle) return Failure{call.Error()};
    // The angle is not normalized here, unlike in a property put: a relative rotation by 270 stays
    // `RotateBy(-270)`.
    return ItemChange{space, AngleValue(method->mask, *angle, relative), method->mask};
}
