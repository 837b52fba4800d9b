#include "host/text/ITextFramePrefs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextFrameOptionTransfer.h"

namespace {

class TextFramePrefs final : public CVoUnknown<ITextFramePrefs> {
public:
    using CVoUnknown::CVoUnknown;

    StoryFlags GetStoryFlags() const override { return flags_; }

    void SetStoryFlags(StoryFlags flags) override {
        Store(flags_.isHorizontal, flags.isHorizontal);
        Store(flags_.isLeftToRight, flags.isLeftToRight);
    }

    const TextFrameGeneralOptions& GetGeneralOptions() const override { return options_; }
    void SetGeneralOptions(const TextFrameGeneralOptions& options) override { Store(options_, options); }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(flags_.isHorizontal);
        stream.XferBool(flags_.isLeftToRight);
        // Files of earlier builds end after the story flags, and keep the default options.
        if (stream.IsWriting() || stream.GetRemainingLength() > 0) XferGeneralOptions(stream, options_);
    }

private:
    StoryFlags flags_;
    TextFrameGeneralOptions options_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextFramePrefs);
