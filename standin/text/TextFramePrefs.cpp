#include "host/text/ITextFramePrefs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextFrameOptionTransfer.h"

namespace {

/// On a workspace, and on a frame's text content. There, the auto-size kind of the content is the one that counts.
class TextFramePrefs final : public CVoUnknown<ITextFramePrefs> {
public:
    using CVoUnknown::CVoUnknown;

    StoryFlags GetStoryFlags() const override { return flags_; }

    void SetStoryFlags(StoryFlags flags) override {
        Store(flags_.isHorizontal, flags.isHorizontal);
        Store(flags_.isLeftToRight, flags.isLeftToRight);
    }

    const TextFrameGeneralOptions& GetGeneralOptions() const override {
        const auto* content = Sibling<ITextFrameAutoSizeData>();
        if (!content) return options_;
        shown_ = options_;
        shown_.autoSize.dimension = content->GetAutoSizeKind();
        return shown_;
    }

    void SetGeneralOptions(const TextFrameGeneralOptions& options) override {
        TextFrameGeneralOptions kept = options;
        if (auto* content = Sibling<ITextFrameAutoSizeData>()) {
            content->SetAutoSizeKind(options.autoSize.dimension);
            kept.autoSize.dimension = options_.autoSize.dimension;
        }
        Store(options_, kept);
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(flags_.isHorizontal);
        stream.XferBool(flags_.isLeftToRight);
        // Files of earlier builds end after the story flags, and keep the default options.
        if (stream.IsWriting() || stream.GetRemainingLength() > 0) XferGeneralOptions(stream, options_);
    }

private:
    StoryFlags flags_;
    TextFrameGeneralOptions options_;
    mutable TextFrameGeneralOptions shown_;  ///< What a text content answers: its own auto-size kind in place.
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextFramePrefs);
