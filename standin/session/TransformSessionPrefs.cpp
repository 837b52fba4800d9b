/*
 * Holds the transform preferences in memory and offers a command that changes one of them. A
 * caller puts the wanted value into the command's data, and running the command copies it into the
 * preferences of the session. The other preferences change only through their setters.
 */
#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"
#include "objectmodel/HostImplementation.h"

namespace {

class TransformSessionPrefs final : public CVoUnknown<ITransformSessionPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    bool GetKeepScaling() const override { return keepScaling_; }
    void SetKeepScaling(bool keep) override { keepScaling_ = keep; }
    bool GetScaleStrokes() const override { return scaleStrokes_; }
    void SetScaleStrokes(bool scale) override { scaleStrokes_ = scale; }
    bool GetScaleEffects() const override { return scaleEffects_; }
    void SetScaleEffects(bool scale) override { scaleEffects_ = scale; }
    // Fixed: there is no setter, and dimensions are always those of the path.
    Geometry::BoundsKind GetDimensionsKind() const override { return Geometry::BoundsKind::kPath; }
    CoordinateMode GetCoordinateMode() const override { return coordinateMode_; }
    void SetCoordinateMode(CoordinateMode mode) override { coordinateMode_ = mode; }

private:
    bool keepScaling_ = true;
    bool scaleStrokes_ = true;
    bool scaleEffects_ = true;
    CoordinateMode coordinateMode_ = CoordinateMode::kPasteboard;
};

// Carries the value from the caller to the command; setting it here changes no preference until
// the command runs.
class TransformPrefsCmdData final : public CVoUnknown<ITransformPrefsCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    bool GetKeepScaling() const override { return keepScaling_; }
    void SetKeepScaling(bool keep) override { keepScaling_ = keep; }

private:
    // A command whose data nobody has set therefore turns the preference on.
    bool keepScaling_ = true;
};

/// The preferences are not stored, so this makes no undo step.
class SetTransformPrefsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool keepScaling = Data<ITransformPrefsCmdData>().GetKeepScaling();
        // Goes through the interface, so the command does not depend on the class above.
        QuerySessionPreferences<ITransformSessionPrefs>()->SetKeepScaling(keepScaling);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TransformSessionPrefs);
DEFINE_HOST_IMPLEMENTATION(TransformPrefsCmdData);
DEFINE_HOST_IMPLEMENTATION(SetTransformPrefsCmd);
