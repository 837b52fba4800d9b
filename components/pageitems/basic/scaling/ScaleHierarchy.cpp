/*
 * Scales a single item through its matrix and, for splines, can then push that scale down into the
 * content. The spline version remembers the old scale, lets the base class change the matrix, and
 * asks the transform facade to redefine the scaling back to the remembered values.
 */
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ITransformSessionPrefs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/IScaleObject.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

/// Takes the scale into its matrix.
class ScaleTransform : public CVoUnknown<IScaleObject> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode Scale(VoReal x, VoReal y, ScaleContext*) override {
        auto* transform = Sibling<ITransform>();
        if (!Verify(transform, "transform")) return kFailure;
        transform->ScaleItem(x, y);
        return kSuccess;
    }
};

/// Does the same and, unless the user wants scales kept in matrices, passes it on to its own content.
class ScaleSpline final : public ScaleTransform {
public:
    using ScaleTransform::ScaleTransform;

    ErrorCode Scale(VoReal x, VoReal y, ScaleContext* context) override {
        // Has to be read before the matrix changes, since it is the scale to return to.
        const TransformValues before = InnerToParentMatrix(this).GetTransformValues();
        if (const ErrorCode error = ScaleTransform::Scale(x, y, context)) return error;

        const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
        // Missing preferences count as keeping the scale in the matrix.
        if (!prefs || prefs->GetKeepScaling()) return kSuccess;
        // An item at 1 that is scaled by 2 has a matrix of 2 here. Redefining it to 1 leaves the
        // factor of 2 to its content.
        return Utils<Facade::ITransformFacade>()->RedefineScalingTo(context, GetUIDRef(this), before.scaleX,
                                                                    before.scaleY);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ScaleTransform, kScaleTransformImpl);
DEFINE_IMPLEMENTATION(ScaleSpline, kScaleSplineImpl);
