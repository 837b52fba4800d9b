/*
 * Gives an existing frame a story through Stories::AddText, with the flags held in the command's
 * data object. That object keeps just the flags: settings and paragraph styles go to the current
 * NewTextFrameRecorder at the moment they are set, whether or not the command runs. Do reads none
 * of them back.
 */
#include "host/commands/Command.h"
#include "host/text/INewTextFrameCmdData.h"
#include "objectmodel/HostImplementation.h"
#include "text/NewTextFrameRecorder.h"
#include "text/Stories.h"

namespace {

class NewTextFrameCmdData final : public CVoUnknown<INewTextFrameCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(StoryFlags flags) override { flags_ = flags; }
    StoryFlags GetStoryFlags() const override { return flags_; }

    // Null options leave no entry, so the recorder lists just the groups that came with an object.
    void TakeSettings(TextFrameSettings group, const IVoUnknown* options) override {
        if (options) NewTextFrameRecorder::Current().settings.emplace_back(group, GetUIDRef(options));
    }
    void SetParagraphStyle(UID style) override { NewTextFrameRecorder::Current().paragraphStyles.push_back(style); }

private:
    StoryFlags flags_;
};

/// Gives the listed frame a new story, and lists the text content in its place.
class NewTextFrameCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Only the first listed item gets text.
        const UIDRef content = Stories::AddText(Items().First(), Data<INewTextFrameCmdData>().GetStoryFlags());
        if (!content) return Fail();
        SetItemList(content);
    }
    VoString CreateName() const override { return "Create Text Frame"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NewTextFrameCmdData);
DEFINE_HOST_IMPLEMENTATION(NewTextFrameCmd);
DEFINE_HOST_IMPLEMENTATION(NewTextFrameRecorder);
