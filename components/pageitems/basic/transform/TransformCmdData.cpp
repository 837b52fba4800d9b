/*
 * Carries what a transform command needs to know: the space, the origin, the value with its
 * content flags, and how scaling is treated.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/ITransformCmdData.h"

namespace {

using Transform::CoordinateSpace;
using Transform::TransformOrigin;
using Transform::TransformValue;

// Without session preferences the scaling is kept.
ScalingMode PreferredScalingMode() {
    const auto preferences = QuerySessionPreferences<ITransformSessionPrefs>();
    return !preferences || preferences->GetKeepScaling() ? ScalingMode::kKeep : ScalingMode::kRedefine;
}

class TransformCmdData final : public CVoUnknown<ITransformCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const CoordinateSpace& space, const TransformOrigin& origin, const TransformValue& value,
             ScalingMode scaling) override {
        space_ = space;
        origin_ = origin;
        scaling_ = scaling;
        SetTransformMatrix(value);
    }

    // Replaces the value alone; space, origin and scaling stay. The content is derived here, so
    // both fields must change together.
    void SetTransformMatrix(const TransformValue& value) override {
        value_ = value;
        content_ = value.GetContent();
    }

    const CoordinateSpace& GetCoordinateSpace() const override { return space_; }
    const TransformOrigin& GetTransformOrigin() const override { return origin_; }
    const TransformValue& GetTransformMatrix() const override { return value_; }
    MatrixContent GetMatrixContent() const override { return content_; }

    // The preference is looked up at the first read and then held, so a later change of it does
    // not reach this command data. `Set()` with `kByPreference` makes the next read look it up
    // again.
    ScalingMode GetRedefineScaling() const override {
        if (scaling_ == ScalingMode::kByPreference) scaling_ = PreferredScalingMode();
        return scaling_;
    }

private:
    CoordinateSpace space_ = CoordinateSpace::Pasteboard();
    TransformOrigin origin_ = TransformOrigin::InnerOrigin();
    TransformValue value_;
    MatrixContent content_ = MatrixContent::kNone;
    // Mutable because the const getter stores the mode it has resolved.
    mutable ScalingMode scaling_ = ScalingMode::kByPreference;
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformCmdData, kTransformCmdDataImpl);
