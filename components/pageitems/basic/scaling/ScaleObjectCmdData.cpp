/*
 * Holds the two scale factors and the optional scale context that a scaling command reads.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/IScaleObjectCmdData.h"

namespace {

class ScaleObjectCmdData final : public CVoUnknown<IScaleObjectCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(VoReal x, VoReal y) override {
        x_ = x;
        y_ = y;
    }
    VoReal GetX() const override { return x_; }
    VoReal GetY() const override { return y_; }
    void SetScaleContext(IScaleObject::ScaleContext* context) override { context_ = context; }
    IScaleObject::ScaleContext* GetScaleContext() const override { return context_; }

private:
    // Factors that are not set stay at 1, which is no scaling.
    VoReal x_ = 1;
    VoReal y_ = 1;
    // Not owned, so it must outlive its use by the command. RedefineScalingCmd makes its own
    // context when this is null.
    IScaleObject::ScaleContext* context_ = nullptr;
};

}  // namespace

DEFINE_IMPLEMENTATION(ScaleObjectCmdData, kScaleObjectCmdDataImpl);
