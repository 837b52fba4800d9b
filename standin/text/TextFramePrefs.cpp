#include "host/text/ITextFramePrefs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class TextFramePrefs final : public CVoUnknown<ITextFramePrefs> {
public:
    using CVoUnknown::CVoUnknown;

    StoryFlags GetStoryFlags() const override { return flags_; }

    void SetStoryFlags(StoryFlags flags) override {
        Store(flags_.isHorizontal, flags.isHorizontal);
        Store(flags_.isLeftToRight, flags.isLeftToRight);
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(flags_.isHorizontal);
        stream.XferBool(flags_.isLeftToRight);
    }

private:
    StoryFlags flags_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextFramePrefs);
