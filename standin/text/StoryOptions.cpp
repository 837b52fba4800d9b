/*
 * Keeps the margin and frame-size options of a story, and answers the same questions for a
 * workspace without storing anything there. Direction is no field of the story's options: its
 * getter and both of its setters go to the sibling `StoryDirection`. Changes come in through
 * commands made from one template, which fixes the setter to call and the data interface that
 * carries the value.
 */
#include "commands/SettingCmd.h"
#include "host/text/IStoryOptions.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/StoryCmdData.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/Story.h"

namespace {

class StoryOptions final : public CVoUnknown<IStoryOptions> {
public:
    using CVoUnknown::CVoUnknown;

    ClassID GetMarginAlignment() const override { return hasOpticalMargins_ ? kOpticalMarginBoss : kInvalidClass; }
    VoReal GetMarginSize() const override { return marginSize_; }
    bool IsRightToLeft() const override { return Sibling<StoryDirection>()->IsRightToLeft(); }
    bool KeepsFrameSizes() const override { return keepsFrameSizes_; }

    void SetOpticalMargins(bool on) { Store(hasOpticalMargins_, on); }
    void SetMarginSize(VoReal size) { Store(marginSize_, size); }
    void SetKeepsFrameSizes(bool keeps) { Store(keepsFrameSizes_, keeps); }
    void SetVertical(bool isVertical) { Sibling<StoryDirection>()->SetVertical(isVertical); }
    void SetRightToLeft(bool isRightToLeft) { Sibling<StoryDirection>()->SetRightToLeft(isRightToLeft); }

    // The order of these calls is the layout of the record: flag, real, flag. Swapping or
    // inserting one makes existing records read wrongly. Direction is absent because
    // `StoryDirection` holds it.
    void ReadWrite(IVoStream& stream) {
        stream.XferBool(hasOpticalMargins_);
        stream.XferReal(marginSize_);
        stream.XferBool(keepsFrameSizes_);
    }

private:
    bool hasOpticalMargins_ = false;
    VoReal marginSize_ = 12;
    bool keepsFrameSizes_ = false;
};

/// On a workspace: the options that its new stories start with. Their direction is that of the workspace's text-frame
/// preferences; margins are not aligned, for 12 points, and frames may be sized.
class WorkspaceStoryOptions final : public CVoUnknown<IStoryOptions> {
public:
    using CVoUnknown::CVoUnknown;

    ClassID GetMarginAlignment() const override { return kInvalidClass; }
    VoReal GetMarginSize() const override { return 12; }
    bool IsRightToLeft() const override {
        // A workspace without these preferences counts as left to right.
        const auto* prefs = Sibling<ITextFramePrefs>();
        return prefs && !prefs->GetStoryFlags().isLeftToRight;
    }
    bool KeepsFrameSizes() const override { return false; }
};

// `kSetter` is a pointer to a member function of `StoryOptions`, so each alias below is a class of
// its own. `Value` must be a data interface whose `Get()` yields what that setter takes: the
// default suits the flags, while the margin size has to name `IRealData`.
template <auto kSetter, class Value = IBoolData>
class StoryOptionCmd final : public SettingCmd<StoryOptions> {
public:
    using SettingCmd::SettingCmd;

private:
    void Change(StoryOptions& options) override { (options.*kSetter)(Data<Value>().Get()); }
    VoString CreateName() const override { return "Change Story Options"; }
};

using SetStoryOptionFlagCmd = StoryOptionCmd<&StoryOptions::SetOpticalMargins>;
using SetStoryOptionValueCmd = StoryOptionCmd<&StoryOptions::SetMarginSize, IRealData>;
using SetStoryOptionFlag2Cmd = StoryOptionCmd<&StoryOptions::SetKeepsFrameSizes>;
using SetTextFrameSettingCmd = StoryOptionCmd<&StoryOptions::SetVertical>;

// Frames have no direction of their own here, so the command's `IStoryDirectionData` is not needed.
using SetStoryDirectionCmd = StoryOptionCmd<&StoryOptions::SetRightToLeft>;
using StoryDirectionData = CValueData<IStoryDirectionData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoryOptions);
DEFINE_HOST_IMPLEMENTATION(WorkspaceStoryOptions);
DEFINE_HOST_IMPLEMENTATION(SetStoryOptionFlagCmd);
DEFINE_HOST_IMPLEMENTATION(SetStoryOptionValueCmd);
DEFINE_HOST_IMPLEMENTATION(SetStoryOptionFlag2Cmd);
DEFINE_HOST_IMPLEMENTATION(SetTextFrameSettingCmd);
DEFINE_HOST_IMPLEMENTATION(SetStoryDirectionCmd);
DEFINE_HOST_IMPLEMENTATION(StoryDirectionData);
