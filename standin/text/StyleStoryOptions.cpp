#include "host/text/IStyleStoryOptions.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The story options of an object style or of its attribute target. Files of the page items' formats before 27.2 kept
/// only the two switches.
class StyleStoryOptions final : public CVoUnknown<IStyleStoryOptions> {
public:
    using CVoUnknown::CVoUnknown;

    ClassID GetMarginAlignment() const override { return alignment_; }
    void SetMarginAlignment(ClassID alignment) override { Store(alignment_, alignment); }
    VoReal GetMarginSize() const override { return size_; }
    void SetMarginSize(VoReal size) override { Store(size_, size); }

    Switch GetFirstSwitch() const override { return first_; }
    void SetFirstSwitch(Switch value) override { Store(first_, value); }
    Switch GetSecondSwitch() const override { return second_; }
    void SetSecondSwitch(Switch value) override { Store(second_, value); }

    void ReadWrite(IVoStream& stream) {
        stream.XferAs<int32_t>(first_);
        stream.XferAs<int32_t>(second_);
        stream.XferID(alignment_);
        stream.XferReal(size_);
    }

private:
    Switch first_ = kOpen;
    Switch second_ = kOpen;
    ClassID alignment_ = kInvalidClass;
    VoReal size_ = 12;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleStoryOptions);
