#include "host/text/IStyleStoryOptions.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The story options of an object style or of its attribute target: both switches start open.
class StyleStoryOptions final : public CVoUnknown<IStyleStoryOptions> {
public:
    using CVoUnknown::CVoUnknown;

    Switch GetFirstSwitch() const override { return first_; }
    void SetFirstSwitch(Switch value) override { Store(first_, value); }
    Switch GetSecondSwitch() const override { return second_; }
    void SetSecondSwitch(Switch value) override { Store(second_, value); }

    void ReadWrite(IVoStream& stream) {
        stream.XferAs<int32_t>(first_);
        stream.XferAs<int32_t>(second_);
    }

private:
    Switch first_ = kOpen;
    Switch second_ = kOpen;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleStoryOptions);
